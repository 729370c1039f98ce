#include "sizecompare/window/lazy_pages.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "gui/pixel_fonts.h"

namespace sizecompare::window {

LazyPages::LazyPages(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {
    connect(tabs_, &QTabWidget::currentChanged, this, &LazyPages::shown);
    // A click selects its tab as the button goes down, just after this signal.
    connect(tabs_, &QTabWidget::tabBarClicked, this, [this](int index) { clickedTab_ = index; });
    tabs_->installEventFilter(this);
}

// Ctrl+Tab reaches the tab widget from the control that has the focus, or from its tab bar, and
// the tab widget turns the page as it takes the key, just after this filter.
bool LazyPages::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabs_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        ctrlTab_ = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                   (key->modifiers() & Qt::ControlModifier) && tabs_->count() > 1;
    }
    return QObject::eventFilter(watched, event);
}

void LazyPages::add(const QString& caption, Build build) {
    auto* placeholder = new QWidget;
    tabs_->addTab(placeholder, caption);
    pages_.push_back({placeholder, std::move(build)});
}

void LazyPages::setSizes(const core::SizeTexts& texts) {
    sizes_ = texts;
    for (const Page& page : pages_) {
        if (page.built != nullptr) page.built->setSizes(sizes_);
    }
}

void LazyPages::shown(int index) {
    const bool byHand = std::exchange(clickedTab_, -1) == index;
    const bool byCtrlTab = std::exchange(ctrlTab_, false);
    for (Page& page : pages_) {
        if (tabs_->widget(index) != page.placeholder) continue;
        if (page.built == nullptr) build(page);
        QWidget* typing = page.built->typingControl();
        // The arrow keys on the tab bar go on along it.
        const bool alongTheTabs = QApplication::focusWidget() == tabs_->tabBar();
        if (typing != nullptr && (byHand || byCtrlTab || !alongTheTabs)) typing->setFocus();
    }
}

void LazyPages::build(Page& page) {
    // A child from the start, so that it is set up in the form's face; its own heights as the
    // form's pages have them.
    page.built = page.build(page.placeholder);
    gui::applyPixelFonts(page.built);
    page.built->setSizes(sizes_);
    auto* layout = new QVBoxLayout(page.placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page.built);
    // The placeholder is on the screen already: a child added now shows only when told to.
    page.built->show();
}

}  // namespace sizecompare::window
