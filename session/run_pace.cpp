#include "run_pace.h"

#include <algorithm>

namespace helixar {

using std::chrono::nanoseconds;

std::int64_t RunPace::StepsPerSecond(Speed speed) {
    switch (speed) {
    case Speed::Full: return 0;
    case Speed::Fast: return 5000;    // 1 µs of flight a second
    case Speed::Slow: return 1000;    // 0.2 µs
    case Speed::Slowest: return 250;  // 0.05 µs
    }
    return 0;
}

RunPace::RunPace(Clock clock) : clock_(std::move(clock)) {}

RunPace::Clock RunPace::SteadyClock() {
    return [] {
        return std::chrono::duration_cast<nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

void RunPace::setSpeed(Speed speed) {
    if (speed == speed_) return;
    speed_ = speed;
    changed();
}

void RunPace::setPaused(bool paused) {
    if (!runInProgress()) paused = false;
    if (paused == paused_) return;
    paused_ = paused;
    stepping_ = false;
    changed();
}

void RunPace::stepToNextCrossing() {
    if (!runInProgress() || stepping_) return;
    paused_ = true;
    stepping_ = true;
    changed();
}

void RunPace::changed() {
    ++epoch_;
    for (const auto& observer : observers_) observer();
}

RunPace::Run::Run(RunPace& pace) : pace_(pace) {
    ++pace_.runs_;
    pace_.paused_ = false;
    pace_.changed();
}

RunPace::Run::~Run() {
    --pace_.runs_;
    if (pace_.runs_ == 0) pace_.paused_ = false;
    // A step that ends with its run leaves the run it was started in paused.
    pace_.stepping_ = false;
    pace_.changed();
}

void RunPace::Run::stepTaken(bool endsPassage) {
    ++steps_;
    if (endsPassage && pace_.stepping_) {
        pace_.stepping_ = false;
        pace_.changed();
    }
}

nanoseconds RunPace::Run::untilNextStep() {
    if (pace_.paused_ && !pace_.stepping_) return kNever;
    const std::int64_t rate = StepsPerSecond(pace_.speed_);
    if (rate == 0) return nanoseconds{0};
    const nanoseconds now = pace_.clock_();
    if (epoch_ != pace_.epoch_) {
        epoch_ = pace_.epoch_;
        origin_ = now;
        steps_ = 0;
    }
    // Step k is due k / rate seconds after the origin: whole nanoseconds at
    // every speed, so the count never drifts.
    const nanoseconds due = origin_ + nanoseconds{steps_ * 1'000'000'000 / rate};
    return std::max(due - now, nanoseconds{0});
}

}  // namespace helixar
