#pragma once

#include <QObject>
#include <QSizeF>

class QWidget;

namespace helixar {

// Fits a top-level window to its screen where a window manager decides the
// outer size. The window asks to be maximised, so that the manager makes it as
// large as the screen's free area with its title bar and borders on the
// screen, and the frame is placed again by the fitting rule whenever the
// outer size the window really got changes while it stays maximised. With no
// window manager nothing changes: the window keeps the size start-up gave it.
// Once the user restores the window, it keeps its layout whatever happens.
class WindowFit : public QObject {
public:
    // Call once start-up has fitted the window.
    WindowFit(QWidget& window, QWidget& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refit();

    QWidget& window_;
    QWidget& frame_;
    QSizeF fittedOuter_;
    bool following_ = true;
};

}  // namespace helixar
