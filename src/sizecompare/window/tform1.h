#pragma once
// The comparison window: two tyre sizes in six combo boxes, the report that Button1Click writes,
// the reference page, and the pages of our own (the speedometer, the wheels, the sizes that fit,
// the marking), each built when first shown. Every change of a combo box's text runs Button1Click
// once, after the pages of our own have followed it; a size put into a row by a page changes its
// three boxes and runs it once too. A change of the regional separator reaches the pages of our
// own alone, the report reading with it from its next run.

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <string_view>

namespace sizecompare::window::Ui {
class Form1;
}

namespace gui {
class AutoSizeLabel;
}

namespace sizecompare::core {
struct SizeTexts;
}  // namespace sizecompare::core

namespace sizecompare::window {

class AlternativesPage;
class LazyPages;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // MAINICON, the application's icon.
    static QIcon mainIcon();

    // The first page's rows of size boxes: the recommended size, the new one.
    enum class SizeRow { kRecommended, kNew };

    // Writes a whole size into a row's three boxes (width, aspect ratio, rim), as a person could
    // type it, and then follows the change once: the pages and the report see the whole new size,
    // never a size half written. Nothing runs when the row holds that size already.
    void putSize(SizeRow row, const std::array<QString, 3>& size);

  signals:
    // The six combo texts as each run of Button1Click reads them (lets tests see every run).
    void textsRead(const QStringList& texts);

  protected:
    bool event(QEvent* event) override;

  private:
    // Event handlers; Qt calls Button1Click through gui::Application::guard.

    // Reads the six sizes, writes the report's figures in order and, when a text is rejected or a
    // result overflows, throws that failure after the labels written so far.
    void Button1Click(const core::SizeTexts& texts);

    // A change of the sizes: the pages of our own follow it, then Button1Click runs.
    void sizesChanged();

    void tabsInTheDesktopsColours();

    // The six pickers' texts and the regional separator, read once for a change.
    core::SizeTexts sizeTexts() const;

    std::unique_ptr<Ui::Form1> ui_;
    LazyPages* ownPages_ = nullptr;  // the third page on, owned by PageControl1
    bool puttingSize_ = false;       // the boxes' changes wait for the whole size
    int speed_;                      // the speedometer page's speed, also before it is built
    QPointer<AlternativesPage> alternatives_;  // once built
};

}  // namespace sizecompare::window
