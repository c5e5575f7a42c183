/*
 * Groups a flight's steps into passages: a gap step after one taken elsewhere opens a passage,
 * further gap steps overwrite its leaving state, and dee steps add to the stretch that follows.
 * Steps must arrive in flight order, because the previous step's region decides whether a passage
 * opens. Energies are worked out on request from the stored states.
 */
#include "passages.h"

#include "apparatus.h"

#include <cmath>

namespace helixar {

PassageLog::PassageLog(const ParameterSet& p, int charge) : p_(p), charge_(charge) {}

// Steps outside, or in a dee before the first gap step, count only towards the flight time.
void PassageLog::Add(Region region, const ParticleState& s, double stepSeconds) {
    flightSeconds_ += stepSeconds;
    if (region == Region::Gap) {
        if (previous_ != Region::Gap) {
            // The first passage starts from the centre line and gains half.
            double ideal = p_.U / 2.0 / 1000.0 * charge_;
            // With U = 50000 V and charge 1, the ideal energies run 25, 75, 125 keV.
            if (!passages_.empty()) {
                passages_.back().completeTurn = true;
                ideal = passages_.back().idealKeV + p_.U / 1000.0 * charge_;
            }
            passages_.push_back({.leaving = s, .idealKeV = ideal});
        }
        passages_.back().leaving = s;
    } else if (region != Region::Outside && !passages_.empty()) {
        passages_.back().dee = region;
        ++passages_.back().deeSteps;
        passages_.back().deeSeconds += stepSeconds;
    }
    previous_ = region;
}

double PassageLog::EnergyKeV(const ParticleState& s) const {
    const double v = SpeedOf(s);
    if (relativistic_) {
        const double beta2 = v * v / (kSpeedOfLight * kSpeedOfLight);
        // (γ − 1)·c²/qm, taken without cancelling.
        const double gammaLess1 = beta2 / (std::sqrt(1 - beta2) * (1 + std::sqrt(1 - beta2)));
        return gammaLess1 * kSpeedOfLight * kSpeedOfLight / p_.qm / 1000.0 * charge_;
    }
    return v * v / (2.0 * p_.qm) / 1000.0 * charge_;
}

}  // namespace helixar
