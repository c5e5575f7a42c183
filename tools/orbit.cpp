// helixar-orbit: the numbers behind the animation, without a window.

#include "accelerator.h"
#include "arguments.h"
#include "output.h"
#include "trajectory.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace helixar;
using namespace helixar::orbit;

namespace {

// Members stay in the order written; floats go out in their shortest text
// that reads back to the same float.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

std::string Float9(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

double Speed(const ParticleState& s) { return std::hypot(double(s.vx), double(s.vy)); }

// Kinetic energy per elementary charge is v²/(2·q/m) volts, so this is keV.
double KineticEnergyKeV(const ParticleState& s, const ParameterSet& p) {
    const double v = Speed(s);
    return v * v / (2.0 * p.qm) / 1000.0;
}

// One passage through the gap and the dee stretch that follows it.
struct Passage {
    double energyKeV = 0;
    Region dee = Region::Outside;
    int deeSteps = 0;
    bool completeTurn = false;  // the dee stretch ended back in the gap
};

void PrintReport(Output& out, const ParameterSet& p, int slider, const Trajectory& t,
                 const std::vector<Passage>& passages) {
    const double idealHalfTurnNs = std::numbers::pi / (double(p.qm) * p.B) * 1e9;
    const double idealFirstKeV = p.U / 2.0 / 1000.0;
    const double idealCrossingKeV = p.U / 1000.0;

    out.Printf("Helixar trajectory, field slider %d\n\n", slider);
    out.Printf("  B                 %.9g T\n", double(p.B));
    out.Printf("  r0                %.9g m (%.2f cm on the plot)\n", double(p.r0), 100.0 * p.r0);
    out.Printf("  steps             %d of %g ns, until the proton leaves the escape circle\n", t.steps,
                dt * 1e9);
    out.Printf("  gap passages      %zu\n", passages.size());
    out.Printf("  final speed       %.0f m/s, shown as V = %.7gE06 m / s\n\n", Speed(t.final),
                double(ReadoutSpeed(t.final)));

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

void PrintJson(Output& out, const ParameterSet& p, int slider, const Trajectory& t) {
    Json runs = Json::array();
    for (const RegionRun& run : t.runs)
        runs.push_back({{"region", RegionName(run.region)}, {"steps", run.steps}});
    const Json report = {
        {"slider", slider},
        {"B", p.B},
        {"r0", p.r0},
        {"steps", t.steps},
        {"runs", runs},
        {"final",
         {{"x", t.final.x},
          {"y", t.final.y},
          {"vx", t.final.vx},
          {"vy", t.final.vy},
          {"speed", static_cast<float>(Speed(t.final))}}},
    };
    out.Write(report.dump() + '\n');
}

// The exit status of a run whose output could not be written; a refused
// command line gives 2.
constexpr int kWriteFailed = 1;
constexpr int kUsageRefused = 2;

int Finish(Output& out) {
    if (out.Finish()) return 0;
    std::fprintf(stderr, "helixar-orbit: cannot write the output: %s\n", out.Error());
    return kWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
    Output out(STDOUT_FILENO);
    std::optional<Options> options;
    try {
        options = ParseArguments(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "helixar-orbit: %s\n", e.message.c_str());
        return kUsageRefused;
    }
    if (!options) {
        out.Write(kUsage);
        return Finish(out);
    }

    const ParameterSet p = ParametersAt(options->slider);

    if (options->format == Format::Csv) {
        out.Write("step,region,x,y,vx,vy\n");
        Fly(p, [&](int step, Region region, const ParticleState& s) {
            out.Write(std::to_string(step) + ',' + RegionName(region) + ',' + Float9(s.x) + ',' +
                      Float9(s.y) + ',' + Float9(s.vx) + ',' + Float9(s.vy) + '\n');
        });
        return Finish(out);
    }

    std::vector<Passage> passages;
    Region previous = Region::Outside;
    const Trajectory t = Fly(p, [&](int, Region region, const ParticleState& s) {
        if (region == Region::Gap) {
            if (previous != Region::Gap) {
                if (!passages.empty()) passages.back().completeTurn = true;
                passages.emplace_back();
            }
            passages.back().energyKeV = KineticEnergyKeV(s, p);
        } else if (region != Region::Outside && !passages.empty()) {
            passages.back().dee = region;
            ++passages.back().deeSteps;
        }
        previous = region;
    });

    if (options->format == Format::Json)
        PrintJson(out, p, options->slider, t);
    else
        PrintReport(out, p, options->slider, t, passages);
    return Finish(out);
}
