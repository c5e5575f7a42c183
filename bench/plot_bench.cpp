#include "apparatus_drawing.h"
#include "plot_surface.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

using namespace helixar;

namespace {

constexpr int kPicturePixels = 516;

ParameterSet Parameters() { return ParametersAt(10); }

struct Picture {
    PlotSurface surface{QSize(kPicturePixels, kPicturePixels)};
    Picture() {
        SetPlotScale(surface);
        DrawApparatusPicture(surface, Parameters());
        surface.takeChanges();
    }
};

// What every pass of a run draws: one trail mark, eleven arrows, the ruler;
// then the picture hands over what changed, as the window does before it pumps.
void BM_RunPassDrawing(benchmark::State& state) {
    Picture picture;
    const ParameterSet p = Parameters();
    const GapArrows arrows = ArrowsFor(p);
    ParticleState proton = ReleasedProton(p);
    for (int i = 0; i < 2000; ++i) StepProton(p, proton);  // out in the upper dee
    PlotPoint(picture.surface, float(100.0 * proton.x), float(100.0 * proton.y));
    if ((picture.surface.image().pixel(
             picture.surface.toPixel(float(100.0 * proton.x), float(100.0 * proton.y))) &
         0xffffff) != (colours::blue & 0xffffff)) {
        state.SkipWithError("the trail mark is not where the proton is");
        return;
    }
    float side = 1;
    for (auto _ : state) {
        PlotPoint(picture.surface, float(100.0 * proton.x), float(100.0 * proton.y));
        DrawGapArrows(picture.surface, arrows, side);
        DrawRuler(picture.surface);
        benchmark::DoNotOptimize(picture.surface.takeChanges());
        side = -side;  // the arrows turn every pass: the costliest case
    }
}
BENCHMARK(BM_RunPassDrawing)->Unit(benchmark::kMicrosecond);

void BM_DrawApparatus(benchmark::State& state) {
    Picture picture;
    const ParameterSet p = Parameters();
    for (auto _ : state) {
        DrawApparatusPicture(picture.surface, p);
        benchmark::DoNotOptimize(picture.surface.image().constBits());
    }
}
BENCHMARK(BM_DrawApparatus)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
