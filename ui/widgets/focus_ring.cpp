#include "focus_ring.h"

#include <QApplication>

namespace helixar {

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window) {
    setObjectName(QStringLiteral("focusRing"));
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { follow(focused); });
}

void FocusRing::follow(QWidget* focused) {
    QWidget* window = this->window();
    if (!focused || focused == window || focused->window() != window) {
        setWidget(nullptr);
        return;
    }
    setWidget(focused);
    // Neighbouring buttons touch; above them the ring shows on all four sides.
    raise();
}

}  // namespace helixar
