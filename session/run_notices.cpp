#include "run_notices.h"

#include <utility>

namespace helixar {

RunNotices::RunNotices(RunPace& pace, std::function<bool()> runOn, Tell tell)
    : pace_(pace), runOn_(std::move(runOn)), tell_(std::move(tell)) {
    pace_.addObserver([this] { paceChanged(); });
}

void RunNotices::pauseChosen() { progressTold_ = pace_.now(); }

void RunNotices::runStarted(const RunView& run) {
    flights_.push_back({&run.passages, &run.state});
    progressTold_ = pace_.now();
    stopTold_ = false;
    tell_({.what = Notice::What::RunStarted, .B = run.p.B, .run = &run});
}

void RunNotices::framePresented(const RunView& run) {
    const float speed = ReadoutSpeed(run.state);
    const std::chrono::nanoseconds now = pace_.now();
    // A paused run's readout is heard as it is.
    if (pace_.paused() || now - readoutNamed_ >= kReadoutEvery) {
        readoutNamed_ = now;
        tell_({.what = Notice::What::Readout, .speed = speed, .run = &run});
    }
    // A held run has nothing new to tell; a repaint, as of a focus ring,
    // is no news.
    if (pace_.paused() && !pace_.stepping()) {
        progressTold_ = now;
        return;
    }
    if (now - progressTold_ >= kProgressEvery) {
        progressTold_ = now;
        tell_({.what = Notice::What::Progress,
               .speed = speed,
               .passages = run.passages.passages().size(),
               .run = &run});
    }
}

void RunNotices::runEnded(const RunView& run, RunEnd how) {
    if (!flights_.empty()) flights_.pop_back();
    if (how == RunEnd::Closed) return;
    // STOP ends every run under way, the innermost, whose numbers the
    // readout shows, first: told once, by it.
    if (how == RunEnd::Stopped && stopTold_) return;
    stopTold_ = how == RunEnd::Stopped;
    const float speed = ReadoutSpeed(run.state);
    tell_({.what = Notice::What::Readout, .speed = speed, .run = &run});
    tell_({.what = how == RunEnd::Stopped ? Notice::What::RunStopped : Notice::What::RunEnded,
           .speed = speed,
           .passages = run.passages.passages().size(),
           .run = &run});
    // Once, even when STOP ends runs inside runs; not when RESET has
    // already turned RUN on.
    if (!runOn_()) tell_({.what = Notice::What::ResetStartsNewRun});
}

void RunNotices::paceChanged() {
    const bool stepping = pace_.stepping();
    // A step ends paused at the crossing it went to, in the run it began in;
    // one whose run ended was told of by the end.
    if (stepping && !stepping_) {
        steppingDepth_ = flights_.size();
        // The time held is no progress: the step's crossing tells where it went.
        progressTold_ = pace_.now();
    }
    if (!stepping && stepping_ && pace_.paused() && !flights_.empty() && flights_.size() == steppingDepth_) {
        const Flight& f = flights_.back();
        tell_({.what = Notice::What::Crossing,
               .speed = ReadoutSpeed(*f.state),
               .passages = f.passages->passages().size()});
    }
    stepping_ = stepping;
}

}  // namespace helixar
