#include "window_fit.h"

#include "open_form.h"
#include "twips.h"

#include <QEvent>
#include <QWidget>

namespace helixar {

namespace {
QSizeF OuterSize(QWidget& window) {
    const twips::Window outer(window);
    return {outer.outerWidth(), outer.outerHeight()};
}
}  // namespace

WindowFit::WindowFit(QWidget& window, QWidget& frame)
    : QObject(&window), window_(window), frame_(frame), fittedOuter_(OuterSize(window)) {
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    window_.installEventFilter(this);
}

bool WindowFit::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Restored by the user: the layout stays as it is from now on.
        if (!window_.isMaximized()) following_ = false;
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        if (following_ && window_.isMaximized()) refit();
        break;
    default: break;
    }
    return false;
}

void WindowFit::refit() {
    // The frame's extents become known some time after the window is shown.
    twips::Window window(window_);
    const QSizeF outer = OuterSize(window_);
    if (outer == fittedOuter_) return;
    fittedOuter_ = outer;
    twips::Control frame(frame_);
    OpenForm().opf(frame, window);
}

}  // namespace helixar
