#include "sizecompare/window/start_up.h"

#include <QApplication>
#include <QPoint>

#include "gui/application.h"
#include "gui/regional_settings.h"

namespace sizecompare::window {

std::unique_ptr<TForm1> createForm1() {
    gui::Application::setTitle(gui::Application::defaultTitle());
    gui::RegionalSettings::watch();
    QApplication::setWindowIcon(TForm1::mainIcon());  // the window's and the error boxes'
    auto form = std::make_unique<TForm1>();
    form->move(QPoint(FORM1_PLACE));  // not centred: where its form lays it out
    return form;
}

}  // namespace sizecompare::window
