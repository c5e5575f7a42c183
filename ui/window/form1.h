#pragma once

#include "accelerator.h"
#include "apparatus_drawing.h"
#include "pass_drawing.h"
#include "run_pace.h"
#include "run_watch.h"
#include "lab_host.h"
#include "save_as.h"
#include "session.h"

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
class Form1 : public QWidget, public LabHost, private SessionView {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

    // The commands' states, the slider and the runs this window shows.
    const Session& session() const { return session_; }
    // Time steps computed by every run since start-up.
    long stepsTaken() const { return session_.stepsTaken(); }
    // Steps the last run to end had taken.
    int lastRunSteps() const { return session_.lastRunSteps(); }
    // Runs under way: more than one when a run was started inside another.
    int runsInProgress() const { return session_.runsInProgress(); }
    // The speed and pause of the runs, shared by runs started inside others.
    RunPace& pace() override { return session_.pace(); }
    // Whoever shows a run's numbers learns of its passes here.
    RunWatch& watch() override { return session_.watch(); }

    // The particle and gap voltage, taken like the field slider's position:
    // only while the slider may move, and a change redraws the apparatus.
    const ApparatusChoice& choice() const override { return session_.choice(); }
    bool choiceOpen() const override;
    // False, changing nothing, while the choice is closed.
    bool setChoice(const ApparatusChoice& choice) override;
    const ParameterSet& parameterSet() const override { return parameters; }
    const GeneratorChoice& generator() const override { return session_.generator(); }
    bool setGenerator(const GeneratorChoice& generator) override { return session_.setGenerator(generator); }
    QWidget& mainWindow() override { return *this; }

    // What a saved picture's caption says of it.
    PictureFacts pictureFacts() const;

    // The file SAVE writes, in the current directory.
    static constexpr const char* kSaveFileName = "Helixar.jpeg";

    // Runs inside one another at most: each waits in its event pump on the
    // one stack.
    static constexpr int kMostNestedRuns = helixar::kMostNestedRuns;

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

    void DrawApparatus();

    // What the session asks of the window.
    void controlsChanged(const Controls& controls) override;
    void drawApparatus(const ParameterSet& p) override;
    void drawPass(const ParameterSet& atStart, float xCm, float yCm, float side) override;
    void speedChanged(float speed) override { setVelocityCaption(speed); }
    void runEnded() override;
    std::optional<std::string> savePicture() override;
    void announce(const Notice& notice) override;
    // Label1 to Label3 and the frame's caption state the parameter set.
    void showFixedCaptions();
    // The slider is off while the lab's generator sets the field.
    bool fieldFromLab() const;
    // What the picture draws otherwise than to scale, in its corner.
    void showScaleLegend(const ParameterSet& p);
    void setVelocityCaption(float speed);

    // Ends every run at its next pump and draws nothing more.
    void endProgram();
    // The run loop's event pump, waiting while the run is paused or ahead of
    // its pace.
    void pumpEvents(Session::Run& run);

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
    PassPlacement placement_;

    // The commands, their states and the runs, which this window shows.
    Session session_{*this};
    const ParameterSet& parameters = session_.parameters();

    SaveFailureNote saveFailures_{this};
    float shownSpeed_;
    bool fieldFromLab_ = false;

    PassageCount passageCount_;
    // After watch_: the lab leaves the watch before the watch goes.
    std::unique_ptr<LabEntry> lab_;
    PaceMenu* paceMenu_ = nullptr;
    Announcer* announcer_ = nullptr;
    QTimer* stepDue_ = nullptr;
    Zoom* zoom_ = nullptr;
};

}  // namespace helixar
