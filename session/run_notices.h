#pragma once

#include "run_pace.h"
#include "run_watch.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace helixar {

// What is told to a screen reader, and when, with the numbers it needs;
// each edition phrases it in its own texts.
struct Notice {
    enum class What {
        PictureCleared,     // RESET; runOn: whether RUN is on again
        PictureSaved,       // SAVE; fileName: where
        NothingToStop,      // STOP with no run under way
        RunStarted,         // B
        Progress,           // every so often during a run: passages, speed
        RunStopped,         // speed; once, however many runs STOP ended
        RunEnded,           // speed
        ResetStartsNewRun,  // after an end that left RUN off
        Crossing,           // a step has reached its crossing: passages, speed
        Readout,            // the speed readout's spoken name, not said: speed
    };
    What what = What::PictureCleared;
    bool runOn = false;
    std::string fileName{};
    float B = 0;            // T
    float speed = 0;        // 1e6 m/s, as the readout rounds it
    std::size_t passages = 0;
    // The run told of, while the notice is told; null when there is none.
    const RunView* run = nullptr;
    friend bool operator==(const Notice& a, const Notice& b) {
        return a.what == b.what && a.runOn == b.runOn && a.fileName == b.fileName && a.B == b.B &&
               a.speed == b.speed && a.passages == b.passages;
    }
};

// Decides what a run gives to tell: its start, its speed every so often
// (never while held), its end once, a step's crossing, and the readout's
// spoken name a few times a second at most, so a screen reader hears a few
// events a second however fast the run.
class RunNotices : public RunWatcher {
public:
    using Tell = std::function<void(const Notice&)>;
    // runOn says whether RUN may be pressed; the pace's clock times the notices.
    RunNotices(RunPace& pace, std::function<bool()> runOn, Tell tell);

    void runStarted(const RunView& run) override;
    void framePresented(const RunView& run) override;
    void runEnded(const RunView& run, RunEnd how) override;
    // A pause or its end was chosen: the progress is told afresh from now.
    void pauseChosen();

    static constexpr std::chrono::milliseconds kReadoutEvery{500};
    static constexpr std::chrono::seconds kProgressEvery{5};

private:
    void paceChanged();

    RunPace& pace_;
    std::function<bool()> runOn_;
    Tell tell_;
    std::chrono::nanoseconds readoutNamed_{0};
    std::chrono::nanoseconds progressTold_{0};
    bool stopTold_ = false;
    // The runs under way, the innermost last, for a step's crossing.
    struct Flight {
        const PassageLog* passages;
        const ParticleState* state;
    };
    std::vector<Flight> flights_;
    bool stepping_ = false;
    std::size_t steppingDepth_ = 0;
};

}  // namespace helixar
