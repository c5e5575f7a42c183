// The lab's apparatus: the field, the gap and the dees' radius typed in the
// lab, refused where they cannot be, and the window following the field.

#include "announcer.h"
#include "apparatus_controls.h"
#include "captions.h"
#include "lab_window.h"
#include "readout.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace helixar;
using helixar::testing::Window;

namespace {

struct ApparatusLab : Window {
    LabWindow* lab = nullptr;
    ApparatusLab() {
        if (openLab()) lab = form.findChild<LabWindow*>("labWindow");
    }
    template <typename T>
    T* find(const char* name) const {
        return lab->findChild<T*>(name);
    }
    QDoubleSpinBox* box(const char* name) const { return find<QDoubleSpinBox>(name); }
    QCheckBox* fromSlider() const { return find<QCheckBox>("fieldFromSlider"); }
    // Typed as a person types it, and entered.
    void type(const char* name, const QString& text) const {
        QDoubleSpinBox* b = box(name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    // The readout and the slider as the window shows them.
    bool showsSlidersField() const {
        return scrB->isEnabled() && lblB->text() == BReadout(ParametersAt(scrB->value()).B) &&
               form.parameterSet().B == ParametersAt(scrB->value()).B;
    }
    bool showsLabsField(float B) const {
        return !scrB->isEnabled() && lblB->text() == BReadout(B) && form.parameterSet().B == B;
    }
};

}  // namespace

class LabApparatusTest : public QObject {
    Q_OBJECT

private slots:
    // While the lab sets the field, the window's readout shows it and the
    // slider is off; from the slider again, or with the lab closed, the
    // slider's field is back.
    void windowFollowsTheLabsField() {
        ApparatusLab w;
        QVERIFY(w.lab);
        w.scrB->setValue(5);
        QVERIFY(w.fromSlider()->isChecked());
        QVERIFY(!w.box("labField")->isEnabled());
        QVERIFY(w.showsSlidersField());

        // The lab's own field starts at the one that flies.
        w.fromSlider()->click();
        QVERIFY(w.box("labField")->isEnabled());
        QVERIFY(w.showsLabsField(ParametersAt(5).B));
        w.type("labField", "0.5");
        QVERIFY(w.showsLabsField(0.5f));
        QCOMPARE(w.form.generator().B, 0.5f);

        w.fromSlider()->click();
        QVERIFY(w.showsSlidersField());
        QCOMPARE(w.scrB->value(), 5);

        w.fromSlider()->click();
        w.type("labField", "1.25");
        QVERIFY(w.showsLabsField(1.25f));
        w.find<QPushButton>("closeLab")->click();
        QVERIFY(!w.lab->isVisible());
        QVERIFY(w.showsSlidersField());
        // Opened again, the lab says so.
        QVERIFY(w.openLab());
        QVERIFY(w.fromSlider()->isChecked());
    }

    // Closed during a run, the lab gives the field back once the run has ended.
    void closedDuringARunTheFieldComesBackAfterIt() {
        ApparatusLab w;
        QVERIFY(w.lab);
        w.fromSlider()->click();
        w.type("labField", "0.3");
        QVERIFY(w.showsLabsField(0.3f));
        bool labsDuring = false;
        w.afterSteps(10, [&] {
            w.find<QPushButton>("closeLab")->click();
            labsDuring = w.lblB->text() == BReadout(0.3f) && !w.scrB->isEnabled();
        });
        w.runToTheEnd();
        QVERIFY(labsDuring);
        QTRY_VERIFY(w.showsSlidersField());
    }

    // The gap and the radius set the window's captions and the picture's
    // apparatus, to the millimetre and the centimetre.
    void gapAndRadiusFlyAsTyped() {
        ApparatusLab w;
        QVERIFY(w.lab);
        QStringList said;
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this, [&](const QString& text) { said << text; });
        w.type("labGap", "2");
        w.type("labRadius", "50");
        QVERIFY2(said.contains("Gap d: 2 millimetres"), qPrintable(said.join('|')));
        QVERIFY2(said.contains("Dee radius R: 50 centimetres"), qPrintable(said.join('|')));
        QCOMPARE(w.form.parameterSet().d, 0.002f);
        QCOMPARE(w.form.parameterSet().R, 0.5f);
        QCOMPARE(w.form.findChild<QLabel*>("Label2")->text(), GapCaption(0.002f));
        QCOMPARE(w.form.findChild<QLabel*>("Label3")->text(), RadiusCaption(0.5f));
        QVERIFY(w.Picture1->scaleLegend().join(' ').contains(QLatin1String("2 mm")));
        w.type("labGap", "25");
        QCOMPARE(w.form.findChild<QLabel*>("Label2")->text(), QString("d (DEES) = 25 mm"));
        w.type("labGap", "40");
        w.type("labRadius", "30");
        // The window's apparatus again, drawn as designed.
        QCOMPARE(w.form.findChild<QLabel*>("Label2")->text(), QString("d (DEES) = 4 cm"));
        QVERIFY(w.Picture1->scaleLegend().isEmpty());
    }

    // A value outside its range, not a number, or one the particle cannot
    // fly in is refused where it is typed, with the reason, and the last
    // good value stays.
    void refusedWhereTyped_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::addRow("gap too narrow") << "labGap" << "1"
                                        << ApparatusControls::tr("%1 %2 lies outside %3 to %4 %2.")
                                               .arg("1", "mm", "2", "40");
        QTest::addRow("gap not whole") << "labGap" << "2.5"
                                       << ApparatusControls::tr(
                                              "\u201c%1\u201d is not a whole number of millimetres.")
                                              .arg("2.5");
        QTest::addRow("radius too large") << "labRadius" << "150"
                                          << ApparatusControls::tr("%1 %2 lies outside %3 to %4 %2.")
                                                 .arg("150", "cm", "10", "100");
        QTest::addRow("radius not a number") << "labRadius" << "abc"
                                             << ApparatusControls::tr(
                                                    "\u201c%1\u201d is not a whole number of centimetres.")
                                                    .arg("abc");
        QTest::addRow("field too strong") << "labField" << "2.5"
                                          << ApparatusControls::tr("%1 %2 lies outside %3 to %4 %2.")
                                                 .arg("2.5", "T", "0.05", "2.00");
        // 40 kV releases an alpha particle 29 cm out at the slider's 0.10 T.
        QTest::addRow("alpha outside 10 cm dees") << "labRadius" << "10" << "would start outside the dees";
    }
    void refusedWhereTyped() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        ApparatusLab w;
        QVERIFY(w.lab);
        if (box == "labField") w.fromSlider()->click();
        if (reason.startsWith("would")) {
            w.find<QRadioButton>("particleAlpha")->click();
            w.find<QSpinBox>("voltage")->setValue(40000);
            QCOMPARE(w.form.choice().U, 40000.0f);
        }
        const GeneratorChoice before = w.form.generator();
        const ParameterSet flying = w.form.parameterSet();
        w.type(box.toLatin1().constData(), typed);
        QLabel* refused = w.find<QLabel>("apparatusRefused");
        QVERIFY(refused->isVisibleTo(w.lab));
        QVERIFY2(refused->text().contains(reason), qPrintable(refused->text()));
        QVERIFY(!w.box(box.toLatin1().constData())->accessibleDescription().isEmpty());
        QCOMPARE(w.form.generator(), before);
        QCOMPARE(w.form.parameterSet().R, flying.R);
        QCOMPARE(w.form.parameterSet().d, flying.d);
        // In the box's own hundredths of a tesla, millimetres, centimetres.
        QCOMPARE(qRound(w.box(box.toLatin1().constData())->value() * (box == "labField" ? 100 : 1)),
                 box == "labGap" ? 40 : box == "labRadius" ? 30 : qRound(flying.B * 100));
        // A good value afterwards is taken, and the refusal goes.
        w.type("labGap", "3");
        QCOMPARE(w.form.parameterSet().d, 0.003f);
        QVERIFY(!refused->isVisibleTo(w.lab));
    }

    // A preset's apparatus shows in the entries; back at the window's model
    // the window's apparatus comes back, and the entries say so.
    void entriesShowThePresetsApparatus() {
        ApparatusLab w;
        QVERIFY(w.lab);
        w.find<QPushButton>("presetRelativity")->click();
        QCOMPARE(qRound(w.box("labField")->value() * 100), 100);
        QCOMPARE(qRound(w.box("labGap")->value()), 2);
        QCOMPARE(qRound(w.box("labRadius")->value()), 50);
        QVERIFY(!w.fromSlider()->isChecked());
        QVERIFY(w.showsLabsField(1.0f));
        w.find<QComboBox>("generator")->setCurrentIndex(int(Generator::FollowsParticle));
        w.find<QCheckBox>("relativity")->setChecked(false);
        QCOMPARE(w.form.generator(), GeneratorChoice{});
        QVERIFY(w.fromSlider()->isChecked());
        QCOMPARE(qRound(w.box("labGap")->value()), 40);
        QCOMPARE(qRound(w.box("labRadius")->value()), 30);
        QVERIFY(w.showsSlidersField());
    }

    // Off during a run, as the lab's other choices are.
    void offDuringARun() {
        ApparatusLab w;
        QVERIFY(w.lab);
        bool offDuring = false;
        w.afterSteps(10, [&] {
            offDuring = !w.box("labGap")->isEnabled() && !w.box("labRadius")->isEnabled() &&
                        !w.fromSlider()->isEnabled() && !w.box("labField")->isEnabled();
        });
        w.runToTheEnd();
        QVERIFY(offDuring);
        QVERIFY(w.box("labGap")->isEnabled());
        QVERIFY(w.fromSlider()->isEnabled());
    }

    // What a screen reader says of a taken entry, units in words.
    void takenIsSpokenInWords_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("field") << int(ApparatusEntry::Field) << 0.5f << "Magnetic field B: 0.5 tesla";
        QTest::addRow("strongest field") << int(ApparatusEntry::Field) << 2.0f << "Magnetic field B: 2 tesla";
        QTest::addRow("gap") << int(ApparatusEntry::Gap) << 0.002f << "Gap d: 2 millimetres";
        QTest::addRow("radius") << int(ApparatusEntry::Radius) << 0.5f << "Dee radius R: 50 centimetres";
    }
    void takenIsSpokenInWords() {
        QFETCH(int, entry);
        QFETCH(float, value);
        QFETCH(QString, spoken);
        QCOMPARE(ApparatusControls::Taken(ApparatusEntry(entry), value), spoken);
    }
};

QTEST_MAIN(LabApparatusTest)
#include "lab_apparatus_test.moc"
