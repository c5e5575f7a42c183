// The page's entry points into the model and the picture: plain C functions
// over a few numbers and pointers, so the page needs no binding library.
#include "accelerator.h"
#include "apparatus.h"
#include "apparatus_drawing.h"
#include "chart_commands.h"
#include "chart_drawing.h"
#include "generator_lab.h"
#include "lab_apparatus.h"
#include "lab_heard.h"
#include "lab_record.h"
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
#include <tuple>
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
        if (picture) DrawApparatusOn(*picture, PictureScaleOf(p).drawn);
        apparatus = p;
        drawn.clear();
    }
    void drawPass(const ParameterSet& atStart, float xCm, float yCm, float side) override;
    // Where the passes go on the picture, to scale.
    PassPlacement placement;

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

void PageView::drawPass(const ParameterSet& atStart, float xCm, float yCm, float side) {
    const std::optional<RunView> run = session.watch().shown();
    const PassPlacement::Placed placed =
        placement.place(atStart, xCm, yCm, run ? int(run->passages.passages().size()) : 0);
    const PassRecord::Pass pass{placed.at.x, placed.at.y, side, placement.arrows(), placed.marked};
    passes.draw(*picture, pass.arrows, pass.px, pass.py, side, pass.marked);
    drawn.add(pass);
}

// The lab's record of the runs: the one followed, the last to end, whose
// passages the table is made of, and the earlier runs kept.
LabRecord lab;
const bool labWatches = (session.watch().add(lab), true);
std::array<double, 11> labNumbers;
std::array<double, 12> keptFacts;
std::string labTable;
// The table's texts in the page's language, as the page gives them.
PassageTableTexts tableTexts;
std::array<char, 4096> labText;

ChartCommands chartCommands;  // as last drawn, for the page to read

// A kept run as the charts draw it behind the newest.
ChartRun KeptChartRun(const KeptRun& k) {
    return {.p = k.p, .charge = k.charge, .energyKeV = k.energyKeV, .halfTurnNs = k.halfTurnNs, .mark = k.mark,
            .withGenerator = k.generator.has_value(), .phaseDeg = k.phaseDeg};
}

// The kept runs, the newest first, and pointers to them for the charts.
struct KeptChartRuns {
    KeptChartRuns() {
        for (const KeptRun& k : lab.kept().runs()) runs.push_back(KeptChartRun(k));
        for (const ChartRun& k : runs) earlier.push_back(&k);
    }
    KeptChartRuns(const KeptChartRuns&) = delete;  // earlier points into runs
    std::vector<ChartRun> runs;
    std::vector<const ChartRun*> earlier;
};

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

// The lab's numbers of the run it follows as last told, or else of the last
// to end: passages, energy (keV), orbit radius (m), the last complete
// half-turn (ns, NaN before one), the ideal half-turn (ns), the cyclotron
// frequency (Hz), the flight time (s), the speed (m/s), the energy of an arc
// as wide as the dees (keV), the dees' radius (m) and how that energy was
// found (EdgeFormula's number). Null before any run.
EMSCRIPTEN_KEEPALIVE const double* hx_lab_numbers() {
    const std::optional<LabNumbers>& n = lab.numbers();
    if (!n) return nullptr;
    labNumbers = {double(n->passages), n->energyKeV, n->radius, n->lastHalfTurnNs.value_or(std::nan("")),
                  n->idealHalfTurnNs, n->frequency, n->flightTime, n->speed, n->edgeKeV, n->deeRadius,
                  double(n->edgeFormula)};
    return labNumbers.data();
}

// The edge formula's text, the same in every language.
EMSCRIPTEN_KEEPALIVE const char* hx_lab_edge_formula(int formula) {
    static std::string text;
    text = EdgeFormulaText(static_cast<EdgeFormula>(formula));
    return text.c_str();
}

// The depth of the run the lab follows, 0 when none goes on; and whether
// the one it followed last ended short of the dees' edge, so that its
// numbers may say why it has less energy than an arc as wide as the dees.
EMSCRIPTEN_KEEPALIVE int hx_lab_followed() { return lab.followed(); }
EMSCRIPTEN_KEEPALIVE int hx_lab_ended_below_edge() { return lab.endedBelowEdge(); }
// The decimals that show the last arc's radius (cm) below the dees' (cm).
EMSCRIPTEN_KEEPALIVE int hx_lab_last_arc_decimals(double radiusCm, double deeRadiusCm) {
    return LabRecord::LastArcDecimals(radiusCm, deeRadiusCm);
}

// How many points the charts show of the run followed, or else of the
// last to end: energies after a passage, times of a complete half-turn.
EMSCRIPTEN_KEEPALIVE int hx_lab_energy_count() { return int(lab.energyKeV().size()); }
EMSCRIPTEN_KEEPALIVE int hx_lab_half_turn_count() { return int(lab.halfTurnNs().size()); }

// The earlier runs kept, the newest first: how many, how many were ever
// kept (a new one changes it), and clearing them.
EMSCRIPTEN_KEEPALIVE int hx_lab_kept_count() { return int(lab.kept().runs().size()); }
EMSCRIPTEN_KEEPALIVE double hx_lab_kept_so_far() { return double(lab.kept().keptSoFar()); }
EMSCRIPTEN_KEEPALIVE void hx_lab_clear_kept() { lab.clearKept(); }

// Kept run i: its mark (colour and marker), particle, B (T), U (V), d (m),
// R (m), charge (e), passages, final energy (keV), cyclotron frequency
// (Hz), flight time (s), and 1 when it flew a real cyclotron.
EMSCRIPTEN_KEEPALIVE const double* hx_lab_kept(int i) {
    const KeptRun& k = lab.kept().runs().at(std::size_t(i));
    keptFacts = {double(k.mark), double(k.particle), k.p.B, k.p.U, k.p.d, k.p.R, double(k.charge),
                 double(k.numbers.passages), k.numbers.energyKeV, k.numbers.frequency, k.numbers.flightTime,
                 k.generator ? 1.0 : 0.0};
    return keptFacts.data();
}

// A kept run's colour (0xAARRGGBB) and marker, as the charts draw it and a
// legend writes it.
EMSCRIPTEN_KEEPALIVE std::uint32_t hx_lab_mark_colour(int mark) { return EarlierRunRgba(std::size_t(mark)); }
EMSCRIPTEN_KEEPALIVE const char* hx_lab_mark_symbol(int mark) {
    static std::string symbol;
    symbol = EarlierRunSymbol(std::size_t(mark));
    return symbol.c_str();
}

// Where the page writes a text for the table, in UTF-8, ending in a zero.
EMSCRIPTEN_KEEPALIVE char* hx_lab_text() { return labText.data(); }
EMSCRIPTEN_KEEPALIVE int hx_lab_text_size() { return int(labText.size()); }
// Takes the text written there as the table's: 0 its heading, 1 a run's
// line, 2 the generator's line, 3 the earlier runs' heading, 4 the header
// row, 5 to 8 the particles' names in Particle's order.
EMSCRIPTEN_KEEPALIVE void hx_lab_set_table_text(int which) {
    labText.back() = 0;
    std::string text = labText.data();
    switch (which) {
    case 0: tableTexts.heading = std::move(text); break;
    case 1: tableTexts.run = std::move(text); break;
    case 2: tableTexts.generator = std::move(text); break;
    case 3: tableTexts.earlier = std::move(text); break;
    case 4: tableTexts.columns = std::move(text); break;
    default:
        if (which >= 5 && which < 5 + int(tableTexts.particles.size())) tableTexts.particles[std::size_t(which - 5)] = std::move(text);
    }
}

// The last ended run's passage table with the earlier runs kept, as the
// desktop's export writes it; empty before any run has ended.
EMSCRIPTEN_KEEPALIVE const char* hx_lab_table() {
    labTable.clear();
    if (lab.finished()) labTable = PassageTable(tableTexts, *lab.finished(), lab.kept());
    return labTable.c_str();
}

// The name the table of the last ended run is downloaded as.
EMSCRIPTEN_KEEPALIVE const char* hx_lab_export_name() {
    static std::string name;
    name = lab.finished() ? ExportName(*lab.finished(), "csv") : std::string();
    return name.c_str();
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

// How the picture shows the apparatus drawn last: plot length per true
// length, whether the gap is drawn wider than to scale (1), and the trail's
// one turn in so many.
EMSCRIPTEN_KEEPALIVE const double* hx_picture_scale() {
    static std::array<double, 3> scale;
    const PictureScale s = PictureScaleOf(view.apparatus);
    scale = {s.k, double(s.gapWidened()), double(TrailEvery(view.apparatus))};
    return scale.data();
}

// The picture at another device pixel ratio, with the apparatus and every
// pass drawn on it since, as the desktop's zoom draws it afresh; returns its
// width in device pixels.
EMSCRIPTEN_KEEPALIVE int hx_picture_redraw(double ratio) {
    picture = std::make_unique<RasterCanvas>(pictureSize[0], pictureSize[1], ratio);
    SetPlotScale(*picture);
    DrawApparatusOn(*picture, PictureScaleOf(view.apparatus).drawn);
    view.drawn.replay([](const PassRecord::Pass& pass) {
        passes.draw(*picture, pass.arrows, pass.px, pass.py, pass.side, pass.marked);
    });
    return picture->width();
}

}  // extern "C"

namespace {

// The lab's generator, taking its choices as the desktop's does; and the
// numbers of the real cyclotron's run the frames show, else of the last to end.
SessionGenerators generatorHost(session);
GeneratorLab generatorLab(generatorHost);

// What the phase chart and the voltage strip show of a real cyclotron's run.
struct GeneratorCharts {
    ChartRun run;  // its phases only
    VoltageStrip strip;
    CrossingTrend trend;
};

GeneratorCharts GeneratorChartsOf(const RunView& view) {
    const CyclotronFlight& flight = *view.cyclotron;
    GeneratorCharts charts;
    charts.run.withGenerator = true;
    charts.run.phaseDeg = PhasesOf(flight.Passages());
    charts.strip = VoltageStripOf(view.p, flight.Settings(), flight.Passages(), flight.State().t);
    charts.trend = CrossingTrendOf(view.p, flight.Passages(), flight.State().t);
    return charts;
}

std::optional<GeneratorCharts> shownCharts;  // as the charts were drawn or described last
std::tuple<const CyclotronFlight*, std::size_t, double> shownChartsOf;  // the flight, its passages and time then

struct GeneratorWatcher : RunWatcher {
    std::optional<GeneratorNumbers> last;
    std::optional<GeneratorCharts> lastCharts;
    void runStarted(const RunView&) override {
        last.reset();
        lastCharts.reset();
        shownCharts.reset();
    }
    void runEnded(const RunView& run, RunEnd how) override {
        if (how == RunEnd::Closed) return;
        last = GeneratorNumbersOf(run, true);
        if (run.cyclotron) lastCharts = GeneratorChartsOf(run);
    }
};

GeneratorWatcher generatorRuns;
const bool generatorWatches = (session.watch().add(generatorRuns), true);
std::array<double, 8> generatorSettings;
std::array<double, 8> generatorNumbers;

// Of the real cyclotron's run the frames show, else of the last to end:
// made once a frame, however many charts and descriptions ask.
const std::optional<GeneratorCharts>& ShownGeneratorCharts() {
    const std::optional<RunView> shown = session.watch().shown();
    if (!shown) return generatorRuns.lastCharts;
    const CyclotronFlight* flight = shown->cyclotron;
    const auto now = flight ? std::tuple{flight, flight->Passages().size(), flight->State().t}
                            : std::tuple<const CyclotronFlight*, std::size_t, double>{};
    if (shownCharts.has_value() == (flight != nullptr) && now == shownChartsOf) return shownCharts;
    shownChartsOf = now;
    shownCharts = flight ? std::optional(GeneratorChartsOf(*shown)) : std::nullopt;
    return shownCharts;
}

}  // namespace

extern "C" {

// The presets in the lab's order, by the desktop's object names.
EMSCRIPTEN_KEEPALIVE int hx_generator_presets() { return int(GeneratorPresets().size()); }
EMSCRIPTEN_KEEPALIVE const char* hx_generator_preset_name(int i) { return GeneratorPresets()[i].name; }

// What GeneratorRefusal numbers: 0 taken, 1 while the choice is closed, 2
// not to be flown in this apparatus.
EMSCRIPTEN_KEEPALIVE int hx_generator_apply(int i) {
    return static_cast<int>(generatorLab.apply(GeneratorPresets()[i].preset));
}

// The controls: the generator (0 follows the particle, 1 sinusoidal, 2
// direct), f in Hz, φ₀ in degrees, relativity, the field profile (0
// uniform, 1 isochronous) and the programme (0 fixed, 1 synchrocyclotron).
EMSCRIPTEN_KEEPALIVE int hx_generator_take(int generator, double frequency, double phaseDeg, int relativistic,
                                           int profile, int programme) {
    GeneratorSettings controls;
    controls.generator = static_cast<Generator>(generator);
    controls.frequency = frequency;
    controls.phaseDeg = phaseDeg;
    controls.relativistic = relativistic != 0;
    controls.profile = static_cast<FieldProfile>(profile);
    controls.programme = static_cast<FrequencyProgramme>(programme);
    return static_cast<int>(generatorLab.take(controls));
}

// q·B/(2π·m) of the apparatus a sinusoidal generator would fly in, Hz.
EMSCRIPTEN_KEEPALIVE double hx_generator_tuned() { return generatorLab.tunedFrequency(); }

// What flies: the controls' six numbers in hx_generator_take's order, the
// time limit (s), and the preset applied last (-1 none or changed since).
EMSCRIPTEN_KEEPALIVE const double* hx_generator_settings() {
    const GeneratorSettings& g = session.generator().settings;
    const std::optional<GeneratorPreset> preset = generatorLab.preset();
    int index = -1;
    for (std::size_t i = 0; preset && i < GeneratorPresets().size(); ++i)
        if (GeneratorPresets()[i].preset == *preset) index = int(i);
    generatorSettings = {double(g.generator), g.frequency, g.phaseDeg, double(g.relativistic),
                         double(g.profile), double(g.programme), g.timeLimit, double(index)};
    return generatorSettings.data();
}

// A generator setting's range, as the desktop's controls and helixar-orbit
// take it: which 0, the frequency (Hz), 1, the phase (degrees); its most when
// most is 1, else its least.
EMSCRIPTEN_KEEPALIVE double hx_generator_range(int which, int most) {
    const SettingRange& range = which == 0 ? kFrequencyRange : kPhaseRange;
    return most ? range.most : range.least;
}

// The real cyclotron's numbers: passages, the phase at the last crossing
// (degrees), the highest energy (eV), the revolution frequency (Hz), q·B/(2π·m)
// (Hz), the energy now (eV), the flight time (s) and how it ended, as
// GeneratorRunEnd numbers it (0 not yet, 1 stopped, 2 left; at the time
// limit 3 out of step, 4 still inside, 5 never out of the gap); NaN for a
// number not yet had. Null for the window's model.
EMSCRIPTEN_KEEPALIVE const double* hx_generator_numbers() {
    std::optional<GeneratorNumbers> n;
    if (const auto shown = session.watch().shown())
        n = GeneratorNumbersOf(*shown, false);
    else
        n = generatorRuns.last;
    if (!n) return nullptr;
    const double none = std::nan("");
    generatorNumbers = {double(n->passages), n->lastPhaseDeg.value_or(none), n->highestEV.value_or(none),
                        n->revolutionHz.value_or(none), n->cyclotronHz, n->energyEV, n->flightTime,
                        double(n->end)};
    return generatorNumbers.data();
}

// The real cyclotron's charts as commands for the page's canvas
// (chart_commands.h), of its run the frames show, else of the last to end:
// which 0 the generator's phase at each passage, 1 its voltage U(t) with the
// crossings; in a frame width by height CSS pixels at a scale. Returns how
// many numbers it gave; 0 for the window's model, which has no generator.
EMSCRIPTEN_KEEPALIVE int hx_generator_chart_draw(int which, double width, double height, double scale) {
    ChartCommands& commands = chartCommands;
    commands.clear();
    const std::optional<GeneratorCharts>& charts = ShownGeneratorCharts();
    if (!charts) return 0;
    const ChartBox frame{0, 0, width, height};
    const PageChartWords words;
    const KeptChartRuns kept;
    if (which == 0)
        DrawPhaseChart(commands, frame, charts->run, kept.earlier, scale, words);
    else
        DrawVoltageStrip(commands, frame, charts->strip, scale, words);
    return int(commands.numbers().size());
}

// What those charts show, for their descriptions: the crossings of the
// gap's middle, the flight time (s), U (V), the phase (degrees) at the first
// crossing, the last, the least and the most, and the voltage (V) the
// particle met, least, most and last. Null for the window's model.
EMSCRIPTEN_KEEPALIVE const double* hx_generator_chart_trends() {
    static std::array<double, 10> trends;
    const std::optional<GeneratorCharts>& charts = ShownGeneratorCharts();
    if (!charts) return nullptr;
    const CrossingTrend& t = charts->trend;
    trends = {double(t.crossings), t.seconds, t.peakV, t.firstDeg, t.lastDeg, t.leastDeg, t.mostDeg,
              t.leastMetV, t.mostMetV, t.lastMetV};
    return trends.data();
}

// The choice and the apparatus as the session has them, a preset's too:
// the particle as hx_session_set_choice numbers it, U (V), d and R (m), and
// whether the field is the lab's and not the slider's.
EMSCRIPTEN_KEEPALIVE int hx_session_particle() { return static_cast<int>(session.choice().particle); }
EMSCRIPTEN_KEEPALIVE float hx_session_volts() { return session.choice().U; }
EMSCRIPTEN_KEEPALIVE float hx_session_gap() { return session.parameters().d; }
EMSCRIPTEN_KEEPALIVE float hx_session_radius() { return session.parameters().R; }
EMSCRIPTEN_KEEPALIVE int hx_session_field_from_lab() { return session.generator().SetsField(); }
// Whether the lab's choices are taken now: no run under way.
EMSCRIPTEN_KEEPALIVE int hx_session_choice_open() { return session.choiceOpen(); }
// Whether a real cyclotron flies, not the window's model.
EMSCRIPTEN_KEEPALIVE int hx_generator_real() { return session.generator().RealCyclotron(); }

// The lab's charts as commands for the page's canvas (chart_commands.h):
// which 0 the energy after each passage, 1 the time of each half-turn, of
// the run the lab follows, or else of the last to end, with the earlier runs
// kept behind; in a frame width by height CSS pixels at a scale. Returns how
// many numbers it gave.
EMSCRIPTEN_KEEPALIVE int hx_chart_draw(int which, double width, double height, double scale) {
    ChartCommands& commands = chartCommands;
    commands.clear();
    ChartRun run;
    const std::optional<RunView> shown = session.watch().shown();
    if (shown && lab.followed()) {
        run.p = shown->p;
        run.charge = shown->passages.charge();
        run.withGenerator = shown->cyclotron != nullptr;
    } else if (const std::optional<FinishedRun>& finished = lab.finished()) {
        run.p = finished->passages.parameters();
        run.charge = finished->passages.charge();
        run.withGenerator = finished->generator.has_value();
    } else {
        // Before any run, the ideal lines of what is chosen.
        run.p = session.parameters();
        run.charge = DataOf(session.choice().particle).charge;
    }
    run.energyKeV = lab.energyKeV();
    run.halfTurnNs = lab.halfTurnNs();
    const KeptChartRuns kept;
    const ChartBox frame{0, 0, width, height};
    const PageChartWords words;
    if (which == 0)
        DrawEnergyChart(commands, frame, run, kept.earlier, scale, words);
    else
        DrawHalfTurnChart(commands, frame, run, kept.earlier, scale, words);
    return int(commands.numbers().size());
}
// What the charts show, for their descriptions, of the run the lab follows
// or else of the last to end: the energy chart's passages, first and last
// energy (keV) and how far below the ideal line they lie, least and most;
// the half-turn chart's half-turns, shortest, longest and last (ns) and the
// ideal.
EMSCRIPTEN_KEEPALIVE const double* hx_chart_trends() {
    static std::array<double, 10> trends;
    const std::optional<RunView> shown = session.watch().shown();
    const PassageLog* log = shown && lab.followed() ? &shown->passages
                            : lab.finished()       ? &lab.finished()->passages
                                                   : nullptr;
    const EnergyTrend e = log ? EnergyTrendOf(*log) : EnergyTrend{};
    HalfTurnTrend h = log ? HalfTurnTrendOf(*log) : HalfTurnTrend{};
    if (!log) h.idealNs = IdealHalfTurn(session.parameters()) * 1e9;
    trends = {double(e.passages), e.firstKeV, e.lastKeV, e.leastBelowKeV, e.mostBelowKeV,
              double(h.halfTurns), h.shortestNs, h.longestNs, h.lastNs, h.idealNs};
    return trends.data();
}

EMSCRIPTEN_KEEPALIVE const double* hx_chart_numbers() { return chartCommands.numbers().data(); }
EMSCRIPTEN_KEEPALIVE const char* hx_chart_texts() { return chartCommands.texts().data(); }

}  // extern "C"

extern "C" {

// The lab's apparatus entries, as ApparatusEntry numbers them (0 the field
// in tesla, 1 the gap and 2 the dees' radius in metres): why a typed value
// lies outside its range, as EntryRefusal numbers it (0 when it does not).
EMSCRIPTEN_KEEPALIVE int hx_apparatus_check(int entry, double value) {
    return static_cast<int>(CheckEntry(static_cast<ApparatusEntry>(entry), value));
}

// Takes an entry (a field of 0 follows the slider again) when the particle
// can be flown in the apparatus it makes; else EntryRefusal's number why,
// or -1 while the choice is closed.
EMSCRIPTEN_KEEPALIVE int hx_apparatus_take(int entry, float value) {
    const GeneratorChoice g = WithEntry(session.generator(), static_cast<ApparatusEntry>(entry), value);
    const EntryRefusal why = CheckLabApparatus(session.choice(), g);
    if (why != EntryRefusal::None) return static_cast<int>(why);
    return session.setGenerator(g) ? 0 : -1;
}

// What an entry flies: the lab's value, 0 for a field that follows the slider.
EMSCRIPTEN_KEEPALIVE float hx_apparatus_value(int entry) {
    return EntryValue(session.generator(), static_cast<ApparatusEntry>(entry));
}

}  // extern "C"
