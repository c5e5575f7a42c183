// Figures of the run's pace on a real display: the wall time of whole runs at
// each speed against the nominal time (steps / steps per second), the CPU the
// program uses during them, and the CPU it uses while a run is paused.
// Runs on whatever platform QT_QPA_PLATFORM names (offscreen by default).
//
//   pace_bench [SPEED:SLIDER ...] [--pause SECONDS] [--lab]
//
// --lab opens the lab window first, so that it follows every run.
// Without runs it measures speeds 2, 3 and 4 at sliders 0 and 10.

#include "driver_application.h"
#include "run_pace.h"
#include "trajectory.h"
#include "window_driver.h"

#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace helixar;
using helixar::testing::Window;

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

bool WholeRun(Window& w, int key, int slider) {
    Window::click(w.btnReset);
    w.scrB->setValue(slider);
    w.speedItem(RunPace::kSpeeds[key - 1])->trigger();
    const Trajectory known = Fly(ParametersAt(slider));
    const Stopwatch watch;
    w.runToTheEnd();
    const Stopwatch::Lap took = watch.lap();
    if (w.form.lastRunSteps() != known.steps) {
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
bool Pause(Window& w, int key, double seconds) {
    Window::click(w.btnReset);
    w.speedItem(RunPace::kSpeeds[key - 1])->trigger();
    bool held = false;
    Stopwatch::Lap paused{};
    w.afterSteps(300, [&] {
        w.pause->trigger();
        const long steps = w.form.stepsTaken();
        const QImage image = w.picture();
        auto* watch = new Stopwatch;
        QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &w.form, [&, steps, image, watch] {
            paused = watch->lap();
            delete watch;
            held = w.form.stepsTaken() == steps && w.picture() == image;
            Window::click(w.btnStop);
        });
    });
    w.runToTheEnd();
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
    helixar::testing::DriverApplication app(argc, argv);

    std::vector<std::pair<int, int>> runs;
    double pauseSeconds = 5;
    bool lab = false;
    for (int i = 1; i < argc; ++i) {
        int key = 0, slider = 0;
        if (std::strcmp(argv[i], "--lab") == 0) {
            lab = true;
        } else if (std::strcmp(argv[i], "--pause") == 0 && i + 1 < argc) {
            pauseSeconds = std::stod(argv[++i]);
        } else if (std::sscanf(argv[i], "%d:%d", &key, &slider) == 2 && key >= 1 && key <= 4 &&
                   slider >= kSliderMin && slider <= kSliderMax) {
            runs.emplace_back(key, slider);
        } else {
            std::fprintf(stderr, "usage: pace_bench [SPEED:SLIDER ...] [--pause SECONDS] [--lab]\n");
            return 2;
        }
    }
    if (runs.empty()) runs = {{2, 0}, {2, 10}, {3, 0}, {3, 10}, {4, 0}, {4, 10}};

    Window w;
    if (lab && !w.openLab()) {
        std::fprintf(stderr, "the lab did not open\n");
        return 1;
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("platform: %s%s\n", qPrintable(QGuiApplication::platformName()),
                lab ? ", lab open" : "");

    if (!WholeRun(w, 1, 10)) return 1;  // the design's pace, for comparison
    for (const auto& [key, slider] : runs)
        if (!WholeRun(w, key, slider)) return 1;
    if (!Pause(w, 1, pauseSeconds) || !Pause(w, 4, pauseSeconds)) return 1;
    return 0;
}
