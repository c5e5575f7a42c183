/*
 * Drives the program's real window through Qt Test and holds what it shows, says and writes
 * against the model's own flight, which helpers compute without any window. A test builds a
 * Window, sets slider, speed or focus, then clicks or presses keys. Where something must happen
 * inside a run, a callback is registered with When or afterSteps, and events are pumped until no
 * run is in progress; the values the callback stored are compared after that. The tests share one
 * temporary home directory, which is also the current directory, so settings and saved pictures
 * land there. Settings are cleared before each test, while files stay until a test removes them.
 */
#include "announcer.h"
#include "captions.h"
#include "form1.h"
#include "passages.h"
#include "picture_box.h"
#include "readout.h"
#include "run_pace.h"
#include "save_as.h"
#include "trajectory.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>
#include <optional>

using namespace helixar;
using helixar::testing::When;
using Speed = RunPace::Speed;

// Qt carries the values of a test's data table as QVariant, so an enum used in addColumn and
// QFETCH has to be declared as a metatype. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(RunPace::Speed)
Q_DECLARE_METATYPE(helixar::Particle)

namespace {

// Adds to the shared window driver what these tests need: actions looked up by object name, the
// picture with what is drawn over it on the screen, and a run stepped from pause to pause.
struct Window : helixar::testing::Window {
    // Null when no action has that object name. A renamed action therefore shows up here at run
    // time, not when compiling.
    QAction* action(const char* name) const { return form.findChild<QAction*>(name); }

    // The picture as the screen shows it, without its border.
    QImage onScreen() const {
        // QImage's comparison also compares formats, so the images that tests compare are brought
        // to RGB32 first.
        return Picture1->grab(Picture1->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Steps taken each time a paused run came to rest, stepping on whenever
    // it does, until the run has ended; the last entry is where it ended.
    std::vector<long> stepThrough(const std::function<void()>& step) {
        // The lambda registers itself again through When after each step, and it captures these
        // locals by reference. The loop at the end must therefore not return while a callback is
        // still waiting; it leaves once the run has ended, and after a stuck step nothing more is
        // registered.
        std::vector<long> held;
        bool stuck = false, ended = false;
        std::function<void()> next = [&] {
            held.push_back(form.stepsTaken());
            ended = form.runsInProgress() == 0;
            if (ended) return;
            // If the step sets nothing stepping, a wait for the next stop would be met at once and
            // go round forever. STOP ends the run instead, and the list stays short, so the
            // caller's comparison fails rather than hangs.
            step();
            stuck = !form.pace().stepping();
            if (stuck)
                Window::click(btnStop);
            else
                When([&] { return form.runsInProgress() == 0 || !form.pace().stepping(); }, next);
        };
        // The first stop is the caller's own pause, so the caller has to arrange for one before or
        // while this waits.
        When([&] { return form.pace().paused() && !form.pace().stepping(); }, next);
        while (!ended && !(stuck && form.runsInProgress() == 0)) QCoreApplication::processEvents();
        return held;
    }
};

// Steps at which a whole run's passages through the gap end, and its last step.
std::vector<long> CrossingsThenEnd(int slider, long after) {
    // Adds up the lengths of the model's runs, so each sum is the step at which that run ends.
    // With gap 10, other 100, gap 12, other 50 and after = 10, the sums are 10, 110, 122 and 172.
    // The result is 122 and 172: a passage ending exactly at after is left out.
    std::vector<long> at;
    long steps = 0;
    for (const RegionRun& run : Fly(ParametersAt(slider)).runs) {
        steps += run.steps;
        if (run.region == Region::Gap && steps > after) at.push_back(steps);
    }
    // The end is appended whatever after is, so front() is valid even when no passage is left.
    at.push_back(steps);
    return at;
}

// Each gap crossing's step, its passage's number and the readout's speed
// there, from the model.
struct Crossing {
    long step;
    int number;
    float speed;
};
// Flies the model one step at a time instead of taking the lengths from Fly, because the number
// and the speed at each crossing are needed as well as the step.
std::vector<Crossing> Crossings(int slider) {
    const ParameterSet p = ParametersAt(slider);
    ParticleState s = ReleasedProton(p);
    PassageLog log(p, 1);
    std::vector<Crossing> all;
    // Counting starts at 1 because the step is taken before it is recorded, so the number stored
    // is the count of steps done, as stepsTaken() gives it.
    for (long steps = 1; !Escaped(p, s); ++steps) {
        const Region region = StepProton(p, s);
        // The log takes the step before its size is read, so the passage just ending is included
        // in its own number.
        log.Add(region, s);
        if (EndsPassage(p, region, s))
            all.push_back({steps, int(log.passages().size()), ReadoutSpeed(s)});
    }
    return all;
}

}  // namespace

// Qt Test calls the private slots: initTestCase once, init before each test function and each of
// its rows, and a function ending in _data to fill the table for the test of the same name. A new
// test has to be a private slot to be run at all.
class ClassroomTest : public QObject {
    Q_OBJECT

private slots:
    // No test reads or writes the user's own home.
    void initTestCase() {
        // The environment is changed before init opens the first QSettings, so the settings file
        // is looked for in the temporary directory from the start. XDG_CONFIG_HOME is set too, as
        // a value from the user's session would otherwise win over HOME.
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toUtf8());
        QVERIFY(QDir(home->path()).mkpath("Pictures"));
        // SAVE's file is opened by the bare name Helixar.jpeg in the tests below, which works
        // because the home is the current directory.
        QVERIFY(QDir::setCurrent(home->path()));
    }
    // Each test starts as at a first start: nothing remembered.
    void init() { QSettings(QStringLiteral("helixar"), QStringLiteral("helixar")).clear(); }

    // The legend lists the lines expected on the screen: none at full speed while not paused, and
    // the pause before the speed when both apply.
    void legendOnTheScreenButNeverSaved_data() {
        QTest::addColumn<Speed>("speed");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QStringList>("legend");
        QTest::addRow("full speed") << Speed::Full << false << QStringList();
        QTest::addRow("paused") << Speed::Full << true << QStringList{"Paused"};
        QTest::addRow("slower") << Speed::Slow << false << QStringList{"0.2 µs of flight a second"};
        QTest::addRow("slowest and paused")
            << Speed::Slowest << true << QStringList{"Paused", "0.05 µs of flight a second"};
    }
    // Compares three images: the screen, the file SAVE wrote and the driver's picture. The file
    // must equal the picture in every row, the screen only when the legend is empty.
    void legendOnTheScreenButNeverSaved() {
        QFETCH(Speed, speed);
        QFETCH(bool, paused);
        QFETCH(QStringList, legend);
        Window w;
        w.form.pace().setSpeed(speed);
        QImage shown, saved, picture;
        const auto look = [&] {
            // The screen is grabbed before SAVE is clicked, because SAVE puts a note along the
            // lower edge that would spoil the comparison of the rest. STOP comes last: it ends the
            // paused run, which the loop below waits for.
            shown = w.onScreen();
            Window::click(w.btnSave);
            saved = QImage("Helixar.jpeg").convertToFormat(QImage::Format_RGB32);
            picture = w.picture();
            QCOMPARE(w.Picture1->legend(), legend);
            Window::click(w.btnStop);
        };
        // The pause is set from inside the run, and a second wait looks at the window once the run
        // has really come to rest. Without a pause no run is needed, and the window is looked at
        // as it opens.
        if (paused) {
            Window::click(w.btnRun);
            When([&] { return w.form.pace().runInProgress(); }, [&] { w.form.pace().setPaused(true); });
            When([&] { return w.form.pace().paused(); }, look);
            while (w.form.runsInProgress() > 0) QCoreApplication::processEvents();
        } else {
            look();
        }
        // A null picture means that look never ran; two null images would otherwise compare as
        // equal.
        QVERIFY(!picture.isNull());
        QCOMPARE(saved, picture);
        // Both sides are booleans: the images must be equal exactly when there is no legend, so a
        // legend that fails to appear is caught as well as one that should not be there.
        QCOMPARE(shown == picture, legend.isEmpty());
        // The upper left corner holds it, above the dees.
        const QRect corner(0, 0, picture.width() / 2, picture.height() * 7 / 78);
        QCOMPARE(shown.copy(corner) == picture.copy(corner), legend.isEmpty());
        // QRect's bottom() is the last row inside, hence the + 1. For a picture 780 high the
        // corner takes rows 0 to 69 and the rest begins at row 70, 710 rows high.
        const QRect rest(0, corner.bottom() + 1, picture.width(), picture.height() - corner.height());
        QCOMPARE(shown.copy(rest), picture.copy(rest));
    }

    // Each step ends where the model's run leaves the gap, and the last one
    // where the run ends.
    void stepToTheNextGapCrossing_data() {
        QTest::addColumn<int>("slider");
        // The step at which the run is paused before the first step to a crossing. With 0 it is
        // paused as soon as a run is in progress.
        QTest::addColumn<int>("pausedAfter");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<Speed>("speed");
        QTest::addRow("slider 0, Right on the picture") << 0 << 0 << true << Speed::Full;
        QTest::addRow("slider 10, the menu") << 10 << 0 << false << Speed::Full;
        QTest::addRow("paused in a half-turn") << 0 << 1000 << true << Speed::Full;
        QTest::addRow("paused in the gap") << 0 << 2100 << true << Speed::Full;
        QTest::addRow("near the end, at 1 us a second") << 10 << 27000 << false << Speed::Fast;
    }
    // The expected stops come from the model, the real ones from the window, and both lists must
    // agree entry by entry, from the first pause to the last step of the run.
    void stepToTheNextGapCrossing() {
        QFETCH(int, slider);
        QFETCH(int, pausedAfter);
        QFETCH(bool, byKey);
        QFETCH(Speed, speed);
        Window w;
        // Key presses and focus depend on the window being active, so this wait comes before
        // anything else is done with it.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.scrB->setValue(slider);
        w.form.pace().setSpeed(speed);
        QAction* step = w.action("stepToCrossing");
        QVERIFY(step && !step->isEnabled());
        QStringList said;
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this, [&](const QString& text) {
            // The announcer's other messages are dropped, so the list can be compared with the
            // crossings alone.
            if (text.startsWith("Crossing")) said << text;
        });
        Window::click(w.btnRun);
        When([&] { return w.form.pace().runInProgress() && w.form.stepsTaken() >= pausedAfter; },
             [&] { w.form.pace().setPaused(true); });
        const std::vector<long> held = w.stepThrough([&] {
            // A failed check leaves just this lambda, without a step. stepThrough then finds
            // nothing stepping and presses STOP, so the test still comes to its end.
            QVERIFY(step->isEnabled());
            if (byKey) {
                w.Picture1->setFocus();
                QTest::keyClick(w.Picture1, Qt::Key_Right);
            } else {
                step->trigger();
            }
        });
        // The wait above asks for at least pausedAfter steps, but the comparison wants exactly
        // that many, so a run that overshoots the pause fails here.
        std::vector<long> expected{pausedAfter};
        for (long at : CrossingsThenEnd(slider, pausedAfter)) expected.push_back(at);
        QCOMPARE(held, expected);
        QCOMPARE(w.form.lastRunSteps(), int(expected.back()));
        // Every step but the one that ends the run is heard with its crossing.
        QStringList crossings;
        // Both bounds are strict. A crossing at the first pause was not reached by a step, and the
        // last entry is the end of the run, which is not announced as a crossing.
        for (const Crossing& c : Crossings(slider))
            if (c.step > held.front() && c.step < held.back())
                crossings << QString("Crossing %1: %2").arg(c.number).arg(Announcer::SpokenSpeed(c.speed));
        QCOMPARE(said, crossings);
        // The end of the run must also take back the pause and switch the action off, or the next
        // run would begin in the wrong state.
        QVERIFY(!w.form.pace().paused() && !step->isEnabled());
    }

    // Right moves the slider, not the proton, when the slider has the focus.
    void rightOnTheSliderMovesTheSlider() {
        // The run is paused and then stopped first, so the key is tried in the state a lesson
        // leaves behind, not in a fresh window.
        Window w;
        w.form.pace().setSpeed(Speed::Slowest);
        Window::click(w.btnRun);
        When([&] { return w.form.pace().runInProgress(); }, [&] {
            w.form.pace().setPaused(true);
            Window::click(w.btnStop);  // the slider takes keys again
        });
        while (w.form.runsInProgress() > 0) QCoreApplication::processEvents();
        w.scrB->setFocus();
        QTest::keyClick(w.scrB, Qt::Key_Right);
        // The slider stood at 0, so one press gives 1.
        QCOMPARE(w.scrB->value(), 1);
        QVERIFY(!w.form.pace().stepping());
    }

    // During a run at 0.2 µs a second, Right steps on to the next gap
    // crossing from whichever control has the focus, and leaves the focus
    // there; a click gives the picture the focus. The slider, on again as
    // after a run inside the run has ended, keeps its key.
    void rightStepsFromWhicheverControlHasTheFocus_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<bool>("steps");
        for (const char* name : {"btnStop", "btnReset", "btnSave", "btnQuit", "Picture1"})
            QTest::addRow("%s", name) << name << false << true;
        QTest::addRow("Picture1, clicked") << "Picture1" << true << true;
        QTest::addRow("scrB, on again") << "scrB" << false << false;
    }
    // The key is pressed from inside the run, shortly before the first crossing, and what matters
    // is stored in locals there. The checks wait until the run has ended.
    void rightStepsFromWhicheverControlHasTheFocus() {
        QFETCH(QString, control);
        QFETCH(bool, byClick);
        QFETCH(bool, steps);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        auto* c = w.form.findChild<QWidget*>(control);
        QVERIFY(c);
        w.form.pace().setSpeed(Speed::Slow);
        // A tenth of a second before the first crossing.
        const long pressAt = CrossingsThenEnd(0, 0).front() - 100;
        long pressed = 0, held = 0;
        bool wasStepping = false;
        QWidget* focusHeld = nullptr;
        // What a run waiting in its pump cannot be waited for from outside.
        const auto stop = [&] {
            // Steps and focus are read before STOP is clicked, since the click ends the run and
            // may move the focus.
            held = w.form.stepsTaken();
            focusHeld = QApplication::focusWidget();
            Window::click(w.btnStop);
        };
        Window::click(w.btnRun);
        When([&] { return w.form.stepsTaken() >= pressAt; }, [&] {
            pressed = w.form.stepsTaken();
            if (control == "scrB") c->setEnabled(true);
            if (byClick) {
                // STOP gets the focus first, so that the picture can have it afterwards only
                // through the click.
                w.btnStop->setFocus();
                QTest::mouseClick(c, Qt::LeftButton);
            } else {
                c->setFocus();
            }
            QTest::keyClick(c, Qt::Key_Right);
            wasStepping = w.form.pace().stepping();
            // When a step is expected, the run is left to come to rest at the crossing. Otherwise
            // it is stopped at once, in the same callback, so held must equal pressed.
            if (steps)
                When([&] { return w.form.pace().paused() && !w.form.pace().stepping(); }, stop);
            else
                stop();
        });
        while (w.form.runsInProgress() > 0) QCoreApplication::processEvents();
        // Shows that the callback ran; with pressed still 0 the comparisons below would be about
        // nothing.
        QVERIFY(pressed > 0);
        QCOMPARE(wasStepping, steps);
        // The crossing is looked up from the step at which the key was really pressed, not from
        // pressAt, because the wait may be met a little later.
        QCOMPARE(held, steps ? CrossingsThenEnd(0, pressed).front() : pressed);
        QCOMPARE(w.scrB->value(), steps ? 0 : 1);
        QCOMPARE(focusHeld, c);
    }

    // No arrow key walks the focus away from a button, to QUIT or
    // anywhere: after a run STOP keeps it, as the design leaves it there.
    void arrowsLeaveTheFocusOnItsButton() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.runToTheEnd();
        QCOMPARE(QApplication::focusWidget(), w.btnStop);
        QTest::keyClick(w.btnStop, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), w.btnStop);
        // setFocus does nothing on a disabled button, so RUN has to be on before the loop reaches
        // it.
        Window::click(w.btnReset);  // RUN on again
        for (QPushButton* b : {w.btnReset, w.btnRun, w.btnStop, w.btnSave, w.btnQuit})
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
                // The focus is set again for each key, so each of the four is tried from the
                // button itself.
                b->setFocus();
                QTest::keyClick(b, key);
                QVERIFY2(QApplication::focusWidget() == b,
                         qPrintable(b->objectName() + " lost the focus to an arrow key"));
            }
        // The window still being open shows that no arrow key set off QUIT.
        QVERIFY(w.form.isVisible());
    }

    // SAVE says on the picture where the file went, as Save as does: on the
    // screen, along the lower edge, and never in the file.
    void saveNotesWhereTheFileWentOnTheScreenOnly() {
        // The note must be empty before SAVE and name the file after it. The home is the current
        // directory here, which is why the path is written with ~.
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.runToTheEnd();
        QVERIFY(w.Picture1->note().isEmpty());
        Window::click(w.btnSave);
        QCOMPARE(w.Picture1->note(), QDir::toNativeSeparators("~/Helixar.jpeg").prepend("Saved to "));
        const QImage picture = w.picture();
        QCOMPARE(QImage("Helixar.jpeg").convertToFormat(QImage::Format_RGB32), picture);
        // The note reaches the screen with a repaint, so this tries again for a while instead of
        // looking once.
        QTRY_VERIFY(w.onScreen() != picture);
        const QImage shown = w.onScreen();
        // Below the dees, 7 cm of the 78 the picture spans.
        const int strip = picture.height() * 7 / 78;
        // For a picture 780 high the strip is 70 rows: the lower part starts at row 710, and rows
        // 0 to 709 must match the picture exactly.
        const QRect lower(0, picture.height() - strip, picture.width(), strip);
        const QRect rest(0, 0, picture.width(), picture.height() - strip);
        QVERIFY(shown.copy(lower) != picture.copy(lower));
        QCOMPARE(shown.copy(rest), picture.copy(rest));
    }

    // The speed chosen last and Save as's caption box hold at the next start.
    void speedAndCaptionBoxHoldAtTheNextStart() {
        // Ticked or not in Save as's dialog, which is closed unused.
        const auto captionBox = [](Window& w, std::optional<bool> tick = {}) {
            // Opens the dialog, reads the box, sets it if asked and rejects the dialog. The result
            // is the state before the change, or nothing if dialog or box is not found, which
            // equals neither true nor false in the comparisons.
            w.action("saveAs")->trigger();
            auto* dialog = w.form.findChild<QFileDialog*>("saveAsDialog");
            auto* box = dialog ? dialog->findChild<QCheckBox*>("saveAsCaption") : nullptr;
            if (!box) return std::optional<bool>();
            const bool was = box->isChecked();
            if (tick) box->setChecked(*tick);
            dialog->reject();
            return std::optional<bool>(was);
        };
        {
            // The braces destroy this window before the next one is built, so each block stands
            // for one start of the program, and just the stored settings pass between them.
            Window w;
            QCOMPARE(w.form.pace().speed(), Speed::Full);
            QCOMPARE(w.Picture1->legend(), QStringList());
            w.speedItem(Speed::Slow)->trigger();
            // The box is found unticked and left ticked. As the dialog is rejected, the tick has
            // to be remembered without any picture being saved.
            QCOMPARE(captionBox(w, true), std::optional<bool>(false));
        }
        {
            Window w;
            QCOMPARE(w.form.pace().speed(), Speed::Slow);
            QVERIFY(w.speedItem(Speed::Slow)->isChecked());
            QCOMPARE(w.Picture1->legend(), QStringList{"0.2 µs of flight a second"});
            QVERIFY(QTest::qWaitForWindowActive(&w.form));
            QTest::keyClick(w.btnReset, Qt::Key_4);  // a key chooses as the menu does
            QCOMPARE(w.form.pace().speed(), Speed::Slowest);
            QCOMPARE(captionBox(w, false), std::optional<bool>(true));
        }
        // The third start proves that unticking is remembered too, and that the speed chosen by
        // key is stored like the one from the menu.
        Window w;
        QCOMPARE(w.form.pace().speed(), Speed::Slowest);
        QCOMPARE(captionBox(w), std::optional<bool>(false));
    }

    // What is stored but is no speed's key, or not plainly true, gives the
    // first start's full speed and a picture without caption.
    void storedValuesThatMeanNothingAreIgnored_data() {
        QTest::addColumn<QVariant>("speed");
        QTest::addColumn<Speed>("expected");
        QTest::addColumn<QVariant>("caption");
        QTest::addColumn<bool>("captionOn");
        // The speeds are stored by their keys, so 3 means Slow, and a settings file edited by hand
        // may hold the same number as text.
        QTest::addRow("as stored") << QVariant(3) << Speed::Slow << QVariant(true) << true;
        QTest::addRow("as typed") << QVariant("2") << Speed::Fast << QVariant("true") << true;
        QTest::addRow("zero") << QVariant(0) << Speed::Full << QVariant(0) << false;
        QTest::addRow("past the last") << QVariant(5) << Speed::Full << QVariant(2) << false;
        QTest::addRow("negative") << QVariant(-3) << Speed::Full << QVariant(-1) << false;
        // Neither value may be rounded or converted loosely: "3.0" must not pass for key 3, nor
        // 0.5 for true.
        QTest::addRow("a fraction") << QVariant("3.0") << Speed::Full << QVariant(0.5) << false;
        QTest::addRow("words") << QVariant("slow") << Speed::Full << QVariant("maybe") << false;
        // This number is larger than a 64-bit integer can hold, so its conversion has to fail and
        // not wrap round to some key.
        QTest::addRow("huge") << QVariant("30000000000000000000") << Speed::Full << QVariant("yes")
                              << false;
        QTest::addRow("a list") << QVariant(QStringList{"3", "4"}) << Speed::Full
                                << QVariant(QStringList{"true", "true"}) << false;
        QTest::addRow("empty") << QVariant("") << Speed::Full << QVariant("") << false;
    }
    // The values are written before the window is built, because what is checked is how it reads
    // them as it starts.
    void storedValuesThatMeanNothingAreIgnored() {
        QFETCH(QVariant, speed);
        QFETCH(Speed, expected);
        QFETCH(QVariant, caption);
        QFETCH(bool, captionOn);
        {
            // The settings object goes out of scope before the window opens, which writes its
            // values out.
            QSettings stored(QStringLiteral("helixar"), QStringLiteral("helixar"));
            stored.setValue("pace/speed", speed);
            stored.setValue("saveAs/caption", caption);
        }
        Window w;
        QCOMPARE(w.form.pace().speed(), expected);
        QVERIFY(w.speedItem(expected)->isChecked());
        w.action("saveAs")->trigger();
        auto* box = w.form.findChild<QCheckBox*>("saveAsCaption");
        QVERIFY(box);
        QCOMPARE(box->isChecked(), captionOn);
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* name : {"btnReset", "btnRun", "btnStop", "btnSave", "btnQuit"}) {
            QTest::addRow("%s, Return", name) << name << int(Qt::Key_Return);
            QTest::addRow("%s, Enter", name) << name << int(Qt::Key_Enter);
        }
    }
    // Counts the clicks on every button, not just the one pressed, to show that Enter did not
    // reach a second one.
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (QPushButton* b : w.form.findChildren<QPushButton*>())
            spies << std::make_shared<QSignalSpy>(b, &QPushButton::clicked);
        auto* pressed = w.form.findChild<QPushButton*>(button);
        pressed->setFocus();
        // The Enter key of the number pad arrives with the keypad modifier on a real keyboard, and
        // the test sends it the same way.
        QTest::keyClick(pressed, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // The spies were made in the order findChildren gives, so a button's index in that list
        // also finds its spy. Should RUN have been pressed, the loop after this lets its run
        // finish before the clicks are added up.
        QTRY_COMPARE(spies[w.form.findChildren<QPushButton*>().indexOf(pressed)]->count(), 1);
        while (w.form.runsInProgress() > 0) QCoreApplication::processEvents();
        int clicks = 0;
        for (const auto& spy : spies) clicks += int(spy->count());
        QCOMPARE(clicks, 1);  // the focused button, and no default button
    }

    // Enter elsewhere presses nothing: no button is the window's default.
    void enterOffTheButtonsPressesNothing() {
        // Tries the slider and the picture, which both take the focus without being buttons.
        Window w;
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (QPushButton* b : w.form.findChildren<QPushButton*>())
            spies << std::make_shared<QSignalSpy>(b, &QPushButton::clicked);
        // The casts give the list one common element type, since the two widgets are of different
        // classes.
        for (QWidget* focused : {static_cast<QWidget*>(w.scrB), static_cast<QWidget*>(w.Picture1)}) {
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Return);
        }
        // Whatever the keys set going has been delivered once the queue is empty.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
    }

    // The help text is held against the live actions and folders, so a command given a new key or
    // name without a change to the help makes this fail.
    void helpOpensOnF1AndCloses() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.btnRun->setFocus();
        QTest::keyClick(w.btnRun, Qt::Key_F1);
        auto* help = w.form.findChild<QDialog*>("helpWindow");
        QVERIFY(help && help->isVisible());
        const QString text = help->findChild<QTextBrowser*>("helpText")->toPlainText();
        // Where SAVE writes, and the key of every command.
        QVERIFY(text.contains("Helixar.jpeg") && text.contains(QDir::currentPath()));
        QVERIFY(text.contains(QDir(home->path()).filePath("Pictures")));
        // Actions without a shortcut are passed over. The others are looked for in the platform's
        // own spelling of the key.
        for (const QAction* action : w.form.findChildren<QAction*>())
            if (!action->shortcut().isEmpty())
                QVERIFY2(text.contains(action->shortcut().toString(QKeySequence::NativeText)),
                         qPrintable(action->objectName()));
        for (const char* speed : {"speedFull", "speedFast", "speedSlow", "speedSlowest"})
            QVERIFY(text.contains(w.action(speed)->text()));
        QTest::keyClick(help, Qt::Key_Escape);
        // The dialog must be gone from the window's children, not merely hidden, or the lookup
        // after the next opening could find the old one. Deletion may need the event loop, hence
        // the retry.
        QTRY_VERIFY(!w.form.findChild<QDialog*>("helpWindow"));
        w.action("help")->trigger();  // the menu's item opens it again
        QVERIFY(w.form.findChild<QDialog*>("helpWindow")->isVisible());
    }

    // The version and both links are compared with the build's own macros, so the test needs no
    // change for a new release.
    void aboutGivesTheVersionLicenceAndSource() {
        Window w;
        w.action("about")->trigger();
        auto* about = w.form.findChild<QMessageBox*>("aboutHelixar");
        QVERIFY(about && about->isVisible());
        QVERIFY(about->text().contains(QStringLiteral(HELIXAR_VERSION)));
        QVERIFY(about->text().contains("GNU General Public License, version 3 or any later version"));
        QVERIFY(about->text().contains(QStringLiteral("<a href=\"%1\">").arg(HELIXAR_LICENSE_URL)));
        QVERIFY(about->text().contains(QStringLiteral("<a href=\"%1\">").arg(HELIXAR_SOURCE_URL)));
        // Opening the box did not block, so it can be closed from here by its button.
        about->button(QMessageBox::Close)->click();
        QTRY_VERIFY(!w.form.findChild<QMessageBox*>("aboutHelixar"));
    }

    // An empty typed name means that the suggested one is accepted. The format is what the file
    // must really hold, png when no suffix is typed.
    void saveAsWritesThePictureWithItsCaption_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QByteArray>("format");
        QTest::addRow("the name suggested, with a caption") << "" << true << QByteArray("png");
        QTest::addRow("the name suggested") << "" << false << QByteArray("png");
        QTest::addRow("a bitmap") << "lesson.bmp" << false << QByteArray("bmp");
        QTest::addRow("a name without a suffix") << "lesson" << true << QByteArray("png");
    }
    void saveAsWritesThePictureWithItsCaption() {
        QFETCH(QString, typed);
        QFETCH(bool, caption);
        QFETCH(QByteArray, format);
        QDir pictures(QDir(home->path()).filePath("Pictures"));
        // The home is shared by all rows, so files from an earlier row are removed; they would
        // change the name the dialog suggests.
        for (const QString& f : pictures.entryList(QDir::Files)) QVERIFY(pictures.remove(f));
        // An empty file is enough to take the name. Slider 5 gives 0.15 T, so the dialog has to
        // move on to helixar-0.15T-2.png.
        QVERIFY(QFile(pictures.filePath("helixar-0.15T.png")).open(QIODevice::WriteOnly));  // taken
        Window w;
        w.scrB->setValue(5);
        w.runToTheEnd();
        const QImage picture = w.picture();

        w.action("saveAs")->trigger();
        auto* dialog = w.form.findChild<QFileDialog*>("saveAsDialog");
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(QDir(dialog->directory()), pictures);
        // The file expected: lesson.bmp stays as typed, lesson becomes lesson.png, and an empty
        // name gives the suggestion.
        const QString file = typed.isEmpty() ? pictures.filePath("helixar-0.15T-2.png")
                                             : pictures.filePath(typed + (typed.contains('.') ? "" : ".png"));
        QCOMPARE(dialog->selectedFiles(), QStringList{pictures.filePath("helixar-0.15T-2.png")});
        dialog->findChild<QCheckBox*>("saveAsCaption")->setChecked(caption);
        if (!typed.isEmpty()) dialog->selectFile(typed);
        QStringList said;
        // Connected after the run has ended, so the list holds the message about saving and none
        // from the run.
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this,
                [&](const QString& text) { said << text; });
        // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs
        // the file dialog's own version through the cast.
        static_cast<QDialog*>(dialog)->accept();  // as its Save button does
        // Heard by the file's name.
        QCOMPARE(said, QStringList{"Picture saved to " + QFileInfo(file).fileName()});

        QImageReader reader(file);
        QCOMPARE(reader.format(), format);
        const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.width(), picture.width());
        // The picture itself must come through untouched at the top of the file; a caption may
        // only add rows below it, more than 20 of them.
        QCOMPARE(saved.copy(picture.rect()), picture);
        QCOMPARE(saved.height() > picture.height() + 20, caption);
        if (caption) {
            // Text in the strip under the picture.
            int dark = 0;
            // Each comparison adds 1 for a dark pixel. The count starts two rows below the
            // picture, so its lower edge is not taken for text.
            for (int y = picture.height() + 2; y < saved.height(); ++y)
                for (int x = 0; x < saved.width(); ++x) dark += qGray(saved.pixel(x, y)) < 100;
            QVERIFY(dark > 200);
        }
        // The window says where it went.
        QCOMPARE(w.Picture1->note(), "Saved to ~/Pictures/" + QFileInfo(file).fileName());
    }

    // What the caption says: the apparatus and the run's result.
    void captionTellsTheRun_data() {
        // The rows with a run give fixed figures for both ends of the field range used here; the
        // last one resets after the run, and the result has to go while the apparatus line stays.
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QStringList>("caption");
        QTest::addRow("slider 0")
            << 0 << false
            << QStringList{"Proton, B = 0.10 T, U = 5000 V, d (DEES) = 4 cm, Radius: 30 cm",
                           "8 gap passages, final speed V = 2.68E06 m / s"};
        QTest::addRow("slider 10")
            << 10 << false
            << QStringList{"Proton, B = 0.20 T, U = 5000 V, d (DEES) = 4 cm, Radius: 30 cm",
                           "32 gap passages, final speed V = 5.48E06 m / s"};
        QTest::addRow("after RESET")
            << 10 << true
            << QStringList{"Proton, B = 0.20 T, U = 5000 V, d (DEES) = 4 cm, Radius: 30 cm",
                           "No run on this picture yet"};
    }
    void captionTellsTheRun() {
        QFETCH(int, slider);
        QFETCH(bool, reset);
        QFETCH(QStringList, caption);
        Window w;
        w.scrB->setValue(slider);
        w.runToTheEnd();
        if (reset) Window::click(w.btnReset);
        QCOMPARE(SaveAs::Caption(w.form.pictureFacts()), caption);
    }

    // With the lab's particle, the caption names it and counts the passages
    // of the model's own flight; during the run, those so far.
    void captionOfAChosenParticle() {
        // The expected count and speed come from a flight computed here with the same choice and
        // slider 0, where the window's slider stands.
        Window w;
        ApparatusChoice choice;
        choice.particle = Particle::Deuteron;
        QVERIFY(w.form.setChoice(choice));
        ParameterSet p;
        ComputeParameters(p, 0, choice);
        const Trajectory flight = Fly(p);
        // One unbroken stretch in the gap is one run, so counting the gap runs counts the
        // passages.
        const auto gapRuns = std::count_if(flight.runs.begin(), flight.runs.end(),
                                           [](const RegionRun& r) { return r.region == Region::Gap; });
        QStringList during;
        // Registered before the run starts, because runToTheEnd returns when the run is over. Half
        // the flight's steps falls well inside the run.
        w.afterSteps(flight.steps / 2, [&] { during = SaveAs::Caption(w.form.pictureFacts()); });
        w.runToTheEnd();
        // The first 16 characters are exactly this phrase. value() gives an empty string for a
        // missing line, so a short caption fails instead of reading past the list.
        QCOMPARE(during.value(1).left(16), QString("Run in progress:"));
        const QStringList caption = SaveAs::Caption(w.form.pictureFacts());
        QCOMPARE(caption.value(0), QString("Deuteron, B = 0.10 T, U = 5000 V, d (DEES) = 4 cm, Radius: 30 cm"));
        QCOMPARE(caption.value(1), QString("%1 gap passages, final speed %2")
                                       .arg(gapRuns)
                                       .arg(SpeedCaption(ReadoutSpeed(flight.final))));
    }

    // A name not yet in the folder, from the field and the particle.
    void freshNameFromFieldAndParticle_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<Particle>("particle");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("name");
        QTest::addRow("the window's proton") << 5 << Particle::WindowProton << "png" << QStringList()
                                             << "helixar-0.15T.png";
        // The number counts up from 2 until a name is free: with the plain name and -2 taken, -3
        // is left.
        QTest::addRow("taken twice") << 5 << Particle::WindowProton << "png"
                                     << QStringList{"helixar-0.15T.png", "helixar-0.15T-2.png"}
                                     << "helixar-0.15T-3.png";
        // A name is taken only together with its suffix; the same name as a bitmap does not stand
        // in the way of a png.
        QTest::addRow("taken as a bitmap only") << 0 << Particle::WindowProton << "png"
                                                << QStringList{"helixar-0.10T.bmp"} << "helixar-0.10T.png";
        QTest::addRow("a deuteron, bitmap") << 10 << Particle::Deuteron << "bmp" << QStringList()
                                            << "helixar-deuteron-0.20T.bmp";
        // The window's proton adds nothing to the name, while the other proton is named in it, so
        // the two do not mix in one folder.
        QTest::addRow("CODATA's proton") << 0 << Particle::Proton << "png" << QStringList()
                                         << "helixar-proton-0.10T.png";
    }
    void freshNameFromFieldAndParticle() {
        QFETCH(int, slider);
        QFETCH(Particle, particle);
        QFETCH(QString, suffix);
        QFETCH(QStringList, taken);
        QFETCH(QString, name);
        // Each row gets a folder of its own, so the files taken are exactly those listed.
        QTemporaryDir folder;
        for (const QString& file : taken) QVERIFY(QFile(folder.filePath(file)).open(QIODevice::WriteOnly));
        // Only the parameters and the particle are filled in, as the name is expected to depend on
        // nothing else in the facts.
        PictureFacts facts;
        facts.p = ParametersAt(slider);
        facts.particle = particle;
        QCOMPARE(SaveAs::FreshName(folder.path(), facts, suffix), folder.filePath(name));
    }

    // The dialog leaves the window free: STOP, clicked as the window system
    // delivers a click, ends the run while it is open.
    void saveAsLeavesTheWindowFree() {
        // The dialog is opened and STOP is clicked within one callback during the run; the outcome
        // is checked after the run.
        Window w;
        w.speedItem(RunPace::Speed::Fast)->trigger();
        QFileDialog* dialog = nullptr;
        bool openAtStop = false;
        w.afterSteps(200, [&] {
            w.action("saveAs")->trigger();
            dialog = w.form.findChild<QFileDialog*>("saveAsDialog");
            QVERIFY(dialog && dialog->isVisible());
            // The click goes to the native window at the button's place, not straight to the
            // widget, so a modal dialog would hold it back as it would a user's click.
            QTest::mouseClick(w.form.windowHandle(), Qt::LeftButton, {},
                              w.btnStop->mapTo(&w.form, w.btnStop->rect().center()));
            // Noted right after the click, to show that the dialog was still open when STOP took
            // effect.
            openAtStop = dialog->isVisible();
        });
        w.runToTheEnd();
        QVERIFY(openAtStop);
        QVERIFY2(w.form.lastRunSteps() < 5000, qPrintable(QString::number(w.form.lastRunSteps())));
        QCOMPARE(w.state(), QString("Halted"));
    }

    void saveAsFailureSaysWhyAndNamesTheFile() {
        Window w;
        w.action("saveAs")->trigger();
        auto* dialog = w.form.findChild<QFileDialog*>("saveAsDialog");
        QVERIFY(dialog);
        // A folder no one may create a file in, root included.
        emit dialog->fileSelected("/proc/helixar.png");
        auto* failed = w.form.findChild<QMessageBox*>("saveFailed");
        QVERIFY(failed && failed->isVisible());
        QVERIFY(failed->text().contains("/proc/helixar.png"));
        // A failed save must not leave a note saying that a file was saved.
        QVERIFY(w.Picture1->note().isEmpty());
    }

private:
    // Made in initTestCase rather than with the object; destroying it removes the directory and
    // all that the tests wrote there.
    std::unique_ptr<QTemporaryDir> home;
};

// Creates the application object the widgets need and runs the class. The moc file is included
// after it because a class with Q_OBJECT in a source file has its generated code compiled in that
// same file.
QTEST_MAIN(ClassroomTest)
#include "classroom_test.moc"
