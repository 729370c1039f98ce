#pragma once
// The program's start-up up to the event loop, shared by main() and the window tests so both see
// the same title, window and place.

#include <memory>

#include "wheelsize/tform1.h"

namespace wheelsize {

// Titles the application (the error boxes' caption), gives the application its icon and creates
// the main window Form1 centred on the screen; the caller shows it. Needs a QApplication.
std::unique_ptr<TForm1> createForm1();

}  // namespace wheelsize
