#pragma once

#include "accelerator.h"
#include "passages.h"

#include <optional>
#include <vector>

namespace helixar {

// A run as those who watch it see it: its apparatus, where its particle is
// and what it has done so far.
struct RunView {
    const ParameterSet& p;  // as the run started
    Particle particle;
    const ParticleState& state;
    const PassageLog& passages;
    int steps;  // taken so far
    int depth;  // 1 for a run started when none was under way, 2 inside it, ...
};

enum class RunEnd { Escaped, Stopped, Closed };

// Told of a run's start, of every frame presented while it goes on (at most
// one a display frame, however many steps came between) and of its end.
class RunWatcher {
public:
    virtual ~RunWatcher() = default;
    virtual void runStarted(const RunView&) {}
    virtual void framePresented(const RunView&) {}
    virtual void runEnded(const RunView&, RunEnd) {}
};

// The runs under way and who watches them. A run records its own passages,
// so a watcher needs nothing between frames.
class RunWatch {
public:
    void add(RunWatcher& watcher);
    void remove(RunWatcher& watcher);

    // One run, from its release to its end; a run inside another is the one
    // the frames show until it ends.
    class Run {
    public:
        Run(RunWatch& watch, const ParameterSet& p, Particle particle, const ParticleState& state);
        // A run not ended otherwise ended with the program.
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        void stepTaken(Region region) {
            passages_.Add(region, state_);
            ++steps_;
        }
        void ended(RunEnd how);
        RunView view() const;

    private:
        RunWatch& watch_;
        ParameterSet p_;
        Particle particle_;
        const ParticleState& state_;
        PassageLog passages_;
        int steps_ = 0;
        int depth_;
        bool ended_ = false;
    };

    // After every frame the window has presented.
    void framePresented();

    // The run the frames show, the innermost under way, if any.
    std::optional<RunView> shown() const;

private:
    template <typename Tell>
    void tellAll(Tell tell);

    std::vector<RunWatcher*> watchers_;
    std::vector<Run*> runs_;  // the innermost last
};

}  // namespace helixar
