/*
 * Keeps the runs under way as a stack and tells the registered watchers of their start, frames and
 * end. A Run puts itself on the stack when built and takes itself off when destroyed, so frames
 * show the innermost one. Views refer into the run and its caller's state, and hold only while
 * both live.
 */
#include "run_watch.h"

#include <algorithm>

namespace helixar {

void RunWatch::add(RunWatcher& watcher) { watchers_.push_back(&watcher); }

void RunWatch::remove(RunWatcher& watcher) { std::erase(watchers_, &watcher); }

template <typename Tell>
void RunWatch::tellAll(Tell tell) {
    // A watcher may leave while it is told.
    const std::vector<RunWatcher*> watchers = watchers_;
    // The copy keeps the loop valid when watchers_ changes under it; a watcher added meanwhile
    // first hears the next event.
    for (RunWatcher* w : watchers)
        if (std::find(watchers_.begin(), watchers_.end(), w) != watchers_.end()) tell(*w);
}

void RunWatch::framePresented() {
    if (runs_.empty()) return;
    const RunView view = runs_.back()->view();
    tellAll([&](RunWatcher& w) { w.framePresented(view); });
}

std::optional<RunView> RunWatch::shown() const {
    if (runs_.empty()) return std::nullopt;
    return runs_.back()->view();
}

RunWatch::Run::Run(RunWatch& watch, const ParameterSet& p, Particle particle, const ParticleState& state)
    : watch_(watch),
      p_(p),
      particle_(particle),
      state_(state),
      passages_(p, DataOf(particle).charge),
      depth_(int(watch.runs_.size()) + 1) {
    watch_.runs_.push_back(this);
    const RunView v = view();
    watch_.tellAll([&](RunWatcher& w) { w.runStarted(v); });
}

RunWatch::Run::~Run() {
    if (!ended_) ended(RunEnd::Closed);
    std::erase(watch_.runs_, this);
}

void RunWatch::Run::ended(RunEnd how) {
    // Set before the telling, so that the destructor does not report a second end as Closed.
    ended_ = true;
    const RunView v = view();
    watch_.tellAll([&](RunWatcher& w) { w.runEnded(v, how); });
}

RunView RunWatch::Run::view() const { return {p_, particle_, state_, passages_, steps_, depth_}; }

}  // namespace helixar
