#pragma once

#include <QFocusFrame>

namespace helixar {

// Draws the style's focus frame around whichever control of one window has
// the keyboard focus: buttons, the picture and the slider alike, and plain
// enough to see on a projector. The frame lies just outside the control, so
// the control itself keeps its look.
class FocusRing : public QFocusFrame {
    Q_OBJECT

public:
    explicit FocusRing(QWidget* window);

private:
    void follow(QWidget* focused);
};

}  // namespace helixar
