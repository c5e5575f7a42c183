#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace helixar {

// How fast a run goes: as fast as the machine allows (the default), or a
// fixed number of time steps per second of wall time; and whether the run is
// paused. A paced run follows the clock, not the passes or the frames: a step
// is due when its time has come, however late the loop comes to look, so a
// run lasts the same on any display.
class RunPace {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    // In the order of the keys 1 to 4.
    enum class Speed { Full, Fast, Slow, Slowest };
    static constexpr Speed kSpeeds[] = {Speed::Full, Speed::Fast, Speed::Slow, Speed::Slowest};

    // Time steps per second of wall time; 0 at full speed. A step is 2e-10 s
    // of flight, so 1 µs of flight a second is 5000 steps.
    static std::int64_t StepsPerSecond(Speed speed);

    // Returned while paused: no step is due until the run goes on.
    static constexpr std::chrono::nanoseconds kNever = std::chrono::nanoseconds::max();

    // One run, from its first pass to its end, and its count of steps
    // against the clock. The count starts afresh whenever the run goes on
    // after a pause, a change of speed or a run started inside it, so that
    // none of them makes the run rush to catch up.
    class Run {
    public:
        explicit Run(RunPace& pace);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        // How long to wait before the next step: zero when it is due
        // (always, at full speed), kNever while paused.
        std::chrono::nanoseconds untilNextStep();
        // After each step; endsPassage when the step brought the proton out
        // of the gap.
        void stepTaken(bool endsPassage = false);

    private:
        RunPace& pace_;
        // The pace's epochs start at 1: the count starts at the first look.
        std::uint64_t epoch_ = 0;
        std::chrono::nanoseconds origin_{0};
        std::int64_t steps_ = 0;
    };

    explicit RunPace(Clock clock = SteadyClock());

    Speed speed() const { return speed_; }
    void setSpeed(Speed speed);

    bool paused() const { return paused_; }
    // Holds the runs in progress; with none under way it does nothing. A run
    // that starts, also inside another, starts unpaused; the pause ends with
    // the last run.
    void setPaused(bool paused);

    bool runInProgress() const { return runs_ > 0; }

    // During a run, paused or not: the run goes on at its speed until the
    // proton has next come out of the gap, or the run has ended, and is
    // paused there.
    void stepToNextCrossing();
    bool stepping() const { return stepping_; }

    // Each is told after every change of speed, pause or runs under way.
    void addObserver(std::function<void()> observer) { observers_.push_back(std::move(observer)); }
    void setClock(Clock clock) { clock_ = std::move(clock); }
    std::chrono::nanoseconds now() const { return clock_(); }

    static Clock SteadyClock();

private:
    void changed();

    Clock clock_;
    std::vector<std::function<void()>> observers_;
    Speed speed_ = Speed::Full;
    bool paused_ = false;
    bool stepping_ = false;
    int runs_ = 0;
    std::uint64_t epoch_ = 0;
};

}  // namespace helixar
