#pragma once

#include "accelerator.h"

#include <vector>

namespace helixar {

// One passage through the gap and the dee stretch that follows it.
struct Passage {
    ParticleState leaving;  // after the passage's last gap step
    double idealKeV = 0;    // q·U·(n − ½), summed passage by passage
    Region dee = Region::Outside;
    int deeSteps = 0;
    bool completeTurn = false;  // the dee stretch ended back in the gap
    double deeSeconds = 0;      // the dee stretch's time, for a flight whose steps are not dt
};

// The passages of a flight, gathered step by step, with the ideal
// cyclotron's values beside them.
class PassageLog {
public:
    // The set and the charge (in e) the flight started with.
    PassageLog(const ParameterSet& p, int charge);

    // After every step, with the region the step was taken in and, for a
    // flight whose steps are not dt, how long it took.
    void Add(Region region, const ParticleState& s, double stepSeconds = 0);
    // The energy taken as (γ − 1)·m·c², for a relativistic flight.
    void setRelativistic(bool relativistic) { relativistic_ = relativistic; }
    // s of flight counted from the steps' own times; 0 for steps of dt.
    double FlightSeconds() const { return flightSeconds_; }

    const std::vector<Passage>& passages() const { return passages_; }
    const ParameterSet& parameters() const { return p_; }
    int charge() const { return charge_; }

    // Kinetic energy: v²/(2·qm) volts per charge, in keV for the charge.
    double EnergyKeV(const ParticleState& s) const;
    double EnergyKeV(const Passage& g) const { return EnergyKeV(g.leaving); }
    // A dee stretch's time, in steps of dt.
    static double HalfTurnNs(const Passage& g) {
        return g.deeSeconds > 0 ? g.deeSeconds * 1e9 : g.deeSteps * dt * 1e9;
    }
    double IdealHalfTurnNs() const { return IdealHalfTurn(p_) * 1e9; }

private:
    ParameterSet p_;
    int charge_;
    Region previous_ = Region::Outside;
    bool relativistic_ = false;
    double flightSeconds_ = 0;
    std::vector<Passage> passages_;
};

}  // namespace helixar
