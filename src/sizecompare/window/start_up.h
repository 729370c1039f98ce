#pragma once
// The program's start-up up to the event loop, shared by main() and the window tests so both see
// the same title, window and place.

#include <memory>

#include "sizecompare/window/tform1.h"

namespace sizecompare::window {

// Titles the application after the program file (the program has no title of its own), follows
// the regional settings' decimal symbol, gives the application its icon and creates the main
// window Form1 at the place its form lays it out at; the caller shows it. Needs a QApplication.
std::unique_ptr<TForm1> createForm1();

}  // namespace sizecompare::window
