#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

class QWidget;
class QWindow;

namespace helixar {

// Holds the repaints of a top-level widget to at most one a display frame.
// Qt asks a window to repaint its changed widgets with an UpdateRequest to
// the widget; the pacer keeps that back and asks the window system for the
// next frame instead (QWindow::requestUpdate: the compositor's frame callback
// on Wayland, a short timer elsewhere). When the frame comes, everything
// changed since the last one reaches the screen together.
class FramePacer : public QObject {
public:
    // Paces the window from now on; lives as long as the window.
    explicit FramePacer(QWidget& window);

    // Puts what is held on the screen now, without waiting for the frame.
    void present();

    // Times the window was brought up to date on the screen.
    long presented() const { return presented_; }

    // Called after each time, once the window is up to date.
    void setOnPresented(std::function<void()> onPresented) { onPresented_ = std::move(onPresented); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QPointer<QWindow> frames_;
    bool held_ = false;
    bool frameAsked_ = false;
    bool presenting_ = false;
    long presented_ = 0;
    std::function<void()> onPresented_;
};

}  // namespace helixar
