#pragma once
// The program's start-up up to the event loop, shared by main() and the window tests so both see
// the same title, window and placement.

#include <QWidget>
#include <memory>

namespace wheelsize {

// Sets the application title (the error boxes' caption), creates the main window Form1 and
// centres it on the screen; the caller shows it. Needs a QApplication.
std::unique_ptr<QWidget> createForm1();

}  // namespace wheelsize
