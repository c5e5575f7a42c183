// The stack one nested run takes: RESET and RUN clicked from inside the
// innermost run, level after level up to the deepest nesting the window
// allows, with the frame address of the code that clicks noted at every
// level. Prints the bytes per level and the stack in use at the deepest
// level. Runs on whatever platform QT_QPA_PLATFORM names (offscreen by
// default; xcb under Xvfb).

#include "driver_application.h"
#include "window_driver.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

using namespace helixar;
using helixar::testing::Window;

namespace {

// The stack's size as the kernel has grown it so far, in KiB.
long StackKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmStk:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    helixar::testing::DriverApplication app(argc, argv);
    Window w;

    const int deepest = Form1::kMostNestedRuns;
    // The frame, not a local: a sanitizer build keeps locals on a stack of its own.
    std::vector<std::uintptr_t> frames;
    long stackAtStart = StackKiB(), stackAtDeepest = 0;
    bool painted = false;
    std::function<void()> nest = [&] {
        if (w.form.runsInProgress() < deepest) {
            frames.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
            Window::click(w.btnReset);
            Window::click(w.btnRun);
            w.afterSteps(2, nest);  // two steps into the new run, from its own pump
        } else if (!painted) {
            frames.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
            painted = true;  // let the deepest run draw and paint for a while
            w.afterSteps(2000, nest);
        } else {
            stackAtDeepest = StackKiB();
            Window::click(w.btnStop);
        }
    };
    w.afterSteps(2, nest);
    w.runToTheEnd();

    if (frames.size() != std::size_t(deepest) || w.form.runsInProgress() != 0) {
        std::fprintf(stderr, "the runs did not nest to %d levels\n", deepest);
        return 1;
    }
    std::vector<long> perLevel;
    for (std::size_t i = 1; i < frames.size(); ++i) perLevel.push_back(long(frames[i - 1] - frames[i]));
    std::sort(perLevel.begin(), perLevel.end());
    const long used = long(frames.front() - frames.back());
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf(
        "stack per nested run: %.0f B on average, %ld B to %ld B (median %ld B) over %d levels\n",
        double(used) / (deepest - 1), perLevel.front(), perLevel.back(), perLevel[perLevel.size() / 2],
        deepest - 1);
    std::printf("runs nested %d deep: %ld KiB of stack between the first and the deepest\n", deepest,
                used / 1024);
    std::printf(
        "stack grown by the kernel: %ld KiB at start-up, %ld KiB with the deepest run painting\n",
        stackAtStart, stackAtDeepest);
    return 0;
}
