#pragma once

namespace helixar {

// Settings of the window system that must precede the QApplication. From
// here until PlatformStarted() Qt's messages are held back, and if no window
// platform can be started the program ends with one line saying why (no
// display, or a platform name Qt does not know) and status 1. The command
// line, if given, is read for Qt's -platform option.
void PreparePlatform(int argc = 0, char** argv = nullptr);

// The QApplication is up: Qt's messages go out as usual again, the held ones
// first. False, after one line saying so, when the display has no screen to
// show a window on: the program should end with status 1.
bool PlatformStarted();

}  // namespace helixar
