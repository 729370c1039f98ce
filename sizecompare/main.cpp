// sizecompare: compares the tyre size recommended for a car with a new one.
#include <QApplication>

#include "application.h"
#include "regional_settings.h"
#include "tform1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::Application::initialize();  // sets no title of its own: the program file's name gives it
    ui::RegionalSettings::watch();
    QApplication::setWindowIcon(TForm1::mainIcon());
    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
