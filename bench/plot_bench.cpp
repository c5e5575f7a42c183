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

// What a change of zoom costs once a whole run is on the picture: every
// stroke drawn since the last clear drawn again at the new size.
void BM_RescaleAfterRun(benchmark::State& state) {
    Picture picture;
    const ParameterSet p = Parameters();
    const GapArrows arrows = ArrowsFor(p);
    ParticleState proton = ReleasedProton(p);
    while (!Escaped(p, proton)) {
        StepProton(p, proton);
        PlotPoint(picture.surface, float(100.0 * proton.x), float(100.0 * proton.y));
        DrawGapArrows(picture.surface, arrows, proton.x);
        DrawRuler(picture.surface);
    }
    const auto trailEndShown = [&] {
        const QPoint end = picture.surface.toPixel(float(100.0 * proton.x), float(100.0 * proton.y));
        return (picture.surface.image().pixel(end) & 0xffffff) == (colours::blue & 0xffffff);
    };
    picture.surface.rescale(QSize(776, 776), 1, 1.5);
    if (!trailEndShown()) {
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
BENCHMARK(BM_RescaleAfterRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
