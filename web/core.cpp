// The page's entry points into the model and the picture: plain C functions
// over a few numbers and pointers, so the page needs no binding library.
#include "accelerator.h"
#include "apparatus_drawing.h"
#include "pass_layers.h"
#include "pass_record.h"
#include "raster_canvas.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

using namespace helixar;

// The window's parameters, shared by every run as the window's are.
ParameterSet parameters;

// The picture, at the page's resolution, and a run's passes on it, shared
// by runs started inside others as the window's are.
std::unique_ptr<RasterCanvas> picture;
PassDrawingOn<RasterCanvas> passes;
// What the picture shows, to draw it again at another resolution: the
// apparatus as last drawn, and the passes since.
ParameterSet drawnApparatus;
PassRecord drawnPasses;
std::array<int, 2> pictureSize{};
// Whether the last pass brought the proton out of the gap.
bool passEndedPassage = false;

// One proton in flight. The page reads the state in place: four floats at
// the flight's address.
struct Flight {
    ParticleState proton;
    GapArrows arrows;
};
static_assert(offsetof(Flight, proton) == 0 && sizeof(ParticleState) == 4 * sizeof(float));

}  // namespace

extern "C" {

// Recomputes the shared parameters from the field slider; returns B.
EMSCRIPTEN_KEEPALIVE float hx_compute_parameters(int slider) {
    ComputeParameters(parameters, static_cast<std::int16_t>(slider));
    return parameters.B;
}

// A run's proton at rest, and where its arrows go, from the parameters now.
EMSCRIPTEN_KEEPALIVE Flight* hx_flight_new() {
    return new Flight{ReleasedProton(parameters), ArrowsFor(parameters)};
}

EMSCRIPTEN_KEEPALIVE void hx_flight_delete(Flight* flight) { delete flight; }

EMSCRIPTEN_KEEPALIVE int hx_escaped(const Flight* flight) { return Escaped(parameters, flight->proton); }

// One step; returns the region it started in.
EMSCRIPTEN_KEEPALIVE int hx_step(Flight* flight) {
    return static_cast<int>(StepProton(parameters, flight->proton));
}

EMSCRIPTEN_KEEPALIVE float hx_readout_speed(const Flight* flight) { return ReadoutSpeed(flight->proton); }

EMSCRIPTEN_KEEPALIVE const char* hx_region_name(int region) {
    return RegionName(static_cast<Region>(region));
}

// A float's text as the command-line tool writes it.
EMSCRIPTEN_KEEPALIVE const char* hx_float9(float value) {
    static char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

// A white picture of width x height logical pixels at a device pixel ratio,
// in plot coordinates; returns its width in device pixels.
EMSCRIPTEN_KEEPALIVE int hx_picture_new(int width, int height, double ratio) {
    pictureSize = {width, height};
    picture = std::make_unique<RasterCanvas>(width, height, ratio);
    SetPlotScale(*picture);
    return picture->width();
}

EMSCRIPTEN_KEEPALIVE int hx_picture_height() { return picture->height(); }

// The picture at another device pixel ratio, with the apparatus and every
// pass since it was drawn; returns its width in device pixels.
EMSCRIPTEN_KEEPALIVE int hx_picture_redraw(double ratio) {
    picture = std::make_unique<RasterCanvas>(pictureSize[0], pictureSize[1], ratio);
    SetPlotScale(*picture);
    DrawApparatusPicture(*picture, drawnApparatus);
    drawnPasses.replay([](const PassRecord::Pass& pass) {
        passes.draw(*picture, pass.arrows, pass.px, pass.py, pass.side);
    });
    return picture->width();
}

// Bytes red, green, blue, alpha, row by row.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* hx_picture_pixels() { return picture->pixels(); }

// The changed rectangle since the last call: left, top, right, bottom.
EMSCRIPTEN_KEEPALIVE const int* hx_picture_changes() {
    static std::array<int, 4> changed;
    changed = picture->takeChanges();
    return changed.data();
}

EMSCRIPTEN_KEEPALIVE void hx_draw_apparatus() {
    DrawApparatusPicture(*picture, parameters);
    drawnApparatus = parameters;
    drawnPasses.clear();
}

// A run's pass: one step, its trail mark, the arrows turned by the proton's
// side and the ruler over them. Returns the speed readout's number.
EMSCRIPTEN_KEEPALIVE float hx_pass(Flight* flight) {
    ParticleState& proton = flight->proton;
    const Region region = StepProton(parameters, proton);
    passEndedPassage = EndsPassage(parameters, region, proton);
    const PassRecord::Pass pass{float(100.0 * proton.x), float(100.0 * proton.y), proton.x, flight->arrows};
    passes.draw(*picture, pass.arrows, pass.px, pass.py, pass.side);
    drawnPasses.add(pass);
    return ReadoutSpeed(proton);
}

// Whether the last pass brought the proton out of the gap: a step to the
// next crossing ends there.
EMSCRIPTEN_KEEPALIVE int hx_pass_ended_passage() { return passEndedPassage;
}

}  // extern "C"
