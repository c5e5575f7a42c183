// The lab window: its choices, the run's numbers and charts, and exports,
// against the window's own runs and helixar-orbit's report.

#include "announcer.h"
#include "apparatus_drawing.h"
#include "lab_speech.h"
#include "lab_window.h"
#include "zoom.h"
#include "language.h"
#include "spoken_formulas.h"
#include "picture_reading.h"
#include "readout.h"
#include "trajectory.h"
#include "window_driver.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <sys/resource.h>

#include <memory>
#include <tuple>
#include <utility>

using namespace helixar;
using helixar::testing::When;
using helixar::testing::Window;

namespace {

// The window with its lab opened by the key L.
struct LabDriver : Window {
    // A child of form and deleted with it. It stays null if the key opened nothing, so the first
    // test checks it before anything else of the lab is used.
    LabWindow* lab = nullptr;
    LabDriver() {
        // The key is the window's: it needs the window active.
        if (!QTest::qWaitForWindowActive(&form)) qWarning("the window did not become active");
        // The key goes to a button rather than to the menu entry, so it must work wherever in the
        // window it is pressed.
        QTest::keyClick(btnReset, Qt::Key_L);
        lab = form.findChild<LabWindow*>("labWindow");
    }
    // Searches below the lab alone, at any depth, and gives null for an unknown name or another
    // type. The other helpers use the result unchecked, so their names must exist.
    template <typename T>
    T* find(const char* name) const {
        return lab->findChild<T*>(name);
    }
    QString number(const char* name) const { return find<QLabel>(name)->text(); }
    // Chooses as a user would: the particle is judged against the voltage still set, then the
    // typed voltage against the new particle. Either can be refused, so a test that needs the
    // choice to hold must pick values that pass both checks.
    void choose(Particle particle, int volts) {
        // Indexed by the enumerator's number, so the order here must follow that of Particle.
        const char* names[] = {"particleWindowProton", "particleProton", "particleDeuteron",
                               "particleAlpha"};
        find<QRadioButton>(names[int(particle)])->click();
        QSpinBox* voltage = find<QSpinBox>("voltage");
        // With the old digits selected the typed ones replace them instead of being inserted among
        // them. Return then commits the entry.
        voltage->selectAll();
        QTest::keyClicks(voltage, QString::number(volts));
        QTest::keyClick(voltage, Qt::Key_Return);
    }
};

// What helixar-orbit reports of a flight: the energy after each passage
// and the time of each complete half-turn, as it prints them.
struct Report {
    QStringList energies, halfTurns;
    double finalSpeed = 0;  // m/s
};

Report ReportOf(const QStringList& args) {
    QProcess tool;
    tool.start(HELIXAR_ORBIT, args);
    tool.waitForFinished();
    Report report;
    bool table = false;
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        if (!f.isEmpty() && f[0] == "passage") table = true;
        if (f.size() >= 3 && f[0] == "final" && f[1] == "speed") report.finalSpeed = f[2].toDouble();
        if (!table || f.size() < 3 || !f[0].front().isDigit()) continue;
        report.energies << f[1];
        if (f.size() >= 6 && !line.contains("leaves")) report.halfTurns << f[4];
    }
    return report;
}

// QString::number ignores the locale, so the decimal sign is a point, as in the tool's output and
// the table file. The lab's labels go through QLocale instead.
QString Fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

}  // namespace

class LabTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every case and every data row. The assignment deletes the previous folder while
    // it is still the current one, so the change of folder must follow at once; the tests save and
    // look up files by relative names.
    void init() {
        workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(workDir->path()));
    }

    // With the lab open at its default choice the window's run is today's:
    // the same steps, the same end and the same saved picture.
    void defaultRunIsTheWindowsOwn() {
        QImage plain;
        {
            Window w;
            w.runToTheEnd();
            QCOMPARE(w.form.lastRunSteps(), 14043);
            Window::click(w.btnSave);
            plain = QImage("Helixar.jpeg");
        }
        LabDriver w;
        QVERIFY(w.lab && w.lab->isVisible());
        w.runToTheEnd();
        QCOMPARE(w.form.lastRunSteps(), 14043);
        QCOMPARE(w.lblVelocity->text(), QString("V = 2.68E06 m / s"));
        Window::click(w.btnSave);
        QCOMPARE(QImage("Helixar.jpeg"), plain);
        QCOMPARE(w.Frame1->title(), QString("ACCELERATION OF A PROTON"));
        QCOMPARE(w.number("passages"), QString("8"));
        for (const auto& [name, caption, value] :
             {std::tuple{"passages", "Gap passages", "8"}, {"energy", "Kinetic energy", "37.5 kiloelectronvolts"}}) {
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(w.find<QLabel>(name));
            QCOMPARE(heard->text(QAccessible::Name), QString(value));
            QCOMPARE(heard->text(QAccessible::Description), QString(caption));
        }
        // q·B/(2π·m) at 0.10 T, and the last arc's radius m·v/(q·B) at 2.678e6 m/s.
        QCOMPARE(w.number("frequency"), QString("1.522 MHz"));
        QCOMPARE(w.number("radius"), QString("28.00 cm"));
        QCOMPARE(w.number("flightTime"), QString("2.809 \u00b5s"));  // 14043 steps of 0.2 ns
    }

    void labOpensFromTheMenuAndTheKey() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QAction* entry = w.form.findChild<QAction*>("openLab");
        QVERIFY(entry);
        QVERIFY(w.menu->actions().contains(entry));
        QVERIFY(!w.form.findChild<LabWindow*>("labWindow"));  // not made until opened
        // The designed window as it stands before the lab.
        const auto design = [&] {
            QMap<QString, QRect> places{{"window", w.form.geometry()}, {"Frame1", w.Frame1->geometry()}};
            for (QWidget* c : w.Frame1->findChildren<QWidget*>())
                if (!c->objectName().isEmpty()) places[c->objectName()] = c->geometry();
            return places;
        };
        const QMap<QString, QRect> before = design();
        const QStringList focusBefore = w.focusOrder();
        QStringList said;
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this, [&](const QString& text) { said << text; });
        QTest::keyClick(w.scrB, Qt::Key_L);
        LabWindow* lab = w.form.findChild<LabWindow*>("labWindow");
        QVERIFY(lab && lab->isVisible());
        QCOMPARE(said.value(0), QString("Helixar lab"));
        QCOMPARE(w.scrB->value(), 0);
        // A part of the window, beside the frame and over none of it.
        QVERIFY(!lab->isWindow());
        QVERIFY(QRect(QPoint(), w.form.size()).contains(lab->geometry()));
        QVERIFY(!lab->geometry().intersects(w.Frame1->geometry()));
        QVERIFY(QRect(QPoint(), w.form.size()).contains(w.Frame1->geometry()));
        QTest::keyClick(w.scrB, Qt::Key_L);
        QVERIFY(!lab->isVisible());
        // Closed by its key, the focus staying put, it is said to be closed.
        QCOMPARE(said, (QStringList{"Helixar lab", "Lab closed"}));
        QCOMPARE(design(), before);
        QCOMPARE(w.focusOrder(), focusBefore);
        entry->trigger();
        QCOMPARE(w.form.findChild<LabWindow*>("labWindow"), lab);  // the same, with its runs
        QVERIFY(lab->isVisible());
        lab->findChild<QPushButton*>("closeLab")->click();
        QVERIFY(!lab->isVisible());
        QCOMPARE(design(), before);
    }

    // The lab's text grows with the zoom, its numbers as large as the
    // window's buttons' captions.
    void labFollowsTheZoom() {
        LabDriver w;
        auto* zoom = w.form.findChild<Zoom*>();
        QLabel* passages = w.find<QLabel>("passages");
        QLabel* title = w.find<QLabel>("labTitle");
        const double before = title->font().pointSizeF();
        QCOMPARE(passages->font().pointSizeF(), w.btnRun->font().pointSizeF());
        zoom->zoomOut();
        QVERIFY(zoom->factor() < 1);
        QCOMPARE(title->font().pointSizeF(), before * zoom->factor());
        QCOMPARE(passages->font().pointSizeF(), w.btnRun->font().pointSizeF());
        QVERIFY(!w.lab->geometry().intersects(w.Frame1->geometry()));
        zoom->actualSize();
        QCOMPARE(title->font().pointSizeF(), before);
    }

    // Following the slider, the lab's field box shows the field a run flies,
    // also when the slider moved after the lab was opened.
    void fieldBoxFollowsTheSlider() {
        LabDriver w;
        auto* field = w.find<QDoubleSpinBox>("labField");
        QVERIFY(field);
        QCOMPARE(float(field->value()), w.form.parameterSet().B);
        w.scrB->setValue(5);
        w.runToTheEnd();
        QCOMPARE(float(field->value()), 0.15f);
    }

    // In full screen on a projector the generator's page stands whole beside
    // the picture, its numbers and the run's end too, with the table of
    // earlier runs full: nothing of it lies out of sight below a scroll bar.
    void generatorPageWholeInFullScreen() {
        LabDriver w;
        QTest::keyClick(&w.form, Qt::Key_F11);
        QTRY_VERIFY(w.form.isFullScreen());
        QTRY_COMPARE(w.form.size(), w.form.screen()->geometry().size());
        for (std::size_t i = 0; i < LabWindow::kMostEarlierRuns; ++i) {
            w.runToTheEnd();
            Window::click(w.btnReset);
        }
        w.find<QPushButton>("presetOutOfTune")->click();
        w.find<QTabWidget>("labPages")->setCurrentIndex(1);
        w.runToTheEnd();
        QCOMPARE(w.lab->keptRuns().runs().size(), LabWindow::kMostEarlierRuns);
        QVERIFY(w.find<QLabel>("flightEnd")->text().contains("out of step"));
        auto* page = w.find<QScrollArea>("generatorPage");
        QTRY_COMPARE(page->verticalScrollBar()->maximum(), 0);
        QVERIFY(w.form.rect().contains(w.lab->geometry()));
        QVERIFY(!w.lab->geometry().intersects(w.Frame1->geometry()));
    }

    // A voltage that is not a number, lies outside the range or would start
    // the particle beyond the dees is refused where it is typed, with the
    // reason, once entered or once the focus leaves; the last good value stays.
    void voltageRefusedWhereTyped_data() {
        QTest::addColumn<int>("particle");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<QString>("says");
        QTest::addRow("not a number") << int(Particle::WindowProton) << "12a0" << false
                                      << "not a whole number";
        QTest::addRow("below the range") << int(Particle::WindowProton) << "499" << false
                                         << "outside 500 to 50000 V";
        QTest::addRow("above the range") << int(Particle::Proton) << "50001" << false
                                         << "outside 500 to 50000 V";
        QTest::addRow("deuteron beyond the dees") << int(Particle::Deuteron) << "45000" << false
                                                  << "would start outside the dees";
        QTest::addRow("deuteron beyond the dees, focus leaves")
            << int(Particle::Deuteron) << "45000" << true << "would start outside the dees";
        QTest::addRow("alpha beyond the dees") << int(Particle::Alpha) << "50000" << false
                                               << "at most 43";
    }
    void voltageRefusedWhereTyped() {
        QFETCH(int, particle);
        QFETCH(QString, typed);
        QFETCH(bool, leaves);
        QFETCH(QString, says);
        LabDriver w;
        w.choose(Particle(particle), 7000);
        QStringList said;
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this,
                [&](const QString& text) { said << text; });
        QSpinBox* voltage = w.find<QSpinBox>("voltage");
        QLabel* refused = w.find<QLabel>("voltageRefused");
        QVERIFY(refused->isHidden());
        voltage->selectAll();
        QTest::keyClicks(voltage, typed);
        // Nothing is said while it is typed.
        QVERIFY(refused->isHidden());
        if (leaves) {
            w.form.activateWindow();
            voltage->setFocus();
            QTRY_VERIFY(voltage->hasFocus());
            w.find<QRadioButton>("particleProton")->setFocus();
        } else {
            QTest::keyClick(voltage, Qt::Key_Return);
        }
        QVERIFY(!refused->isHidden());
        QVERIFY2(refused->text().contains(says), qPrintable(refused->text()));
        QVERIFY(refused->text().contains("stays 7000 V"));
        QCOMPARE(voltage->value(), 7000);
        QCOMPARE(w.form.choice().U, 7000.0f);
        QCOMPARE(w.form.findChild<QLabel*>("Label1")->text(), QString("U = 7000 V"));
        // Heard at once with its reason, units in words, and read again
        // with the box until a good value is taken, which is heard too.
        const QString spoken = SpokenFormulas::Spoken(refused->text());
        QVERIFY(!spoken.contains(" V."));
        QCOMPARE(voltage->accessibleDescription(), spoken);
        QCOMPARE(said.last(), spoken);
        voltage->selectAll();
        QTest::keyClicks(voltage, "8000");
        QTest::keyClick(voltage, Qt::Key_Return);
        QCOMPARE(voltage->accessibleDescription(), QString());
        QCOMPARE(said.last(), QString("Dee voltage: %1 volts").arg(QLocale().toString(8000)));
    }

    // A particle that could not fly at the voltage set is refused as well.
    // The lab's inputs are heard with their units in words, as shown
    // with their signs: the voltage box, and the generator's labels.
    void inputsHeardInWords() {
        LabDriver w;
        auto* voltage = w.find<QSpinBox>("voltage");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(voltage);
        QCOMPARE(int(a->role()), int(QAccessible::SpinBox));
        QCOMPARE(voltage->text(), QString("5000 V"));
        QCOMPARE(a->text(QAccessible::Value), QString("5000 volts"));
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()),
                 QString("5000 volts"));
        QCOMPARE(a->valueInterface()->currentValue().toInt(), 5000);
        voltage->stepUp();
        QCOMPARE(a->text(QAccessible::Value), QString("5500 volts"));
        a->valueInterface()->setCurrentValue(10000);
        QCOMPARE(voltage->value(), 10000);
        QCOMPARE(a->text(QAccessible::Value), QString("10000 volts"));
        // The apparatus's boxes as well, heard once by their names.
        for (const auto& [box, heard] : {std::pair{"labField", "0.10 tesla"}, std::pair{"labGap", "40 millimetres"},
                                         std::pair{"labRadius", "30 centimetres"}}) {
            QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(w.find<QAbstractSpinBox>(box));
            QCOMPARE(entry->text(QAccessible::Value), QString(heard));
        }
        // A box is named by its label: the label's name is words.
        for (const char* box : {"generatorFrequency", "phase", "labField", "labGap", "labRadius"}) {
            auto* spin = w.find<QAbstractSpinBox>(box);
            QVERIFY2(spin, box);
            QLabel* label = nullptr;
            for (QLabel* l : w.lab->findChildren<QLabel*>())
                if (l->buddy() == spin) label = l;
            QVERIFY2(label, box);
            QCOMPARE(label->accessibleName(), spin->accessibleName());
            QVERIFY(!label->accessibleName().contains('['));
        }
        ChooseLanguage(QStringLiteral("de"));
        QCOMPARE(a->text(QAccessible::Value), QString("10000 Volt"));
        ChooseLanguage(QStringLiteral("en"));
    }

    // A particle that could not fly at the voltage set is refused as well.
    void particleRefusedAtTooHighAVoltage() {
        LabDriver w;
        // 45000 V passes for the proton but is above the alpha's limit, whose message in the rows
        // above reads "at most 43...".
        w.choose(Particle::Proton, 45000);
        QCOMPARE(w.form.choice().U, 45000.0f);
        w.find<QRadioButton>("particleAlpha")->click();
        QCOMPARE(w.form.choice().particle, Particle::Proton);
        // A click checks a radio button before anyone can object, so a refusal has to move the
        // mark back to the proton.
        QVERIFY(w.find<QRadioButton>("particleProton")->isChecked());
        QVERIFY(w.find<QLabel>("voltageRefused")->text().contains("alpha particle"));
    }

    // Like the slider, the choice is off while a run is under way.
    void choicesAreOffDuringARun() {
        LabDriver w;
        // Starts as false, so the test also fails if the callback is never reached. The checks
        // wait until the run is over, since QVERIFY inside the lambda would leave only the lambda.
        bool offDuring = false;
        w.afterSteps(5, [&] {
            offDuring = !w.find<QRadioButton>("particleAlpha")->isEnabled() &&
                        !w.find<QSpinBox>("voltage")->isEnabled();
        });
        w.runToTheEnd();
        QVERIFY(offDuring);
        QVERIFY(w.find<QRadioButton>("particleAlpha")->isEnabled());
        QVERIFY(w.find<QSpinBox>("voltage")->isEnabled());
    }

    // The lab's numbers of a run are helixar-orbit's for the same apparatus.
    void numbersAreTheToolsReport_data() {
        QTest::addColumn<int>("particle");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("volts");
        QTest::addColumn<QStringList>("args");
        QTest::addRow("window's proton")
            << int(Particle::WindowProton) << 0 << 5000 << QStringList{"--slider", "0"};
        QTest::addRow("window's proton at 10 kV") << int(Particle::WindowProton) << 3 << 10000
                                                  << QStringList{"--slider", "3", "--voltage", "10000"};
        QTest::addRow("proton") << int(Particle::Proton) << 2 << 5000
                                << QStringList{"--slider", "2", "--particle", "proton"};
        QTest::addRow("deuteron at 10 kV")
            << int(Particle::Deuteron) << 0 << 10000
            << QStringList{"--slider", "0", "--particle", "deuteron", "--voltage", "10000"};
        QTest::addRow("alpha") << int(Particle::Alpha) << 4 << 5000
                               << QStringList{"--slider", "4",         "--particle",
                                              "alpha",    "--voltage", "5000"};
        QTest::addRow("alpha at 10 kV")
            << int(Particle::Alpha) << 5 << 10000
            << QStringList{"--slider", "5", "--particle", "alpha", "--voltage", "10000"};
    }
    void numbersAreTheToolsReport() {
        QFETCH(int, particle);
        QFETCH(int, slider);
        QFETCH(int, volts);
        QFETCH(QStringList, args);
        const Report report = ReportOf(args);
        QVERIFY(report.energies.size() >= 2);
        LabDriver w;
        w.scrB->setValue(slider);
        w.choose(Particle(particle), volts);
        QStringList said;
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this,
                [&](const QString& text) { said << text; });
        w.runToTheEnd();
        QVERIFY(w.lab->finishedRun());
        // The run's end heard with what the lab shows, as the tool reports it.
        const int n = int(report.energies.size());
        const QString last = QLocale().toString(report.energies.last().toDouble(), 'f', 1);
        QVERIFY2(said.contains(QString("Run ended: %1, %2 volts: %3 gap passage%4, %5 kiloelectronvolts, "
                                       "left at %6 million metres per second")
                                   .arg(LabSpeech::ParticleName(Particle(particle)))
                                   .arg(QLocale().toString(volts))
                                   .arg(n)
                                   .arg(n == 1 ? "" : "s", last,
                                        QLocale().toString(report.finalSpeed / 1e6, 'f', 2))),
                 qPrintable(said.join(" | ")));
        // The charts described by their trends and last values.
        const QString energyChart = w.find<QWidget>("energyChart")->accessibleDescription();
        QVERIFY2(energyChart.startsWith(QString("Energy after each gap passage: %1 passage").arg(n)),
                 qPrintable(energyChart));
        QVERIFY2(energyChart.contains(QString("from %1 to %2 kiloelectronvolts")
                                          .arg(QLocale().toString(report.energies.first().toDouble(), 'f', 1), last)),
                 qPrintable(energyChart));
        const QString halfTurnChart = w.find<QWidget>("halfTurnChart")->accessibleDescription();
        QVERIFY2(halfTurnChart.contains(QString("%1 half-turn").arg(report.halfTurns.size())),
                 qPrintable(halfTurnChart));
        QVERIFY2(halfTurnChart.contains(QLocale().toString(report.halfTurns.last().toDouble(), 'f', 1)),
                 qPrintable(halfTurnChart));
        QCOMPARE(int(QAccessible::queryAccessibleInterface(w.find<QWidget>("energyChart"))->role()),
                 int(QAccessible::Chart));
        // The pages' stack a plain part of the lab, which a screen reader passes over.
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(w.find<QWidget>("generatorPage")->parentWidget());
        QCOMPARE(int(page->role()), int(QAccessible::Client));
        QCOMPARE(page->text(QAccessible::Name), QString());
        const PassageLog& log = w.lab->finishedRun()->passages;
        QStringList energies, halfTurns;
        for (const Passage& g : log.passages()) {
            energies << Fixed(log.EnergyKeV(g), 4);
            if (g.completeTurn) halfTurns << Fixed(PassageLog::HalfTurnNs(g), 1);
        }
        QCOMPARE(energies, report.energies);
        QCOMPARE(halfTurns, report.halfTurns);
        QCOMPARE(w.number("passages"), QString::number(report.energies.size()));
        const QString energy =
            QString("%1 keV").arg(QLocale().toString(report.energies.last().toDouble(), 'f', 1));
        QCOMPARE(w.number("energy"), energy);
        // Read once each: the number by its caption, not caption and number
        // twice; its unit in words.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.find<QLabel>("energy"))->text(QAccessible::Name),
                 QString(energy).replace("keV", "kiloelectronvolts"));
        QCOMPARE(w.find<QLabel>("energy")->accessibleDescription(), QString("Kinetic energy"));
        QVERIFY(w.number("halfTurn")
                    .startsWith(QLocale().toString(report.halfTurns.last().toDouble(), 'f', 1)));
    }

    // A chart's description says how far its points lie from the ideal line,
    // to the tenth the lab shows, on whichever side they are.
    void chartDescriptions_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("expected");
        const auto energy = [](int n, double least, double most) {
            return LabSpeech::EnergyChart({.passages = n, .firstKeV = 2.5, .lastKeV = 37.5,
                                           .leastBelowKeV = least, .mostBelowKeV = most});
        };
        const QString head = "Energy after each gap passage: 8 passages, from 2.5 to 37.5 kiloelectronvolts, ";
        QTest::addRow("none yet") << energy(0, 0, 0) << "Energy after each gap passage: no passage yet";
        QTest::addRow("one passage") << energy(1, 2.5, 2.5)
                                     << "Energy after each gap passage: 1 passage, from 2.5 to 37.5 "
                                        "kiloelectronvolts, 2.5 kiloelectronvolts below the ideal line at "
                                        "every passage";
        QTest::addRow("below, the same") << energy(8, 2.46, 2.54)
                                         << head + "2.5 kiloelectronvolts below the ideal line at every passage";
        QTest::addRow("below, spread") << energy(8, 0.3, 0.61)
                                       << head + "0.3 to 0.6 kiloelectronvolts below the ideal line";
        QTest::addRow("above, the same") << energy(8, -1.04, -0.96)
                                         << head + "1.0 kiloelectronvolts above the ideal line at every passage";
        QTest::addRow("above, spread") << energy(8, -0.8, -0.2)
                                       << head + "0.2 to 0.8 kiloelectronvolts above the ideal line";
        QTest::addRow("on both sides") << energy(8, -0.0525, 0.007)
                                       << head + "within 0.1 kiloelectronvolts of the ideal line at every passage";
        QTest::addRow("far on both sides") << energy(8, -0.31, 0.12)
                                           << head + "within 0.4 kiloelectronvolts of the ideal line at every passage";
        // A run's end: one passage or more, out of the dees or stopped.
        const QString volts = QLocale().toString(10000);
        QTest::addRow("left after passages")
            << LabSpeech::RunEnd({.particle = Particle::Deuteron, .volts = 10000, .passages = 2,
                                  .energyKeV = 14.9742, .speed = 1197943, .left = true})
            << "Deuteron, " + volts +
                   " volts: 2 gap passages, 15.0 kiloelectronvolts, left at 1.20 million metres per second";
        QTest::addRow("stopped after one passage")
            << LabSpeech::RunEnd({.particle = Particle::WindowProton, .volts = 10000, .passages = 1,
                                  .energyKeV = 4.96, .speed = 976000, .left = false})
            << "The window's proton, " + volts +
                   " volts: 1 gap passage, 5.0 kiloelectronvolts, at 0.98 million metres per second";
        const auto halfTurns = [](int n, double shortest, double longest) {
            return LabSpeech::HalfTurnChart({.halfTurns = n, .shortestNs = shortest, .longestNs = longest,
                                             .lastNs = longest, .idealNs = 328.4});
        };
        QTest::addRow("no half-turn")
            << halfTurns(0, 0, 0) << "Time of each half-turn: no whole half-turn yet; the ideal is 328.4 nanoseconds";
        QTest::addRow("one half-turn") << halfTurns(1, 655.8, 655.8)
                                       << "Time of each half-turn: 1 half-turn of 655.8 nanoseconds; the ideal "
                                          "is 328.4 nanoseconds";
        QTest::addRow("half-turns spread") << halfTurns(7, 328.2, 328.8)
                                           << "Time of each half-turn: 7 half-turns, from 328.2 to 328.8 "
                                              "nanoseconds, the last 328.8; the ideal is 328.4 nanoseconds";
    }
    void chartDescriptions() {
        QFETCH(QString, said);
        QFETCH(QString, expected);
        QCOMPARE(said, expected);
    }

    // The charts grow with the run; the last runs stay faded behind the
    // newest, four at most, until they are cleared.
    void chartsKeepTheLastRunsUntilCleared() {
        LabDriver w;
        QWidget* energy = w.find<QWidget>("energyChart");
        const auto shades = [&](QColor colour) {
            return testing::CountAll(energy->grab().toImage().convertToFormat(QImage::Format_RGB32),
                                     colour.rgb() | 0xff000000);
        };
        // Half a second into a run at 1 µs of flight a second, two passages.
        int midRunBlue = -1;
        w.speedItem(RunPace::Speed::Fast)->trigger();
        w.afterSteps(2500, [&] {
            midRunBlue = shades(QColor(0, 0, 255));
            Window::click(w.btnStop);
        });
        w.runToTheEnd();
        QVERIFY(midRunBlue > 0);
        w.speedItem(RunPace::Speed::Full)->trigger();
        Window::click(w.btnReset);
        w.runToTheEnd();
        QVERIFY(shades(QColor(0, 0, 255)) > midRunBlue);  // more passages, more points
        QCOMPARE(w.lab->latestRun().energyKeV.size(), 8u);
        QCOMPARE(w.lab->earlierRuns().size(), 1u);

        for (int run = 2; run <= 5; ++run) {
            Window::click(w.btnReset);
            w.scrB->setValue(run);
            w.choose(Particle::WindowProton, 5000 + 2000 * run);   // points apart from the others'
            w.afterSteps(700, [&] { Window::click(w.btnStop); });  // a passage and some
            w.runToTheEnd();
            QCOMPARE(w.lab->earlierRuns().size(),
                     std::min<std::size_t>(run, LabWindow::kMostEarlierRuns));
        }
        // The newest earlier run first, labelled with its apparatus.
        QVERIFY(w.lab->earlierRuns().front().label.contains("0.14"));
        QVERIFY(w.lab->latestRun().label.contains("0.15"));
        QLabel* legend = w.find<QLabel>("earlierRuns");
        QVERIFY(legend->text().contains("0.14") && !legend->text().contains("0.15"));
        QVERIFY(legend->accessibleName().startsWith("Earlier runs: "));
        // Its units heard in words.
        QVERIFY2(legend->accessibleName().contains(" kiloelectronvolts, ") &&
                     !legend->accessibleName().contains(QRegularExpression("\\b(keV|MHz|ns|T|kV)\\b")) &&
                     !legend->accessibleName().contains("µs"),
                 qPrintable(legend->accessibleName()));
        // Each earlier run in its own colour; a run of one passage may sit
        // under the newest's point, the whole run of eight does not.
        for (const ChartSeries& earlier : w.lab->earlierRuns())
            if (earlier.energyKeV.size() > 2)
                QVERIFY2(shades(EarlierRunColour(std::size_t(earlier.mark))) > 0, qPrintable(earlier.label));
        w.find<QPushButton>("clearRuns")->click();
        QVERIFY(w.lab->earlierRuns().empty());
        QCOMPARE(legend->text(), QString());
        for (std::size_t mark = 0; mark < LabWindow::kMostEarlierRuns; ++mark)
            QCOMPARE(shades(EarlierRunColour(mark)), 0);
        QVERIFY(shades(QColor(0, 0, 255)) > 0);  // the latest stays
    }

    // Exports go through the file dialog; what they write reads back.
    void exportsReadBack_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addRow("table") << "exportTable"
                               << "passages.csv";
        QTest::addRow("svg figure") << "exportFigure"
                                    << "figure.svg";
        QTest::addRow("png figure") << "exportFigure"
                                    << "figure.png";
        // Heard as it is written, not read as a formula.
        QTest::addRow("table by the name offered") << "exportTable"
                                                   << "helixar-deuteron-0.10T-10000V.csv";
    }
    void exportsReadBack() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        LabDriver w;
        w.choose(Particle::Deuteron, 10000);
        w.runToTheEnd();
        const PassageLog& log = w.lab->finishedRun()->passages;
        w.find<QPushButton>(qPrintable(button))->click();
        auto* dialog = w.find<QFileDialog>("exportDialog");
        QVERIFY(dialog && dialog->isVisible());
        // A name from the apparatus flown.
        const QString suffix = QFileInfo(file).suffix() == "png" ? "svg" : QFileInfo(file).suffix();
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), "helixar-deuteron-0.10T-10000V." + suffix);
        dialog->selectFile(QDir::current().absoluteFilePath(file));
        QStringList said;
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this,
                [&](const QString& text) { said << text; });
        QMetaObject::invokeMethod(dialog, "accept");
        // Heard by the file's name, and back at the button that opened it.
        QCOMPARE(said, QStringList{QString("%1 exported to %2")
                                       .arg(button == "exportTable" ? "Table" : "Figure", file)});
        QTRY_COMPARE(QApplication::focusWidget(), w.find<QPushButton>(qPrintable(button)));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        if (file.endsWith(".csv")) {
            QList<QByteArray> lines = bytes.trimmed().split('\n');
            // What was flown, before the table.
            QCOMPARE(lines.value(1), QByteArray("# deuteron, B = 0.10 T, U = 10000 V, d = 4 cm, R = 30 cm: ") +
                                         QByteArray::number(qsizetype(log.passages().size())) +
                                         " gap passages, final energy " +
                                         QByteArray::number(w.lab->finishedRun()->numbers.energyKeV, 'f', 3) +
                                         " keV, cyclotron frequency " +
                                         QByteArray::number(CyclotronFrequency(log.parameters()) / 1e6, 'f', 4) +
                                         " MHz, flight time " +
                                         QByteArray::number(w.form.lastRunSteps() * 0.2, 'f', 1) + " ns");
            while (lines.front().startsWith('#')) lines.removeFirst();
            QCOMPARE(lines.size(), qsizetype(log.passages().size()) + 1);
            for (std::size_t i = 0; i < log.passages().size(); ++i) {
                const Passage& g = log.passages()[i];
                const QList<QByteArray> f = lines[qsizetype(i) + 1].split(',');
                QCOMPARE(f.size(), 5);
                QCOMPARE(f[0].toInt(), int(i) + 1);
                QCOMPARE(f[1], Fixed(log.EnergyKeV(g), 6).toUtf8());
                QCOMPARE(f[2].toDouble(), g.idealKeV);
                QCOMPARE(f[3],
                         g.completeTurn ? Fixed(PassageLog::HalfTurnNs(g), 1).toUtf8() : QByteArray());
                QCOMPARE(f[4], Fixed(log.IdealHalfTurnNs(), 3).toUtf8());
            }
        } else if (file.endsWith(".svg")) {
            QXmlStreamReader xml(bytes);
            QStringList texts;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                    texts << xml.readElementText();
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            for (const char* title :
                 {"Orbit in the apparatus", "Energy after each gap passage", "Time of each half-turn"})
                QVERIFY2(texts.contains(title), title);
            QVERIFY(texts.join(' ').contains("deuteron"));
        } else {
            const QImage image = QImage::fromData(bytes, "PNG");
            QCOMPARE(image.size(), FigureSize());
            const int blue = testing::CountAll(image.convertToFormat(QImage::Format_RGB32), 0xff0000ff);
            QVERIFY2(blue > 300, qPrintable(QString::number(blue)));  // the orbit and the points
        }
        QVERIFY(!w.lab->findChild<QMessageBox*>("exportFailed"));
    }

    // A write that fails says why and names the file, and leaves nothing
    // behind.
    void failedExportSaysWhy_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("pastTheSizeLimit");  // files of at most 256 bytes
        QTest::addColumn<QString>("reason");
        QTest::addRow("folder that takes no file") << "exportTable" << "/proc/helixar-lab.csv" << false << "";
        QTest::addRow("folder that is not there") << "exportTable" << "no-such-folder/passages.csv" << false << "";
        // The system would end the program with SIGXFSZ.
        QTest::addRow("table past the file-size limit") << "exportTable" << "passages.csv" << true << "File too large";
        QTest::addRow("svg figure past the file-size limit") << "exportFigure" << "figure.svg" << true << "File too large";
    }
    void failedExportSaysWhy() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, pastTheSizeLimit);
        QFETCH(QString, reason);
        LabDriver w;
        w.runToTheEnd();
        w.find<QPushButton>(qPrintable(button))->click();
        auto* dialog = w.find<QFileDialog>("exportDialog");
        QVERIFY(dialog);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        if (pastTheSizeLimit) {
            rlimit small = saved;
            small.rlim_cur = 256;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        emit dialog->fileSelected(file);  // the dialog itself offers no such folder
        setrlimit(RLIMIT_FSIZE, &saved);
        auto* failed = w.lab->findChild<QMessageBox*>("exportFailed");
        QVERIFY(failed && failed->isVisible());
        QVERIFY2(failed->text().contains(QFileInfo(file).absoluteFilePath()),
                 qPrintable(failed->text()));
        const QString said = failed->text().split("\n\n").value(1);
        QVERIFY2(said.size() > 3 && !said.contains("cancel", Qt::CaseInsensitive), qPrintable(said));
        QVERIFY2(said.contains(reason), qPrintable(said));
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // Once an inner run has ended, the outer one flies on with its slider
    // on again, as designed; the lab's choice stays off until no run goes on.
    void choicesStayOffWhileAnOuterRunFlies() {
        LabDriver w;
        bool offAfterInner = false;
        ApparatusChoice choiceAfterClick;
        QString caption;
        w.afterSteps(500, [&] {
            Window::click(w.btnReset);
            Window::click(w.btnRun);
            When([&] { return w.form.runsInProgress() == 1 && w.form.lastRunSteps() > 0; },
                 [&] {
                     offAfterInner = w.scrB->isEnabled() && !w.form.choiceOpen() &&
                                     !w.find<QRadioButton>("particleAlpha")->isEnabled();
                     w.find<QRadioButton>("particleAlpha")->click();
                     choiceAfterClick = w.form.choice();
                     caption = w.Frame1->title();
                 });
        });
        w.runToTheEnd();
        QVERIFY(offAfterInner);
        QCOMPARE(choiceAfterClick.particle, Particle::WindowProton);
        QCOMPARE(caption, QString("ACCELERATION OF A PROTON"));
        QVERIFY(w.form.choiceOpen());
        QVERIFY(w.find<QRadioButton>("particleAlpha")->isEnabled());
    }

    // A lab opened during a run shows it at once, and its end.
    void labOpenedDuringARunFollowsIt() {
        Window w;
        QString passagesAtOpen;
        w.afterSteps(6000, [&] {
            QVERIFY(w.openLab());
            passagesAtOpen = w.labNumber("passages");
        });
        w.runToTheEnd();
        QVERIFY2(passagesAtOpen.toInt() > 0, qPrintable(passagesAtOpen));
        QCOMPARE(w.labNumber("passages"), QString("8"));
        auto* lab = w.form.findChild<LabWindow*>("labWindow");
        QVERIFY(lab->finishedRun());
        QVERIFY(lab->findChild<QPushButton*>("exportTable")->isEnabled());
    }

    // A step pauses the run at the next crossing: the lab's numbers and the
    // readout's spoken name are then the run's own, for the whole pause.
    void pausedRunIsShownExactly() {
        LabDriver w;
        w.speedItem(RunPace::Speed::Fast)->trigger();
        long steps = 0;
        QString passages, spoken, energy;
        w.afterSteps(3000, [&] {
            w.pause->trigger();
            w.form.pace().stepToNextCrossing();
            When([&] { return w.form.pace().paused() && !w.form.pace().stepping(); },
                 [&] {
                     // A while into the pause, with nothing else to come.
                     QTimer::singleShot(300, [&] {
                         steps = w.form.stepsTaken();
                         passages = w.number("passages");
                         energy = w.number("energy");
                         spoken = w.lblVelocity->accessibleName();
                         Window::click(w.btnStop);
                     });
                 });
        });
        w.runToTheEnd();
        QVERIFY(steps > 3000);
        // The same flight, counted apart from the window.
        const ParameterSet p = ParametersAt(0);
        PassageLog log(p, 1);
        ParticleState at;
        FlyUntil(
            p, [&](const Trajectory& t, const ParticleState&) { return t.steps >= steps; },
            [&](int, Region region, const ParticleState& s) {
                log.Add(region, s);
                at = s;
            });
        QCOMPARE(passages, QString::number(log.passages().size()));
        QCOMPARE(energy, QString("%1 keV").arg(log.EnergyKeV(at), 0, 'f', 1));
        QCOMPARE(spoken, Announcer::SpokenSpeed(ReadoutSpeed(at)));
    }

    // A finished run's charts keep its own ideal lines whatever is chosen
    // after it.
    void finishedRunKeepsItsIdealLines() {
        LabDriver w;
        w.runToTheEnd();
        w.choose(Particle::Deuteron, 5000);
        QCOMPARE(w.form.choice().particle, Particle::Deuteron);
        auto* chart = w.find<ChartView>("halfTurnChart");
        chart->grab();
        QStringList texts;
        for (const PanelText& t : chart->texts()) texts << t.text;
        // π/(qm·B) for the window's proton at 0.10 T.
        const QString ideal = QString("ideal π·m/(q·B) = %1 ns").arg(M_PI / (95659000.0 * 0.1) * 1e9, 0, 'f', 1);
        QVERIFY2(texts.contains(ideal), qPrintable(texts.join(" | ")));
        QCOMPARE(w.lab->latestRun().p.qm, ParametersAt(0).qm);
    }

    // A good value after a refusal, or an entry equal to the value, clears
    // the refusal, also for a screen reader; a long paste stays one line
    // of the box and leaves the numbers' rows apart.
    void voltageRefusalClears_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("volts");
        QTest::addRow("another good value") << "8000" << 8000;
        QTest::addRow("the same value") << "7000" << 7000;
    }
    void voltageRefusalClears() {
        QFETCH(QString, then);
        QFETCH(int, volts);
        LabDriver w;
        w.choose(Particle::Proton, 7000);
        QSpinBox* voltage = w.find<QSpinBox>("voltage");
        QLabel* refused = w.find<QLabel>("voltageRefused");
        const auto enter = [&](const QString& text) {
            voltage->selectAll();
            QTest::keyClicks(voltage, text);
            QTest::keyClick(voltage, Qt::Key_Return);
        };
        enter("99999");
        QVERIFY(!refused->isHidden());
        QVERIFY(!voltage->accessibleDescription().isEmpty());
        enter(then);
        QCOMPARE(w.form.choice().U, float(volts));
        QVERIFY(refused->isHidden());
        QCOMPARE(voltage->accessibleDescription(), QString());
    }
    void longPasteKeepsTheLabApart() {
        LabDriver w;
        QSpinBox* voltage = w.find<QSpinBox>("voltage");
        voltage->selectAll();
        voltage->findChild<QLineEdit*>()->insert(QString(3000, '7'));
        QTest::keyClick(voltage, Qt::Key_Return);
        QCoreApplication::processEvents();
        QLabel* refused = w.find<QLabel>("voltageRefused");
        QVERIFY(!refused->isHidden());
        QVERIFY2(refused->text().size() < 200, qPrintable(refused->text()));
        QVERIFY(refused->height() <= 3 * refused->fontMetrics().lineSpacing() + 4);
        QCOMPARE(w.form.choice().U, 5000.0f);
        int bottom = -1;
        for (const char* name : {"passages", "energy", "edgeEnergy", "radius", "halfTurn", "frequency",
                                 "flightTime", "speed"}) {
            QLabel* number = w.find<QLabel>(name);
            const QRect row = number->geometry();
            QVERIFY2(row.top() > bottom,
                     qPrintable(QString("%1 at %2, %3 high").arg(name).arg(row.top()).arg(row.height())));
            bottom = row.bottom();
        }
    }

    // A voltage typed before RUN and entered only once the run is under
    // way is kept in the box, said so, and taken when the run has ended.
    void voltageEnteredDuringARunIsTakenAfter() {
        LabDriver w;
        QSpinBox* voltage = w.find<QSpinBox>("voltage");
        voltage->setFocus();
        voltage->selectAll();
        QTest::keyClicks(voltage, "9000");
        QString said;
        float flown = 0;
        w.afterSteps(5, [&] {
            // The lab's window loses the focus only now, as without a window manager.
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(voltage, &out);
            said = w.find<QLabel>("voltageRefused")->text();
            flown = w.form.parameterSet().U;
        });
        w.runToTheEnd();
        QCOMPARE(flown, 5000.0f);
        QVERIFY2(said.contains("5000 V") && said.contains("9000 V"), qPrintable(said));
        QCOMPARE(w.form.choice().U, 9000.0f);
        QCOMPARE(voltage->value(), 9000);
        QCOMPARE(w.form.findChild<QLabel*>("Label1")->text(), QString("U = 9000 V"));
        QCOMPARE(w.lab->latestRun().p.U, 5000.0f);
    }

    // Each kept run keeps its colour and marker while it is kept, and no
    // two kept runs share one; the table lists their numbers.
    void keptRunsKeepTheirMarks() {
        LabDriver w;
        QMap<int, int> markOfRun;  // by the voltage that tells the runs apart
        for (int run = 0; run < 7; ++run) {
            Window::click(w.btnReset);
            w.choose(Particle::WindowProton, 5000 + 1000 * run);
            w.runToTheEnd();
            QSet<int> marks;
            for (const KeptRun& k : w.lab->keptRuns().runs()) {
                const int volts = int(k.p.U);
                if (markOfRun.contains(volts)) QCOMPARE(k.mark, markOfRun[volts]);
                markOfRun[volts] = k.mark;
                marks << k.mark;
            }
            QCOMPARE(marks.size(), qsizetype(w.lab->keptRuns().runs().size()));
            QVERIFY(w.lab->keptRuns().runs().size() <= LabWindow::kMostEarlierRuns);
        }
        const KeptRun& newest = w.lab->keptRuns().runs().front();
        QCOMPARE(int(newest.p.U), 10000);
        const QString table = w.find<QLabel>("earlierRuns")->text();
        QVERIFY2(table.contains(QString("%1 keV").arg(newest.numbers.energyKeV, 0, 'f', 1)), qPrintable(table));
        QVERIFY(table.contains(EarlierRunMarker(std::size_t(newest.mark))));
    }

    // The lab and its runs live as long as the window: closed and opened
    // again, and through a change of language, all in the new language.
    void runsOutliveClosingAndLanguage() {
        LabDriver w;
        w.runToTheEnd();
        Window::click(w.btnReset);
        w.runToTheEnd();
        QCOMPARE(w.lab->keptRuns().runs().size(), 1u);
        const QString englishTitle = w.find<QGroupBox>("particleBox")->title();
        for (const bool open : {true, false}) {
            if (!open) w.lab->close();
            ChooseLanguage(QStringLiteral("de"));
            QVERIFY(w.openLab());
            QCOMPARE(w.form.findChild<LabWindow*>("labWindow"), w.lab);
            QCOMPARE(w.lab->keptRuns().runs().size(), 1u);
            QVERIFY(w.lab->finishedRun());
            QCOMPARE(w.number("passages"), QString("8"));
            // Its numbers in the language's own format, the kept run's too.
            QCOMPARE(w.number("energy"), QString("37,5 keV"));
            QVERIFY2(w.find<QLabel>("earlierRuns")->text().contains("37,5 keV"),
                     qPrintable(w.find<QLabel>("earlierRuns")->text()));
            const QString title = w.find<QGroupBox>("particleBox")->title();
            QVERIFY2(title != englishTitle, qPrintable(title));
            // The kept run's label too: no English left beside the German.
            const QString german = QCoreApplication::translate("LabWindow", "proton (the window's)");
            QVERIFY(german != "proton (the window's)");
            QVERIFY2(w.find<QLabel>("earlierRuns")->text().contains(german.toHtmlEscaped()),
                     qPrintable(w.find<QLabel>("earlierRuns")->text()));
            QVERIFY(!w.find<QLabel>("earlierRuns")->text().contains("the window's"));
            ChooseLanguage(QStringLiteral("en"));
            QCOMPARE(w.find<QGroupBox>("particleBox")->title(), englishTitle);
        }
    }

private:
    // Destroying the object removes the folder and what the case left in it.
    std::unique_ptr<QTemporaryDir> workDir;
};

// Makes the QApplication that widgets need before the test object. The include below brings in the
// class's meta-object code, which Q_OBJECT in a .cpp file needs in order to link.
QTEST_MAIN(LabTest)
#include "lab_test.moc"
