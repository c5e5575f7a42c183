#pragma once

namespace helixar {

// Settings of the window system that must precede the QApplication. From
// here until PlatformStarted() Qt's messages are held back, and if no display
// can be reached the program ends with one line saying so and status 1.
void PreparePlatform();

// The QApplication is up: Qt's messages go out as usual again, the held ones
// first.
void PlatformStarted();

}  // namespace helixar
