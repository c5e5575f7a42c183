// Draws a whole run at a field slider position as the window's run loop does
// and saves the picture as SAVE does, at a device pixel ratio: the reference
// the browser edition's picture is checked against.
//   picture_of_run SLIDER RATIO FILE
#include "accelerator.h"
#include "pass_drawing.h"
#include "plot_surface.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace helixar;
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: picture_of_run SLIDER RATIO FILE\n");
        return 2;
    }
    const ParameterSet p = ParametersAt(std::atoi(argv[1]));
    // The picture box's inside: 7800 twips less its border.
    PlotSurface picture(QSize(516, 516), std::atof(argv[2]));
    SetPlotScale(picture);
    DrawApparatusPicture(picture, p);
    const GapArrows arrows = ArrowsFor(p);
    ParticleState proton = ReleasedProton(p);
    PassDrawing passes;
    while (!Escaped(p, proton)) {
        StepProton(p, proton);
        passes.draw(picture, arrows, float(100.0 * proton.x), float(100.0 * proton.y), proton.x);
    }
    const SaveResult saved = picture.save(QString::fromLocal8Bit(argv[3]));
    if (saved.ok) return 0;
    std::fprintf(stderr, "picture_of_run: %s\n", qPrintable(saved.reason));
    return 1;
}
