#pragma once

#include "accelerator.h"
#include "figure.h"
#include "lab_export.h"
#include "run_watch.h"

#include <QElapsedTimer>
#include <QWidget>

#include <optional>
#include <vector>

class QButtonGroup;
class QFileDialog;
class QFormLayout;
class QLabel;
class QMessageBox;
class QPushButton;
class QRadioButton;

namespace helixar {

class ChartView;
class Form1;
class VoltageBox;

// The lab beside the main window: the particle and the gap voltage to fly,
// the run's numbers as it goes, its energy and half-turn charts with the
// last few runs faded behind, and their export. It learns of the runs by
// watching them, and changes the window only through its choice.
class LabWindow : public QWidget, private RunWatcher {
    Q_OBJECT

public:
    // Runs kept, faded, beside the latest.
    static constexpr std::size_t kMostEarlierRuns = 4;
    // The dee voltages the lab offers, in volts.
    static constexpr int kLeastVoltage = 500;
    static constexpr int kMostVoltage = 50000;

    explicit LabWindow(Form1& form);
    ~LabWindow() override;

    const std::vector<ChartSeries>& earlierRuns() const { return earlier_; }
    const ChartSeries& latestRun() const { return latest_; }
    // The last run that ended, once one has.
    const std::optional<FinishedRun>& finishedRun() const { return finished_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runStarted(const RunView& run) override;
    void framePresented(const RunView& run) override;
    void runEnded(const RunView& run, RunEnd how) override;

    void buildNumbers(QFormLayout* form);
    void showNumbers(const RunView& run);
    void showSeries(const PassageLog& log);
    void showLegend();
    void openChoice();
    void chooseParticle(int id);
    void chooseVoltage(int volts);
    void refuse(const QString& reason);
    void exportAs(bool figure);
    void exported(const SaveResult& result);

    Form1& form_;
    QButtonGroup* particles_ = nullptr;
    VoltageBox* voltage_ = nullptr;
    QLabel* refused_ = nullptr;
    struct Number {
        QLabel* value;
        QString caption;
    };
    std::vector<Number> numbers_;
    ChartView* energy_ = nullptr;
    ChartView* halfTurns_ = nullptr;
    QLabel* legend_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* exportTable_ = nullptr;
    QPushButton* exportFigure_ = nullptr;
    QFileDialog* dialog_ = nullptr;
    QMessageBox* failure_ = nullptr;

    int followed_ = 0;  // depth of the run shown; 0 when none goes on
    static constexpr int kShowEveryMs = 100;
    QElapsedTimer shown_;  // since the numbers were last shown
    ChartSeries latest_;
    std::vector<ChartSeries> earlier_;  // the newest first
    std::optional<FinishedRun> finished_;
};

}  // namespace helixar
