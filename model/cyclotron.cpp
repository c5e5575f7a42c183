#include "cyclotron.h"

#include "apparatus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace helixar {

namespace {

constexpr double kC2 = kSpeedOfLight * kSpeedOfLight;
constexpr double kPi = std::numbers::pi;

// Where a spiral of ideal passages centres: each passage moves the orbit's
// centre along the gap by the radius it gains, to and fro, so the centres
// settle at κ·r₁ from the first orbit's, κ = 1 − 2·β(−½) (Dirichlet's beta).
constexpr double kCentring = 0.44964051754235950;

// tan(a) by its series where the step's turn is small, as it always is at
// the default step: the rotation's angle stays exact without a tan a step.
double TanHalf(double a) {
    if (std::fabs(a) > 0.02) return std::tan(a);
    const double a2 = a * a;
    return a * (1 + a2 * (1.0 / 3 + a2 * (2.0 / 15 + a2 * (17.0 / 315))));
}

double WrappedDegrees(double radians) {
    double deg = std::fmod(radians * 180 / kPi, 360.0);
    if (deg > 180) deg -= 360;
    if (deg <= -180) deg += 360;
    return deg;
}

}  // namespace

double EnergyOnOrbitV(double qm, double B, double r) {
    const double rest = kC2 / qm;
    const double pc = kSpeedOfLight * B * r;  // momentum·c per charge, V
    return pc * pc / (std::sqrt(pc * pc + rest * rest) + rest);
}

CyclotronFlight::CyclotronFlight(const ParameterSet& p, const GeneratorSettings& g)
    : B_(p.B), U_(p.U), d_(p.d), R_(p.R), qm_(p.qm), g_(g) {
    f_ = g.frequency > 0 ? g.frequency : CyclotronFrequency(p);
    angle_ = g.phaseDeg * kPi / 180;
    // The strongest field, at the dees' edge, sets the step.
    const double strongest = std::max(Bz(R_, 0), B_);
    const int perTurn = std::max(g.stepsPerTurn, 200);
    dt_ = 2 * kPi / (qm_ * strongest * perTurn);
    // A generator far faster than the revolution sets the gap's step instead:
    // kGapStepsPerPeriod to its period at the default steps a turn, more for more.
    if (g.generator == Generator::Sinusoidal) {
        const double perPeriod = double(kGapStepsPerPeriod) * perTurn / GeneratorSettings{}.stepsPerTurn;
        dt_ = std::min(dt_, kGapSteps / (perPeriod * f_));
    }
    // The release is the first crossing of the middle line, in the direction
    // the gap's field first pushes; a generator that follows the particle
    // pushes up on the right.
    const double field = GapField(1, angle_);
    const bool upward = field != 0 ? field > 0 : -std::sin(angle_) > 0;
    // Released where the in-tune spiral is centred on the dees' centre, as a
    // cyclotron's central region centres its beam: on the left when the
    // first push is down, the mirror image.
    const double release = CentredRelease(p);
    s_ = {upward || g.generator == Generator::FollowsParticle ? release : -release, 0, 0, 0, 0};
    crossing_ = 0;
    crossingUpward_ = upward;
    crossingPhase_ = PhaseOf(angle_, s_.x, upward);
}

double CyclotronFlight::Gamma() const { return gamma_; }

double CyclotronFlight::Speed() const { return std::hypot(s_.ux, s_.uy) / Gamma(); }

double CyclotronFlight::EnergyV() const {
    const double u2 = s_.ux * s_.ux + s_.uy * s_.uy;
    if (!g_.relativistic) return u2 / (2 * qm_);
    // (γ − 1)·c²/qm, with γ − 1 taken without cancelling.
    return u2 / (Gamma() + 1) / qm_;
}

double CyclotronFlight::FieldAt(double x, double y) const { return Bz(x, y); }

double CyclotronFlight::Voltage() const { return GapField(s_.x, angle_) * d_; }

double CyclotronFlight::GapField(double x, double angle) const {
    switch (g_.generator) {
    case Generator::FollowsParticle: return (x > 0 ? U_ : -U_) / d_;
    case Generator::Sinusoidal: return U_ / d_ * std::cos(angle);
    case Generator::Direct: return U_ / d_;
    }
    return 0;
}

double CyclotronFlight::Bz(double x, double y) const {
    if (g_.profile == FieldProfile::Uniform) return B_;
    // γ(r) = 1/√(1 − k·r²), k = (qm·B/c)²
    const double k = qm_ * B_ / kSpeedOfLight;
    return B_ / std::sqrt(1 - k * k * (x * x + y * y));
}

// Drift half a step, kick half, turn, kick half, drift half: the fields are
// taken at the step's middle, and in a dee the turn is exact.
CyclotronFlight::Trial CyclotronFlight::Advance(double h) const {
    const bool relativistic = g_.relativistic;
    const auto gamma = [relativistic](double ux, double uy) {
        return relativistic ? std::sqrt(1 + (ux * ux + uy * uy) / kC2) : 1.0;
    };
    const double g0 = gamma_;
    const double xm = s_.x + s_.ux / g0 * h / 2;
    const double ym = s_.y + s_.uy / g0 * h / 2;
    const bool gap = region_ == Region::Gap;
    const double kick = gap ? qm_ * GapField(xm, angle_ + kPi * f_ * h) * h / 2 : 0;

    double ux = s_.ux;
    double uy = s_.uy + kick;
    // In a dee only the turn acts, which keeps |u| and so γ.
    const double gm = gap ? gamma(ux, uy) : g0;
    const double t = TanHalf(qm_ * Bz(xm, ym) * h / (2 * gm));
    const double inverse = 1 / (1 + t * t);
    const double cos = (1 - t * t) * inverse;
    const double sin = 2 * t * inverse;
    const double turnedX = ux * cos - uy * sin;
    uy = ux * sin + uy * cos + kick;
    ux = turnedX;

    const double g1 = gap ? gamma(ux, uy) : g0;
    return {{xm + ux / g1 * h / 2, ym + uy / g1 * h / 2, ux, uy, s_.t + h}, angle_ + 2 * kPi * f_ * h, g1};
}

Region CyclotronFlight::Next(double x, double y) const {
    const double half = d_ / 2;
    switch (region_) {
    case Region::Gap:
        if (std::fabs(x) > R_) return Region::Outside;
        if (y > half) return Region::UpperDee;
        if (y < -half) return Region::LowerDee;
        return Region::Gap;
    case Region::UpperDee:
        if (y < half) return std::fabs(x) > R_ ? Region::Outside : Region::Gap;
        return x * x + (y - half) * (y - half) > R_ * R_ ? Region::Outside : Region::UpperDee;
    case Region::LowerDee:
        if (y > -half) return std::fabs(x) > R_ ? Region::Outside : Region::Gap;
        return x * x + (y + half) * (y + half) > R_ * R_ ? Region::Outside : Region::LowerDee;
    case Region::Outside: break;
    }
    return Region::Outside;
}

double CyclotronFlight::Beyond(Region next, double x, double y) const {
    const double half = d_ / 2;
    switch (region_) {
    case Region::Gap:
        if (next == Region::UpperDee) return y - half;
        if (next == Region::LowerDee) return -half - y;
        return std::fabs(x) - R_;
    case Region::UpperDee:
        if (next == Region::Gap) return half - y;
        return std::hypot(x, y - half) - R_;
    case Region::LowerDee:
        if (next == Region::Gap) return y + half;
        return std::hypot(x, y + half) - R_;
    case Region::Outside: break;
    }
    return 0;
}

Region CyclotronFlight::Step() {
    const Region taken = region_;
    if (end_) return taken;
    // The gap takes finer steps: there the field does work, and a particle
    // brought nearly to rest is where a flight is most sensitive.
    double h = region_ == Region::Gap ? dt_ / kGapSteps : dt_;
    bool atLimit = false;
    if (s_.t + h >= g_.timeLimit) {
        h = g_.timeLimit - s_.t;
        atLimit = true;
    }
    Trial trial = Advance(h);
    const Region next = Next(trial.s.x, trial.s.y);
    if (next != taken) {
        // Find the part of the step that ends on the boundary, by regula falsi
        // (Illinois), and end just past it, in the region entered.
        double a = 0, ga = std::min(Beyond(next, s_.x, s_.y), 0.0);
        double b = h, gb = Beyond(next, trial.s.x, trial.s.y);
        const double tolerance = 1e-13 * R_;
        int side = 0;
        for (int k = 0; k < 40 && gb > tolerance && b - a > 1e-12 * h; ++k) {
            const double c = a - ga * (b - a) / (gb - ga);
            const Trial at = Advance(c);
            const double gc = Beyond(next, at.s.x, at.s.y);
            if (gc >= 0) {
                b = c, gb = gc, trial = at;
                if (side == 1) ga /= 2;
                side = 1;
            } else {
                a = c, ga = gc;
                if (side == -1) gb /= 2;
                side = -1;
            }
        }
        atLimit = false;
        // A particle that would stay on the boundary, turned back and forth
        // by the two regions' fields, takes the whole step instead.
        if (b < 1e-12 * h) trial = Advance(h);
    }
    Accept(trial, next);
    if (atLimit && !end_) end_ = FlightEnd::TimeLimit;
    return taken;
}

void CyclotronFlight::Run() {
    while (!end_) Step();
}

void CyclotronFlight::Accept(const Trial& trial, Region next) {
    if (region_ == Region::Gap) NoteCrossing(s_, angle_, trial);
    s_ = trial.s;
    angle_ = trial.angle;
    gamma_ = trial.gamma;
    if (region_ == Region::Gap && next != Region::Gap) LeaveGap(next);
    region_ = next;
    if (next == Region::Outside) end_ = FlightEnd::Left;
}

void CyclotronFlight::NoteCrossing(const CyclotronState& before, double angleBefore, const Trial& after) {
    const double y0 = before.y, y1 = after.s.y;
    if (!((y0 < 0 && y1 >= 0) || (y0 > 0 && y1 <= 0)) || crossing_) return;
    const double part = y0 / (y0 - y1);
    crossing_ = before.t + part * (after.s.t - before.t);
    const double angle = angleBefore + part * (after.angle - angleBefore);
    crossingUpward_ = y1 > y0;
    crossingPhase_ = PhaseOf(angle, before.x + part * (after.s.x - before.x), y1 > y0);
}

void CyclotronFlight::LeaveGap(Region next) {
    GapPassage passage;
    passage.time = s_.t;
    passage.energyV = EnergyV();
    passage.phaseDeg = crossingPhase_;
    if (crossing_ && lastCrossing_) passage.halfTurn = *crossing_ - *lastCrossing_;
    passage.then = next;
    passage.crossingTime = crossing_;
    passage.upward = crossingUpward_;
    if (g_.programme == FrequencyProgramme::Synchro) f_ = qm_ * B_ / (2 * kPi * Gamma());
    passage.angle = angle_;
    passage.frequency = f_;
    passages_.push_back(passage);
    lastCrossing_ = crossing_;
    crossing_.reset();
    crossingPhase_.reset();
}

double CyclotronFlight::PhaseOf(double angle, double x, bool upward) const {
    switch (g_.generator) {
    case Generator::Sinusoidal: return WrappedDegrees(upward ? angle : angle - kPi);
    case Generator::FollowsParticle: return (x > 0) == upward ? 0 : 180;
    case Generator::Direct: return upward ? 0 : 180;
    }
    return 0;
}

namespace {

// The generator's voltage at rising times of a flight, walking its
// passages forward once.
class VoltageWalk {
public:
    VoltageWalk(const ParameterSet& p, const GeneratorSettings& g, const std::vector<GapPassage>& passages)
        : p_(p), g_(g), passages_(passages), angle_(g.phaseDeg * kPi / 180),
          f_(g.frequency > 0 ? g.frequency : CyclotronFrequency(p)) {}

    // t no earlier than the last asked for.
    double At(double t) {
        switch (g_.generator) {
        case Generator::Direct: return p_.U;
        case Generator::FollowsParticle: {
            // The crossing nearest in time says which way the field points.
            for (; next_ < passages_.size(); ++next_) {
                const GapPassage& passage = passages_[next_];
                if (!passage.crossingTime) continue;
                if (*passage.crossingTime > t && *passage.crossingTime - t > t - previous_) break;
                upward_ = passage.upward;
                previous_ = *passage.crossingTime;
            }
            return upward_ ? p_.U : -p_.U;
        }
        case Generator::Sinusoidal: {
            for (; next_ < passages_.size() && passages_[next_].time <= t; ++next_) {
                angle_ = passages_[next_].angle;
                since_ = passages_[next_].time;
                f_ = passages_[next_].frequency;
            }
            return p_.U * std::cos(angle_ + 2 * kPi * f_ * (t - since_));
        }
        }
        return 0;
    }

private:
    const ParameterSet& p_;
    const GeneratorSettings& g_;
    const std::vector<GapPassage>& passages_;
    std::size_t next_ = 0;
    double angle_;
    double f_;
    double since_ = 0;
    bool upward_ = true;  // the release's first push, on the right
    double previous_ = 0;
};

}  // namespace

double GeneratorVoltage(const ParameterSet& p, const GeneratorSettings& g, const std::vector<GapPassage>& passages,
                        double t) {
    return VoltageWalk(p, g, passages).At(t);
}

std::vector<double> GeneratorVoltages(const ParameterSet& p, const GeneratorSettings& g,
                                      const std::vector<GapPassage>& passages, double seconds, int count) {
    VoltageWalk walk(p, g, passages);
    std::vector<double> volts;
    volts.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) volts.push_back(walk.At(count > 1 ? seconds * i / (count - 1) : 0));
    return volts;
}

double CentredRelease(const ParameterSet& p) { return p.r0 * (1 - kCentring); }

double MostCyclotronSteps(const ParameterSet& p, const GeneratorSettings& g) {
    return g.timeLimit / CyclotronFlight(p, g).StepLength();
}

CyclotronFault CheckCyclotron(const ParameterSet& p, const GeneratorSettings& g, double mostSteps) {
    if (!(p.d < p.R)) return CyclotronFault::GapNotNarrower;
    if (!(p.r0 < p.R)) return CyclotronFault::StartsBeyondDees;
    const bool belowLight = ExitSpeed(p) < kSpeedOfLight;
    if (!belowLight && g.profile == FieldProfile::Isochronous) return CyclotronFault::FieldUnbounded;
    if (!belowLight && !g.relativistic) return CyclotronFault::FasterThanLight;
    const double inDees = MostCyclotronSteps(p, g);
    if (!(inDees <= mostSteps)) return CyclotronFault::TooManySteps;
    // A flight that lingers in the gap, as under a weak direct voltage, takes
    // its finer steps all along; when that could pass the bound, fly it once
    // and count.
    if (inDees * CyclotronFlight::kGapSteps > mostSteps) {
        CyclotronFlight flight(p, g);
        for (double steps = 0; !flight.End(); ++steps) {
            if (steps >= mostSteps) return CyclotronFault::TooManySteps;
            flight.Step();
        }
    }
    return CyclotronFault::None;
}

std::vector<double> PhasesOf(const std::vector<GapPassage>& passages) {
    std::vector<double> phases;
    for (const GapPassage& g : passages)
        if (g.phaseDeg) phases.push_back(*g.phaseDeg);
    return phases;
}

}  // namespace helixar
