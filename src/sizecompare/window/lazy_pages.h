#pragma once
// The pages of our own in the window's tab widget, each built when its tab first becomes current
// (a click, Ctrl+Tab, or the program), so that the window's start pays only for what it shows.
// Every tab and its caption are there from the start, over an empty placeholder; the page is made
// inside the placeholder, given the sizes in force, the first time its tab comes to the front.
// Until then a new set of sizes is only kept for it: a page not built works nothing out.
// A page reached by a click on its tab or by Ctrl+Tab gives the focus to its typing control, if it
// has one (SizesPage::typingControl); the arrow keys on the tab bar leave the focus there.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "sizecompare/core/size_texts.h"
#include "sizecompare/window/sizes_page.h"

class QEvent;
class QTabWidget;
class QWidget;

namespace sizecompare::window {

class LazyPages : public QObject {
  public:
    // Makes the page as a child of `parent`; the page shows nothing until it is given sizes.
    using Build = std::function<SizesPage*(QWidget* parent)>;

    // The pages come after the tabs that `tabs` has; the holder is a child of `tabs`.
    explicit LazyPages(QTabWidget* tabs);

    // A tab at the end, its page made by `build` when the tab first becomes current.
    void add(const QString& caption, Build build);

    // The same for a page of class Page, made as Page(parent).
    template <class Page>
    void add(const QString& caption) {
        add(caption, [](QWidget* parent) -> SizesPage* { return new Page(parent); });
    }

    // The sizes for every page: those built follow them at once, the others when built.
    void setSizes(const core::SizeTexts& texts);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Page {
        QWidget* placeholder;  // the tab's widget, owned by the tab widget
        Build build;
        SizesPage* built = nullptr;  // inside the placeholder once made
    };

    void shown(int index);
    void build(Page& page);

    QTabWidget* tabs_;
    std::vector<Page> pages_;
    core::SizeTexts sizes_;
    // How the next page came to the front: the tab clicked, or Ctrl+Tab; each is taken once.
    int clickedTab_ = -1;
    bool ctrlTab_ = false;
};

}  // namespace sizecompare::window
