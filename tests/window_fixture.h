#pragma once

// The main window as its tests drive it: its controls by their design names,
// clicks, whole runs and the control state.

#include "apparatus_drawing.h"
#include "form1.h"
#include "picture_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace helixar::testing {

// Runs fn inside the first event pump at which ready() holds, the way a
// click queued during a run is handled.
inline void When(std::function<bool()> ready, std::function<void()> fn) {
    if (ready()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(
        qApp,
        [ready = std::move(ready), fn = std::move(fn)]() mutable {
            When(std::move(ready), std::move(fn));
        },
        Qt::QueuedConnection);
}

struct Window {
    Form1 form;
    QGroupBox* Frame1 = form.findChild<QGroupBox*>("Frame1");
    PictureBox* Picture1 = form.findChild<PictureBox*>("Picture1");
    QPushButton* btnReset = form.findChild<QPushButton*>("btnReset");
    QPushButton* btnQuit = form.findChild<QPushButton*>("btnQuit");
    QPushButton* btnRun = form.findChild<QPushButton*>("btnRun");
    QPushButton* btnStop = form.findChild<QPushButton*>("btnStop");
    QPushButton* btnSave = form.findChild<QPushButton*>("btnSave");
    QGroupBox* frB = form.findChild<QGroupBox*>("frB");
    QScrollBar* scrB = form.findChild<QScrollBar*>("scrB");
    QLabel* lblB = form.findChild<QLabel*>("lblB");
    QLabel* lblVelocity = form.findChild<QLabel*>("lblVelocity");

    Window() { form.show(); }

    // What a click does, without the extra event processing of QTest's
    // synthetic mouse events, which would shift a run's passes.
    static void click(QPushButton* b) { b->click(); }

    // Queues a press and a release at a point of a control, as the window
    // system delivers a click together with whatever else came in the same
    // batch of input.
    static void postClick(QWidget* c, QPoint at) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(
                c, new QMouseEvent(type, at, c->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier));
        }
    }
    static void postClick(QWidget* c) { postClick(c, c->rect().center()); }

    // Clicks RUN and returns once every run has ended.
    void runToTheEnd() {
        click(btnRun);
        do {
            QCoreApplication::processEvents();
        } while (form.runsInProgress() > 0);
    }

    QImage picture() const { return Picture1->surface().image().copy(); }
    int trailPixels() const {
        const QImage image = Picture1->surface().image();
        int n = 0;
        for (int row = 0; row < image.height(); ++row)
            for (int column = 0; column < image.width(); ++column)
                if ((image.pixel(column, row) | 0xff000000) == colours::blue) ++n;
        return n;
    }

    // Runs fn in the pump that follows the n-th step from now.
    void afterSteps(long n, std::function<void()> fn) {
        const long at = form.stepsTaken() + n;
        When([this, at] { return form.stepsTaken() >= at; }, std::move(fn));
    }

    // The controls the Tab key visits, from the picture on.
    QStringList focusOrder() const {
        QStringList order;
        QWidget* at = Picture1;
        do {
            if (at->focusPolicy() & Qt::TabFocus && at->isEnabled() && at->isVisible())
                order << at->objectName();
            at = at->nextInFocusChain();
        } while (at != Picture1);
        return order;
    }

    QString state() const {
        const bool run = form.runsInProgress() > 0;
        const bool armed = btnRun->isEnabled();
        if (run) return armed ? "Re-armed" : "Running";
        return armed ? "Ready" : "Halted";
    }
};

}  // namespace helixar::testing
