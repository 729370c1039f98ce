#include "start_up.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "application.h"
#include "tform1.h"

namespace wheelsize {

std::unique_ptr<QWidget> createForm1() {
    ui::Application::setTitle(QStringLiteral("Шинный калькулятор"));
    std::unique_ptr<QWidget> form = std::make_unique<TForm1>();
    QGuiApplication::setWindowIcon(form->windowIcon());  // for the error boxes too
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed = form->geometry();
        placed.moveCenter(screen->availableGeometry().center());
        form->move(placed.topLeft());
    }
    return form;
}

}  // namespace wheelsize
