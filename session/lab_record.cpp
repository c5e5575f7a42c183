#include "lab_record.h"

#include "apparatus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace helixar {

namespace {

// The orbit's radius now in the real cyclotron, from its own double state:
// γ·v/(qm·B) in the uniform field. In the isochronous field B grows with r,
// ρ = a·√(1 − (k·ρ)²) with a = γ·v/(qm·B) and k = qm·B/c, so ρ = a/√(1 + (k·a)²).
double CyclotronOrbitRadius(const ParameterSet& p, const CyclotronFlight& flight) {
    const CyclotronState& s = flight.State();
    const double a = std::hypot(s.ux, s.uy) / (double(p.qm) * p.B);
    if (flight.Settings().profile == FieldProfile::Uniform) return a;
    const double ka = double(p.qm) * p.B / kSpeedOfLight * a;
    return a / std::sqrt(1 + ka * ka);
}

std::string Whole(double value) { return std::to_string(std::lround(value)); }

// As printf's %.*g writes it.
std::string General(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// A comment line of the table: a run's apparatus and result, and what its
// generator was when it flew a real cyclotron.
std::string RunLines(const PassageTableTexts& texts, const ParameterSet& p, Particle particle,
                     const LabNumbers& n, const std::optional<GeneratorSettings>& generator) {
    // The centimetres as the window's float apparatus has them.
    const float dCm = 100 * p.d;
    const float RCm = 100 * p.R;
    std::string lines =
        Filled(texts.run, {texts.particles[std::size_t(particle)], FixedPoint(p.B, 2), Whole(p.U), General(dCm, 4),
                           General(RCm, 4), std::to_string(n.passages), FixedPoint(n.energyKeV, 3),
                           FixedPoint(n.frequency / 1e6, 4), FixedPoint(n.flightTime * 1e9, 1)}) +
        '\n';
    if (generator) lines += Filled(texts.generator, {OrbitOptions(*generator)}) + '\n';
    return lines;
}

}  // namespace

double EdgeEnergyKeV(const ParameterSet& p, int charge, const GeneratorSettings* flown) {
    // The field at the edge: the isochronous one grows there by γ(R).
    double B = p.B;
    if (flown && flown->profile == FieldProfile::Isochronous) {
        const double k = double(p.qm) * p.B * p.R / kSpeedOfLight;
        B /= std::sqrt(1 - k * k);
    }
    if (!(flown && flown->relativistic)) {
        // An arc of radius R has the speed qm·B·R, so the energy per charge ½·qm·B²·R².
        const double edge = double(p.qm) * B * p.R;
        return edge * edge / (2.0 * p.qm) * charge / 1000;
    }
    return EnergyOnOrbitV(p.qm, B, p.R) * charge / 1000;
}

EdgeFormula EdgeFormulaOf(const GeneratorSettings* flown) {
    if (!flown) return EdgeFormula::Classical;
    const bool grows = flown->profile == FieldProfile::Isochronous;
    if (flown->relativistic) return grows ? EdgeFormula::RelativisticEdgeField : EdgeFormula::Relativistic;
    return grows ? EdgeFormula::ClassicalEdgeField : EdgeFormula::Classical;
}

std::string_view EdgeFormulaText(EdgeFormula formula) {
    switch (formula) {
    // Written with the products' dots, as the help writes them, so that
    // they are read aloud symbol by symbol ("q squared times B squared").
    case EdgeFormula::Classical: return "q\u00b2\u00b7B\u00b2\u00b7R\u00b2 / (2\u00b7m)";
    case EdgeFormula::ClassicalEdgeField: return "q\u00b2\u00b7B(R)\u00b2\u00b7R\u00b2 / (2\u00b7m)";
    case EdgeFormula::Relativistic:
        return "\u221a((q\u00b7B\u00b7R\u00b7c)\u00b2 + (m\u00b7c\u00b2)\u00b2) \u2212 m\u00b7c\u00b2";
    case EdgeFormula::RelativisticEdgeField:
        return "\u221a((q\u00b7B(R)\u00b7R\u00b7c)\u00b2 + (m\u00b7c\u00b2)\u00b2) \u2212 m\u00b7c\u00b2";
    }
    return {};
}

LabNumbers NumbersOf(const RunView& run) {
    const ParameterSet& p = run.p;
    const PassageLog& log = run.passages;
    LabNumbers n;
    n.passages = int(log.passages().size());
    n.energyKeV = log.EnergyKeV(run.state);
    n.radius = run.cyclotron ? CyclotronOrbitRadius(p, *run.cyclotron) : OrbitRadius(p, run.state);
    for (auto g = log.passages().rbegin(); g != log.passages().rend(); ++g)
        if (g->completeTurn) {
            n.lastHalfTurnNs = PassageLog::HalfTurnNs(*g);
            break;
        }
    n.idealHalfTurnNs = log.IdealHalfTurnNs();
    n.frequency = CyclotronFrequency(p);
    n.flightTime = log.FlightSeconds() > 0 ? log.FlightSeconds() : run.steps * dt;
    n.speed = SpeedOf(run.state);
    const GeneratorSettings* flown = run.cyclotron ? &run.cyclotron->Settings() : nullptr;
    n.edgeKeV = EdgeEnergyKeV(p, log.charge(), flown);
    n.edgeFormula = EdgeFormulaOf(flown);
    n.deeRadius = p.R;
    return n;
}

void KeptRuns::keep(KeptRun run) {
    if (runs_.size() >= kMost) runs_.resize(kMost - 1);
    int mark = 0;
    while (std::any_of(runs_.begin(), runs_.end(), [&](const KeptRun& k) { return k.mark == mark; })) ++mark;
    run.mark = mark;
    runs_.insert(runs_.begin(), std::move(run));
    ++keptSoFar_;
}

void LabRecord::take(const RunView& run) {
    p_ = run.p;
    particle_ = run.particle;
    charge_ = run.passages.charge();
    generator_.reset();
    if (run.cyclotron) generator_ = run.cyclotron->Settings();
    numbers_ = NumbersOf(run);
    energyKeV_.clear();
    halfTurnNs_.clear();
    for (const Passage& g : run.passages.passages()) {
        energyKeV_.push_back(run.passages.EnergyKeV(g));
        if (g.completeTurn) halfTurnNs_.push_back(PassageLog::HalfTurnNs(g));
    }
    phaseDeg_ = run.cyclotron ? PhasesOf(run.cyclotron->Passages()) : std::vector<double>{};
}

void LabRecord::runStarted(const RunView& run) {
    if (!energyKeV_.empty() && numbers_)
        kept_.keep({.p = p_,
                    .particle = particle_,
                    .charge = charge_,
                    .energyKeV = energyKeV_,
                    .halfTurnNs = halfTurnNs_,
                    .phaseDeg = phaseDeg_,
                    .numbers = *numbers_,
                    .generator = generator_});
    follow(run);
}

void LabRecord::follow(const RunView& run) {
    followed_ = run.depth;
    endedBelowEdge_ = false;
    take(run);
}

void LabRecord::framePresented(const RunView& run) {
    if (run.depth == followed_) take(run);
}

void LabRecord::runEnded(const RunView& run, RunEnd how) {
    if (run.depth != followed_) return;
    followed_ = 0;
    if (how == RunEnd::Closed) return;
    take(run);
    // The window's wide gap may throw a particle past the edge. An arc less
    // than half as wide as the dees reaches their edge only once the orbit
    // has drifted out along the gap, as under a direct voltage: its last
    // arc is then not why it has less.
    endedBelowEdge_ = (!run.cyclotron || run.cyclotron->End() == FlightEnd::Left) &&
                      numbers_->radius < numbers_->deeRadius && 2 * numbers_->radius >= numbers_->deeRadius &&
                      numbers_->energyKeV < numbers_->edgeKeV;
    finished_ = FinishedRun{run.passages, run.particle, run.steps, *numbers_, generator_};
}

int LabRecord::LastArcDecimals(double radiusCm, double deeRadiusCm) {
    constexpr int kMost = 6;  // a hundredth of a micrometre
    double scale = 10;
    for (int decimals = 1; decimals < kMost; ++decimals, scale *= 10)
        if (std::round(radiusCm * scale) < deeRadiusCm * scale) return decimals;
    return kMost;
}

std::string PassageTable(const PassageTableTexts& texts, const FinishedRun& run, const KeptRuns& kept) {
    const PassageLog& log = run.passages;
    std::string text = texts.heading + '\n' + RunLines(texts, log.parameters(), run.particle, run.numbers, run.generator);
    if (!kept.runs().empty()) {
        text += texts.earlier + '\n';
        for (const KeptRun& k : kept.runs()) text += RunLines(texts, k.p, k.particle, k.numbers, k.generator);
    }
    text += texts.columns + '\n';
    const std::string ideal = FixedPoint(log.IdealHalfTurnNs(), 3);
    int n = 0;
    for (const Passage& g : log.passages()) {
        text += std::to_string(++n) + ',' + FixedPoint(log.EnergyKeV(g), 6) + ',' + FixedPoint(g.idealKeV, 6) + ',';
        // A stretch that left the dee is no half-turn.
        if (g.completeTurn) text += FixedPoint(PassageLog::HalfTurnNs(g), 1);
        text += ',' + ideal + '\n';
    }
    return text;
}

std::string OrbitOptions(const GeneratorSettings& g) {
    std::string options = "--generator ";
    switch (g.generator) {
    case Generator::FollowsParticle: options += "follow"; break;
    case Generator::Sinusoidal:
        options += "sine --frequency " + General(g.frequency, 10) + " --phase " + General(g.phaseDeg, 10);
        break;
    case Generator::Direct: options += "dc"; break;
    }
    if (g.relativistic) options += " --relativistic";
    if (g.profile == FieldProfile::Isochronous) options += " --field-profile isochronous";
    if (g.programme == FrequencyProgramme::Synchro) options += " --frequency-programme synchro";
    if (g.timeLimit != GeneratorSettings{}.timeLimit) options += " --time-limit " + General(g.timeLimit, 10);
    return options;
}

std::string ExportName(const FinishedRun& run, std::string_view suffix) {
    const ParameterSet& p = run.passages.parameters();
    std::string name = "helixar-";
    // The window's proton goes unnamed, as helixar-orbit names it.
    const std::string particle = DataOf(run.particle).key;
    if (!particle.empty()) name += particle + '-';
    // A point whatever the language, as file names are typed.
    name += FixedPoint(p.B, 2) + "T-" + Whole(p.U) + "V.";
    name += suffix;
    return name;
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < values.size()) {
            text += values.begin()[next - '1'];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string FixedPoint(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace helixar
