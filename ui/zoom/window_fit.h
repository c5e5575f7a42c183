#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QTimer>

class QScreen;
class QWidget;

namespace helixar {

// Fits a top-level window to its screen where a window manager decides the
// outer size. The window asks to be maximised, so that the manager makes it as
// large as the screen's free area with its title bar and borders on the
// screen, and whenever the outer size a maximised window really got changes
// (the user maximised it again, the screen changed) the frame is placed again
// by the fitting rule. A restored window keeps its layout while it fits on its
// screen; once it is larger (restored to an earlier screen's size, or the
// screen shrank under it) it is fitted to the screen as at start-up. With no
// window manager nothing changes: the window keeps the size start-up gave it.
// While the window's screen has no size (its output is off) nothing is fitted
// until a screen is there again.
class WindowFit : public QObject {
public:
    // Call once start-up has fitted the window.
    WindowFit(QWidget& window, QWidget& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Settled: no event for a moment.
    void follow(bool settled = true);
    void fit();
    void moveOntoScreen();
    void watch(QScreen* screen);

    QWidget& window_;
    QWidget& frame_;
    QSizeF fittedOuter_;
    QPointer<QScreen> watched_;
    QTimer settled_;
};

}  // namespace helixar
