#pragma once

#include "accelerator.h"
#include "figure.h"
#include "lab_export.h"
#include "lab_record.h"
#include "run_watch.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QFileDialog;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QMessageBox;
class QPushButton;
class QTabWidget;

namespace helixar {

class ApparatusControls;
class LabHost;
class VoltageBox;
class Zoom;

// Paints one chart panel of the lab's runs, its texts at the lab's scale.
class ChartView : public QWidget {
public:
    using Draw = std::function<std::vector<PanelText>(QPainter&, QRectF, double scale)>;
    ChartView(Draw draw, QWidget* parent);

    void setScale(double scale);
    // The texts as last painted.
    const std::vector<PanelText>& texts() const { return texts_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Draw draw_;
    double scale_ = 1;
    std::vector<PanelText> texts_;
};

// The lab beside the main window: the particle and the gap voltage to fly,
// the run's numbers as it goes, its energy and half-turn charts with the
// last few runs kept behind, and their export. It learns of the runs by
// watching them, and changes the window only through its choice.
class LabWindow : public QWidget, private RunWatcher {
    Q_OBJECT

public:
    static constexpr std::size_t kMostEarlierRuns = KeptRuns::kMost;
    // The dee voltages the lab offers, in volts.
    static constexpr int kLeastVoltage = 500;
    static constexpr int kMostVoltage = 50000;

    // The lab at zoom 1: beside the window's frame, or under it on a screen
    // tall enough for that to give the larger zoom.
    static constexpr QSize kBeside{760, 680};
    static constexpr QSize kBelow{777, 680};

    LabWindow(LabHost& host, Zoom& zoom);
    ~LabWindow() override;

    // The earlier runs as the charts draw them, the newest first.
    const std::vector<ChartSeries>& earlierRuns() const { return earlier_; }
    const KeptRuns& keptRuns() const { return record_.kept(); }
    const ChartSeries& latestRun() const { return latest_; }
    // The last run that ended, once one has.
    const std::optional<FinishedRun>& finishedRun() const { return record_.finished(); }

    // Shows the lab with the focus on its choice of particle, and says so.
    void open();
    // Hides the lab, the window back to its design and the focus where it
    // was before.
    void closeLab();

    // The name Export offers for the last run: helixar-deuteron-0.15T-5000V.csv.
    static QString ExportName(const FinishedRun& run, const QString& suffix);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void runStarted(const RunView& run) override;
    void framePresented(const RunView& run) override;
    void runEnded(const RunView& run, RunEnd how) override;

    void showTexts();
    void setZoom(double factor);
    void buildNumbers(QGridLayout* grid);
    void showNumbers();
    void showSeries(const RunView& run);
    void describeCharts(const RunView& run);
    void showEarlierRuns();
    void follow(const RunView& run);
    void openChoice();
    void chooseParticle(int id);
    void chooseVoltage(int volts);
    void refuse(const QString& reason);
    void accept();
    void exportAs(bool figure);
    void exported(const SaveResult& result);

    // Text at zoom 1, and the numbers as large as the window's buttons' captions.
    static constexpr double kTextPoints = 10;
    static constexpr double kNumberPoints = 13.5;

    LabHost& form_;
    Zoom& zoom_;
    QLabel* title_ = nullptr;
    QPushButton* close_ = nullptr;
    QPointer<QWidget> focusBefore_;
    std::vector<QLayout*> layouts_;
    QGroupBox* particleBox_ = nullptr;
    QButtonGroup* particles_ = nullptr;
    QLabel* particleNote_ = nullptr;
    QLabel* voltageLabel_ = nullptr;
    VoltageBox* voltage_ = nullptr;
    QLabel* refused_ = nullptr;
    ApparatusControls* apparatus_ = nullptr;
    QGroupBox* numbersBox_ = nullptr;
    struct Number {
        QLabel* caption;
        QLabel* value;
        const char* text;  // the caption, untranslated
    };
    std::vector<Number> numbers_;
    QLabel* edgeNote_ = nullptr;  // why the run ends below the energy at the dees' edge
    ChartView* energy_ = nullptr;
    ChartView* halfTurns_ = nullptr;
    static constexpr int kGeneratorChartsPage = 2;
    QTabWidget* pages_ = nullptr;
    ChartView* phase_ = nullptr;
    ChartView* voltageChart_ = nullptr;
    QLabel* legend_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* exportTable_ = nullptr;
    QPushButton* exportFigure_ = nullptr;
    QFileDialog* dialog_ = nullptr;
    QMessageBox* failure_ = nullptr;

    static constexpr int kShowEveryMs = 100;
    QElapsedTimer shown_;  // since the numbers were last shown
    std::optional<LabNumbers> numbersShown_;
    std::optional<int> typedVolts_;  // entered while a run went on, taken after it
    ChartSeries latest_;
    VoltageStrip strip_;  // of the run shown, when it flies a real cyclotron
    LabRecord record_;
    std::vector<ChartSeries> earlier_;  // the kept runs as the charts draw them
};

}  // namespace helixar
