// Figures of a real cyclotron's run in the lab at full speed: its cost a
// step beside the window's model's in the same lab, and how responsive the
// program stays meanwhile: the longest gap between frames presented and the
// latest a 5 ms timer fired. Runs on whatever platform QT_QPA_PLATFORM names
// (offscreen by default; xcb under Xvfb).
//
//   generator_lab_bench [PRESET_BUTTON | longest] [WINDOW_RUNS]
//
// The preset is a button's object name, presetRelativity (1.1 million steps)
// by default; longest is the longest run the lab's ranges allow a proton in
// tune: 2 T, a 4 cm gap, dees of 1 m and 100 µs, some 51 million steps
// and 12.5 million trail points.

#include "driver_application.h"
#include "run_watch.h"
#include "trajectory.h"
#include "window_driver.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace helixar;
using helixar::testing::Window;

namespace {

// The gaps between the frames a run presents.
class FrameGaps : public RunWatcher {
public:
    void runStarted(const RunView&) override {
        frames = 0;
        longestMs = 0;
        since_.start();
    }
    void framePresented(const RunView& run) override {
        ++frames;
        const double ms = since_.nsecsElapsed() / 1e6;
        if (ms > longestMs) longestMs = ms, longestAt = run.steps;
        if (ms > 100 && qEnvironmentVariableIsSet("GAP_TRACE")) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "gap of %.1f ms ending at %ld.%09ld\n", ms, long(now.tv_sec), now.tv_nsec);
        }
        since_.start();
    }
    long frames = 0;
    double longestMs = 0;
    int longestAt = 0;  // the step it ended at

private:
    QElapsedTimer since_;
};

// How late a timer due every 5 ms fires: what an input event waits at most.
class LoopLatency {
public:
    LoopLatency() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kIntervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            latestMs = std::max(latestMs, since_.nsecsElapsed() / 1e6 - kIntervalMs);
            since_.start();
        });
    }
    void start() {
        latestMs = 0;
        since_.start();
        timer_.start();
    }
    void stop() { timer_.stop(); }
    double latestMs = 0;

private:
    static constexpr int kIntervalMs = 5;
    QTimer timer_;
    QElapsedTimer since_;
};

struct RunFigures {
    long steps;
    int longestGapAt;
    double seconds;
    long frames;
    double longestFrameGapMs;
    double latestTimerMs;
    double usPerStep() const { return seconds * 1e6 / double(steps); }
};

RunFigures WholeRun(Window& w, FrameGaps& gaps, LoopLatency& latency) {
    Window::click(w.btnReset);
    const long before = w.form.stepsTaken();
    latency.start();
    QElapsedTimer clock;
    clock.start();
    w.runToTheEnd();
    const double seconds = clock.nsecsElapsed() / 1e9;
    latency.stop();
    return {w.form.stepsTaken() - before, gaps.longestAt, seconds, gaps.frames, gaps.longestMs, latency.latestMs};
}

void Print(const char* what, const RunFigures& f) {
    std::printf("%s: %ld steps in %.2f s, %.3f us a step; %ld frames, longest gap %.1f ms (up to step %d); timer late by %.1f ms at most\n",
                what, f.steps, f.seconds, f.usPerStep(), f.frames, f.longestFrameGapMs, f.longestGapAt,
                f.latestTimerMs);
}

}  // namespace

int main(int argc, char** argv) {
    helixar::testing::DriverApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString preset = args.size() > 1 ? args[1] : QStringLiteral("presetRelativity");
    const int windowRuns = args.size() > 2 ? args[2].toInt() : 5;

    Window w;
    if (!w.openLab()) {
        std::fprintf(stderr, "the lab did not open\n");
        return 1;
    }
    FrameGaps gaps;
    w.form.watch().add(gaps);
    LoopLatency latency;
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    // The window's model in the same lab: the median of several whole runs
    // at slider 10 and the lab's lowest voltage, long enough that a run's
    // own start and end weigh little in the cost of its steps.
    w.scrB->setValue(10);
    const ApparatusChoice lowest{Particle::WindowProton, 500};
    if (!w.form.setChoice(lowest)) {
        std::fprintf(stderr, "the lab did not take 500 V\n");
        return 1;
    }
    ParameterSet p;
    ComputeParameters(p, 10, lowest);
    const int known = Fly(p).steps;
    std::vector<RunFigures> model;
    for (int i = 0; i < windowRuns; ++i) {
        model.push_back(WholeRun(w, gaps, latency));
        if (model.back().steps != known) {
            std::fprintf(stderr, "the window's run did not make its known course\n");
            return 1;
        }
    }
    std::sort(model.begin(), model.end(),
              [](const RunFigures& a, const RunFigures& b) { return a.usPerStep() < b.usPerStep(); });
    const RunFigures& median = model[model.size() / 2];
    Print("window's model, slider 10, 500 V (median run)", median);

    QWidget* lab = w.form.findChild<QWidget*>(QStringLiteral("labWindow"));
    lab->findChild<QTabWidget*>(QStringLiteral("labPages"))->setCurrentIndex(1);
    if (preset == QStringLiteral("longest")) {
        GeneratorChoice longest{.settings = {}, .B = 2, .d = 0.04f, .R = 1};
        longest.settings.generator = Generator::Sinusoidal;
        if (!w.form.setChoice({Particle::Proton, 500}) || !w.form.setGenerator(longest)) {
            std::fprintf(stderr, "the lab did not take the longest run\n");
            return 1;
        }
    } else if (auto* button = lab->findChild<QPushButton*>(preset)) {
        button->click();
    } else {
        std::fprintf(stderr, "no preset button %s\n", qPrintable(preset));
        return 1;
    }
    const std::size_t heapBefore = mallinfo2().uordblks;
    const RunFigures generator = WholeRun(w, gaps, latency);
    const std::size_t heapAfter = mallinfo2().uordblks;
    if (generator.steps < 1'000'000) std::printf("(fewer than a million steps)\n");
    Print(qPrintable(preset), generator);
    std::printf("a step of %s costs %.2f times the window's model's\n", qPrintable(preset),
                generator.usPerStep() / median.usPerStep());
    // What the picture keeps to draw the run again at another size, and the
    // picture drawn again from it at its own size, beside the one drawn.
    PlotSurface& picture = w.Picture1->surface();
    const PlotSurface::Record record = picture.record();
    std::printf("the picture's record: %zu strokes kept exactly, %zu cells; the heap grew by %.1f MB over the run\n",
                record.strokes, record.cells, (double(heapAfter) - double(heapBefore)) / 1e6);
    const QImage drawn = picture.image().copy();
    const PlotSurface::Geometry g = picture.geometry();
    QElapsedTimer rescaling;
    rescaling.start();
    picture.rescale(QSize(qRound(g.pixels.width() / g.ratio), qRound(g.pixels.height() / g.ratio)), g.ratio,
                    g.pen / g.ratio);
    const double rescaleMs = rescaling.nsecsElapsed() / 1e6;
    long differ = 0;
    for (int row = 0; row < drawn.height(); ++row)
        for (int column = 0; column < drawn.width(); ++column)
            differ += drawn.pixel(column, row) != picture.image().pixel(column, row);
    std::printf("drawn again at its size in %.1f ms: %ld of %lld device pixels differ\n", rescaleMs, differ,
                static_cast<long long>(drawn.width()) * drawn.height());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS after both: %ld KiB\n", usage.ru_maxrss);
    w.form.watch().remove(gaps);
    return 0;
}
