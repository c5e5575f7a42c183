// Figures of the run's pace on a real display: the wall time of whole runs at
// each speed against the nominal time (steps / steps per second), the CPU the
// program uses during them, and the CPU it uses while a run is paused.
// Runs on whatever platform QT_QPA_PLATFORM names (offscreen by default).
//
//   pace_bench [SPEED:SLIDER ...] [--pause SECONDS]
//
// Without runs it measures speeds 2, 3 and 4 at sliders 0 and 10.

#include "form1.h"
#include "picture_box.h"
#include "platform.h"
#include "run_pace.h"
#include "trajectory.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <sys/resource.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace helixar;

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Wall and CPU seconds from construction to a call of lap().
struct Stopwatch {
    QElapsedTimer wall;
    double cpuAtStart = CpuSeconds();
    Stopwatch() { wall.start(); }
    struct Lap {
        double wall, cpu;
    };
    Lap lap() const { return {wall.nsecsElapsed() / 1e9, CpuSeconds() - cpuAtStart}; }
};

void ChooseSpeed(Form1& form, int key) {
    const char* names[] = {"speedFull", "speedFast", "speedSlow", "speedSlowest"};
    form.findChild<QAction*>(names[key - 1])->trigger();
}

void WaitForRunsToEnd(Form1& form) {
    do {
        QCoreApplication::processEvents();
    } while (form.runsInProgress() > 0);
}

// Runs fn in the first pump at which ready() holds.
void When(std::function<bool()> ready, std::function<void()> fn) {
    if (ready()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(
        qApp, [ready, fn] { When(ready, fn); }, Qt::QueuedConnection);
}

bool WholeRun(Form1& form, int key, int slider) {
    form.findChild<QPushButton*>("btnReset")->click();
    form.findChild<QScrollBar*>("scrB")->setValue(slider);
    ChooseSpeed(form, key);
    const Trajectory known = Fly(ParametersAt(slider));
    const Stopwatch watch;
    form.findChild<QPushButton*>("btnRun")->click();
    WaitForRunsToEnd(form);
    const Stopwatch::Lap took = watch.lap();
    if (form.lastRunSteps() != known.steps) {
        std::fprintf(stderr, "the run did not make its known course\n");
        return false;
    }
    const std::int64_t rate = RunPace::StepsPerSecond(RunPace::kSpeeds[key - 1]);
    if (rate == 0) {
        std::printf("speed %d, slider %2d: %d steps in %8.3f s, CPU %5.1f %% of a core\n", key, slider,
                    known.steps, took.wall, 100 * took.cpu / took.wall);
        return true;
    }
    const double nominal = double(known.steps) / double(rate);
    std::printf(
        "speed %d, slider %2d: %d steps in %8.3f s, nominal %8.3f s, %+6.2f %%, CPU %5.1f %% of a "
        "core\n",
        key, slider, known.steps, took.wall, nominal, 100 * (took.wall - nominal) / nominal,
        100 * took.cpu / took.wall);
    std::fflush(stdout);
    return true;
}

// Pauses a run after a few hundred steps and measures the program's CPU
// over the pause; the step count and the picture must not move meanwhile.
bool Pause(Form1& form, int key, double seconds) {
    form.findChild<QPushButton*>("btnReset")->click();
    ChooseSpeed(form, key);
    QAction* pause = form.findChild<QAction*>("pause");
    const PlotSurface& picture = form.findChild<PictureBox*>("Picture1")->surface();
    bool held = false;
    Stopwatch::Lap paused{};
    const long at = form.stepsTaken() + 300;
    When([&] { return form.stepsTaken() >= at; },
         [&] {
             pause->trigger();
             const long steps = form.stepsTaken();
             const QImage image = picture.image().copy();
             auto* watch = new Stopwatch;
             QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &form, [&, steps, image, watch] {
                 paused = watch->lap();
                 delete watch;
                 held = form.stepsTaken() == steps && picture.image() == image;
                 form.findChild<QPushButton*>("btnStop")->click();
             });
         });
    form.findChild<QPushButton*>("btnRun")->click();
    WaitForRunsToEnd(form);
    if (!held) {
        std::fprintf(stderr, "the pause did not hold the run still\n");
        return false;
    }
    std::printf("paused at speed %d for %.1f s: CPU %.3f s, %.2f %% of a core\n", key, paused.wall,
                paused.cpu, 100 * paused.cpu / paused.wall);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparePlatform();
    QApplication app(argc, argv);

    std::vector<std::pair<int, int>> runs;
    double pauseSeconds = 5;
    for (int i = 1; i < argc; ++i) {
        int key = 0, slider = 0;
        if (std::strcmp(argv[i], "--pause") == 0 && i + 1 < argc) {
            pauseSeconds = std::stod(argv[++i]);
        } else if (std::sscanf(argv[i], "%d:%d", &key, &slider) == 2 && key >= 1 && key <= 4 &&
                   slider >= kSliderMin && slider <= kSliderMax) {
            runs.emplace_back(key, slider);
        } else {
            std::fprintf(stderr, "usage: pace_bench [SPEED:SLIDER ...] [--pause SECONDS]\n");
            return 2;
        }
    }
    if (runs.empty()) runs = {{2, 0}, {2, 10}, {3, 0}, {3, 10}, {4, 0}, {4, 10}};

    Form1 form;
    form.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    if (!WholeRun(form, 1, 10)) return 1;  // the design's pace, for comparison
    for (const auto& [key, slider] : runs)
        if (!WholeRun(form, key, slider)) return 1;
    if (!Pause(form, 1, pauseSeconds) || !Pause(form, 4, pauseSeconds)) return 1;
    return 0;
}
