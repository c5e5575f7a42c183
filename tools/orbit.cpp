// helixar-orbit: the numbers behind the animation, without a window, for the
// window's apparatus or any other.

#include "accelerator.h"
#include "apparatus.h"
#include "arguments.h"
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
constexpr int kRefused = 2;

std::string Float9(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

// Gathers, step by step, what the report and the figure show.
class Recorder {
public:
    Recorder(const Lab& lab, bool traceOrbit) : log(lab.p, lab.charge) {
        if (traceOrbit) orbit.emplace(lab.p);
    }

    void Add(Region region, const ParticleState& s) {
        log.Add(region, s);
        if (orbit) orbit->Add(region, s);
    }

    PassageLog log;
    std::optional<OrbitTrace> orbit;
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
    for (std::size_t i = 0; i < passages.size(); ++i) {
        const Passage& g = passages[i];
        out.Printf("%-8zu %13.4f %12.4f", i + 1, log.EnergyKeV(g), g.idealKeV);
        if (g.deeSteps > 0) {
            out.Printf("   %-8s %10.1f", RegionName(g.dee), PassageLog::HalfTurnNs(g));
            if (g.completeTurn)
                out.Printf(" %11.1f", log.IdealHalfTurnNs());
            else
                out.Printf("   (leaves the dee)");
        }
        out.Printf("\n");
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
                       {"speed", static_cast<float>(SpeedOf(t.final))}};
    out.Write(report.dump() + '\n');
}

FigureData Figure(const Lab& lab, Recorder& recorder) {
    recorder.orbit->Finish();
    FigureData f(std::move(*recorder.orbit));
    f.chart.p = lab.p;
    f.chart.charge = lab.charge;
    for (const Passage& g : recorder.log.passages()) {
        f.chart.energyKeV.push_back(recorder.log.EnergyKeV(g));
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
    const std::string failure = file.Finish() ? "" : file.Error();
    if (::close(fd) != 0 && failure.empty()) return std::strerror(errno);
    return failure;
}

int Finish(Output& out) {
    if (out.Finish()) return 0;
    std::fprintf(stderr, "helixar-orbit: cannot write the output: %s\n", out.Error());
    return kRunFailed;
}

// Standard output as given: -1 when it is closed, so that writing to it
// fails as it would have. The three standard descriptors are then all
// taken, so that none of Qt's own lands on one of them.
int StandardOutput() {
    const int fd = fcntl(STDOUT_FILENO, F_GETFD) == -1 ? -1 : STDOUT_FILENO;
    for (int standard = 0; standard <= STDERR_FILENO; ++standard)
        if (fcntl(standard, F_GETFD) == -1) open("/dev/null", O_RDWR);
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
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
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) std::fprintf(stderr, "helixar-orbit: %s\n", qPrintable(message));
    });
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr};
    const QGuiApplication app(qtArgc, qtArgv);
    // Qt takes the user's locale; numbers are read and printed in C's.
    std::setlocale(LC_NUMERIC, "C");

    Output out(stdoutFd);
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
    if (options->format == Format::Report) PrintReport(out, lab, t, recorder.log);
    const int status = Finish(out);
    if (status != 0 || options->svg.empty()) return status;

    const std::string failure = WriteFigure(options->svg, Figure(lab, recorder));
    if (failure.empty()) return 0;
    std::fprintf(stderr, "helixar-orbit: cannot write the figure %s: %s\n", Quoted(options->svg).c_str(),
                 failure.c_str());
    return kRunFailed;
}
