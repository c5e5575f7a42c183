// Draws a whole run as the window's run loop does and saves the picture as
// SAVE does, at a device pixel ratio: the reference the browser edition's
// picture is checked against. The run is the window's at a field slider
// position, or the lab's generator preset named by its object name, flown
// by the session and drawn to scale.
//   picture_of_run SLIDER|PRESET RATIO FILE
#include "accelerator.h"
#include "generator_lab.h"
#include "pass_drawing.h"
#include "plot_surface.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace helixar;

// The window's picture as the session asks for it.
struct Picture : SessionView {
    explicit Picture(PlotSurface& s) : surface(s) {}
    void drawApparatus(const ParameterSet& p) override { DrawApparatusPicture(surface, PictureScaleOf(p).drawn); }
    void drawPass(const ParameterSet& atStart, float xCm, float yCm, float side) override {
        const std::optional<RunView> run = session->watch().shown();
        const PassPlacement::Placed placed =
            placement.place(atStart, xCm, yCm, run ? int(run->passages.passages().size()) : 0);
        passes.draw(surface, placement.arrows(), placed.at.x, placed.at.y, side, placed.marked);
    }
    PlotSurface& surface;
    PassDrawing passes;
    PassPlacement placement;
    Session* session = nullptr;
};

void FlyWindowsRun(PlotSurface& picture, int slider) {
    const ParameterSet p = ParametersAt(slider);
    DrawApparatusPicture(picture, p);
    const GapArrows arrows = ArrowsFor(p);
    ParticleState proton = ReleasedProton(p);
    PassDrawing passes;
    while (!Escaped(p, proton)) {
        StepProton(p, proton);
        passes.draw(picture, arrows, float(100.0 * proton.x), float(100.0 * proton.y), proton.x);
    }
}

bool FlyPreset(PlotSurface& picture, const char* name) {
    Picture view(picture);
    Session session(view);
    view.session = &session;
    SessionGenerators host(session);
    GeneratorLab lab(host);
    const auto presets = GeneratorPresets();
    const auto row = std::find_if(presets.begin(), presets.end(),
                                   [name](const GeneratorPresetRow& r) { return std::strcmp(r.name, name) == 0; });
    if (row == presets.end() || lab.apply(row->preset) != GeneratorRefusal::None) return false;
    session.showApparatus();
    if (!session.run()) return false;
    session.startRun();
    while (session.heldRuns() > 0) session.advance([](int) { return false; });
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: picture_of_run SLIDER|PRESET RATIO FILE\n");
        return 2;
    }
    // The picture box's inside: 7800 twips less its border.
    PlotSurface picture(QSize(516, 516), std::atof(argv[2]));
    SetPlotScale(picture);
    if (argv[1][0] >= '0' && argv[1][0] <= '9') {
        FlyWindowsRun(picture, std::atoi(argv[1]));
    } else if (!FlyPreset(picture, argv[1])) {
        std::fprintf(stderr, "picture_of_run: no preset %s\n", argv[1]);
        return 2;
    }
    const SaveResult saved = picture.save(QString::fromLocal8Bit(argv[3]));
    if (saved.ok) return 0;
    std::fprintf(stderr, "picture_of_run: %s\n", qPrintable(saved.reason));
    return 1;
}
