/*
 * Drives the main window through its own widgets and Qt's event queue, and reads results back from
 * the picture, the labels and the run counters. Work meant for the middle of a run is posted and
 * waits until events are processed, so afterSteps must be called before the run is pumped.
 */
#include "window_driver.h"

#include "apparatus_drawing.h"
#include "picture_reading.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace helixar::testing {

void When(std::function<bool()> ready, std::function<void()> fn) {
    if (ready()) {
        fn();
        return;
    }
    // Not ready yet, so the check goes to the back of the event queue. The lambda is mutable
    // because each round moves both functions on into the next.
    QMetaObject::invokeMethod(
        qApp,
        [ready = std::move(ready), fn = std::move(fn)]() mutable {
            When(std::move(ready), std::move(fn));
        },
        Qt::QueuedConnection);
}

QAction* Window::speedItem(RunPace::Speed speed) const {
    const char* name = "";
    switch (speed) {
    case RunPace::Speed::Full: name = "speedFull"; break;
    case RunPace::Speed::Fast: name = "speedFast"; break;
    case RunPace::Speed::Slow: name = "speedSlow"; break;
    case RunPace::Speed::Slowest: name = "speedSlowest"; break;
    }
    return form.findChild<QAction*>(name);
}

void Window::postClick(QWidget* c, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A release reports the buttons still down afterwards, so it carries none. Qt deletes the
        // posted events.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            c, new QMouseEvent(type, at, c->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier));
    }
}

void Window::runToTheEnd() {
    click(btnRun);
    // Pumps at least once, even if a disabled RUN ignored the click.
    do {
        QCoreApplication::processEvents();
    } while (form.runsInProgress() > 0);
}

int Window::trailPixels() const { return CountAll(Picture1->surface().image(), colours::blue); }

void Window::afterSteps(long n, std::function<void()> fn) {
    // The target is fixed now: 100 steps taken and n = 5 give 105. Several steps may pass between
    // two checks, hence >=. The window must outlive the wait.
    const long at = form.stepsTaken() + n;
    When([this, at] { return form.stepsTaken() >= at; }, std::move(fn));
}

QStringList Window::focusOrder() const {
    QStringList order;
    QWidget* at = Picture1;
    do {
        // The focus chain is a ring that also holds hidden and disabled widgets.
        if (at->focusPolicy() & Qt::TabFocus && at->isEnabled() && at->isVisible()) order << at->objectName();
        at = at->nextInFocusChain();
    } while (at != Picture1);
    return order;
}

bool Window::openLab() {
    QAction* entry = form.findChild<QAction*>(QStringLiteral("openLab"));
    if (!entry) return false;
    // Looked up afresh each time, as triggering the entry may create the lab.
    const auto lab = [this] { return form.findChild<QWidget*>(QStringLiteral("labWindow")); };
    // The same command closes an open lab.
    if (!lab() || !lab()->isVisible()) entry->trigger();
    return lab() && lab()->isVisible();
}

QString Window::labNumber(const char* name) const {
    const QWidget* lab = form.findChild<QWidget*>(QStringLiteral("labWindow"));
    const QLabel* number = lab ? lab->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
    // Empty also when the lab or the label doesn't exist.
    return number ? number->text() : QString();
}

QString Window::state() const {
    const bool run = form.runsInProgress() > 0;
    const bool armed = btnRun->isEnabled();
    if (run) return armed ? "Re-armed" : "Running";
    return armed ? "Ready" : "Halted";
}

}  // namespace helixar::testing
