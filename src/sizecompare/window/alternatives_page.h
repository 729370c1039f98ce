#pragma once
// The page "Подбор": which sizes of the standard metric series fit a car whose recommended size is
// the first page's upper row, within a tolerance on the outer diameter and ranges of rims and
// widths in its own spin boxes, with the real speed at the speedometer page's speed. The list is a
// table to sort and to choose from: a chosen row becomes the first page's new size.
//
// The list is worked out only while the page is shown: a change that comes while it is hidden is
// kept, and the list is worked out when the page comes to the front, so that typing on the first
// page never waits for it.

#include <QString>
#include <array>

#include "sizecompare/core/alternatives.h"
#include "sizecompare/core/size_texts.h"
#include "sizecompare/window/sizes_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;
class QWidget;

namespace gui {
class DecimalSpinBox;
}

namespace sizecompare::window {

class AlternativesModel;

class AlternativesPage : public SizesPage {
    Q_OBJECT

  public:
    // The three texts of a size as the first page's pickers take them: width, aspect ratio, rim.
    using Size = std::array<QString, 3>;

    // `speed`: the speed on the speedometer, km/h, that the real speeds are for.
    explicit AlternativesPage(int speed, QWidget* parent = nullptr);
    ~AlternativesPage() override;

    // The six texts of the first page's pickers: the upper row is the recommended size; the lower
    // row is only named when a row of the list takes its place.
    void setSizes(const core::SizeTexts& texts) override;
    void setSpeed(int speed);

  signals:
    // A row of the list chosen as the new size (Enter, a double click, or the button).
    void sizeChosen(const AlternativesPage::Size& size);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void listChanged();
    void recompute();
    void showList(core::AlternativesPage page);
    void fitColumns();
    void sortAsChosen();
    void followTheHeading(int column, Qt::SortOrder order);
    void putCurrent();

    core::SizeTexts sizes_;
    int speed_;
    bool stale_ = true;  // a change came while the page was hidden
    Size put_;           // the size last put as the new size, while the lower row holds it

    QLabel* summary_ = nullptr;
    gui::DecimalSpinBox* tolerance_ = nullptr;
    QLabel* toleranceRange_ = nullptr;
    gui::DecimalSpinBox* rimsFrom_ = nullptr;
    gui::DecimalSpinBox* rimsTo_ = nullptr;
    QLabel* rimsRange_ = nullptr;
    gui::DecimalSpinBox* widthsFrom_ = nullptr;
    gui::DecimalSpinBox* widthsTo_ = nullptr;
    QLabel* widthsRange_ = nullptr;
    QWidget* listArea_ = nullptr;
    QLabel* count_ = nullptr;
    QComboBox* sortColumn_ = nullptr;
    QCheckBox* sortDescending_ = nullptr;
    QTableView* table_ = nullptr;
    AlternativesModel* model_ = nullptr;
    QPushButton* putButton_ = nullptr;
    QLabel* putNote_ = nullptr;
    QLabel* advice_ = nullptr;
};

}  // namespace sizecompare::window
