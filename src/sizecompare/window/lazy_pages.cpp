#include "sizecompare/window/lazy_pages.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "gui/pixel_fonts.h"

namespace sizecompare::window {

LazyPages::LazyPages(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {
    connect(tabs_, &QTabWidget::currentChanged, this, &LazyPages::buildShown);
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

void LazyPages::buildShown(int index) {
    for (Page& page : pages_) {
        if (page.built != nullptr || tabs_->widget(index) != page.placeholder) continue;
        // A child from the start, so that it is set up in the form's face; its own heights as
        // the form's pages have them.
        page.built = page.build(page.placeholder);
        gui::applyPixelFonts(page.built);
        page.built->setSizes(sizes_);
        auto* layout = new QVBoxLayout(page.placeholder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page.built);
        // The placeholder is on the screen already: a child added now shows only when told to.
        page.built->show();
    }
}

}  // namespace sizecompare::window
