// The page's entry points into the model: plain C functions over a few
// numbers and pointers, so the page needs no binding library.
#include "accelerator.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdint>

namespace {

using namespace helixar;

// The window's parameters, shared by every run as the window's are.
ParameterSet parameters;

// One proton in flight. The page reads the state in place: four floats at
// the flight's address.
struct Flight {
    ParticleState proton;
};
static_assert(sizeof(ParticleState) == 4 * sizeof(float));

}  // namespace

extern "C" {

// Recomputes the shared parameters from the field slider; returns B.
EMSCRIPTEN_KEEPALIVE float hx_compute_parameters(int slider) {
    ComputeParameters(parameters, static_cast<std::int16_t>(slider));
    return parameters.B;
}

EMSCRIPTEN_KEEPALIVE Flight* hx_flight_new() { return new Flight{ReleasedProton(parameters)}; }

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

}  // extern "C"
