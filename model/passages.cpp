/*
 * Splits a flight's steps into gap passages: a gap step after a non-gap one opens a passage, later
 * gap steps overwrite its leaving state, and dee steps count towards it until the gap is entered
 * again.
 */
#include "passages.h"

#include <cmath>

namespace helixar {

PassageLog::PassageLog(const ParameterSet& p, int charge) : p_(p), charge_(charge) {}

void PassageLog::Add(Region region, const ParticleState& s) {
    if (region == Region::Gap) {
        if (previous_ != Region::Gap) {
            // The first passage starts from the centre line and gains half.
            double ideal = p_.U / 2.0 / 1000.0 * charge_;
            if (!passages_.empty()) {
                passages_.back().completeTurn = true;
                ideal = passages_.back().idealKeV + p_.U / 1000.0 * charge_;
            }
            passages_.push_back({.leaving = s, .idealKeV = ideal});
        }
        passages_.back().leaving = s;
    } else if (region != Region::Outside && !passages_.empty()) {
        // Dee steps before the first gap step belong to no passage and are dropped.
        passages_.back().dee = region;
        ++passages_.back().deeSteps;
    }
    previous_ = region;
}

double PassageLog::EnergyKeV(const ParticleState& s) const {
    const double v = SpeedOf(s);
    return v * v / (2.0 * p_.qm) / 1000.0 * charge_;
}

}  // namespace helixar
