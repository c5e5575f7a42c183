#pragma once

#include "accelerator.h"
#include "cyclotron.h"
#include "particles.h"
#include "passages.h"

namespace helixar {

// What a listener is told of a lab run at its end, before it is put in
// words: the numbers the class reads off the lab.
struct RunHeard {
    Particle particle = Particle::WindowProton;
    double volts = 0;
    int passages = 0;
    double energyKeV = 0;
    double speed = 0;  // m/s
    bool left = true;  // out of the dees, not stopped
};
RunHeard HeardOf(Particle particle, const PassageLog& log, const ParticleState& last, bool left);

// What the energy chart shows: the energy after each passage, and how far
// it lies below the ideal q·U·(n − ½) (above, when negative), least and most.
struct EnergyTrend {
    int passages = 0;
    double firstKeV = 0;
    double lastKeV = 0;
    double leastBelowKeV = 0;
    double mostBelowKeV = 0;
};
EnergyTrend EnergyTrendOf(const PassageLog& log);

// What the half-turn chart shows: each whole half-turn's time beside the
// ideal π·m/(q·B).
struct HalfTurnTrend {
    int halfTurns = 0;
    double shortestNs = 0;
    double longestNs = 0;
    double lastNs = 0;
    double idealNs = 0;
};
HalfTurnTrend HalfTurnTrendOf(const PassageLog& log);

// What a real cyclotron's phase chart and voltage strip show: the
// generator's phase at each crossing of the gap's middle, in degrees from
// the accelerating peak, and the voltage the particle met there along its
// way, U·cos φ.
struct CrossingTrend {
    int crossings = 0;
    double seconds = 0;  // of flight so far
    double peakV = 0;    // U
    double firstDeg = 0, lastDeg = 0, leastDeg = 0, mostDeg = 0;
    double leastMetV = 0, mostMetV = 0, lastMetV = 0;
};
CrossingTrend CrossingTrendOf(const ParameterSet& p, const std::vector<GapPassage>& passages, double seconds);

}  // namespace helixar
