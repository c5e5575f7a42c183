#pragma once

// The lab's numbers of a run and the runs it keeps, apart from any widget.

#include "accelerator.h"
#include "particles.h"
#include "passages.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace helixar {

// What the lab says of a run at one moment, in SI units.
struct LabNumbers {
    int passages = 0;
    double energyKeV = 0;
    double radius = 0;  // m, the orbit's m·v/(q·B) now
    std::optional<double> lastHalfTurnNs;  // the last complete one
    double idealHalfTurnNs = 0;            // π·m/(q·B)
    double frequency = 0;                  // Hz, q·B/(2π·m)
    double flightTime = 0;                 // s
    double speed = 0;                      // m/s
    double edgeKeV = 0;                    // q²B²R²/(2m): an arc as wide as the dees
    double deeRadius = 0;                  // m
};

LabNumbers NumbersOf(const ParameterSet& p, const ParticleState& s, const PassageLog& log, int steps);

// A run the lab keeps beside the newest once it has ended.
struct KeptRun {
    ParameterSet p;
    Particle particle = Particle::WindowProton;
    int charge = 1;
    std::vector<double> energyKeV;   // after each gap passage
    std::vector<double> halfTurnNs;  // of each complete half-turn
    LabNumbers numbers;              // at its end
    int mark = 0;                    // its colour and marker, as long as it is kept
};

// The kept runs, the newest first, kMost at most. A run keeps its mark for
// as long as it is kept, so that a class can follow it from run to run.
class KeptRuns {
public:
    static constexpr std::size_t kMost = 4;

    // Keeps a run under a mark no other kept run has; the oldest goes when
    // more than kMost would be kept.
    void keep(KeptRun run);
    void clear() { runs_.clear(); }
    const std::vector<KeptRun>& runs() const { return runs_; }

private:
    std::vector<KeptRun> runs_;
};

}  // namespace helixar
