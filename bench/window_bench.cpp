// Figures of the whole program: start-up to the first painted window, passes
// per second of a whole run and how often the picture reached the screen in
// it, the delay from a STOP click to the end of the run, and peak memory.
// Runs on whatever platform QT_QPA_PLATFORM names (offscreen by default; xcb
// under Xvfb, wayland under weston: see desktops.sh). --whole-run-only stops
// after the whole run; --lab opens the lab window first, which then follows
// the run.

#include "driver_application.h"
#include "window_driver.h"

#include <QElapsedTimer>
#include <QPaintEvent>

#include <sys/resource.h>
#include <cstdio>

using namespace helixar;
using helixar::testing::Window;

namespace {

// Counts the picture's repaints: it changes in every pass, so each repaint
// during a run is one update of the window on the screen.
class PaintCount : public QObject {
public:
    long paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    helixar::testing::DriverApplication app(argc, argv);

    // Shown, but painted only once the events are handled below.
    Window w;
    const bool lab = QCoreApplication::arguments().contains(QStringLiteral("--lab"));
    if (lab && !w.openLab()) {
        std::fprintf(stderr, "the lab did not open\n");
        return 1;
    }
    PaintCount pictureUpdates;
    w.Picture1->installEventFilter(&pictureUpdates);
    while (pictureUpdates.paints == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("platform: %s%s\n", qPrintable(QGuiApplication::platformName()),
                lab ? ", lab open" : "");
    std::printf("start-up to the first painted picture: %.1f ms\n", clock.nsecsElapsed() / 1e6);

    w.scrB->setValue(10);
    const long before = w.form.stepsTaken();
    const long paintsBefore = pictureUpdates.paints;
    clock.restart();
    w.runToTheEnd();
    const double seconds = clock.nsecsElapsed() / 1e9;
    const long passes = w.form.stepsTaken() - before + 1;
    const long updates = pictureUpdates.paints - paintsBefore;
    if (w.form.lastRunSteps() != 28571 || w.lblVelocity->text() != QStringLiteral("V = 5.48E06 m / s") ||
        (lab && w.labNumber("passages") != QStringLiteral("32"))) {
        std::fprintf(stderr, "the run did not make its known course\n");
        return 1;
    }
    std::printf("whole run at slider 10: %ld passes in %.2f s, %.0f passes/s, %.1f us a pass\n", passes,
                seconds, passes / seconds, seconds * 1e6 / passes);
    std::printf("picture updates on screen during the run: %ld, %.0f/s\n", updates, updates / seconds);
    std::printf("peak RSS after a whole run: %ld KiB\n", PeakRssKiB());
    if (QCoreApplication::arguments().contains(QStringLiteral("--whole-run-only"))) return 0;

    // STOP queued the way a click arrives: handled at the run's next pump.
    double worst = 0, total = 0;
    constexpr int kStops = 20;
    for (int i = 0; i < kStops; ++i) {
        Window::click(w.btnReset);
        QElapsedTimer sinceClick;
        w.afterSteps(500 + 37 * i, [&] {
            QMetaObject::invokeMethod(
                w.btnStop,
                [&] {
                    sinceClick.start();
                    Window::click(w.btnStop);
                },
                Qt::QueuedConnection);
        });
        w.runToTheEnd();
        const double us = sinceClick.nsecsElapsed() / 1e3;
        total += us;
        worst = std::max(worst, us);
    }
    std::printf("STOP click to the end of the run: %.1f us on average, %.1f us at worst (%d stops)\n",
                total / kStops, worst, kStops);
    return 0;
}
