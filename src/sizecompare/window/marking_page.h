#pragma once
// The page "Маркировка": a whole sidewall marking typed in one box, read again on every change
// (core::readMarking, on today's date), and shown as the standard writes it, part by part in a
// table of what each part means, with what could not be read. A Cyrillic speed symbol that sounds
// like another one offers that reading on a button. The size read goes, on request, into the
// first page's recommended or new row, where the report and every page follow it.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "sizecompare/core/marking.h"
#include "sizecompare/core/size_texts.h"
#include "sizecompare/window/sizes_page.h"

class QPushButton;

namespace sizecompare::window::Ui {
class MarkingPage;
}

namespace sizecompare::window {

class MarkingModel;

class MarkingPage : public SizesPage {
    Q_OBJECT

  public:
    // A size for the first page: width, aspect ratio and rim, in the separator of the sizes.
    using Size = std::array<QString, 3>;

    explicit MarkingPage(QWidget* parent = nullptr);
    ~MarkingPage() override;

    // The first page's sizes: the page names the size it replaces, and writes its figures in
    // their separator.
    void setSizes(const core::SizeTexts& texts) override;

    // The marking's box.
    QWidget* typingControl() override;

  signals:
    // The size read, to go into the first page's row; the sizes come back through setSizes.
    void recommendedSizeChosen(const Size& size);
    void newSizeChosen(const Size& size);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void markingEdited(const QString& text);
    void read();
    void showChoices();
    void choose(std::size_t choice);
    void put(bool recommended);
    void showComparison(const QString& put);
    void fitColumns();

    std::unique_ptr<Ui::MarkingPage> ui_;
    MarkingModel* model_;
    core::SizeTexts sizes_;
    bool sized_ = false;  // whether sizes have come
    QString marking_;     // the text last read
    // The letters to read by their sound, by their place in the text in UTF-16 units: kept
    // through edits elsewhere in the text.
    std::vector<qsizetype> bySound_;
    core::MarkingReading reading_;
    std::vector<QPushButton*> choiceButtons_;  // one for each offered letter, some hidden
};

}  // namespace sizecompare::window
