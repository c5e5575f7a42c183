/*
 * Derives the numbers shown for a run from its state and passage log, and keeps ended runs under
 * distinct marks.
 */
#include "lab_runs.h"

#include <algorithm>

namespace helixar {

LabNumbers NumbersOf(const ParameterSet& p, const ParticleState& s, const PassageLog& log, int steps) {
    LabNumbers n;
    n.passages = int(log.passages().size());
    n.energyKeV = log.EnergyKeV(s);
    n.radius = OrbitRadius(p, s);
    for (auto g = log.passages().rbegin(); g != log.passages().rend(); ++g)
        if (g->completeTurn) {
            n.lastHalfTurnNs = PassageLog::HalfTurnNs(*g);
            break;
        }
    n.idealHalfTurnNs = log.IdealHalfTurnNs();
    n.frequency = CyclotronFrequency(p);
    n.flightTime = steps * dt;
    n.speed = SpeedOf(s);
    // An arc of radius R has the speed qm·B·R, so the energy per charge ½·qm·B²·R².
    const double edge = double(p.qm) * p.B * p.R;
    // With qm = 1e8, B = 0.1 and R = 0.5 the speed is 5e6 m/s, giving 125 keV for charge 1.
    n.edgeKeV = edge * edge / (2.0 * p.qm) * log.charge() / 1000;
    n.deeRadius = p.R;
    return n;
}

void KeptRuns::keep(KeptRun run) {
    // Dropping the oldest, at the back, first also frees its mark: with 0, 1 and 3 taken, the new
    // run gets 2.
    if (runs_.size() >= kMost) runs_.resize(kMost - 1);
    int mark = 0;
    while (std::any_of(runs_.begin(), runs_.end(), [&](const KeptRun& k) { return k.mark == mark; })) ++mark;
    run.mark = mark;
    runs_.insert(runs_.begin(), std::move(run));
}

}  // namespace helixar
