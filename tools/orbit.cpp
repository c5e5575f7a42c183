// helixar-orbit: the numbers behind the animation, without a window.

#include "accelerator.h"
#include "trajectory.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace helixar;

namespace {

// Members stay in the order written; floats go out in their shortest text
// that reads back to the same float.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

constexpr const char* kUsage =
    "usage: helixar-orbit [--slider N] [--json | --csv]\n"
    "\n"
    "Flies the proton from rest until it leaves the escape circle and reports\n"
    "its trajectory, as the Helixar window's run computes it.\n"
    "\n"
    "  --slider N  field slider position, a whole number from 0 (B = 0.10 T)\n"
    "              to 10 (B = 0.20 T); default 0\n"
    "  --json      one JSON object: parameters, region runs and final state\n"
    "  --csv       one row per step: step,region,x,y,vx,vy\n"
    "  --help      show this text\n";

enum class Format { Report, Json, Csv };

struct Options {
    int slider = 0;
    Format format = Format::Report;
};

struct UsageError {
    std::string message;
};

std::optional<int> ParseSlider(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < kSliderMin || value > kSliderMax) return std::nullopt;
    return value;
}

// Returns the options, or nullopt when --help was asked for.
std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    bool formatGiven = false;
    const auto setFormat = [&](Format f) {
        if (formatGiven && options.format != f)
            throw UsageError{"--json and --csv cannot be used together; choose one"};
        formatGiven = true;
        options.format = f;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return std::nullopt;
        if (arg == "--json") {
            setFormat(Format::Json);
        } else if (arg == "--csv") {
            setFormat(Format::Csv);
        } else if (arg == "--slider" || arg.starts_with("--slider=")) {
            std::string_view value;
            if (arg == "--slider") {
                if (i + 1 >= argc)
                    throw UsageError{"--slider needs a value, a whole number from 0 to 10"};
                value = argv[++i];
            } else {
                value = arg.substr(std::string_view("--slider=").size());
            }
            const std::optional<int> slider = ParseSlider(value);
            if (!slider)
                throw UsageError{"slider value '" + std::string(value) +
                                 "' is not a whole number from 0 to 10"};
            options.slider = *slider;
        } else if (arg.starts_with("-")) {
            throw UsageError{"unknown option '" + std::string(arg) +
                             "'; accepted: --slider N, --json, --csv, --help"};
        } else {
            throw UsageError{"unexpected argument '" + std::string(arg) +
                             "'; the slider position goes after --slider"};
        }
    }
    return options;
}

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

void PrintReport(const ParameterSet& p, int slider, const Trajectory& t,
                 const std::vector<Passage>& passages) {
    const double idealHalfTurnNs = std::numbers::pi / (double(p.qm) * p.B) * 1e9;
    const double idealFirstKeV = p.U / 2.0 / 1000.0;
    const double idealCrossingKeV = p.U / 1000.0;

    std::printf("Helixar trajectory, field slider %d\n\n", slider);
    std::printf("  B                 %.9g T\n", double(p.B));
    std::printf("  r0                %.9g m (%.2f cm on the plot)\n", double(p.r0), 100.0 * p.r0);
    std::printf("  steps             %d of %g ns, until the proton leaves the escape circle\n", t.steps,
                dt * 1e9);
    std::printf("  gap passages      %zu\n", passages.size());
    std::printf("  final speed       %.0f m/s, shown as V = %.7gE06 m / s\n\n", Speed(t.final),
                double(ReadoutSpeed(t.final)));

    std::printf("Region runs, in order (steps):\n ");
    for (const RegionRun& run : t.runs) std::printf(" %s %d", RegionName(run.region), run.steps);
    std::printf("\n\n");

    std::printf("%-8s %13s %12s   %-8s %10s %11s\n", "passage", "energy (keV)", "ideal (keV)", "then in",
                "time (ns)", "ideal (ns)");
    double ideal = idealFirstKeV;
    for (std::size_t i = 0; i < passages.size(); ++i) {
        const Passage& g = passages[i];
        std::printf("%-8zu %13.4f %12.4f", i + 1, g.energyKeV, ideal);
        if (g.deeSteps > 0) {
            std::printf("   %-8s %10.1f", RegionName(g.dee), g.deeSteps * dt * 1e9);
            if (g.completeTurn)
                std::printf(" %11.1f", idealHalfTurnNs);
            else
                std::printf("   (leaves the dee)");
        }
        std::printf("\n");
        ideal += idealCrossingKeV;
    }
}

void PrintJson(const ParameterSet& p, int slider, const Trajectory& t) {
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
    std::cout << report.dump() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options;
    try {
        options = ParseArguments(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << "helixar-orbit: " << e.message << '\n';
        return 2;
    }
    if (!options) {
        std::cout << kUsage;
        return 0;
    }

    const ParameterSet p = ParametersAt(options->slider);

    if (options->format == Format::Csv) {
        std::string out = "step,region,x,y,vx,vy\n";
        Fly(p, [&](int step, Region region, const ParticleState& s) {
            out += std::to_string(step) + ',' + RegionName(region) + ',' + Float9(s.x) + ',' +
                   Float9(s.y) + ',' + Float9(s.vx) + ',' + Float9(s.vy) + '\n';
        });
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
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
        PrintJson(p, options->slider, t);
    else
        PrintReport(p, options->slider, t, passages);
    return 0;
}
