#pragma once

#include "accelerator.h"

#include <vector>

namespace helixar {

// A stretch of consecutive steps taken in one region.
struct RegionRun {
    Region region;
    int steps;
    friend bool operator==(const RegionRun&, const RegionRun&) = default;
};

struct Trajectory {
    int steps = 0;
    std::vector<RegionRun> runs;
    ParticleState final;
};

// Flies a proton released at rest at (r0, 0) until stop(trajectory, state)
// holds before a step, calling onStep(step, region, state) after every step
// (step 1 is the first).
template <typename Stop, typename OnStep>
Trajectory FlyUntil(const ParameterSet& p, Stop&& stop, OnStep&& onStep) {
    Trajectory t;
    ParticleState s = ReleasedProton(p);
    while (!stop(t, s)) {
        const Region region = StepProton(p, s);
        ++t.steps;
        if (t.runs.empty() || t.runs.back().region != region) t.runs.push_back({region, 0});
        ++t.runs.back().steps;
        onStep(t.steps, region, s);
    }
    t.final = s;
    return t;
}

// Flies until the proton has left the escape circle, exactly as a run
// without interruption does.
template <typename OnStep>
Trajectory Fly(const ParameterSet& p, OnStep&& onStep) {
    return FlyUntil(
        p, [&p](const Trajectory&, const ParticleState& s) { return Escaped(p, s); }, onStep);
}

inline Trajectory Fly(const ParameterSet& p) {
    return Fly(p, [](int, Region, const ParticleState&) {});
}

}  // namespace helixar
