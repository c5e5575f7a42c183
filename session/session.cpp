/*
 * Turns the window's commands into control states, apparatus parameters and runs that may start
 * inside one another. run() only takes the click and counts it; a Session::Run then flies it, with
 * goesOn() asked before each pass(). stop() and quit() just change flags that the runs read at
 * their next look, and all runs step with the shared parameters_. startRun() and advance() drive
 * runs held by the session, the innermost first.
 */
#include "session.h"

#include <utility>

namespace helixar {

Session::Session(SessionView& view, RunPace::Clock clock)
    : view_(view),
      pace_(std::move(clock)),
      notices_(pace_, [this] { return controls_.run; }, [this](const Notice& n) { view_.announce(n); }) {
    watch_.add(notices_);
}

// Held runs end with the session, as with the program.
Session::~Session() {
    // Popped one by one from the back, so an inner run ends before the one it was started in; the
    // vector's own destruction promises no such order.
    ending_ = true;
    while (!held_.empty()) held_.pop_back();
}

SessionState Session::state() const {
    if (runsInProgress_ > 0) return controls_.run ? SessionState::ReArmed : SessionState::Running;
    return controls_.run ? SessionState::Ready : SessionState::Halted;
}

void Session::setControls(Controls controls) {
    if (controls == controls_) return;
    controls_ = controls;
    view_.controlsChanged(controls_);
}

void Session::computeParameters() {
    ComputeParameters(parameters_, static_cast<std::int16_t>(slider_), choice_);
    // Goes last because it replaces values just computed from the slider, and derives r0 again
    // from the new field.
    ApplyGenerator(parameters_, generator_);
}

void Session::showApparatus() {
    computeParameters();
    pictureHasRun_ = false;
    view_.drawApparatus(parameters_);
}

bool Session::run() {
    // An off button takes no click.
    if (!controls_.run) return false;
    setControls({.run = false, .slider = false});
    running_ = true;
    // Counted from the click, so state() gives Running before the Run exists; that Run's
    // inProgress_ later gives the count back.
    ++runsInProgress_;
    return true;
}

void Session::stop() {
    if (runsInProgress_ == 0) view_.announce({.what = Notice::What::NothingToStop});
    setControls({.run = false, .slider = controls_.slider});
    running_ = false;
}

void Session::reset() {
    showApparatus();
    // With 999 runs under way RUN comes on for one more; with 1000 it stays off.
    setControls({.run = runsInProgress_ < kMostNestedRuns, .slider = controls_.slider});
    view_.announce({.what = Notice::What::PictureCleared, .runOn = controls_.run});
}

void Session::setSlider(int position) {
    slider_ = position;
    showApparatus();
}

void Session::save() {
    if (std::optional<std::string> saved = view_.savePicture())
        view_.announce({.what = Notice::What::PictureSaved, .fileName = std::move(*saved)});
}

// The slider may move during an outer run once an inner one has ended, as
// designed; the lab's choice waits until no run is under way.
bool Session::choiceOpen() const { return controls_.slider && !ending_ && runsInProgress_ == 0; }

bool Session::setChoice(const ApparatusChoice& choice) {
    if (!choiceOpen()) return false;
    // An unchanged choice is accepted without a redraw, so a trail on the picture stays.
    if (choice == choice_) return true;
    choice_ = choice;
    showApparatus();
    return true;
}

bool Session::setGenerator(const GeneratorChoice& generator) {
    if (!choiceOpen()) return false;
    if (generator == generator_) return true;
    generator_ = generator;
    showApparatus();
    return true;
}

void Session::quit() {
    ending_ = true;
    running_ = false;
}

const ParameterSet& Session::runParameters() {
    if (!ending_) computeParameters();
    return parameters_;
}

// inProgress_ takes over the count run() added, so each Run needs one successful run() before it.
// atStart_ is a copy, which later slider moves leave alone.
Session::Run::Run(Session& session)
    : inProgress_{session}, s_(session), atStart_(session.runParameters()), flight_(atStart_, session.generator_) {
    if (s_.ending_) {
        over_ = true;
        return;
    }
    s_.pictureHasRun_ = true;
    paced_.emplace(s_.pace_);
    // Built after paced_ and so destroyed before it: the notices drop this run before the pace
    // clears a step in progress, and no crossing is told for a run that has gone.
    watched_.emplace(s_.watch_, s_.parameters_, s_.choice_.particle, flight_.state(), flight_.cyclotron());
}

Session::Run::~Run() = default;

bool Session::Run::goesOn() {
    if (over_) return false;
    if (s_.ending_) {
        // Closed with the program: nothing more is shown.
        over_ = true;
        return false;
    }
    if (s_.running_ && !flight_.over(s_.parameters_)) return true;
    over_ = true;
    end();
    return false;
}

void Session::Run::pass() {
    const Region region = flight_.step(s_.parameters_);
    // The log takes the step before the pace hears of it, because the pace may at once announce a
    // crossing with the number of passages.
    watched_->stepTaken(region, flight_.lastStepSeconds());
    paced_->stepTaken(flight_.endsPassage(s_.parameters_, region));
    ++steps_;
    ++s_.stepsTaken_;
    const ParticleState& proton = flight_.state();
    // The arrows show the gap's field: a real generator's own sign, which
    // need not follow the particle's half.
    const CyclotronFlight* cyclotron = flight_.cyclotron();
    const float side = cyclotron ? float(cyclotron->Voltage()) : proton.x;
    s_.view_.drawPass(atStart_, float(100.0 * proton.x), float(100.0 * proton.y), side);
    s_.view_.speedChanged(ReadoutSpeed(proton));
}

void Session::Run::end() {
    s_.lastRunSteps_ = steps_;
    s_.setControls({.run = s_.controls_.run, .slider = true});
    s_.view_.runEnded();
    // Those told of the end see the session as it is after it.
    inProgress_.countOut();
    // running_ is still true unless stop() cleared it, which tells an escape from a stop.
    watched_->ended(s_.running_ ? RunEnd::Escaped : RunEnd::Stopped);
}

void Session::startRun() {
    auto run = std::make_unique<Run>(*this);
    // A run stopped between its click and this call is ended by goesOn() and never held.
    if (run->goesOn()) held_.push_back(std::move(run));
}

int Session::advance(const std::function<bool(int passes)>& full) {
    int passes = 0;
    while (!held_.empty()) {
        Run& run = *held_.back();
        if (!run.goesOn()) {
            held_.pop_back();
            continue;
        }
        // A paused run returns kNever, which is not zero, so it also leaves the loop, and the runs
        // outside it wait too.
        if (run.untilNextStep() != std::chrono::nanoseconds::zero()) break;
        run.pass();
        if (full(++passes)) break;
    }
    return passes;
}

}  // namespace helixar
