#pragma once

namespace helixar {

// Fits a window to the screen and places a frame in it. Works on anything
// that measures itself in twips: the window adapters of twips.h, or a test's
// stand-ins.
class OpenForm {
public:
    template <typename Frame, typename Window>
    void opf(Frame& Fr, Window& Fo) const {
        Fo.setOuterHeight(Fo.screenHeight());
        Fo.setOuterWidth(Fo.screenWidth());
        // Read back: the window system may not grant the size asked for.
        Fr.setTop((Fo.outerHeight() - Fr.height()) / 3);
        Fr.setLeft((Fo.outerWidth() - Fr.width()) / 2);
    }
};

}  // namespace helixar
