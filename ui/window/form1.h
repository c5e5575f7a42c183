#pragma once

#include "accelerator.h"
#include "apparatus_drawing.h"
#include "pass_drawing.h"
#include "run_pace.h"
#include "run_watch.h"
#include "save_as.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace helixar {

class Announcer;
class FramePacer;
class LabEntry;
class PaceMenu;
class PictureBox;
class Zoom;

// The main window: the picture of the accelerator, the field slider and the
// five commands. Everything runs on one thread. RUN's click queues the run,
// which then pumps events once per time step until it ends, so the other
// commands (and RUN itself, once RESET re-enables it) run inside it.
class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

    // Time steps computed by every run since start-up.
    long stepsTaken() const { return stepsTaken_; }
    // Steps the last run to end had taken.
    int lastRunSteps() const { return lastRunSteps_; }
    // Runs under way: more than one when a run was started inside another.
    int runsInProgress() const { return runsInProgress_; }
    // The speed and pause of the runs, shared by runs started inside others.
    RunPace& pace() { return pace_; }
    // Whoever shows a run's numbers learns of its passes here.
    RunWatch& watch() { return watch_; }

    // The particle and gap voltage, taken like the field slider's position:
    // only while the slider may move, and a change redraws the apparatus.
    const ApparatusChoice& choice() const { return choice_; }
    bool choiceOpen() const;
    // False, changing nothing, while the choice is closed.
    bool setChoice(const ApparatusChoice& choice);
    const ParameterSet& parameterSet() const { return parameters; }

    // What a saved picture's caption says of it.
    PictureFacts pictureFacts() const;

    // The file SAVE writes, in the current directory.
    static constexpr const char* kSaveFileName = "Helixar.jpeg";

    // Runs inside one another at most. Each waits in its event pump on the
    // one stack, and the deepest must still have room to paint the window;
    // at this depth RESET leaves RUN disabled until a run has ended.
    static constexpr int kMostNestedRuns = 1000;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDesign();
    // Every caption and description in the current language.
    void showTexts();
    // Names and descriptions for screen readers.
    void describe();
    void describeField();
    void Form_Load();

    void btnRun_Click();
    // The run loop, started right after RUN's click.
    void run();
    void btnStop_Click();
    void btnReset_Click();
    void scrB_Change();
    void btnSave_Click();
    void btnQuit_Click();

    void ComputeParameters();
    void DrawApparatus();
    // Label1 to Label3 and the frame's caption state the parameter set.
    void showFixedCaptions();
    void setVelocityCaption(float speed);

    // Ends every run at its next pump and draws nothing more.
    void endProgram();
    // The run loop's event pump, waiting while the run is paused or ahead of
    // its pace.
    void pumpEvents(RunPace::Run& run);

    QGroupBox* Frame1 = nullptr;
    PictureBox* Picture1 = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnQuit = nullptr;
    QPushButton* btnRun = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnSave = nullptr;
    QGroupBox* frB = nullptr;
    QScrollBar* scrB = nullptr;
    QLabel* lblB = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblVelocity = nullptr;

    FramePacer* pacer_ = nullptr;
    // Shared by runs inside one another: they draw on one picture.
    PassDrawing passDrawing_;

    ParameterSet parameters;
    bool running = false;
    ApparatusChoice choice_;

    bool ending_ = false;
    SaveFailureNote saveFailures_{this};
    // Whether the picture shows a run.
    bool pictureHasRun_ = false;
    float shownSpeed_;
    int lastRunSteps_ = 0;
    long stepsTaken_ = 0;
    int runsInProgress_ = 0;

    RunPace pace_;
    RunWatch watch_;
    PassageCount passageCount_;
    // After watch_: the lab leaves the watch before the watch goes.
    std::unique_ptr<LabEntry> lab_;
    PaceMenu* paceMenu_ = nullptr;
    Announcer* announcer_ = nullptr;
    QTimer* stepDue_ = nullptr;
    Zoom* zoom_ = nullptr;
};

}  // namespace helixar
