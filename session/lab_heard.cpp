/*
 * Reduces a run's passages to the few numbers that describe its charts. Each trend goes through
 * the list once, in order, so the last value seen is the latest. The first entry counted seeds the
 * extremes, and a count of 0 means that no entry was taken and the values drawn from entries are
 * still 0.
 */
#include "lab_heard.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
        // With an ideal of 15 keV, an energy of 14.8 gives 0.2 and one of 15.1 gives -0.1.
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
    // Set before the loop, so the ideal is there even when no half-turn was completed.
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

CrossingTrend CrossingTrendOf(const ParameterSet& p, const std::vector<GapPassage>& passages, double seconds) {
    CrossingTrend trend{.seconds = seconds, .peakV = p.U};
    for (const GapPassage& g : passages) {
        if (!g.phaseDeg) continue;
        const double phase = *g.phaseDeg;
        // With U = 10000 V, a phase of 60 degrees meets 5000 V and one of 120 meets -5000 V, a
        // braking voltage. Its extremes are tracked apart from the phase's, since the cosine peaks
        // between them: phases from -60 to 60 that pass through 0 meet most at 0.
        const double met = p.U * std::cos(phase * std::numbers::pi / 180);
        if (trend.crossings == 0) {
            trend.firstDeg = trend.leastDeg = trend.mostDeg = phase;
            trend.leastMetV = trend.mostMetV = met;
        }
        ++trend.crossings;
        trend.lastDeg = phase;
        trend.leastDeg = std::min(trend.leastDeg, phase);
        trend.mostDeg = std::max(trend.mostDeg, phase);
        trend.lastMetV = met;
        trend.leastMetV = std::min(trend.leastMetV, met);
        trend.mostMetV = std::max(trend.mostMetV, met);
    }
    return trend;
}

}  // namespace helixar
