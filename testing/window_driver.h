#pragma once

// The main window as tests and benchmarks drive it: its controls by their
// design names, clicks, whole runs and the control state.

#include "form1.h"
#include "picture_box.h"
#include "run_pace.h"

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>

#include <functional>

namespace helixar::testing {

// Runs fn inside the first event pump at which ready() holds, the way a
// click queued during a run is handled.
void When(std::function<bool()> ready, std::function<void()> fn);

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
    QMenu* menu = form.findChild<QMenu*>("paceMenu");
    QAction* pause = form.findChild<QAction*>("pause");

    Window() { form.show(); }

    // The menu item that chooses a speed.
    QAction* speedItem(RunPace::Speed speed) const;

    // What a click does, without the extra event processing of QTest's
    // synthetic mouse events, which would shift a run's passes.
    static void click(QPushButton* b) { b->click(); }

    // Queues a press and a release at a point of a control, as the window
    // system delivers a click together with whatever else came in the same
    // batch of input.
    static void postClick(QWidget* c, QPoint at);
    static void postClick(QWidget* c) { postClick(c, c->rect().center()); }

    // Clicks RUN and returns once every run has ended.
    void runToTheEnd();

    QImage picture() const { return Picture1->surface().image().copy(); }
    int trailPixels() const;

    // Runs fn in the pump that follows the n-th step from now.
    void afterSteps(long n, std::function<void()> fn);

    // The controls the Tab key visits, from the picture on.
    QStringList focusOrder() const;

    // Ready, Running, Re-armed or Halted.
    QString state() const;

    // Opens the lab as its menu item does, unless it is open; false when it did not show.
    bool openLab();
    // The lab's number of that object name, as it shows it.
    QString labNumber(const char* name) const;
};

}  // namespace helixar::testing
