// helixar-orbit: the numbers behind the animation, without a window, for the
// window's apparatus or any other.

#include "accelerator.h"
#include "apparatus.h"
#include "arguments.h"
#include "cyclotron.h"
#include "figure.h"
#include "lab.h"
#include "output.h"
#include "passages.h"
#include "trajectory.h"

#include <QBuffer>
#include <QGuiApplication>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace helixar;
using namespace helixar::orbit;

namespace {

// Members stay in the order written; floats go out in their shortest text
// that reads back to the same float.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// The exit status of a run that failed (its output could not be written);
// a refused command line or apparatus gives 2.
constexpr int kRunFailed = 1;
// Also the status of a plain run that reaches kMaxSteps without leaving the escape circle.
constexpr int kRefused = 2;

// Nine significant digits are enough for any finite 32-bit float to read back as the same float:
// 0.1f goes out as 0.100000001.
std::string Float9(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

// Gathers, step by step, what the report and the figure show.
class Recorder {
public:
    // The passage log is kept on every run, since the report reads it too; the orbit is traced
    // only when a figure was asked for.
    Recorder(const Lab& lab, bool traceOrbit) : log(lab.p, lab.charge) {
        if (traceOrbit) orbit.emplace(lab.p);
    }

    // Expects one call per step, in flight order. The log and the trace get the same region and
    // state, so the figure's panels describe one and the same flight.
    void Add(Region region, const ParticleState& s) {
        log.Add(region, s);
        if (orbit) orbit->Add(region, s);
    }

    PassageLog log;
    std::optional<OrbitTrace> orbit;
};

// Heads the plain and the cyclotron report alike when the apparatus is not the window's. An empty
// particle name means q/m was not taken from a named particle; the charge is then 1, and the line
// says that the energies rest on it.
void PrintApparatus(Output& out, const Lab& lab) {
    const ParameterSet& p = lab.p;
    out.Printf("Helixar trajectory, apparatus as given\n\n");
    out.Printf("  B                 %.9g T\n", double(p.B));
    out.Printf("  U                 %.9g V\n", double(p.U));
    out.Printf("  d                 %.9g m\n", double(p.d));
    out.Printf("  R                 %.9g m\n", double(p.R));
    if (lab.particle.empty())
        out.Printf("  q/m               %.9g C/kg (energies for a charge of 1 e)\n", double(p.qm));
    else
        out.Printf("  q/m               %.9g C/kg (%s, charge %d e)\n", double(p.qm),
                   lab.particle.c_str(), lab.charge);
    out.Printf("  r0                %.9g m\n", double(p.r0));
}

// Runs after the flight, from the finished trajectory and log. The window's apparatus gets the
// slider and the speed as the window shows it; any other gets its full list of parameters instead.
void PrintReport(Output& out, const Lab& lab, const Trajectory& t, const PassageLog& log) {
    const ParameterSet& p = lab.p;
    const std::vector<Passage>& passages = log.passages();

    if (lab.window) {
        out.Printf("Helixar trajectory, field slider %d\n\n", lab.slider);
        out.Printf("  B                 %.9g T\n", double(p.B));
        out.Printf("  r0                %.9g m (%.2f cm on the plot)\n", double(p.r0), 100.0 * p.r0);
        out.Printf("  steps             %d of %g ns, until the proton leaves the escape circle\n",
                   t.steps, dt * 1e9);
    } else {
        PrintApparatus(out, lab);
        out.Printf("  steps             %d of %g ns, until the particle leaves the escape circle\n",
                   t.steps, dt * 1e9);
    }
    out.Printf("  gap passages      %zu\n", passages.size());
    if (lab.window)
        out.Printf("  final speed       %.0f m/s, shown as V = %.7gE06 m / s\n\n", SpeedOf(t.final),
                   double(ReadoutSpeed(t.final)));
    else
        out.Printf("  final speed       %.0f m/s\n\n", SpeedOf(t.final));

    out.Printf("Region runs, in order (steps):\n ");
    for (const RegionRun& run : t.runs) out.Printf(" %s %d", RegionName(run.region), run.steps);
    out.Printf("\n\n");

    out.Printf("%-8s %13s %12s   %-8s %10s %11s\n", "passage", "energy (keV)", "ideal (keV)", "then in",
               "time (ns)", "ideal (ns)");
    // Passages are counted from 1 in the table. A row always has its two energies; what follows
    // depends on how much of a half-turn came after the passage.
    for (std::size_t i = 0; i < passages.size(); ++i) {
        const Passage& g = passages[i];
        out.Printf("%-8zu %13.4f %12.4f", i + 1, log.EnergyKeV(g), g.idealKeV);
        // With no steps in a dee after the passage there is no half-turn to time, and the row ends
        // here.
        if (g.deeSteps > 0) {
            out.Printf("   %-8s %10.1f", RegionName(g.dee), PassageLog::HalfTurnNs(g));
            // Only a complete half-turn is set against the ideal time. A last one, cut off by the
            // particle leaving, would look too short for a reason that has nothing to do with the
            // model's accuracy.
            if (g.completeTurn)
                out.Printf(" %11.1f", log.IdealHalfTurnNs());
            else
                out.Printf("   (leaves the dee)");
        }
        out.Printf("\n");
    }
}

// The object is built whole and written as a single line. Its numbers stay 32-bit floats, the type
// Json holds, so that they print in their shortest form rather than with the digits a widening to
// double would add.
void PrintJson(Output& out, const Lab& lab, const Trajectory& t) {
    const ParameterSet& p = lab.p;
    Json runs = Json::array();
    for (const RegionRun& run : t.runs)
        runs.push_back({{"region", RegionName(run.region)}, {"steps", run.steps}});
    Json report = Json::object();
    if (lab.window) {
        report["slider"] = lab.slider;
    } else {
        report["apparatus"] = {{"B", p.B}, {"U", p.U}, {"d", p.d}, {"R", p.R}, {"qm", p.qm}};
        // The key is left out, not written empty, when no particle was named.
        if (!lab.particle.empty()) report["apparatus"]["particle"] = lab.particle;
        report["apparatus"]["charge"] = lab.charge;
    }
    report["B"] = p.B;
    report["r0"] = p.r0;
    report["steps"] = t.steps;
    report["runs"] = runs;
    report["final"] = {{"x", t.final.x},
                       {"y", t.final.y},
                       {"vx", t.final.vx},
                       {"vy", t.final.vy},
                       {"speed", static_cast<float>(SpeedOf(t.final))}};
    out.Write(report.dump() + '\n');
}

// Uses the recorder up: the trace is finished first, then moved out, so nothing may be added to it
// afterwards. The recorder must have been made with tracing on, as main does whenever a figure
// file is named.
FigureData Figure(const Lab& lab, Recorder& recorder) {
    recorder.orbit->Finish();
    FigureData f(std::move(*recorder.orbit));
    f.chart.p = lab.p;
    f.chart.charge = lab.charge;
    for (const Passage& g : recorder.log.passages()) {
        f.chart.energyKeV.push_back(recorder.log.EnergyKeV(g));
        // Incomplete half-turns are dropped, so this list can be shorter than the energies.
        if (g.completeTurn) f.chart.halfTurnNs.push_back(PassageLog::HalfTurnNs(g));
    }
    char title[256];
    if (lab.window)
        std::snprintf(title, sizeof title,
                      "Helixar, field slider %d: B = %.6g T, U = %.6g V, d = %.6g m, R = %.6g m, proton",
                      lab.slider, double(lab.p.B), double(lab.p.U), double(lab.p.d), double(lab.p.R));
    else
        std::snprintf(title, sizeof title,
                      "B = %.6g T, U = %.6g V, d = %.6g m, R = %.6g m, %s%sq/m = %.8g C/kg",
                      double(lab.p.B), double(lab.p.U), double(lab.p.d), double(lab.p.R),
                      lab.particle.c_str(), lab.particle.empty() ? "" : ", ", double(lab.p.qm));
    f.title = QString::fromUtf8(title);
    return f;
}

// The reason, when the figure could not be written.
std::string WriteFigure(const std::string& path, const FigureData& data) {
    // Drawn whole first: the drawing's own writer takes a write cut short,
    // as at the file-size limit, for one that is done.
    QBuffer svg;
    // The drawing goes to memory, and the file is opened only once that has succeeded. O_TRUNC
    // therefore cannot empty an existing file for the sake of a drawing that never started.
    svg.open(QIODevice::WriteOnly);
    if (!WriteFigureSvg(svg, data,
                        "helixar-orbit: orbit, energy after each gap passage, time of each half-turn"))
        return "cannot start the drawing";
    // The name goes to the system byte for byte: as a QString it would have to
    // be text in the locale's encoding, and what is not becomes U+FFFD.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    Output file(fd);
    file.Write(std::string_view(svg.data().constData(), std::size_t(svg.data().size())));
    // The first failure is the one reported: an error from close counts only if the writing went
    // well. The descriptor is closed either way.
    const std::string failure = file.Finish() ? "" : file.Error();
    if (::close(fd) != 0 && failure.empty()) return std::strerror(errno);
    return failure;
}

// A real cyclotron's flight, as the report, the JSON and the figure show it.
struct CyclotronRecord {
    // Filled by FlyCyclotron and only read after that. Times and the step length are in seconds
    // and release is an x in metres. energyV is the energy per elementary charge, in volts: times
    // the charge it is in eV, and divided by 1000 after that, in keV. With 5000 V and charge 2
    // that makes 10 keV.
    int steps = 0;
    std::vector<RegionRun> runs;
    CyclotronState final;
    double speed = 0;
    double energyV = 0;
    FlightEnd end = FlightEnd::Left;
    std::vector<GapPassage> passages;
    double step = 0;
    double release = 0;
};

// These words are the JSON's values, and the figure's title uses them too, so changing one changes
// output that other programs may read.
const char* GeneratorKey(Generator g) {
    switch (g) {
    case Generator::FollowsParticle: return "follow";
    case Generator::Sinusoidal: return "sine";
    case Generator::Direct: return "dc";
    }
    return "?";
}

const char* ProfileKey(FieldProfile f) { return f == FieldProfile::Isochronous ? "isochronous" : "uniform"; }

const char* ProgrammeKey(FrequencyProgramme f) { return f == FrequencyProgramme::Synchro ? "synchro" : "fixed"; }

const char* EndKey(FlightEnd end) { return end == FlightEnd::Left ? "left" : "time limit"; }

// For the cyclotron's states, which are doubles. Ten digits show more than a 32-bit float holds
// but do not restore the exact double.
std::string Double10(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// Flies the whole flight in one pass. CSV rows go out as the steps are made, while the record
// keeps only what the report, the JSON and the figure need, so its size follows the runs and
// passages and not the steps.
CyclotronRecord FlyCyclotron(const Lab& lab, Output& out, bool csv, std::optional<OrbitTrace>& orbit) {
    CyclotronFlight flight(lab.p, *lab.generator);
    CyclotronRecord record;
    record.step = flight.StepLength();
    // Read before the first step, while the state is still the starting one.
    record.release = flight.State().x;
    // Replaces the empty trace handed in with one that starts from the release point, which is
    // known only now that the flight exists.
    if (orbit) orbit.emplace(lab.p, OrbitPoint{float(record.release), 0});
    while (!flight.End()) {
        const Region region = flight.Step();
        ++record.steps;
        // A new run opens only when the region changes: steps in regions A, A, B give the runs A 2
        // and B 1. The test for empty comes first because back() needs an element.
        if (record.runs.empty() || record.runs.back().region != region) record.runs.push_back({region, 0});
        ++record.runs.back().steps;
        const CyclotronState& s = flight.State();
        // ux and uy are velocities multiplied by gamma, so they are divided by it before being
        // shown as vx and vy. Each step needs its own gamma, because the speed changes along the
        // way.
        const double gamma = flight.Gamma();
        const ParticleState shown{float(s.x), float(s.y), float(s.ux / gamma), float(s.uy / gamma)};
        if (orbit) orbit->Add(region, shown);
        if (csv)
            out.Write(std::to_string(record.steps) + ',' + RegionName(region) + ',' + Double10(s.x) + ',' +
                      Double10(s.y) + ',' + Double10(s.ux / gamma) + ',' + Double10(s.uy / gamma) + ',' +
                      Double10(s.t) + ',' + Double10(flight.EnergyV() * lab.charge) + '\n');
    }
    record.final = flight.State();
    record.speed = flight.Speed();
    record.energyV = flight.EnergyV();
    // The loop stops only when End() holds a value, so it can be read here.
    record.end = *flight.End();
    record.passages = flight.Passages();
    // The columns do not tell why the rows stop, so a last line starting with # does. A reader of
    // the CSV has to skip it.
    if (csv) out.Write(std::string("# end: ") + EndKey(record.end) + '\n');
    return record;
}

std::string GeneratorWords(const Lab& lab) {
    const GeneratorSettings& g = *lab.generator;
    char text[160];
    switch (g.generator) {
    case Generator::FollowsParticle: return "follows the particle";
    case Generator::Direct: return "direct, U pointing up";
    // The generator's frequency stands beside the apparatus's own q*B/(2*pi*m), so that a detuned
    // generator shows at once.
    case Generator::Sinusoidal:
        std::snprintf(text, sizeof text, "sine, f = %.9g Hz (q*B/(2*pi*m) = %.9g Hz), phase %.9g deg",
                      g.frequency, CyclotronFrequency(lab.p), g.phaseDeg);
        return text;
    }
    return "";
}

// Prints the settings, the outcome and then one row per passage. Energies are scaled here from
// volts per charge to keV.
void PrintCyclotronReport(Output& out, const Lab& lab, const CyclotronRecord& r) {
    const ParameterSet& p = lab.p;
    const GeneratorSettings& g = *lab.generator;
    if (lab.window) {
        out.Printf("Helixar trajectory, field slider %d, a real cyclotron\n\n", lab.slider);
        out.Printf("  B                 %.9g T\n", double(p.B));
        out.Printf("  r0                %.9g m\n", double(p.r0));
    } else {
        PrintApparatus(out, lab);
    }
    out.Printf("  generator         %s\n", GeneratorWords(lab).c_str());
    out.Printf("  relativity        %s\n", g.relativistic ? "on" : "off");
    out.Printf("  field profile     %s\n", ProfileKey(g.profile));
    out.Printf("  frequency         %s\n", g.programme == FrequencyProgramme::Synchro
                                                ? "synchro, retuned at every passage to q*B/(2*pi*gamma*m)"
                                                : "fixed");
    out.Printf("  release           x = %.9g m on the gap's middle line\n", r.release);
    // In the gap the steps are shorter by the factor kGapSteps, so both lengths are given; the
    // step count adds the two kinds together.
    out.Printf("  steps             %d of %.4g ns in the dees, %.4g ns in the gap\n", r.steps, r.step * 1e9,
               r.step / CyclotronFlight::kGapSteps * 1e9);
    if (r.end == FlightEnd::Left)
        out.Printf("  end               left the dees after %.6g s\n", r.final.t);
    else if (r.passages.empty())
        out.Printf("  end               time limit: still in the gap after %.6g s, never in a dee\n", r.final.t);
    else
        out.Printf("  end               time limit: still inside the dees after %.6g s\n", r.final.t);
    out.Printf("  gap passages      %zu\n", r.passages.size());
    // A passage can also take energy away when the generator is out of step, so the highest energy
    // need not be the final one. The strict comparison keeps the earliest of equal passages. at
    // counts from 1, and 0 means that no passage had a positive energy, in which case the line is
    // left out.
    double highest = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < r.passages.size(); ++i)
        if (r.passages[i].energyV > highest) highest = r.passages[i].energyV, at = i + 1;
    out.Printf("  final energy      %.4f keV\n", r.energyV * lab.charge / 1000);
    if (at > 0) out.Printf("  highest energy    %.4f keV, after passage %zu\n", highest * lab.charge / 1000, at);
    out.Printf("  final speed       %.0f m/s\n\n", r.speed);

    out.Printf("%-8s %11s %13s %12s %12s   %-8s %10s %11s\n", "passage", "time (us)", "energy (keV)",
               "ideal (keV)", "phase (deg)", "then in", "time (ns)", "ideal (ns)");
    // The release is on the gap's middle line, so ideally the first passage gives half of U and
    // each later one all of it. With U = 1000 V and charge 2, perPassage is 2 keV and the ideal
    // energies are 1, 3 and 5 keV.
    const double perPassage = double(p.U) * lab.charge / 1000;
    for (std::size_t i = 0; i < r.passages.size(); ++i) {
        const GapPassage& passage = r.passages[i];
        out.Printf("%-8zu %11.6f %13.4f %12.4f", i + 1, passage.time * 1e6, passage.energyV * lab.charge / 1000,
                   perPassage * (double(i) + 0.5));
        // A passage without a phase gets a dash of the same width, which keeps the later columns
        // in place.
        if (passage.phaseDeg)
            out.Printf(" %12.2f", *passage.phaseDeg);
        else
            out.Printf(" %12s", "-");
        out.Printf("   %-8s", passage.then == Region::Outside ? "(left)" : RegionName(passage.then));
        // The ideal time is the same in each row. It is printed only beside a measured half-turn,
        // so a row without one ends after the region.
        if (passage.halfTurn)
            out.Printf(" %10.3f %11.3f", *passage.halfTurn * 1e9, IdealHalfTurn(p) * 1e9);
        out.Printf("\n");
    }
}

// Carries the same flight as the report but in base units: energies are in eV and times in
// seconds, where the report prints keV, microseconds and nanoseconds. The doubles are narrowed to
// float for the shortest text.
void PrintCyclotronJson(Output& out, const Lab& lab, const CyclotronRecord& r) {
    const ParameterSet& p = lab.p;
    const GeneratorSettings& g = *lab.generator;
    Json runs = Json::array();
    for (const RegionRun& run : r.runs) runs.push_back({{"region", RegionName(run.region)}, {"steps", run.steps}});
    Json report = Json::object();
    if (lab.window) {
        report["slider"] = lab.slider;
    } else {
        report["apparatus"] = {{"B", p.B}, {"U", p.U}, {"d", p.d}, {"R", p.R}, {"qm", p.qm}};
        if (!lab.particle.empty()) report["apparatus"]["particle"] = lab.particle;
        report["apparatus"]["charge"] = lab.charge;
    }
    Json generator = {{"type", GeneratorKey(g.generator)}};
    // Frequency and phase are written only for the sine generator. SettingsOf fills them in for
    // the others as well, where they would suggest a setting that was not asked for.
    if (g.generator == Generator::Sinusoidal) {
        generator["frequency"] = float(g.frequency);
        generator["phase"] = float(g.phaseDeg);
    }
    generator["relativistic"] = g.relativistic;
    generator["field_profile"] = ProfileKey(g.profile);
    generator["frequency_programme"] = ProgrammeKey(g.programme);
    generator["time_limit"] = float(g.timeLimit);
    generator["release"] = float(r.release);
    generator["step"] = float(r.step);
    report["generator"] = generator;
    report["B"] = p.B;
    report["r0"] = p.r0;
    report["steps"] = r.steps;
    report["runs"] = runs;
    Json passages = Json::array();
    for (const GapPassage& passage : r.passages) {
        Json one = {{"time", float(passage.time)}, {"energy", float(passage.energyV * lab.charge)}};
        // The key stays in each passage, with null for no phase, so that a reader can tell a
        // missing phase from a phase of 0.
        one["phase"] = passage.phaseDeg ? Json(float(*passage.phaseDeg)) : Json(nullptr);
        passages.push_back(one);
    }
    report["passages"] = passages;
    report["end"] = EndKey(r.end);
    // Gamma is worked out again from the final state, since the flight itself is gone. u is
    // gamma*v, hence gamma = sqrt(1 + u^2/c^2): u = 0.75c gives gamma 1.25 and v = 0.6c. Without
    // relativity u is already the velocity.
    const double gamma = g.relativistic ? std::sqrt(1 + (r.final.ux * r.final.ux + r.final.uy * r.final.uy) /
                                                            (kSpeedOfLight * kSpeedOfLight))
                                        : 1.0;
    report["final"] = {{"x", float(r.final.x)},
                       {"y", float(r.final.y)},
                       {"vx", float(r.final.ux / gamma)},
                       {"vy", float(r.final.uy / gamma)},
                       {"speed", float(r.speed)},
                       {"energy", float(r.energyV * lab.charge)},
                       {"time", float(r.final.t)}};
    out.Write(report.dump() + '\n');
}

// Takes the trace by value, so the caller moves it in. Finish has to come before the move into the
// figure, which only reads the trace.
FigureData CyclotronFigure(const Lab& lab, OrbitTrace orbit, const CyclotronRecord& r) {
    orbit.Finish();
    FigureData f(std::move(orbit));
    f.chart.p = lab.p;
    f.chart.charge = lab.charge;
    f.chart.withGenerator = true;
    for (const GapPassage& passage : r.passages) {
        f.chart.energyKeV.push_back(passage.energyV * lab.charge / 1000);
        // Passages without a half-turn or a phase add nothing to these lists. An index in one of
        // them therefore need not be the same passage as in energyKeV.
        if (passage.halfTurn) f.chart.halfTurnNs.push_back(*passage.halfTurn * 1e9);
        if (passage.phaseDeg) f.chart.phaseDeg.push_back(*passage.phaseDeg);
    }
    const GeneratorSettings& g = *lab.generator;
    std::string generator = GeneratorKey(g.generator);
    if (g.generator == Generator::Sinusoidal) {
        char text[96];
        // The degree sign takes more than one byte in UTF-8, which is why the title is converted
        // with fromUtf8 below.
        std::snprintf(text, sizeof text, " %.6g MHz, %.4g\u00b0", g.frequency / 1e6, g.phaseDeg);
        generator += text;
    }
    if (g.programme == FrequencyProgramme::Synchro) generator += ", synchro";
    if (g.relativistic) generator += ", relativistic";
    if (g.profile == FieldProfile::Isochronous) generator += ", isochronous";
    char title[320];
    std::snprintf(title, sizeof title, "B = %.6g T, U = %.6g V, d = %.6g m, R = %.6g m, %s%sq/m = %.8g C/kg; %s",
                  double(lab.p.B), double(lab.p.U), double(lab.p.d), double(lab.p.R), lab.particle.c_str(),
                  lab.particle.empty() ? "" : ", ", double(lab.p.qm), generator.c_str());
    f.title = QString::fromUtf8(title);
    return f;
}

// Ends standard output for both kinds of run and for the help. A failed write is reported here and
// becomes the exit status, so what was printed counts as delivered only after this returns 0.
int Finish(Output& out) {
    if (out.Finish()) return 0;
    std::fprintf(stderr, "helixar-orbit: cannot write the output: %s\n", out.Error());
    return kRunFailed;
}

// The cyclotron's counterpart to the second half of main: flight, output, then figure. The CSV
// header must be out before the flight, which writes the rows itself; JSON and report wait for the
// finished record.
int RunCyclotron(Output& out, const Options& options, const Lab& lab) {
    const bool csv = options.format == Format::Csv;
    if (csv) out.Write("step,region,x,y,vx,vy,time,energy\n");
    std::optional<OrbitTrace> orbit;
    if (!options.svg.empty()) orbit.emplace(lab.p);
    const CyclotronRecord record = FlyCyclotron(lab, out, csv, orbit);
    if (options.format == Format::Json) PrintCyclotronJson(out, lab, record);
    if (options.format == Format::Report) PrintCyclotronReport(out, lab, record);
    const int status = Finish(out);
    // The figure is drawn only after the output has gone out in full, so a run whose output failed
    // leaves the figure file untouched.
    if (status != 0 || options.svg.empty()) return status;
    // orbit holds a trace here because a figure file was named, and the trace is moved since
    // nothing needs it afterwards.
    const std::string failure = WriteFigure(options.svg, CyclotronFigure(lab, std::move(*orbit), record));
    if (failure.empty()) return 0;
    std::fprintf(stderr, "helixar-orbit: cannot write the figure %s: %s\n", Quoted(options.svg).c_str(),
                 failure.c_str());
    return kRunFailed;
}

// Standard output as given: -1 when it is closed, so that writing to it
// fails as it would have. The three standard descriptors are then all
// taken, so that none of Qt's own lands on one of them.
int StandardOutput() {
    // Asked before the loop below. Afterwards a closed standard output would be /dev/null, and the
    // results would vanish with no error.
    const int fd = fcntl(STDOUT_FILENO, F_GETFD) == -1 ? -1 : STDOUT_FILENO;
    // open returns the lowest free descriptor, so going upwards puts /dev/null on exactly the one
    // found closed: with 0 and 2 open and 1 closed, it lands on 1.
    for (int standard = 0; standard <= STDERR_FILENO; ++standard)
        if (fcntl(standard, F_GETFD) == -1) open("/dev/null", O_RDWR);
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    // Must stay ahead of whatever opens a descriptor, Qt included, or that descriptor could take
    // the number of a closed standard one.
    const int stdoutFd = StandardOutput();
    // Past the file-size limit a write fails with EFBIG and is reported like
    // a full disk, instead of SIGXFSZ ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // The figure's text needs Qt's font database, and so an application
    // object: one, made before anything is read. It sees no argument of the
    // user's, so that a file name can never be taken for one of Qt's options;
    // no window is ever shown, and Qt's start-up chatter is not the tool's to
    // print.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before the application object is made, so that it covers the start-up messages too.
    // Fatal ones still get through, as they explain why the tool ends.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) std::fprintf(stderr, "helixar-orbit: %s\n", qPrintable(message));
    });
    // Qt keeps a reference to the count and a pointer to the array for as long as the application
    // lives, so both are static. Only the program's name is passed on.
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr};
    const QGuiApplication app(qtArgc, qtArgv);
    // Qt takes the user's locale; numbers are read and printed in C's.
    std::setlocale(LC_NUMERIC, "C");

    Output out(stdoutFd);
    std::optional<Options> options;
    Lab lab;
    // Parsing and building both refuse by throwing UsageError, and neither has written to the
    // output yet. A refused run leaves standard output empty and gives its reason on standard
    // error.
    try {
        options = ParseArguments(argc, argv);
        if (options) lab = BuildLab(*options);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "helixar-orbit: %s\n", e.message.c_str());
        return kRefused;
    }
    // Help that was asked for is a success: it goes to standard output, and the status is 0 if it
    // could be written.
    if (!options) {
        out.Write(kUsage);
        return Finish(out);
    }

    const bool csv = options->format == Format::Csv;
    // BuildLab sets a generator only for a real cyclotron. The branch comes before the header
    // below because that flight's CSV has two more columns, time and energy.
    if (lab.generator) return RunCyclotron(out, *options, lab);
    if (csv) out.Write("step,region,x,y,vx,vy\n");
    Recorder recorder(lab, !options->svg.empty());
    const ParameterSet& p = lab.p;
    // BuildLab has counted the run's steps already; the limit here only
    // keeps a run finite should the two flights ever part.
    const Trajectory t = FlyUntil(
        p,
        [&p](const Trajectory& so, const ParticleState& s) {
            // Two things can end the flight, so the final state is tested again below to tell
            // which of them did.
            return EscapedScaled(p, s) || so.steps >= kMaxSteps;
        },
        [&](int step, Region region, const ParticleState& s) {
            // Called once for each step. Recording and the CSV row happen during the flight, so
            // the rows need not be kept in memory.
            recorder.Add(region, s);
            if (csv)
                out.Write(std::to_string(step) + ',' + RegionName(region) + ',' + Float9(s.x) + ',' +
                          Float9(s.y) + ',' + Float9(s.vx) + ',' + Float9(s.vy) + '\n');
        });
    // The step limit ended the flight. Rows already written are still sent out, but the status
    // says that the run did not come to its end.
    if (!EscapedScaled(p, t.final)) {
        out.Finish();
        std::fprintf(stderr,
                     "helixar-orbit: the particle has not left the escape circle after %d steps\n",
                     kMaxSteps);
        return kRefused;
    }

    // CSV needs nothing more here, as its rows went out during the flight.
    if (options->format == Format::Json) PrintJson(out, lab, t);
    if (options->format == Format::Report) PrintReport(out, lab, t, recorder.log);
    const int status = Finish(out);
    if (status != 0 || options->svg.empty()) return status;

    // Figure empties the recorder's trace, so this has to be the recorder's last use; the report
    // above has already read the log.
    const std::string failure = WriteFigure(options->svg, Figure(lab, recorder));
    if (failure.empty()) return 0;
    std::fprintf(stderr, "helixar-orbit: cannot write the figure %s: %s\n", Quoted(options->svg).c_str(),
                 failure.c_str());
    return kRunFailed;
}
