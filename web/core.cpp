// The page's entry points into the model and the picture: plain C functions
// over a few numbers and pointers, so the page needs no binding library.
#include "accelerator.h"
#include "apparatus.h"
#include "apparatus_drawing.h"
#include "lab_runs.h"
#include "pass_layers.h"
#include "pass_record.h"
#include "raster_canvas.h"
#include "session.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace helixar;

// The window's parameters, shared by every run as the window's are.
ParameterSet parameters;

// The picture, at the page's resolution, and a run's passes on it, shared
// by runs started inside others as the window's are.
std::unique_ptr<RasterCanvas> picture;
std::array<int, 2> pictureSize{};
PassDrawingOn<RasterCanvas> passes;

// One proton in flight. The page reads the state in place: four floats at
// the flight's address.
struct Flight {
    ParticleState proton;
    GapArrows arrows;
};
static_assert(offsetof(Flight, proton) == 0 && sizeof(ParticleState) == 4 * sizeof(float));

// The apparatus as last drawn, kept: RESET and the slider draw the same dees
// again, which at a phone's resolution takes long enough to hold up input.
struct DrawnApparatus {
    RasterCanvas::Geometry geometry;
    float d, R;  // all the drawing depends on besides the geometry
    RasterCanvas pixels;
};
std::optional<DrawnApparatus> drawnApparatus;

void DrawApparatusOn(RasterCanvas& canvas, const ParameterSet& p) {
    if (drawnApparatus && drawnApparatus->geometry == canvas.geometry() && drawnApparatus->d == p.d &&
        drawnApparatus->R == p.R) {
        canvas.copyPixels(drawnApparatus->pixels);
        return;
    }
    DrawApparatusPicture(canvas, p);
    drawnApparatus.emplace(DrawnApparatus{canvas.geometry(), p.d, p.R, canvas});
}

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

// Bytes red, green, blue, alpha, row by row.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* hx_picture_pixels() { return picture->pixels(); }

// The changed rectangle since the last call: left, top, right, bottom.
EMSCRIPTEN_KEEPALIVE const int* hx_picture_changes() {
    static std::array<int, 4> changed;
    changed = picture->takeChanges();
    return changed.data();
}

EMSCRIPTEN_KEEPALIVE void hx_draw_apparatus() { DrawApparatusOn(*picture, parameters); }

// A run's pass: one step, its trail mark, the arrows turned by the proton's
// side and the ruler over them. Returns the speed readout's number.
EMSCRIPTEN_KEEPALIVE float hx_pass(Flight* flight) {
    ParticleState& proton = flight->proton;
    StepProton(parameters, proton);
    passes.draw(*picture, flight->arrows, float(100.0 * proton.x), float(100.0 * proton.y), proton.x);
    return ReadoutSpeed(proton);
}

// The session: the window's commands, their states and the runs inside one
// another, as the desktop has them. The page drives it frame by frame, gives
// it the time for the pace, and reads back what to show.

}  // extern "C"

namespace {

// What the session asks of the page, kept for the page to read.
struct PageView : SessionView {
    Controls controls;
    float speed = -1;  // the readout's number; below zero before any pass
    int runsEnded = 0;
    std::deque<Notice> notices;

    void controlsChanged(const Controls& c) override { controls = c; }
    void drawApparatus(const ParameterSet& p) override {
        parameters = p;
        if (picture) DrawApparatusOn(*picture, p);
        apparatus = p;
        drawn.clear();
    }
    void drawPass(const ParameterSet& atStart, float xCm, float yCm, float side) override {
        const PassRecord::Pass pass{xCm, yCm, side, ArrowsFor(atStart)};
        passes.draw(*picture, pass.arrows, xCm, yCm, side);
        drawn.add(pass);
    }

    // What the picture shows, to draw it again at another resolution: the
    // apparatus as last drawn, and the passes since.
    ParameterSet apparatus;
    PassRecord drawn;
    void speedChanged(float s) override { speed = s; }
    void runEnded() override { ++runsEnded; }
    void announce(const Notice& notice) override {
        notices.push_back(notice);
        notices.back().run = nullptr;  // gone by the time the page reads it
    }
};

PageView view;
// The page's clock, in milliseconds, as it gave it last.
double pageNow = 0;
// The notice the page took last.
Notice taken;
Session session(view, [] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double, std::milli>(pageNow));
});

// The lab's run: the one the frames show while it flies, else the last to
// end, whose passages the table is made of.
struct LabWatcher : RunWatcher {
    struct Finished {
        ParameterSet p;
        Particle particle;
        PassageLog passages;
        LabNumbers numbers;
    };
    std::optional<Finished> last;

    void runEnded(const RunView& run, RunEnd how) override {
        if (how == RunEnd::Closed) return;
        last = Finished{run.p, run.particle, run.passages, NumbersOf(run.p, run.state, run.passages, run.steps)};
    }
};

LabWatcher lab;
const bool labWatches = (session.watch().add(lab), true);
std::array<double, 10> labNumbers;
std::string labTable;

// A number as the C locale writes it with so many decimals.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

extern "C" {

// RUN's click; returns 1 when a run is to start, which the page then does
// with hx_session_start_run outside the click's handler.
EMSCRIPTEN_KEEPALIVE int hx_session_run() { return session.run(); }
EMSCRIPTEN_KEEPALIVE void hx_session_start_run() { session.startRun(); }
EMSCRIPTEN_KEEPALIVE void hx_session_stop() { session.stop(); }
EMSCRIPTEN_KEEPALIVE void hx_session_reset() { session.reset(); }
EMSCRIPTEN_KEEPALIVE void hx_session_set_slider(int position) { session.setSlider(position); }
EMSCRIPTEN_KEEPALIVE void hx_session_show_apparatus() { session.showApparatus(); }
// B of the apparatus drawn last, in tesla.
EMSCRIPTEN_KEEPALIVE float hx_session_field() { return session.parameters().B; }
// The particle (0 the window's proton, 1 proton, 2 deuteron, 3 alpha) and
// the gap voltage; 0 while the choice is closed.
EMSCRIPTEN_KEEPALIVE int hx_session_set_choice(int particle, float volts) {
    return session.setChoice({static_cast<Particle>(particle), volts});
}
EMSCRIPTEN_KEEPALIVE void hx_session_quit() { session.quit(); }

// One display frame of the innermost run at the page's time nowMs: passes
// while a step is due, for at most budgetMs; returns the passes made.
EMSCRIPTEN_KEEPALIVE int hx_session_advance(double nowMs, double budgetMs) {
    pageNow = nowMs;
    const auto started = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double, std::milli>(budgetMs);
    return session.advance([&](int passes) {
        return passes % 16 == 0 && std::chrono::steady_clock::now() - started > budget;
    });
}

// Ready 0, Running 1, Re-armed 2, Halted 3.
EMSCRIPTEN_KEEPALIVE int hx_session_state() { return static_cast<int>(session.state()); }
EMSCRIPTEN_KEEPALIVE int hx_session_run_on() { return view.controls.run; }
EMSCRIPTEN_KEEPALIVE int hx_session_slider_on() { return view.controls.slider; }
EMSCRIPTEN_KEEPALIVE int hx_session_runs() { return session.runsInProgress(); }
EMSCRIPTEN_KEEPALIVE int hx_session_held_runs() { return session.heldRuns(); }
EMSCRIPTEN_KEEPALIVE double hx_session_steps_taken() { return double(session.stepsTaken()); }
// Whether the picture shows a run's trail.
EMSCRIPTEN_KEEPALIVE int hx_session_picture_has_run() { return session.pictureHasRun(); }
EMSCRIPTEN_KEEPALIVE int hx_session_last_run_steps() { return session.lastRunSteps(); }
EMSCRIPTEN_KEEPALIVE float hx_session_speed() { return view.speed; }
// Runs ended (escaped or stopped) so far: the page shows each end.
EMSCRIPTEN_KEEPALIVE int hx_session_runs_ended() { return view.runsEnded; }

// After each display frame the page has shown during a run: the notices of
// the run's progress are timed by it.
EMSCRIPTEN_KEEPALIVE void hx_session_frame_presented() { session.watch().framePresented(); }

// The next thing to announce, or -1 when there is none, as Notice::What
// numbers it: 0 the picture cleared, 1 saved, 2 STOP with no run, 3 a run
// started, 4 its progress, 5 stopped, 6 ended, 7 RESET starts a new run, 8 a
// step's crossing, 9 the readout's spoken name. The numbers of the notice
// taken last follow.
EMSCRIPTEN_KEEPALIVE int hx_session_take_notice() {
    if (view.notices.empty()) return -1;
    taken = view.notices.front();
    view.notices.pop_front();
    return static_cast<int>(taken.what);
}
EMSCRIPTEN_KEEPALIVE int hx_session_notice_run_on() { return taken.runOn; }
EMSCRIPTEN_KEEPALIVE float hx_session_notice_field() { return taken.B; }
EMSCRIPTEN_KEEPALIVE float hx_session_notice_speed() { return taken.speed; }
EMSCRIPTEN_KEEPALIVE int hx_session_notice_passages() { return static_cast<int>(taken.passages); }

// The pace, shared by every run: speeds 0 (full) to 3 in the keys' order.
EMSCRIPTEN_KEEPALIVE void hx_pace_set_speed(int speed) { session.pace().setSpeed(RunPace::kSpeeds[speed]); }
EMSCRIPTEN_KEEPALIVE int hx_pace_speed() { return static_cast<int>(session.pace().speed()); }
EMSCRIPTEN_KEEPALIVE void hx_pace_set_paused(int paused) { session.pace().setPaused(paused != 0); }
EMSCRIPTEN_KEEPALIVE int hx_pace_paused() { return session.pace().paused(); }
EMSCRIPTEN_KEEPALIVE void hx_pace_step() { session.pace().stepToNextCrossing(); }
EMSCRIPTEN_KEEPALIVE int hx_pace_stepping() { return session.pace().stepping(); }

// The lab's numbers of the run under way, or else of the last to end:
// passages, energy (keV), orbit radius (m), the last complete half-turn (ns,
// NaN before one), the ideal half-turn (ns), the cyclotron frequency (Hz),
// the flight time (s), the speed (m/s), the energy of an arc as wide as the
// dees (keV) and the dees' radius (m). Null before any run.
EMSCRIPTEN_KEEPALIVE const double* hx_lab_numbers() {
    std::optional<LabNumbers> n;
    if (const auto shown = session.watch().shown())
        n = NumbersOf(shown->p, shown->state, shown->passages, shown->steps);
    else if (lab.last)
        n = lab.last->numbers;
    if (!n) return nullptr;
    labNumbers = {double(n->passages), n->energyKeV, n->radius, n->lastHalfTurnNs.value_or(std::nan("")),
                  n->idealHalfTurnNs, n->frequency, n->flightTime, n->speed, n->edgeKeV, n->deeRadius};
    return labNumbers.data();
}

// The last ended run's passages as the desktop's table writes them, one
// line each: passage, energy, ideal energy, half-turn, ideal half-turn.
EMSCRIPTEN_KEEPALIVE const char* hx_lab_table_rows() {
    labTable.clear();
    if (!lab.last) return labTable.c_str();
    const PassageLog& log = lab.last->passages;
    const std::string ideal = Fixed(log.IdealHalfTurnNs(), 3);
    int n = 0;
    for (const Passage& g : log.passages()) {
        labTable += std::to_string(++n) + ',' + Fixed(log.EnergyKeV(g), 6) + ',' + Fixed(g.idealKeV, 6) + ',';
        // A stretch that left the dee is no half-turn.
        if (g.completeTurn) labTable += Fixed(PassageLog::HalfTurnNs(g), 1);
        labTable += ',' + ideal + '\n';
    }
    return labTable.c_str();
}

// Why the lab's choice cannot be flown at every slider position, as
// ApparatusFault numbers it (0 when it can); the highest voltage that can.
EMSCRIPTEN_KEEPALIVE int hx_lab_check(int particle, float volts) {
    return static_cast<int>(CheckChoice({static_cast<Particle>(particle), volts}));
}
EMSCRIPTEN_KEEPALIVE int hx_lab_most_voltage(int particle, int least, int most) {
    return MostVoltage(static_cast<Particle>(particle), least, most);
}

// Gap passages so far of the run the frames show, or -1 with none under way.
EMSCRIPTEN_KEEPALIVE int hx_run_passages() {
    const auto shown = session.watch().shown();
    return shown ? static_cast<int>(shown->passages.passages().size()) : -1;
}

// The picture at another device pixel ratio, with the apparatus and every
// pass drawn on it since, as the desktop's zoom draws it afresh; returns its
// width in device pixels.
EMSCRIPTEN_KEEPALIVE int hx_picture_redraw(double ratio) {
    picture = std::make_unique<RasterCanvas>(pictureSize[0], pictureSize[1], ratio);
    SetPlotScale(*picture);
    DrawApparatusOn(*picture, view.apparatus);
    view.drawn.replay([](const PassRecord::Pass& pass) {
        passes.draw(*picture, pass.arrows, pass.px, pass.py, pass.side);
    });
    return picture->width();
}

}  // extern "C"
