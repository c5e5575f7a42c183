#pragma once

#include "accelerator.h"
#include "apparatus.h"

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QMessageBox;
class QPushButton;
class QScrollBar;

namespace helixar {

class FramePacer;
class PictureBox;

// The main window: the picture of the accelerator, the field slider and the
// five commands. Everything runs on one thread; a run is one long RUN
// handler that pumps events once per time step, so the other commands (and
// RUN itself, once RESET re-enables it) run inside it.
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

    // The file SAVE writes, in the current directory.
    static constexpr const char* kSaveFileName = "Helixar.jpeg";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDesign();
    // Names and descriptions for screen readers.
    void describe();
    void Form_Load();

    void btnRun_Click();
    void btnStop_Click();
    void btnReset_Click();
    void scrB_Change();
    void btnSave_Click();
    void btnQuit_Click();

    void ComputeParameters();
    void DrawApparatus();
    void setVelocityCaption(float speed);
    // Ends every run at its next pump and draws nothing more.
    void endProgram();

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

    ParameterSet parameters;
    bool running = false;

    bool ending_ = false;
    QPointer<QMessageBox> saveFailure_;
    float shownSpeed_;
    int lastRunSteps_ = 0;
    long stepsTaken_ = 0;
    int runsInProgress_ = 0;
};

}  // namespace helixar
