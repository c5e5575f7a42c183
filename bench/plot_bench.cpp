#include "apparatus_drawing.h"
#include "pass_drawing.h"
#include "plot_surface.h"
#include "trajectory.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <malloc.h>

#include <vector>

using namespace helixar;

namespace {

constexpr int kPicturePixels = 516;

// The picture as a run finds it: the apparatus just drawn.
struct Picture {
    PlotSurface surface;
    Picture(const ParameterSet& p, qreal ratio) : surface(QSize(kPicturePixels, kPicturePixels), ratio) {
        SetPlotScale(surface);
        DrawApparatusPicture(surface, p);
        surface.takeChanges();
    }
};

// What a run hands to each pass: the mark's place and the side.
struct Pass {
    float px, py, side;
};

std::vector<Pass> PassesOfARun(const ParameterSet& p) {
    std::vector<Pass> passes;
    Fly(p, [&](int, Region, const ParticleState& s) {
        passes.push_back({float(100.0 * s.x), float(100.0 * s.y), s.x});
    });
    return passes;
}

// Arguments: the slider and the device pixel ratio in hundredths.
ParameterSet Parameters(const benchmark::State& state) { return ParametersAt(int(state.range(0))); }
qreal Ratio(const benchmark::State& state) { return state.range(1) / 100.0; }

// The passes of a whole run, one after another and again from its start,
// as drawn by `draw`; then the picture hands over what changed, as the
// window does before it pumps.
template <typename Draw>
void RunPasses(benchmark::State& state, Draw&& draw) {
    const ParameterSet p = Parameters(state);
    Picture picture(p, Ratio(state));
    const GapArrows arrows = ArrowsFor(p);
    const std::vector<Pass> passes = PassesOfARun(p);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pass& pass = passes[i];
        draw(picture.surface, arrows, pass);
        benchmark::DoNotOptimize(picture.surface.takeChanges());
        if (++i == passes.size()) i = 0;
    }
}

// The run's own pass drawing.
void BM_RunPassDrawing(benchmark::State& state) {
    PassDrawing drawing;
    RunPasses(state, [&](PlotSurface& s, const GapArrows& arrows, const Pass& pass) {
        drawing.draw(s, arrows, pass.px, pass.py, pass.side);
    });
}
BENCHMARK(BM_RunPassDrawing)->ArgsProduct({{0, 10}, {100, 200}})->Unit(benchmark::kMicrosecond);

// Every stroke of the pass drawn again, as designed.
void BM_PassDrawnInFull(benchmark::State& state) {
    RunPasses(state, [](PlotSurface& s, const GapArrows& arrows, const Pass& pass) {
        DrawPassInFull(s, arrows, pass.px, pass.py, pass.side);
    });
}
BENCHMARK(BM_PassDrawnInFull)->ArgsProduct({{0, 10}, {100, 200}})->Unit(benchmark::kMicrosecond);

// The costliest case for the run's drawing: the arrows turn every pass.
void BM_RunPassDrawingSideTurning(benchmark::State& state) {
    PassDrawing drawing;
    float side = 1;
    RunPasses(state, [&](PlotSurface& s, const GapArrows& arrows, const Pass& pass) {
        drawing.draw(s, arrows, pass.px, pass.py, side);
        side = -side;
    });
}
BENCHMARK(BM_RunPassDrawingSideTurning)->ArgsProduct({{10}, {100, 200}})->Unit(benchmark::kMicrosecond);

// The first pass on a picture of a new size: the arrows and the ruler
// captured for either side.
void BM_FirstPassCapturesTheLayers(benchmark::State& state) {
    const ParameterSet p = Parameters(state);
    Picture picture(p, Ratio(state));
    const GapArrows arrows = ArrowsFor(p);
    for (auto _ : state) {
        PassDrawing drawing;
        drawing.draw(picture.surface, arrows, 10, 10, 1);
        benchmark::DoNotOptimize(picture.surface.takeChanges());
    }
}
BENCHMARK(BM_FirstPassCapturesTheLayers)
    ->ArgsProduct({{10}, {100, 200, 300}})
    ->Unit(benchmark::kMicrosecond);

void BM_DrawApparatus(benchmark::State& state) {
    const ParameterSet p = Parameters(state);
    Picture picture(p, Ratio(state));
    for (auto _ : state) {
        DrawApparatusPicture(picture.surface, p);
        benchmark::DoNotOptimize(picture.surface.image().constBits());
    }
}
BENCHMARK(BM_DrawApparatus)->Args({10, 100})->Unit(benchmark::kMicrosecond);

// What a change of zoom costs once a whole run is on the picture: every
// stroke drawn since the last clear drawn again at the new size.
void BM_RescaleAfterRun(benchmark::State& state) {
    const ParameterSet p = Parameters(state);
    Picture picture(p, 1);
    const GapArrows arrows = ArrowsFor(p);
    const std::vector<Pass> passes = PassesOfARun(p);
    PassDrawing drawing;
    for (const Pass& pass : passes) drawing.draw(picture.surface, arrows, pass.px, pass.py, pass.side);
    picture.surface.rescale(QSize(776, 776), 1, 1.5);
    const QPoint end = picture.surface.toPixel(passes.back().px, passes.back().py);
    if ((picture.surface.image().pixel(end) & 0xffffff) != (colours::blue & 0xffffff)) {
        state.SkipWithError("the trail's end is not on the rescaled picture");
        return;
    }
    bool larger = false;
    for (auto _ : state) {
        picture.surface.rescale(larger ? QSize(776, 776) : QSize(kPicturePixels, kPicturePixels), 1,
                                larger ? 1.5 : 1);
        benchmark::DoNotOptimize(picture.surface.image().constBits());
        larger = !larger;
    }
}
BENCHMARK(BM_RescaleAfterRun)->Args({10, 100})->Unit(benchmark::kMillisecond);

// What a whole run leaves in the picture's record for drawing it again, and
// the heap it takes: a designed run's strokes all kept exactly, far below
// the bound.
void BM_RecordOfAWholeRun(benchmark::State& state) {
    const ParameterSet p = Parameters(state);
    const GapArrows arrows = ArrowsFor(p);
    const std::vector<Pass> passes = PassesOfARun(p);
    PlotSurface::Record record;
    double heap = 0;
    for (auto _ : state) {
        Picture picture(p, Ratio(state));
        PassDrawing drawing;
        const std::size_t before = mallinfo2().uordblks;
        for (const Pass& pass : passes) drawing.draw(picture.surface, arrows, pass.px, pass.py, pass.side);
        heap = double(mallinfo2().uordblks) - double(before);
        record = picture.surface.record();
    }
    state.counters["passes"] = double(passes.size());
    state.counters["strokes"] = double(record.strokes);
    state.counters["cells"] = double(record.cells);
    state.counters["heap_MB"] = heap / 1e6;
    state.counters["bytes_a_stroke"] = heap / double(record.strokes + record.cells);
}
BENCHMARK(BM_RecordOfAWholeRun)
    ->ArgsProduct({benchmark::CreateDenseRange(kSliderMin, kSliderMax, 1), {100}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
