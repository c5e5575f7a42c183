#pragma once

// What the lab records of the runs, apart from any toolkit: the numbers it
// shows of a run, the run that ended last with its passages, the earlier
// runs it keeps, and the passage table written of them.

#include "accelerator.h"
#include "cyclotron.h"
#include "particles.h"
#include "passages.h"
#include "run_watch.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helixar {

// How the energy at the dees' edge was found: from q·B·R classically or
// relativistically, B the field at the edge where it grows with r.
enum class EdgeFormula { Classical, ClassicalEdgeField, Relativistic, RelativisticEdgeField };

// The formula, the same in every language: "q²B²R²/(2m)".
std::string_view EdgeFormulaText(EdgeFormula formula);

// What the lab says of a run at one moment, in SI units.
struct LabNumbers {
    int passages = 0;
    double energyKeV = 0;
    double radius = 0;  // m, the orbit's γ·m·v/(q·B) now, B where the orbit runs
    std::optional<double> lastHalfTurnNs;  // the last complete one
    double idealHalfTurnNs = 0;            // π·m/(q·B)
    double frequency = 0;                  // Hz, q·B/(2π·m)
    double flightTime = 0;                 // s
    double speed = 0;                      // m/s
    double edgeKeV = 0;                    // on an arc as wide as the dees: EdgeEnergyKeV
    EdgeFormula edgeFormula = EdgeFormula::Classical;
    double deeRadius = 0;                  // m
    friend bool operator==(const LabNumbers&, const LabNumbers&) = default;
};

// The kinetic energy, in keV for the charge (in e), of an arc as wide as the
// dees: q²B²R²/(2m) in the window's model. A real cyclotron's (`flown` its
// settings) is that of momentum q·B(R)·R, B(R) the field at the edge (B·γ(R)
// in the isochronous field), taken relativistically when the flight is.
double EdgeEnergyKeV(const ParameterSet& p, int charge, const GeneratorSettings* flown = nullptr);
EdgeFormula EdgeFormulaOf(const GeneratorSettings* flown);

LabNumbers NumbersOf(const RunView& run);

// A run that has ended, as the lab keeps it for its table and figure.
struct FinishedRun {
    PassageLog passages;
    Particle particle = Particle::WindowProton;
    int steps = 0;
    LabNumbers numbers;  // at its end
    // What the real cyclotron flew, when the run flew one.
    std::optional<GeneratorSettings> generator;
};

// A run the lab keeps beside the newest once another has started.
struct KeptRun {
    ParameterSet p;
    Particle particle = Particle::WindowProton;
    int charge = 1;
    std::vector<double> energyKeV;   // after each gap passage
    std::vector<double> halfTurnNs;  // of each complete half-turn
    // A real cyclotron's generator phase at each passage that crossed the
    // gap's middle line, in degrees; none for the window's model.
    std::vector<double> phaseDeg;
    LabNumbers numbers;  // at its end
    std::optional<GeneratorSettings> generator;
    int mark = 0;  // its colour and marker, as long as it is kept
};

// The kept runs, the newest first, kMost at most. A run keeps its mark for
// as long as it is kept, so that a class can follow it from run to run.
class KeptRuns {
public:
    static constexpr std::size_t kMost = 4;

    // Keeps a run under a mark no other kept run has; the oldest goes when
    // more than kMost would be kept.
    void keep(KeptRun run);
    void clear() { runs_.clear(); }
    const std::vector<KeptRun>& runs() const { return runs_; }
    // Runs kept since the start, cleared or not: a view sees a new one by it.
    long keptSoFar() const { return keptSoFar_; }

private:
    std::vector<KeptRun> runs_;
    long keptSoFar_ = 0;
};

// The lab's record of the runs it watches. It follows the run that starts,
// inside another too, until that one ends; a run that starts while one
// with passages is followed, or after one has ended, keeps that one among
// the earlier runs.
class LabRecord : public RunWatcher {
public:
    void runStarted(const RunView& run) override;
    void framePresented(const RunView& run) override;
    void runEnded(const RunView& run, RunEnd how) override;
    // Follows a run already under way, as a lab opened during it does,
    // keeping nothing.
    void follow(const RunView& run);

    // The depth of the run followed; 0 when none goes on.
    int followed() const { return followed_; }
    // The followed run's numbers as last told, else the last ended run's.
    const std::optional<LabNumbers>& numbers() const { return numbers_; }
    // The apparatus and particle of the followed run, else the last ended one.
    const ParameterSet& parameters() const { return p_; }
    int charge() const { return charge_; }
    // The followed run's points as last told, else the last ended run's.
    const std::vector<double>& energyKeV() const { return energyKeV_; }
    const std::vector<double>& halfTurnNs() const { return halfTurnNs_; }
    const std::vector<double>& phaseDeg() const { return phaseDeg_; }
    const std::optional<FinishedRun>& finished() const { return finished_; }
    // The run followed last has ended from an arc inside the dees, so its
    // numbers may say why it has less energy than an arc as wide as them: a
    // real cyclotron's only when it left the dees.
    bool endedBelowEdge() const { return endedBelowEdge_; }
    // The decimals that show the last arc's radius, in cm, below the dees'
    // whole radius: one, or as many more as it takes not to read as R.
    static int LastArcDecimals(double radiusCm, double deeRadiusCm);
    const KeptRuns& kept() const { return kept_; }
    void clearKept() { kept_.clear(); }

private:
    void take(const RunView& run);

    int followed_ = 0;
    ParameterSet p_;
    Particle particle_ = Particle::WindowProton;
    int charge_ = 1;
    std::optional<GeneratorSettings> generator_;
    std::optional<LabNumbers> numbers_;
    std::vector<double> energyKeV_;
    std::vector<double> halfTurnNs_;
    std::vector<double> phaseDeg_;
    std::optional<FinishedRun> finished_;
    bool endedBelowEdge_ = false;
    KeptRuns kept_;
};

// The passage table's texts in the edition's language, each with %1, %2, …
// where its values go; the values themselves are written in the C locale.
struct PassageTableTexts {
    std::string heading;  // what follows
    // particle, B, U, d, R, passages, final energy, frequency, flight time
    std::string run;
    std::string generator;  // helixar-orbit's options for the generator
    std::string earlier;    // the earlier runs' heading
    std::string columns;    // the table's header row
    std::array<std::string, 4> particles;  // in Particle's order, as a sentence names them
};

// The table of a run's passages, one row each: number, energy, ideal energy,
// half-turn time, ideal time. Lines starting with # before it say what was
// flown and list the earlier runs kept.
std::string PassageTable(const PassageTableTexts& texts, const FinishedRun& run, const KeptRuns& kept = {});

// The options helixar-orbit takes to fly the generator's settings:
// "--generator sine --frequency 1524479.5 --phase 0 --relativistic".
std::string OrbitOptions(const GeneratorSettings& g);

// The file name Helixar gives an export of the run, from its particle, field
// and voltage: helixar-deuteron-0.10T-10000V.csv.
std::string ExportName(const FinishedRun& run, std::string_view suffix);

// The pattern with %1 … %9 replaced by the values in order, as a
// translation may place them anywhere.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// A number in the C locale with so many decimals.
std::string FixedPoint(double value, int decimals);

}  // namespace helixar
