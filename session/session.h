#pragma once

#include "accelerator.h"
#include "run_pace.h"
#include "run_notices.h"
#include "run_watch.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace helixar {

// Runs inside one another at most. On the desktop each waits in its event
// pump on the one stack, and the deepest must still have room to paint the
// window; at this depth RESET leaves RUN off until a run has ended.
inline constexpr int kMostNestedRuns = 1000;

// Which commands the window offers: RUN's button, and the field slider (with
// the lab's choice of particle and voltage). STOP, RESET, SAVE and QUIT are
// always on.
struct Controls {
    bool run = true;
    bool slider = true;
    friend bool operator==(const Controls&, const Controls&) = default;
};

// The states a person meets, read off RUN's button and the runs under way.
enum class SessionState { Ready, Running, ReArmed, Halted };

// What the session asks of the edition that shows it.
class SessionView {
public:
    virtual ~SessionView() = default;
    virtual void controlsChanged(const Controls&) {}
    // The parameters changed, or RESET: the picture shows the apparatus afresh.
    virtual void drawApparatus(const ParameterSet&) {}
    // A run's pass: its proton's mark in plot centimetres, and the side of
    // the gap it is on (its x in metres), for the apparatus the run started
    // with.
    virtual void drawPass(const ParameterSet& atStart, float xCm, float yCm, float side) = 0;
    // The speed readout's number, in 1e6 m/s, after every pass.
    virtual void speedChanged(float) {}
    // A run has ended (escaped or stopped, not with the program): its last
    // pass belongs on the screen now.
    virtual void runEnded() {}
    // SAVE: the picture to its file; the file's name when it was written.
    // A failure is the view's to show.
    virtual std::optional<std::string> savePicture() { return std::nullopt; }
    virtual void announce(const Notice&) {}
};

// The window's commands and their states, the runs under way inside one
// another and their passes, in plain C++: both editions drive it, each
// drawing and showing what it is told. Everything runs on one thread.
class Session {
public:
    explicit Session(SessionView& view, RunPace::Clock clock = RunPace::SteadyClock());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // RUN's click: the running state at once, so that input handled before
    // the run starts meets it. The edition then starts the run itself
    // outside the click's handler, as a Run or with startRun(). False,
    // changing nothing, while RUN is off.
    bool run();
    void stop();
    void reset();
    // The field slider's new position: the apparatus is drawn afresh.
    void setSlider(int position);
    void save();
    // The particle and gap voltage, taken only while the slider may move and
    // no run is under way.
    bool choiceOpen() const;
    // False, changing nothing, while the choice is closed.
    bool setChoice(const ApparatusChoice& choice);
    // QUIT: every run ends at its next look and nothing more is drawn.
    void quit();

    // The apparatus drawn afresh from the slider and the choice, as at start-up.
    void showApparatus();

    const Controls& controls() const { return controls_; }
    SessionState state() const;
    int slider() const { return slider_; }
    const ApparatusChoice& choice() const { return choice_; }
    // Shared by every run, as the window's are: a slider moved under an
    // outer run changes the field it flies in.
    const ParameterSet& parameters() const { return parameters_; }
    bool running() const { return running_; }
    bool ending() const { return ending_; }
    // Runs under way, from their click to their end: more than one when a
    // run was started inside another.
    int runsInProgress() const { return runsInProgress_; }
    // Time steps computed by every run since start-up.
    long stepsTaken() const { return stepsTaken_; }
    // Steps the last run to end had taken.
    int lastRunSteps() const { return lastRunSteps_; }
    // Whether the picture shows a run's trail.
    bool pictureHasRun() const { return pictureHasRun_; }

    RunPace& pace() { return pace_; }
    RunWatch& watch() { return watch_; }
    // What the runs give to tell, which the view hears through announce().
    RunNotices& notices() { return notices_; }

    // One run, from the start RUN's click queued to its end; a run started
    // inside it holds it until that one has ended. On the desktop it lives
    // in its own event loop, one pass per look.
    class Run {
    public:
        // Over before it starts when the program is ending.
        explicit Run(Session& session);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        // Whether the run goes on to another pass. False once it is over:
        // stopped, escaped (both shown as its end, once) or closed with the
        // program.
        bool goesOn();
        // How long before the next step is due: zero at once, RunPace::kNever
        // while paused.
        std::chrono::nanoseconds untilNextStep() { return paced_ ? paced_->untilNextStep() : RunPace::kNever; }
        // One step of the proton and its mark on the picture.
        void pass();
        int steps() const { return steps_; }

    private:
        void end();

        // Declared first, so counted out last, after the pace and the watch.
        struct InProgress {
            Session& session;
            bool counted = true;
            void countOut() {
                if (counted) --session.runsInProgress_;
                counted = false;
            }
            ~InProgress() { countOut(); }
        } inProgress_;
        Session& s_;
        bool over_ = false;
        ParameterSet atStart_;
        ParticleState proton_;
        int steps_ = 0;
        std::optional<RunPace::Run> paced_;
        std::optional<RunWatch::Run> watched_;
    };

    // For an edition that cannot nest event loops (the page): runs held by
    // the session itself, the innermost of which goes on frame by frame.
    // startRun takes up the start that RUN's click queued.
    void startRun();
    // The innermost run's passes while a step is due, until `full` says the
    // frame has had enough (it is asked after every pass, with the count so
    // far); a run that ends gives way at once to the one it was started in.
    // Returns the passes made.
    int advance(const std::function<bool(int passes)>& full);
    // Runs the session holds for advance().
    int heldRuns() const { return int(held_.size()); }

private:
    void computeParameters();
    void setControls(Controls controls);

    SessionView& view_;
    RunPace pace_;
    RunWatch watch_;
    RunNotices notices_;
    ParameterSet parameters_;
    ApparatusChoice choice_;
    int slider_ = kSliderMin;
    Controls controls_;
    bool running_ = false;
    bool ending_ = false;
    bool pictureHasRun_ = false;
    int runsInProgress_ = 0;
    long stepsTaken_ = 0;
    int lastRunSteps_ = 0;
    std::vector<std::unique_ptr<Run>> held_;  // the innermost last
};

}  // namespace helixar
