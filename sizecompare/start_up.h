#pragma once
// The program's start-up up to the event loop, shared by main() and the window tests so both see
// the same title, decimal symbol, window and place.

#include <memory>

#include "tform1.h"

namespace sizecompare {

// Takes the application title from the program file's name (the program sets none of its own),
// starts following the regional settings' decimal symbol, gives the application its icon, and
// creates the main window Form1 at its own place, which it opens at; the caller shows it. Needs a
// QApplication.
std::unique_ptr<TForm1> createForm1();

}  // namespace sizecompare
