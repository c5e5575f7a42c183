#pragma once

#include "lab_heard.h"
#include "run_watch.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace helixar {

// The lab's results and charts as a screen reader says them.
class LabSpeech {
    Q_DECLARE_TR_FUNCTIONS(LabSpeech)

public:
    // "Deuteron, 10000 volts: 2 gap passages, 15.0 kiloelectronvolts, left at
    // 1.20 million metres per second".
    static QString RunEnd(const RunHeard& run);
    // The charts' trends and last values, for their descriptions.
    static QString EnergyChart(const EnergyTrend& trend);
    static QString HalfTurnChart(const HalfTurnTrend& trend);
    static QString PhaseChart(const CrossingTrend& trend);
    static QString VoltageChart(const CrossingTrend& trend);
    static QString Exported(const QString& fileName, bool figure);
    static QString VoltageTaken(int volts);
    static QString ParticleName(Particle particle);
};

// Makes the lab heard through the window's announcements: a run's end
// with what the lab shows, while the lab is shown; its charts read as
// charts. For as long as the lab lives.
void HearLab(QWidget& lab, QWidget& window);
// Says text through the window's announcements, formulas and units in words.
void Announce(QWidget& window, const QString& text);
// The charts' descriptions from the run's passages.
void DescribeCharts(QWidget& energy, QWidget& halfTurns, const PassageLog& log);
// A real cyclotron's phase chart and voltage strip, from its flight so far.
void DescribeGeneratorCharts(QWidget& phase, QWidget& voltage, const CyclotronFlight& flight,
                             const ParameterSet& p);

}  // namespace helixar
