// The lab's generator: its controls, its presets and what a real
// cyclotron's run shows, against the model's own flight.

#include "announcer.h"
#include "apparatus.h"
#include "generator_controls.h"
#include "lab_export.h"
#include "lab_window.h"
#include "captions.h"
#include "readout.h"
#include "spoken_formulas.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <numbers>
#include <utility>

using namespace helixar;
using helixar::testing::Window;

namespace {

struct GeneratorPage : Window {
    LabWindow* lab = nullptr;
    GeneratorPage() {
        if (!openLab()) return;
        lab = form.findChild<LabWindow*>("labWindow");
        // The generator's page, as a teacher opens it.
        lab->findChild<QTabWidget*>("labPages")->setCurrentIndex(1);
    }
    template <typename T>
    T* find(const char* name) const {
        return lab->findChild<T*>(name);
    }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
};

double Tuned(Particle particle, float B) { return double(DataOf(particle).qm) * B / (2 * std::numbers::pi); }

}  // namespace

class GeneratorLabTest : public QObject {
    Q_OBJECT

private slots:
    // Each preset sets the particle, the voltage, the apparatus and the
    // generator the issue's lesson needs, and the window's captions say it.
    void presetsSetWhatTheySay_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("volts");
        QTest::addColumn<float>("B");
        QTest::addColumn<float>("d");
        QTest::addColumn<float>("R");
        QTest::addColumn<int>("generator");
        QTest::addColumn<double>("detuning");
        QTest::addColumn<bool>("relativistic");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("programme");
        QTest::addColumn<double>("timeLimit");
        const int sine = int(Generator::Sinusoidal), uniform = int(FieldProfile::Uniform),
                  fixed = int(FrequencyProgramme::Fixed);
        QTest::addRow("in tune") << "presetInTune" << 5000 << 0.5f << 0.002f << 0.3f << sine << 0.0 << false
                                 << uniform << fixed << 100e-6;
        QTest::addRow("out of tune") << "presetOutOfTune" << 5000 << 0.5f << 0.002f << 0.3f << sine << 0.02
                                     << false << uniform << fixed << 20e-6;
        QTest::addRow("direct") << "presetDirect" << 5000 << 0.1f << 0.04f << 0.3f << int(Generator::Direct)
                                << 0.0 << false << uniform << fixed << 100e-6;
        QTest::addRow("relativity") << "presetRelativity" << 5000 << 1.0f << 0.002f << 0.5f << sine << 0.0
                                    << true << uniform << fixed << 30e-6;
        QTest::addRow("isochronous") << "presetIsochronous" << 20000 << 1.0f << 0.002f << 0.5f << sine << 0.0
                                     << true << int(FieldProfile::Isochronous) << fixed << 100e-6;
        QTest::addRow("synchro") << "presetSynchro" << 20000 << 1.0f << 0.002f << 0.5f << sine << 0.0 << true
                                 << uniform << int(FrequencyProgramme::Synchro) << 100e-6;
    }
    void presetsSetWhatTheySay() {
        QFETCH(QString, button);
        QFETCH(int, volts);
        QFETCH(float, B);
        QFETCH(float, d);
        QFETCH(float, R);
        QFETCH(int, generator);
        QFETCH(double, detuning);
        QFETCH(bool, relativistic);
        QFETCH(int, profile);
        QFETCH(int, programme);
        QFETCH(double, timeLimit);
        GeneratorPage w;
        QVERIFY(w.lab);
        QStringList said;
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this, [&](const QString& text) { said << text; });
        w.find<QPushButton>(button.toLatin1().constData())->click();

        QCOMPARE(w.form.choice().particle, Particle::Proton);
        QCOMPARE(int(w.form.choice().U), volts);
        const ParameterSet& p = w.form.parameterSet();
        QCOMPARE(p.B, B);
        QCOMPARE(p.d, d);
        QCOMPARE(p.R, R);
        const GeneratorSettings& g = w.form.generator().settings;
        QCOMPARE(int(g.generator), generator);
        QCOMPARE(g.relativistic, relativistic);
        QCOMPARE(int(g.profile), profile);
        QCOMPARE(int(g.programme), programme);
        QCOMPARE(g.timeLimit, timeLimit);
        QCOMPARE(g.phaseDeg, 0.0);
        if (g.generator == Generator::Sinusoidal)
            QVERIFY(std::fabs(g.frequency / ((1 + detuning) * Tuned(Particle::Proton, B)) - 1) < 1e-12);
        // The controls show it, and the lab says what to watch.
        QCOMPARE(w.find<QComboBox>("generator")->currentIndex(), generator);
        QCOMPARE(w.find<QCheckBox>("relativity")->isChecked(), relativistic);
        QVERIFY(!w.text("presetWatch").isEmpty());
        QVERIFY(w.find<QLabel>("presetWatch")->isVisibleTo(w.lab));
        // Heard too, after the voltage, the apparatus and then what to watch, in words.
        QVERIFY(said.size() >= 2);
        const QString apparatus = said[said.size() - 2];
        QVERIFY2(apparatus.startsWith(QString("A real cyclotron flies: B equals %1 tesla").arg(B, 0, 'f', 2)),
                 qPrintable(apparatus));
        QVERIFY2(apparatus.endsWith("microseconds."), qPrintable(apparatus));
        QVERIFY2(said.last().startsWith("Watch the "), qPrintable(said.last()));
        for (const QString& text : said)
            QVERIFY2(!text.contains(QRegularExpression("[\u00b0\u00b7\u00b5\u03c0/]")), qPrintable(text));
        // The window's captions tell what flies; the field is the lab's.
        QCOMPARE(w.lblB->text(), BReadout(B));
        QCOMPARE(w.form.findChild<QLabel*>("Label2")->text(), GapCaption(d));
        QCOMPARE(w.form.findChild<QLabel*>("Label3")->text(), RadiusCaption(R));
        QVERIFY(!w.scrB->isEnabled());
    }

    // After a preset has chosen its particle, Tab comes into the particles at
    // the one it chose, not at the one last chosen by hand.
    void tabComesToThePresetsParticle() {
        GeneratorPage w;
        QVERIFY(w.lab);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        auto* deuteron = w.find<QRadioButton>("particleDeuteron");
        deuteron->setFocus();
        QTest::keyClick(deuteron, Qt::Key_Space);
        QCOMPARE(w.form.choice().particle, Particle::Deuteron);
        w.find<QPushButton>("presetInTune")->click();
        QCOMPARE(w.form.choice().particle, Particle::Proton);
        auto* close = w.find<QPushButton>("closeLab");
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.find<QRadioButton>("particleProton"));
    }

    // A preset's run ends as the model's own flight of it does, and the lab
    // says how, with the flight's phase and highest energy.
    void presetRunEndsAsItsFlight_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("leaves");
        // The highest energy its line tells the class to watch, in MeV; 0 for none.
        QTest::addColumn<double>("watchedMeV");
        QTest::addRow("in tune") << "presetInTune" << true << 0.0;
        QTest::addRow("out of tune") << "presetOutOfTune" << false << 0.0;
        QTest::addRow("direct") << "presetDirect" << true << 0.0;
        QTest::addRow("relativity") << "presetRelativity" << false << 1.6;
    }
    void presetRunEndsAsItsFlight() {
        QFETCH(QString, button);
        QFETCH(bool, leaves);
        QFETCH(double, watchedMeV);
        GeneratorPage w;
        QVERIFY(w.lab);
        w.find<QPushButton>(button.toLatin1().constData())->click();
        QString heard;
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this, [&](const QString& text) {
            if (text.startsWith("Run ended: ")) heard = text;
        });
        const ParameterSet p = w.form.parameterSet();
        CyclotronFlight flight(p, FlownSettings(p, w.form.generator()));
        int steps = 0;
        for (; !flight.End(); ++steps) flight.Step();
        QCOMPARE(flight.End() == FlightEnd::Left, leaves);

        w.runToTheEnd();
        QCOMPARE(w.form.lastRunSteps(), steps);
        const QString end = w.text("flightEnd");
        QCOMPARE(end.contains(GeneratorControls::tr("left the dees")), leaves);
        if (!leaves) QVERIFY(end.contains(QLocale().toString(w.form.generator().settings.timeLimit * 1e6, 'f', 0)));
        // Heard as well: only a particle that left is said to have left, and one
        // still inside is heard why it stopped.
        QVERIFY2(heard.contains(", left at ") == leaves, qPrintable(heard));
        if (!leaves) QVERIFY2(heard.endsWith(SpokenFormulas::Spoken(end)), qPrintable(heard));
        double highest = 0;
        std::optional<double> phase;
        for (const GapPassage& g : flight.Passages()) {
            highest = std::max(highest, g.energyV);
            if (g.phaseDeg) phase = g.phaseDeg;
        }
        const QString keV = QLocale().toString(highest / 1e3, 'f', 1);
        const QString MeV = QLocale().toString(highest / 1e6, 'f', 3);
        QVERIFY2(w.text("highestEnergy").contains(highest >= 1e6 ? MeV : keV), qPrintable(w.text("highestEnergy")));
        if (watchedMeV > 0) QVERIFY2(std::fabs(highest / 1e6 - watchedMeV) < 0.05, qPrintable(MeV));
        QVERIFY(phase);
        // A direct voltage has no phase, though the flight notes its first crossing's.
        const bool direct = w.form.generator().settings.generator == Generator::Direct;
        if (direct)
            QCOMPARE(w.text("lastPhase"), GeneratorControls::tr("\u2013"));
        else
            QVERIFY2(w.text("lastPhase").contains(QLocale().toString(*phase, 'f', 1)), qPrintable(w.text("lastPhase")));
        // The numbers are heard with their signs and units in words.
        for (const auto& [number, unit] : {std::pair{"lastPhase", direct ? "" : "degrees"},
                                           std::pair{"highestEnergy", "electronvolts"},
                                           std::pair{"revolutionFrequency", "megahertz"}, std::pair{"flightEnd", ""}}) {
            const QString name = QAccessible::queryAccessibleInterface(w.find<QLabel>(number))->text(QAccessible::Name);
            QVERIFY2(name.contains(unit) && !name.contains(QRegularExpression("[\\x{b0}\\x{b7}\\x{b5}\\x{3c0}/]|Hz|eV")),
                     qPrintable(name));
        }
    }

    // The energy at the dees' edge is that of momentum q·B(R)·R, taken
    // relativistically when the run is, B(R) = B·γ(R) in the isochronous
    // field, and the number says which formula it comes from.
    void edgeEnergyIsTheMomentumsAtTheEdge_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("spoken");  // as a screen reader hears the formula
        QTest::addRow("in tune") << "presetInTune" << QString::fromUtf8("q²·B²·R² / (2·m)")
                                 << "q squared times B squared times R squared over (2 times m)";
        QTest::addRow("relativity") << "presetRelativity" << QString::fromUtf8("√((q·B·R·c)² + (m·c²)²) − m·c²")
                                    << "the square root of ((q times B times R times c) squared plus (m times c "
                                       "squared) squared) minus m times c squared";
        QTest::addRow("isochronous") << "presetIsochronous"
                                     << QString::fromUtf8("√((q·B(R)·R·c)² + (m·c²)²) − m·c²")
                                     << "the square root of ((q times B(R) times R times c) squared plus (m times "
                                        "c squared) squared) minus m times c squared";
    }
    void edgeEnergyIsTheMomentumsAtTheEdge() {
        QFETCH(QString, button);
        QFETCH(QString, formula);
        QFETCH(QString, spoken);
        GeneratorPage w;
        QVERIFY(w.lab);
        w.find<QPushButton>(button.toLatin1().constData())->click();
        w.runToTheEnd();
        const ParameterSet p = w.form.parameterSet();
        const GeneratorSettings& g = w.form.generator().settings;
        const double c = 299792458, qm = p.qm, R = p.R;
        const double beta = qm * p.B * R / c;
        const double B = g.profile == FieldProfile::Isochronous ? p.B / std::sqrt(1 - beta * beta) : p.B;
        const double rest = c * c / qm;
        const double volts = g.relativistic ? std::hypot(c * B * R, rest) - rest : qm * B * B * R * R / 2;
        const double keV = volts * DataOf(w.form.choice().particle).charge / 1000;
        QCOMPARE(w.text("edgeEnergy"), LabWindow::tr("%1 keV").arg(QLocale().toString(keV, 'f', 1)) + " = " + formula);
        const QString heard = w.find<QLabel>("edgeEnergy")->accessibleName();
        QVERIFY2(heard.endsWith(" kiloelectronvolts equals " + spoken), qPrintable(heard));
    }

    // Each end in words: where the particle is, and why only where that is
    // the generator's doing, with the flight's time in microseconds.
    void endWordsSayHowTheRunEnded_data() {
        QTest::addColumn<int>("end");
        QTest::addColumn<double>("flightTime");  // s
        QTest::addColumn<QString>("says");
        QTest::addRow("stopped") << int(GeneratorRunEnd::Stopped) << 3e-6 << "stopped";
        QTest::addRow("left") << int(GeneratorRunEnd::Left) << 14e-6 << "left the dees";
        QTest::addRow("out of step") << int(GeneratorRunEnd::OutOfStep) << 20e-6
                                     << "still inside after 20 µs: out of step with the generator";
        QTest::addRow("still inside") << int(GeneratorRunEnd::StillInside) << 100e-6
                                      << "still inside the dees after 100 µs";
        QTest::addRow("in the gap") << int(GeneratorRunEnd::InTheGap) << 1e-8
                                    << "still in the gap after 0.010 µs: it never reached a dee";
    }
    void endWordsSayHowTheRunEnded() {
        QFETCH(int, end);
        QFETCH(double, flightTime);
        QFETCH(QString, says);
        GeneratorNumbers n;
        n.end = GeneratorRunEnd(end);
        n.flightTime = flightTime;
        QCOMPARE(GeneratorControls::EndWords(n), says);
    }

    // The tune button sets q·B/(2π·m) of the apparatus that flies.
    void tuneSetsTheCyclotronFrequency() {
        GeneratorPage w;
        QVERIFY(w.lab);
        w.find<QComboBox>("generator")->setCurrentIndex(int(Generator::Sinusoidal));
        w.find<QDoubleSpinBox>("generatorFrequency")->setValue(3);
        QCOMPARE(w.form.generator().settings.frequency, 3e6);
        w.find<QPushButton>("tuneFrequency")->click();
        const double tuned = Tuned(w.form.choice().particle, w.form.parameterSet().B);
        QVERIFY(std::fabs(w.form.generator().settings.frequency - tuned) <= 0.5e-4 * 1e6);
        // Back at the default generator, the window's model and apparatus again.
        w.find<QComboBox>("generator")->setCurrentIndex(int(Generator::FollowsParticle));
        QCOMPARE(w.form.generator(), GeneratorChoice{});
        QVERIFY(w.scrB->isEnabled());
    }

    // Off during a run, like the lab's other choices.
    void controlsAreOffDuringARun() {
        GeneratorPage w;
        QVERIFY(w.lab);
        w.find<QPushButton>("presetInTune")->click();
        bool offDuring = false;
        w.afterSteps(10, [&] {
            offDuring = !w.find<QComboBox>("generator")->isEnabled() &&
                        !w.find<QPushButton>("presetDirect")->isEnabled() &&
                        !w.find<QCheckBox>("relativity")->isEnabled();
        });
        w.runToTheEnd();
        QVERIFY(offDuring);
        QVERIFY(w.find<QComboBox>("generator")->isEnabled());
        QVERIFY(w.find<QPushButton>("presetDirect")->isEnabled());
    }

    // With the generator's page in front the charts behind it are described
    // as they come to the front, not during the run, where their changes
    // swelled the burst that made Orca drop the run's notices.
    void hiddenChartsDescribedAsTheyComeToTheFront() {
        GeneratorPage w;
        QVERIFY(w.lab);
        auto* energy = w.find<QWidget>("energyChart");
        auto* halfTurns = w.find<QWidget>("halfTurnChart");
        const QString before = energy->accessibleDescription();
        w.runToTheEnd();
        QCOMPARE(energy->accessibleDescription(), before);
        w.lab->findChild<QTabWidget*>("labPages")->setCurrentIndex(0);
        const int n = int(w.lab->finishedRun()->passages.passages().size());
        const QString described = energy->accessibleDescription();
        QVERIFY2(described.startsWith(QString("Energy after each gap passage: %1 passage").arg(n)), qPrintable(described));
        QVERIFY2(halfTurns->accessibleDescription().contains("half-turn"),
                 qPrintable(halfTurns->accessibleDescription()));
    }

    // A real cyclotron's run adds the phase at each passage and the
    // voltage with the particle's crossings to the lab's charts, named and
    // described for a screen reader; the window's model shows neither.
    // With SCREENSHOTS set, the lab is kept there after the run.
    void generatorChartsShowTheFlight_data() {
        QTest::addColumn<QString>("button");
        QTest::addRow("in tune") << "presetInTune";
        QTest::addRow("out of tune") << "presetOutOfTune";
    }
    void generatorChartsShowTheFlight() {
        QFETCH(QString, button);
        GeneratorPage w;
        QVERIFY(w.lab);
        auto* phase = w.find<ChartView>("phaseChart");
        auto* voltage = w.find<ChartView>("voltageChart");
        QVERIFY(phase && voltage);
        w.runToTheEnd();
        QVERIFY(!phase->isVisibleTo(w.lab) && !voltage->isVisibleTo(w.lab));
        QVERIFY(!w.lab->findChild<QTabWidget*>("labPages")->isTabVisible(2));
        // A hidden page is out of the arrow keys' reach too.
        const auto rightOfGenerator = [&] {
            auto* pages = w.lab->findChild<QTabWidget*>("labPages");
            pages->setCurrentIndex(1);
            QTest::keyClick(pages->tabBar(), Qt::Key_Right);
            return pages->currentIndex();
        };
        QCOMPARE(rightOfGenerator(), 1);

        Window::click(w.btnReset);
        w.find<QPushButton>(button.toLatin1().constData())->click();
        const ParameterSet p = w.form.parameterSet();
        CyclotronFlight flight(p, FlownSettings(p, w.form.generator()));
        flight.Run();
        std::vector<double> phases;
        for (const GapPassage& g : flight.Passages())
            if (g.phaseDeg) phases.push_back(*g.phaseDeg);
        w.runToTheEnd();
        // On a page of their own, the class's to open.
        auto* pages = w.lab->findChild<QTabWidget*>("labPages");
        const int page = pages->indexOf(w.find<QWidget>("generatorCharts"));
        QVERIFY(pages->isTabVisible(page));
        QCOMPARE(rightOfGenerator(), page);
        QVERIFY(phase->isVisible() && voltage->isVisible());
        QCOMPARE(w.lab->latestRun().phaseDeg, phases);
        QVERIFY(w.lab->latestRun().withGenerator);
        phase->grab();
        voltage->grab();
        QStringList texts;
        for (const ChartView* chart : {phase, voltage})
            for (const PanelText& t : chart->texts()) texts << t.text;
        QVERIFY2(texts.contains("Generator phase at each passage") && texts.contains("Generator voltage U(t)"),
                 qPrintable(texts.join(" | ")));
        const QString crossings = QString("%1 crossings").arg(phases.size());
        QVERIFY2(phase->accessibleDescription().contains(crossings), qPrintable(phase->accessibleDescription()));
        QVERIFY2(voltage->accessibleDescription().contains(crossings), qPrintable(voltage->accessibleDescription()));
        if (const QString folder = qEnvironmentVariable("SCREENSHOTS"); !folder.isEmpty()) {
            QVERIFY(w.lab->grab().save(QString("%1/lab-generator-%2-phase.png").arg(folder, button)));
            pages->setCurrentIndex(0);
            QVERIFY(w.lab->grab().save(QString("%1/lab-generator-%2-charts.png").arg(folder, button)));
        }

        // Back to the window's model, the charts as before.
        Window::click(w.btnReset);
        w.find<QComboBox>("generator")->setCurrentIndex(int(Generator::FollowsParticle));
        w.runToTheEnd();
        QVERIFY(!pages->isTabVisible(page));
        QCOMPARE(rightOfGenerator(), 1);
        QVERIFY(!w.lab->latestRun().withGenerator);
        // Kept, the preset's run takes its phases to the phase chart's
        // earlier runs; the window's model's first run has none.
        QCOMPARE(w.lab->earlierRuns().size(), std::size_t(2));
        QCOMPARE(w.lab->earlierRuns().front().phaseDeg, phases);
        QVERIFY(w.lab->earlierRuns().front().withGenerator);
        QVERIFY(w.lab->earlierRuns().back().phaseDeg.empty());
    }

    // In a window too small for the whole lab, the generator's boxes stay
    // high enough for a line of their text and a frame round it; their page
    // scrolls instead.
    void controlsReadableInASmallWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addRow("800x800") << QSize(800, 800);
        QTest::addRow("1024x768") << QSize(1024, 768);
    }
    void controlsReadableInASmallWindow() {
        QFETCH(QSize, size);
        GeneratorPage w;
        QVERIFY(w.lab);
        w.form.resize(size);
        auto* controls = w.find<GeneratorControls>("generatorControls");
        const auto squashed = [controls] {
            QStringList names;
            for (QWidget* c : controls->findChildren<QWidget*>())
                if ((qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
                     qobject_cast<QPushButton*>(c) || qobject_cast<QCheckBox*>(c)) &&
                    c->height() < c->fontMetrics().height() + 4)
                    names << QStringLiteral("%1 %2 px high").arg(c->objectName()).arg(c->height());
            return names;
        };
        QTRY_VERIFY(w.form.size() == size && controls->isVisible());
        QTRY_VERIFY2(squashed().isEmpty(), qPrintable(squashed().join(QStringLiteral(", "))));
    }

    // The exported figure of a real cyclotron's run is that run's: its
    // orbit flown by the cyclotron, out to the dees' edge, its apparatus in
    // the title, and the phase as a fourth panel.
    void exportedFigureIsTheCyclotronsRun() {
        GeneratorPage w;
        QVERIFY(w.lab);
        w.find<QPushButton>("presetInTune")->click();
        w.runToTheEnd();
        QVERIFY(w.lab->finishedRun());
        const FigureData figure = FigureOf(*w.lab->finishedRun());
        QVERIFY(figure.chart.withGenerator);
        QVERIFY(!figure.chart.phaseDeg.empty());
        QCOMPARE(FigureSize(figure).height(), 770);
        QVERIFY2(figure.title.contains("d = 0.2 cm, R = 30 cm"), qPrintable(figure.title));
        // The window's model would leave from a 4 cm gap at 0.5 T after a
        // few turns; the cyclotron's spiral reaches R = 30 cm.
        double widest = 0;
        for (const OrbitPoint& o : figure.orbit.Points()) widest = std::max(widest, std::hypot(double(o.x), double(o.y)));
        // Too many turns to draw as a line: the grid's cells it crossed.
        const int side = OrbitTrace::kCellsPerSide;
        const double cell = 2 * figure.orbit.Edge() / side;
        for (int row = 0; row < side && figure.orbit.AsCells(); ++row)
            for (int column = 0; column < side; ++column)
                if (figure.orbit.Cells()[std::size_t(row) * side + std::size_t(column)])
                    widest = std::max(widest, std::hypot(-figure.orbit.Edge() + (column + 0.5) * cell,
                                                         figure.orbit.Edge() - (row + 0.5) * cell));
        QVERIFY2(std::fabs(widest - 0.30) < 0.01, qPrintable(QString::number(widest)));
        QImage image(FigureSize(figure), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawFigure(painter, figure);
        painter.end();
        // The phase panel's points, in the lower right cell.
        int blue = 0;
        for (int y = 420; y < 740; ++y)
            for (int x = 560; x < 990; ++x) blue += image.pixel(x, y) == qRgb(0, 0, 255);
        QVERIFY2(blue > 100, qPrintable(QString::number(blue)));
    }
};

QTEST_MAIN(GeneratorLabTest)
#include "generator_lab_test.moc"
