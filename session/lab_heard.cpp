#include "lab_heard.h"

#include <algorithm>

namespace helixar {

RunHeard HeardOf(Particle particle, const PassageLog& log, const ParticleState& last, bool left) {
    return {.particle = particle,
            .volts = log.parameters().U,
            .passages = int(log.passages().size()),
            .energyKeV = log.EnergyKeV(last),
            .speed = SpeedOf(last),
            .left = left};
}

EnergyTrend EnergyTrendOf(const PassageLog& log) {
    EnergyTrend trend;
    for (const Passage& g : log.passages()) {
        const double energy = log.EnergyKeV(g);
        const double below = g.idealKeV - energy;
        if (trend.passages == 0) {
            trend.firstKeV = energy;
            trend.leastBelowKeV = trend.mostBelowKeV = below;
        }
        ++trend.passages;
        trend.lastKeV = energy;
        trend.leastBelowKeV = std::min(trend.leastBelowKeV, below);
        trend.mostBelowKeV = std::max(trend.mostBelowKeV, below);
    }
    return trend;
}

HalfTurnTrend HalfTurnTrendOf(const PassageLog& log) {
    HalfTurnTrend trend;
    trend.idealNs = log.IdealHalfTurnNs();
    for (const Passage& g : log.passages()) {
        // A stretch that left the dees is no half-turn.
        if (!g.completeTurn) continue;
        const double ns = PassageLog::HalfTurnNs(g);
        if (trend.halfTurns == 0) trend.shortestNs = trend.longestNs = ns;
        ++trend.halfTurns;
        trend.lastNs = ns;
        trend.shortestNs = std::min(trend.shortestNs, ns);
        trend.longestNs = std::max(trend.longestNs, ns);
    }
    return trend;
}

}  // namespace helixar
