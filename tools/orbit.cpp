// helixar-orbit: the numbers behind the animation, without a window, for the
// window's apparatus or any other.

#include "accelerator.h"
#include "apparatus.h"
#include "arguments.h"
#include "figure.h"
#include "lab.h"
#include "output.h"
#include "trajectory.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>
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
constexpr int kRefused = 2;

std::string Float9(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

double Speed(const ParticleState& s) { return std::hypot(double(s.vx), double(s.vy)); }

// Kinetic energy per charge is v²/(2·q/m) volts; times the charge number
// that is keV.
double KineticEnergyKeV(const ParticleState& s, const Lab& lab) {
    const double v = Speed(s);
    return v * v / (2.0 * lab.p.qm) / 1000.0 * lab.charge;
}

// One passage through the gap and the dee stretch that follows it.
struct Passage {
    double energyKeV = 0;
    Region dee = Region::Outside;
    int deeSteps = 0;
    bool completeTurn = false;  // the dee stretch ended back in the gap
};

// Gathers, step by step, what the report and the figure show.
class Recorder {
public:
    Recorder(const Lab& lab, bool traceOrbit) : lab_(lab) {
        if (traceOrbit) orbit.emplace(lab.p);
    }

    void Add(Region region, const ParticleState& s) {
        if (region == Region::Gap) {
            if (previous_ != Region::Gap) {
                if (!passages.empty()) passages.back().completeTurn = true;
                passages.emplace_back();
            }
            passages.back().energyKeV = KineticEnergyKeV(s, lab_);
        } else if (region != Region::Outside && !passages.empty()) {
            passages.back().dee = region;
            ++passages.back().deeSteps;
        }
        if (orbit) orbit->Add(region, s);
        previous_ = region;
    }

    std::vector<Passage> passages;
    std::optional<OrbitTrace> orbit;

private:
    const Lab& lab_;
    Region previous_ = Region::Outside;
};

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

void PrintReport(Output& out, const Lab& lab, const Trajectory& t,
                 const std::vector<Passage>& passages) {
    const ParameterSet& p = lab.p;
    const double idealHalfTurnNs = std::numbers::pi / (double(p.qm) * p.B) * 1e9;
    const double idealFirstKeV = p.U / 2.0 / 1000.0 * lab.charge;
    const double idealCrossingKeV = p.U / 1000.0 * lab.charge;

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
        out.Printf("  final speed       %.0f m/s, shown as V = %.7gE06 m / s\n\n", Speed(t.final),
                   double(ReadoutSpeed(t.final)));
    else
        out.Printf("  final speed       %.0f m/s\n\n", Speed(t.final));

    out.Printf("Region runs, in order (steps):\n ");
    for (const RegionRun& run : t.runs) out.Printf(" %s %d", RegionName(run.region), run.steps);
    out.Printf("\n\n");

    out.Printf("%-8s %13s %12s   %-8s %10s %11s\n", "passage", "energy (keV)", "ideal (keV)", "then in",
               "time (ns)", "ideal (ns)");
    double ideal = idealFirstKeV;
    for (std::size_t i = 0; i < passages.size(); ++i) {
        const Passage& g = passages[i];
        out.Printf("%-8zu %13.4f %12.4f", i + 1, g.energyKeV, ideal);
        if (g.deeSteps > 0) {
            out.Printf("   %-8s %10.1f", RegionName(g.dee), g.deeSteps * dt * 1e9);
            if (g.completeTurn)
                out.Printf(" %11.1f", idealHalfTurnNs);
            else
                out.Printf("   (leaves the dee)");
        }
        out.Printf("\n");
        ideal += idealCrossingKeV;
    }
}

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
                       {"speed", static_cast<float>(Speed(t.final))}};
    out.Write(report.dump() + '\n');
}

FigureData Figure(const Lab& lab, Recorder& recorder) {
    recorder.orbit->Finish();
    FigureData f(std::move(*recorder.orbit));
    f.p = lab.p;
    f.charge = lab.charge;
    for (const Passage& g : recorder.passages) {
        f.energyKeV.push_back(g.energyKeV);
        if (g.completeTurn) f.halfTurnNs.push_back(g.deeSteps * dt * 1e9);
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
    f.title = title;
    return f;
}

int Finish(Output& out) {
    if (out.Finish()) return 0;
    std::fprintf(stderr, "helixar-orbit: cannot write the output: %s\n", out.Error());
    return kRunFailed;
}

}  // namespace

int main(int argc, char** argv) {
    Output out(STDOUT_FILENO);
    std::optional<Options> options;
    Lab lab;
    try {
        options = ParseArguments(argc, argv);
        if (options) lab = BuildLab(*options);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "helixar-orbit: %s\n", e.message.c_str());
        return kRefused;
    }
    if (!options) {
        out.Write(kUsage);
        return Finish(out);
    }

    const bool csv = options->format == Format::Csv;
    if (csv) out.Write("step,region,x,y,vx,vy\n");
    Recorder recorder(lab, !options->svg.empty());
    const ParameterSet& p = lab.p;
    // BuildLab has counted the run's steps already; the limit here only
    // keeps a run finite should the two flights ever part.
    const Trajectory t = FlyUntil(
        p,
        [&p](const Trajectory& so, const ParticleState& s) {
            return EscapedScaled(p, s) || so.steps >= kMaxSteps;
        },
        [&](int step, Region region, const ParticleState& s) {
            recorder.Add(region, s);
            if (csv)
                out.Write(std::to_string(step) + ',' + RegionName(region) + ',' + Float9(s.x) + ',' +
                          Float9(s.y) + ',' + Float9(s.vx) + ',' + Float9(s.vy) + '\n');
        });
    if (!EscapedScaled(p, t.final)) {
        out.Finish();
        std::fprintf(stderr,
                     "helixar-orbit: the particle has not left the escape circle after %d steps\n",
                     kMaxSteps);
        return kRefused;
    }

    if (options->format == Format::Json) PrintJson(out, lab, t);
    if (options->format == Format::Report) PrintReport(out, lab, t, recorder.passages);
    const int status = Finish(out);
    if (status != 0 || options->svg.empty()) return status;

    const std::string failure = WriteFigure(options->svg, Figure(lab, recorder), argc, argv);
    if (failure.empty()) return 0;
    std::fprintf(stderr, "helixar-orbit: cannot write the figure %s: %s\n", Quoted(options->svg).c_str(),
                 failure.c_str());
    return kRunFailed;
}
