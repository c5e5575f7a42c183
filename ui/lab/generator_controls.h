#pragma once

#include "accelerator.h"
#include "generator_lab.h"
#include "lab_host.h"
#include "run_flight.h"
#include "run_watch.h"

#include <QElapsedTimer>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace helixar {

// The lab's generator: its kind, frequency and phase, relativity and the
// cures, the presets that set them all, and what a real cyclotron's run
// shows beside the lab's numbers.
class GeneratorControls : public QWidget, private RunWatcher {
    Q_OBJECT

public:
    GeneratorControls(LabHost& host, QWidget* parent);
    ~GeneratorControls() override;

    // Sets everything the preset names; false while the choice is closed.
    bool apply(GeneratorPreset preset);
    // The choices follow whether the window takes them now.
    void openChoice();

    // How a real cyclotron's run has ended so far, in the lab's words.
    static QString EndWords(const GeneratorNumbers& n);

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // What the window flies changed: a preset's particle, voltage and
    // apparatus, or the window's apparatus back with its model.
    void choiceSet();

private:
    void runStarted(const RunView& run) override;
    void framePresented(const RunView& run) override;
    void runEnded(const RunView& run, RunEnd how) override;

    void showTexts();
    void showControls();
    void take();
    void tune();
    void showApparatus();
    void showNumbers(const RunView& run, bool ended);
    void showNumbers(const std::optional<GeneratorNumbers>& n);
    void refuse(GeneratorRefusal why);

    LabHost& host_;
    GeneratorLab lab_;
    QLabel* generatorLabel_ = nullptr;
    QComboBox* generator_ = nullptr;
    QLabel* frequencyLabel_ = nullptr;
    QDoubleSpinBox* frequency_ = nullptr;
    QPushButton* tune_ = nullptr;
    QLabel* phaseLabel_ = nullptr;
    QDoubleSpinBox* phase_ = nullptr;
    QCheckBox* relativity_ = nullptr;
    QLabel* profileLabel_ = nullptr;
    QComboBox* profile_ = nullptr;
    QLabel* programmeLabel_ = nullptr;
    QComboBox* programme_ = nullptr;
    std::vector<QPushButton*> presets_;
    // The numbers shown last, written again in a new language.
    std::optional<GeneratorNumbers> numbers_;
    QLabel* refused_ = nullptr;
    QLabel* watchNote_ = nullptr;
    QLabel* apparatus_ = nullptr;
    QLabel* numbersCaption_[4] = {};
    QLabel* lastPhase_ = nullptr;
    QLabel* highest_ = nullptr;
    QLabel* revolution_ = nullptr;
    QLabel* end_ = nullptr;
    bool showing_ = false;          // the controls being set from the choice
    QElapsedTimer shown_;
};

}  // namespace helixar
