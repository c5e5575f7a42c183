/*
 * Puts the lab's results into sentences for a screen reader and delivers them. The sentence
 * builders take trends and numbers already worked out and only choose wording, rounding and units.
 * HearLab registers the charts' accessible roles and gives the window's Announcer a function that
 * words each run's end. Chart descriptions are set at once when the chart's page is in front, and
 * otherwise wait on the chart as a property until that page is chosen.
 */
#include "lab_speech.h"

#include "announcer.h"
#include "generator_controls.h"
#include "spoken_formulas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace helixar {

namespace {

// Tenths, as the lab shows energies and times.
QString Tenths(double value) { return QLocale().toString(value, 'f', 1); }

// Read as the same tenth.
bool Same(double a, double b) { return std::abs(a - b) < 0.05; }

// A chart, heard by its title and its description.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
};

// The charts are plain widgets, known by their names.
QAccessibleInterface* LabRole(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    // Class and object name must both match, so a chart renamed where it is created loses its role
    // here.
    if (className == QLatin1String("QWidget") &&
        (widget->objectName() == QLatin1String("energyChart") ||
         widget->objectName() == QLatin1String("halfTurnChart") ||
         widget->objectName() == QLatin1String("phaseChart") ||
         widget->objectName() == QLatin1String("voltageChart")))
        return new ChartAccessible(widget);
    // The pages' stack holds them, no more: heard as a "layered pane" on the
    // way into the generator's page, it is a plain part of the lab instead.
    if (className == QLatin1String("QStackedWidget") && widget->parentWidget() &&
        widget->parentWidget()->objectName() == QLatin1String("labPages"))
        return new QAccessibleWidget(widget, QAccessible::Client);
    // Null leaves the object to Qt's other factories, which give it its usual role.
    return nullptr;
}

}  // namespace

QString LabSpeech::ParticleName(Particle particle) {
    switch (particle) {
    case Particle::WindowProton: return tr("The window's proton");
    case Particle::Proton: return tr("Proton");
    case Particle::Deuteron: return tr("Deuteron");
    case Particle::Alpha: return tr("Alpha particle");
    }
    return {};
}

QString LabSpeech::RunEnd(const RunHeard& run) {
    const QLocale locale;
    // A single passage has a text of its own, because without a loaded translation the plural text
    // is used as it stands and would read "1 gap passages".
    return (run.left ? tr("%1, %2 volts: %3, %4 kiloelectronvolts, left at %5 million metres per second")
                     : tr("%1, %2 volts: %3, %4 kiloelectronvolts, at %5 million metres per second"))
        .arg(ParticleName(run.particle), locale.toString(qlonglong(std::lround(run.volts))),
             run.passages == 1 ? tr("1 gap passage")
                               : tr("%1 gap passages", nullptr, run.passages).arg(run.passages),
             Tenths(run.energyKeV), locale.toString(run.speed / 1e6, 'f', 2));
}

QString LabSpeech::EnergyChart(const EnergyTrend& t) {
    if (t.passages == 0) return tr("Energy after each gap passage: no passage yet");
    // Rounded before comparing, so that the wording is chosen from the figures that will be heard.
    // Positive means below the ideal line, negative above it.
    const double least = std::round(t.leastBelowKeV * 10) / 10;
    const double most = std::round(t.mostBelowKeV * 10) / 10;
    QString ideal;
    // Values of -0.52 and -0.31 round to -0.5 and -0.3 and are said as "0.3 to 0.5 above", signs
    // dropped and ends swapped. Values of 0.04 and 0.22 round to 0.0 and 0.2, which is not wholly
    // below, so the last branch takes the larger distance, 0.22, up to "within 0.3". A run exactly
    // on the line is "within 0.1", never "within 0.0".
    if (least > 0 && least == most)
        ideal = tr("%1 kiloelectronvolts below the ideal line at every passage").arg(Tenths(most));
    else if (least > 0)
        ideal = tr("%1 to %2 kiloelectronvolts below the ideal line").arg(Tenths(least), Tenths(most));
    else if (most < 0 && least == most)
        ideal = tr("%1 kiloelectronvolts above the ideal line at every passage").arg(Tenths(-least));
    else if (most < 0)
        ideal = tr("%1 to %2 kiloelectronvolts above the ideal line").arg(Tenths(-most), Tenths(-least));
    else
        // On both sides, or on it: how close, to the tenth above.
        ideal = tr("within %1 kiloelectronvolts of the ideal line at every passage")
                    .arg(Tenths(std::max(0.1, std::ceil(std::max(-t.leastBelowKeV, t.mostBelowKeV) * 10) / 10)));
    return tr("Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4")
        .arg(t.passages == 1 ? tr("1 passage") : tr("%1 passages", nullptr, t.passages).arg(t.passages),
             Tenths(t.firstKeV), Tenths(t.lastKeV), ideal);
}

QString LabSpeech::HalfTurnChart(const HalfTurnTrend& t) {
    // The ideal time needs no flight, so it is said even before the first whole half-turn.
    if (t.halfTurns == 0)
        return tr("Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds")
            .arg(Tenths(t.idealNs));
    const QString count = t.halfTurns == 1 ? tr("1 half-turn")
                                           : tr("%1 half-turns", nullptr, t.halfTurns).arg(t.halfTurns);
    // When the shortest and longest differ by less than 0.05 ns, a range would tell the listener
    // nothing, and the last time stands for them all.
    if (Same(t.shortestNs, t.longestNs))
        return tr("Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds")
            .arg(count, Tenths(t.lastNs), Tenths(t.idealNs));
    return tr("Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 "
              "nanoseconds")
        .arg(count, Tenths(t.shortestNs), Tenths(t.longestNs), Tenths(t.lastNs), Tenths(t.idealNs));
}

QString LabSpeech::PhaseChart(const CrossingTrend& t) {
    if (t.crossings == 0) return tr("Generator phase at each passage: no crossing of the gap's middle yet");
    return tr("Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees is "
              "the accelerating peak")
        .arg(t.crossings == 1 ? tr("1 crossing") : tr("%1 crossings", nullptr, t.crossings).arg(t.crossings), Tenths(t.leastDeg),
             Tenths(t.mostDeg), Tenths(t.lastDeg));
}

QString LabSpeech::VoltageChart(const CrossingTrend& t) {
    const QLocale locale;
    // Seconds become microseconds: 1.534e-5 s is said as 15.34.
    const QString seconds = locale.toString(t.seconds * 1e6, 'f', 2);
    const QString peak = locale.toString(t.peakV / 1e3, 'f', 2);
    if (t.crossings == 0)
        return tr("Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet").arg(seconds, peak);
    // Keeps the sign, so a crossing that met -4980 V is said as -4.98 kilovolts.
    const auto kV = [&](double volts) { return locale.toString(volts / 1e3, 'f', 2); };
    return tr("Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 kilovolts "
              "along the particle's way, the last %6 kilovolts")
        .arg(seconds, peak, t.crossings == 1 ? tr("1 crossing") : tr("%1 crossings", nullptr, t.crossings).arg(t.crossings),
             kV(t.leastMetV), kV(t.mostMetV), kV(t.lastMetV));
}

QString LabSpeech::Exported(const QString& fileName, bool figure) {
    // Only the name is said, without the folders before it.
    const QString name = QFileInfo(fileName).fileName();
    return figure ? tr("Figure exported to %1").arg(name) : tr("Table exported to %1").arg(name);
}

QString LabSpeech::VoltageTaken(int volts) {
    // The number is passed twice: as the count that selects a translation's plural form, and as
    // text grouped in the locale's way.
    return tr("Dee voltage: %1 volts", nullptr, volts).arg(QLocale().toString(volts));
}

void HearLab(QWidget& lab, QWidget& window) {
    // The factory serves the whole application, so the static installs it once however many labs
    // are made. Qt keeps an accessible interface once it has made one, so this has to run before
    // the charts are first asked for theirs.
    static const bool installed = [] {
        QAccessible::installFactory(LabRole);
        return true;
    }();
    (void)installed;
    auto* announcer = window.findChild<Announcer*>();
    if (!announcer) return;
    // The function is held by the announcer and may be called after the lab is gone; the guarded
    // pointer then reads null and the text is empty.
    announcer->describeEnds(&lab, [lab = QPointer<QWidget>(&lab)](const RunView& run, RunEnd how) {
        // What the class sees in the lab, while it is shown.
        if (!lab || !lab->isVisible()) return QString();
        // A real cyclotron's run may end at its time limit, still inside: said so, and why.
        const std::optional<GeneratorNumbers> generator = GeneratorNumbersOf(run, true);
        // Without generator numbers this stays false, and the run's end is worded by how it ended
        // alone.
        const bool stillIn = generator && generator->end != GeneratorRunEnd::Left &&
                             generator->end != GeneratorRunEnd::Stopped;
        // "Left at" is said only for a run that escaped and whose generator numbers do not say it
        // is still inside.
        const QString said =
            LabSpeech::RunEnd(HeardOf(run.particle, run.passages, run.state, how == RunEnd::Escaped && !stillIn));
        if (!stillIn) return said;
        return LabSpeech::tr("%1; %2").arg(said, SpokenFormulas::Spoken(GeneratorControls::EndWords(*generator)));
    });
}

void Announce(QWidget& window, const QString& text) {
    // Does nothing in a window without an Announcer.
    if (auto* announcer = window.findChild<Announcer*>()) announcer->say(SpokenFormulas::Spoken(text));
}

namespace {

constexpr char kLateDescription[] = "lateDescription";
constexpr char kLateHooked[] = "lateDescriptionHooked";

// A chart on a page behind another is described as its page comes to the
// front: no one reads it there, and its change would only swell the burst
// of changes at a run's start and end that makes a screen reader drop the
// run's notices.
void Describe(QWidget& chart, const QString& text) {
    QStackedWidget* pages = nullptr;
    // Climbs to the nearest stack above the chart; a tab widget keeps its pages in one. Without a
    // stack the text is set at once.
    for (QWidget* w = chart.parentWidget(); w && !pages; w = w->parentWidget())
        pages = qobject_cast<QStackedWidget*>(w);
    // Asks whether the chart would show if the stack did, so a hidden lab still has its front page
    // described.
    if (!pages || chart.isVisibleTo(pages)) {
        // Forgets a text still waiting, which would otherwise replace this newer one at the next
        // change of page.
        chart.setProperty(kLateDescription, QVariant());
        chart.setAccessibleDescription(text);
        return;
    }
    // Connected once for each chart, since this runs again for every run and the connections would
    // pile up.
    if (!chart.property(kLateHooked).toBool()) {
        chart.setProperty(kLateHooked, true);
        QObject::connect(pages, &QStackedWidget::currentChanged, &chart, [&chart, pages] {
            const QVariant late = chart.property(kLateDescription);
            // The signal comes for every change of page, so a chart acts only when it has a text
            // waiting and its own page is now in front.
            if (!late.isValid() || !chart.isVisibleTo(pages)) return;
            chart.setProperty(kLateDescription, QVariant());
            chart.setAccessibleDescription(late.toString());
        });
    }
    // A later text overwrites an earlier one, so only the newest is set when the page comes
    // forward.
    chart.setProperty(kLateDescription, text);
}

}  // namespace

void DescribeCharts(QWidget& energy, QWidget& halfTurns, const PassageLog& log) {
    Describe(energy, LabSpeech::EnergyChart(EnergyTrendOf(log)));
    Describe(halfTurns, LabSpeech::HalfTurnChart(HalfTurnTrendOf(log)));
}

void DescribeGeneratorCharts(QWidget& phase, QWidget& voltage, const CyclotronFlight& flight,
                             const ParameterSet& p) {
    // Worked out once for both charts, so their descriptions speak of the same crossings.
    const CrossingTrend trend = CrossingTrendOf(p, flight.Passages(), flight.State().t);
    Describe(phase, LabSpeech::PhaseChart(trend));
    Describe(voltage, LabSpeech::VoltageChart(trend));
}

}  // namespace helixar
