#include "window_fit.h"

#include "open_form.h"
#include "twips.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace helixar {

namespace {
QSizeF OuterSize(QWidget& window) {
    const twips::Window outer(window);
    return {outer.outerWidth(), outer.outerHeight()};
}

// Moves one edge's start so that a length lies between the free area's ends,
// as far as it can.
int Inside(int start, int length, int freeStart, int freeLength) {
    return std::max(freeStart, std::min(start, freeStart + freeLength - length));
}
}  // namespace

WindowFit::WindowFit(QWidget& window, QWidget& frame)
    : QObject(&window), window_(window), frame_(frame), fittedOuter_(OuterSize(window)) {
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    window_.installEventFilter(this);
    watch(window_.screen());
    // The window manager may change the borders after the move or resize
    // that goes with them, and nothing tells the window: look once more when
    // things have settled.
    settled_.setSingleShot(true);
    settled_.setInterval(250);
    connect(&settled_, &QTimer::timeout, this, [this] { follow(); });
}

bool WindowFit::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowStateChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        follow(false);
        settled_.start();
        break;
    default: break;
    }
    return false;
}

void WindowFit::follow(bool settled) {
    QScreen* screen = window_.screen();
    watch(screen);
    // An output turned off leaves a screen of no size: wait for a real one.
    if (!screen || screen->geometry().isEmpty()) return;
    if (window_.isMaximized()) {
        // The frame's extents become known some time after the window is shown.
        if (OuterSize(window_) != fittedOuter_) fit();
        return;
    }
    if (window_.isMinimized() || window_.isFullScreen()) return;
    // On its way into or out of full screen a window may for a moment be
    // reported neither maximised nor full screen: a restored one is judged
    // once things have settled, or a resize would undo the full screen.
    if (!settled) return;
    const QSize outer = twips::Outer(window_).size();
    const QRect free = screen->availableGeometry();
    if (outer.width() <= free.width() && outer.height() <= free.height()) return;
    fit();
    moveOntoScreen();
}

void WindowFit::fit() {
    twips::Window window(window_);
    twips::Control frame(frame_);
    OpenForm().opf(frame, window);
    fittedOuter_ = OuterSize(window_);
}

void WindowFit::moveOntoScreen() {
    QWindow* handle = window_.windowHandle();
    if (!handle) return;
    const QRect free = window_.screen()->availableGeometry();
    const QRect outer = handle->frameGeometry();
    // Placed by the outer corner through the window system's own reading of
    // the borders: the widget's may be out of date.
    handle->setFramePosition({Inside(outer.x(), outer.width(), free.x(), free.width()),
                              Inside(outer.y(), outer.height(), free.y(), free.height())});
}

// A screen's size changes under a window without the window system moving
// or resizing it.
void WindowFit::watch(QScreen* screen) {
    if (screen == watched_) return;
    if (watched_) disconnect(watched_, nullptr, this, nullptr);
    watched_ = screen;
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { follow(); }, Qt::QueuedConnection);
}

}  // namespace helixar
