#include "frame_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace helixar {

FramePacer::FramePacer(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

void FramePacer::present() {
    if (!held_) return;
    held_ = false;
    presenting_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &request);
    presenting_ = false;
    ++presented_;
    if (onPresented_) onPresented_();
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return false;
    if (watched == &window_) {
        QWindow* window = window_.windowHandle();
        if (presenting_ || !window) return false;
        if (frames_ != window) {
            if (frames_) frames_->removeEventFilter(this);
            frames_ = window;
            frameAsked_ = false;
            window->installEventFilter(this);
        }
        // Until one request is handled Qt posts no other, however much
        // changes meanwhile: the changes gather in the widgets' dirty areas.
        held_ = true;
        if (!frameAsked_) {
            frameAsked_ = true;
            window->requestUpdate();
        }
        return true;
    }
    if (watched == frames_ && frameAsked_) {
        frameAsked_ = false;
        present();
        // The widget window would repaint every widget for it.
        return true;
    }
    return false;
}

}  // namespace helixar
