// wheelsize: a tyre marking in, the wheel's height, width and sidewall height out.

#include <QApplication>

#include "wheelsize/start_up.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const auto Form1 = wheelsize::createForm1();
    Form1->show();
    return QApplication::exec();
}
