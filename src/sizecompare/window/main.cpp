// sizecompare: compares the tyre size recommended for a car with a new one.

#include <QApplication>

#include "sizecompare/window/start_up.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const auto Form1 = sizecompare::window::createForm1();
    Form1->show();
    return QApplication::exec();
}
