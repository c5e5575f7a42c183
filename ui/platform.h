#pragma once

namespace helixar {

// Settings of the window system that must precede the QApplication.
void PreparePlatform();

}  // namespace helixar
