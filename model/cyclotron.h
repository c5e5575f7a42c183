#pragma once

#include "accelerator.h"

#include <optional>
#include <vector>

namespace helixar {

// A real cyclotron beside the window's model: the magnetic field fills the
// whole circle of the dees, the gap included, the gap's electric field comes
// from a generator, and everything is taken in double precision. The
// window's float model stays the one the picture flies.

enum class Generator {
    FollowsParticle,  // the window's rule: U pointing whichever way speeds the particle up
    Sinusoidal,       // U(t) = U·cos(2π·f·t + φ₀); positive U points the gap's field up (+y)
    Direct,           // a constant U, the field up
};

enum class FieldProfile {
    Uniform,
    Isochronous,  // B(r) = B·γ(r), γ(r) = 1/√(1 − (qm·B·r/c)²)
};

enum class FrequencyProgramme {
    Fixed,
    Synchro,  // retuned at every passage to qm·B/(2π·γ) of the particle's own energy
};

// A setting's least and most values, both allowed.
struct SettingRange {
    double least, most;
};

// What a generator may be set to, in both labs and helixar-orbit alike:
// beyond these a flight shows a class nothing a cyclotron does.
inline constexpr SettingRange kFrequencyRange{1e5, 1e8};    // Hz, 0.1 to 100 MHz
inline constexpr SettingRange kPhaseRange{-180, 180};       // degrees
inline constexpr SettingRange kTimeLimitRange{1e-8, 1e-3};  // s, 10 ns to 1 ms

struct GeneratorSettings {
    Generator generator = Generator::FollowsParticle;
    double frequency = 0;  // Hz at the release; 0 takes qm·B/(2π), the particle's at rest
    double phaseDeg = 0;   // φ₀
    bool relativistic = false;
    FieldProfile profile = FieldProfile::Uniform;
    FrequencyProgramme programme = FrequencyProgramme::Fixed;
    double timeLimit = 100e-6;  // s of flight
    int stepsPerTurn = 2000;    // the step is this fraction of the fastest revolution in the dees
    friend bool operator==(const GeneratorSettings&, const GeneratorSettings&) = default;
};

// One stay in the gap.
struct GapPassage {
    double time = 0;     // s, at leaving the gap
    double energyV = 0;  // kinetic energy per charge after it, in V (eV for a charge of 1 e)
    // Degrees in (−180, 180] from the accelerating peak where the particle
    // crossed the gap's middle line; nullopt when it turned back short of it.
    std::optional<double> phaseDeg;
    // s from the previous passage's crossing of the middle line; nullopt
    // for the first or when either did not cross.
    std::optional<double> halfTurn;
    Region then = Region::Outside;  // the dee it went into; Outside when it left the dees
    // When it crossed the middle line (s) and whether upward (+y); nullopt
    // when it turned back short of it.
    std::optional<double> crossingTime;
    bool upward = false;
    // The generator at leaving the gap: its angle 2π·∫f dt + φ₀ in rad, and
    // the frequency it keeps until the next passage, Hz.
    double angle = 0;
    double frequency = 0;
};

enum class FlightEnd { Left, TimeLimit };

struct CyclotronState {
    double x = 0, y = 0;    // m, the window's axes
    double ux = 0, uy = 0;  // m/s, γ·v (v itself without relativity)
    double t = 0;           // s since the release
};

class CyclotronFlight {
public:
    // Released at rest on the gap's middle line at x = ±CentredRelease(p),
    // on the side where the gap's first push keeps the spiral centred.
    CyclotronFlight(const ParameterSet& p, const GeneratorSettings& g);

    // One step of Step() seconds, shortened to end on a region's boundary or at
    // the time limit; returns the region it was taken in. No-op once ended.
    Region Step();

    // Steps until the flight has ended.
    void Run();

    const CyclotronState& State() const { return s_; }
    Region CurrentRegion() const { return region_; }
    std::optional<FlightEnd> End() const { return end_; }
    const std::vector<GapPassage>& Passages() const { return passages_; }

    // The gap takes this many steps to one in the dees, and at least
    // kGapStepsPerPeriod to a period of a generator however much faster than
    // the particle it runs (at the default steps a turn).
    static constexpr int kGapSteps = 32;
    static constexpr int kGapStepsPerPeriod = 128;
    double StepLength() const { return dt_; }  // s, a whole step, in the dees
    double Frequency() const { return f_; }    // Hz, the generator's now
    const GeneratorSettings& Settings() const { return g_; }
    double Gamma() const;
    double Speed() const;    // |v|, m/s
    double EnergyV() const;  // kinetic energy per charge, V
    double FieldAt(double x, double y) const;  // T
    // The generator's voltage now, positive with the field up.
    double Voltage() const;

private:
    struct Trial {
        CyclotronState s;
        double angle;  // the generator's, rad
        double gamma;
    };
    Trial Advance(double h) const;
    double GapField(double x, double t) const;  // V/m along +y, at time t within the step
    double Bz(double x, double y) const;
    // > 0 once (x, y) lies beyond the region's boundary that `next` names.
    double Beyond(Region next, double x, double y) const;
    Region Next(double x, double y) const;
    void Accept(const Trial& trial, Region next);
    void NoteCrossing(const CyclotronState& before, double angleBefore, const Trial& after);
    void LeaveGap(Region next);
    double PhaseOf(double angle, double x, bool upward) const;

    double B_, U_, d_, R_, qm_;
    GeneratorSettings g_;
    double dt_;
    double f_;
    double angle_;  // the generator's 2π·∫f dt + φ₀
    CyclotronState s_;
    double gamma_ = 1;  // of s_, 1 without relativity
    Region region_ = Region::Gap;
    std::optional<FlightEnd> end_;
    std::vector<GapPassage> passages_;
    std::optional<double> crossing_;      // this passage's, s
    std::optional<double> crossingPhase_;
    bool crossingUpward_ = false;
    std::optional<double> lastCrossing_;  // the previous passage's, s
};

// The generator's voltage at t s of a flight (positive with the field up),
// from its settings and the passages flown so far: between passages the
// generator's angle runs on at the frequency the last one left it. A
// generator that follows the particle is taken to switch midway between
// crossings, as the particle passes the dees' centre line.
double GeneratorVoltage(const ParameterSet& p, const GeneratorSettings& g,
                        const std::vector<GapPassage>& passages, double t);
// The same at count even times from 0 to seconds.
std::vector<double> GeneratorVoltages(const ParameterSet& p, const GeneratorSettings& g,
                                      const std::vector<GapPassage>& passages, double seconds, int count);
// The generator's phase at each passage that crossed the gap's middle.
std::vector<double> PhasesOf(const std::vector<GapPassage>& passages);

// The release on the gap's middle line, x in m: r0 short of the window's,
// by the drift of the orbits' centre over the first passages, so that the
// spiral of a generator in tune is centred on the dees' centre.
double CentredRelease(const ParameterSet& p);

// The steps a flight of these settings takes at most in the dees, from its
// time limit.
double MostCyclotronSteps(const ParameterSet& p, const GeneratorSettings& g);

// A flight may take this many steps at most.
inline constexpr double kMostCyclotronSteps = 1e8;

// Why a cyclotron cannot be flown; the caller says it in words.
enum class CyclotronFault {
    None,
    GapNotNarrower,    // the gap is not narrower than the dee radius
    StartsBeyondDees,  // r0 >= R
    FasterThanLight,   // without relativity, qm·B·R reaches c
    FieldUnbounded,    // the isochronous field's γ(r) has no value at the dees' edge: qm·B·R >= c
    TooManySteps,      // the flight takes more than its steps may be
};

// mostSteps bounds the flight's steps, the gap's finer ones counted too.
CyclotronFault CheckCyclotron(const ParameterSet& p, const GeneratorSettings& g,
                              double mostSteps = kMostCyclotronSteps);

// Kinetic energy per charge of momentum qm·m·B·r, relativistic: the energy
// a particle leaves with on an orbit as wide as r, in V.
double EnergyOnOrbitV(double qm, double B, double r);

}  // namespace helixar
