#include "start_up.h"

#include <QGuiApplication>
#include <QScreen>

#include "application.h"
#include "tform1.h"

namespace wheelsize {

std::unique_ptr<QWidget> createForm1() {
    gui::Application::setTitle(QStringLiteral("Шинный калькулятор"));
    QGuiApplication::setWindowIcon(TForm1::mainIcon());  // the window's and the error boxes'
    std::unique_ptr<QWidget> form = std::make_unique<TForm1>();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed = form->geometry();
        placed.moveCenter(screen->availableGeometry().center());
        form->move(placed.topLeft());
    }
    return form;
}

}  // namespace wheelsize
