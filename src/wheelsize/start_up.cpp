#include "wheelsize/start_up.h"

#include <QApplication>
#include <QScreen>

#include "gui/application.h"

namespace wheelsize {

std::unique_ptr<TForm1> createForm1() {
    gui::Application::setTitle(QStringLiteral("Шинный калькулятор"));
    QApplication::setWindowIcon(TForm1::mainIcon());  // the window's and the error boxes'
    auto form = std::make_unique<TForm1>();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect placed = form->geometry();
        placed.moveCenter(screen->availableGeometry().center());
        form->move(placed.topLeft());
    }
    return form;
}

}  // namespace wheelsize
