/*
 * Checks what assistive technology gets from the window: roles, names, descriptions, values and
 * spoken announcements. Most tests make a fresh Window per table row, act on its controls, then
 * compare the accessible interfaces with texts worked out from the model. The two tests of
 * announcements also replace the pace's clock with a variable of their own, so intervals are
 * measured in counted time, not real time. Since a run does its passes while events are pumped,
 * those tests act from callbacks queued to the event loop and pump until no run is left.
 */
#include "announcer.h"
#include "form1.h"
#include "readout.h"
#include "trajectory.h"
#include "window_driver.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

using namespace helixar;
using namespace std::chrono_literals;
using helixar::testing::When;
using helixar::testing::Window;
using std::chrono::nanoseconds;

namespace {

// Every accessible text of a window and of what it holds.
QStringList AllTexts(QAccessibleInterface* node) {
    QStringList texts;
    // A child without an interface adds nothing and ends that branch, so callers need not check
    // for null before passing a node in.
    if (!node) return texts;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (!node->text(t).isEmpty()) texts << node->text(t);
    for (int i = 0; i < node->childCount(); ++i) texts += AllTexts(node->child(i));
    return texts;
}

// Flies the model at that slider position and words its final speed the way the announcer does, so
// the expected texts follow the model. For position 0 this is "2.68 million metres per second".
QString SpokenFinalSpeed(int slider) {
    return Announcer::SpokenSpeed(ReadoutSpeed(Fly(ParametersAt(slider)).final));
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row. Every row gets an empty folder as its current
    // directory, so a picture saved under a relative name by one row is not there for the next.
    void init() {
        workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(workDir->path()));
    }

    void controlsReadAsWhatTheyAre_data() {
        QTest::addColumn<QString>("control");
        // Roles travel through the table as int, and the test casts the role it reads in the same
        // way before comparing.
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addRow("the picture, a graphic")
            << "Picture1" << int(QAccessible::Graphic) << "Accelerator picture";
        // The slider is expected as a spin box, not a slider, and the key test below holds it to
        // the keys of one.
        QTest::addRow("the slider, a value with its text")
            << "scrB" << int(QAccessible::SpinBox) << "Magnetic field B in tesla";
        QTest::addRow("the field's frame") << "frB" << int(QAccessible::Grouping) << "B in tesla";
        QTest::addRow("the field readout") << "lblB" << int(QAccessible::StaticText) << "0.10 tesla";
        QTest::addRow("the voltage") << "Label1" << int(QAccessible::StaticText) << "U = 5000 volts";
        QTest::addRow("the gap") << "Label2" << int(QAccessible::StaticText)
                                 << "d, the gap between the dees, = 4 centimetres";
        QTest::addRow("the radius") << "Label3" << int(QAccessible::StaticText)
                                    << "Radius: 30 centimetres";
    }
    void controlsReadAsWhatTheyAre() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        Window w;
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(w.form.findChild<QWidget*>(control));
        // QVERIFY leaves the test on failure, so the lines below can use the interface without a
        // null check.
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), name);
        // Only the picture opens a menu from the keyboard, so it alone must take the focus and
        // name the key in its description. The MENU step further down presses that same key.
        if (control == "Picture1") {
            QVERIFY(a->state().focusable);
            QVERIFY(a->text(QAccessible::Description).contains("Shift+F10"));
        }
    }

    // Each step of the slider is heard as the field, the value and its text
    // those of the new position as soon as it is set.
    void sliderIsHeardInTesla_data() {
        QTest::addColumn<int>("position");
        for (int p : {0, 1, 5, 10}) QTest::addRow("position %d", p) << p;
    }
    void sliderIsHeardInTesla() {
        QFETCH(int, position);
        Window w;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.scrB);
        // Going to the mirrored position first makes the next call a real change even for position
        // 0, where the slider starts: it goes to 10 and back. Position 5 is its own mirror, and
        // there this first call makes the change.
        w.scrB->setValue(kSliderMax - position);
        w.scrB->setValue(position);
        // The expected value is the model's float widened to double. A float holds 0.15 with a
        // relative error of about 4e-8, far above QCOMPARE's tolerance for doubles, so an
        // interface that worked out 0.15 in double would fail here.
        const float B = ParametersAt(position).B;
        QCOMPARE(a->valueInterface()->currentValue().toDouble(), double(B));
        QCOMPARE(a->text(QAccessible::Value), QString("%1 tesla").arg(BReadout(B)));
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()),
                 a->text(QAccessible::Value));
        QCOMPARE(w.lblB->accessibleName(), QString("%1 tesla").arg(BReadout(B)));
        // The bounds are heard in tesla as well. A reader that was given positions 0 and 10 as
        // limits would place a value such as 0.15 wrongly between them.
        QCOMPARE(a->valueInterface()->minimumValue().toDouble(), double(ParametersAt(kSliderMin).B));
        QCOMPARE(a->valueInterface()->maximumValue().toDouble(), double(ParametersAt(kSliderMax).B));
        // Set through the bus as a field, it lands on that field's position.
        w.scrB->setValue(kSliderMax - position);
        // Tests the way back from tesla to a position. The conversion must round to the nearest
        // step: 0.15 has to give 5, and cutting off a result just under 5 would give 4.
        a->valueInterface()->setCurrentValue(double(B));
        QCOMPARE(w.scrB->value(), position);
    }

    // The keys of the spin button the slider is heard as, from the middle.
    void sliderKeysAsASpinButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        const struct {
            const char* name;
            Qt::Key key;
            // Expected position after one key press from 5: an arrow moves one step, to 6 or 4,
            // while a page key reaches an end of the range, as Home and End do.
            int position;
        } keys[] = {{"Up", Qt::Key_Up, 6},        {"Down", Qt::Key_Down, 4},
                    {"Right", Qt::Key_Right, 6},  {"Left", Qt::Key_Left, 4},
                    {"Page Up", Qt::Key_PageUp, 10}, {"Page Down", Qt::Key_PageDown, 0},
                    {"Home", Qt::Key_Home, 0},    {"End", Qt::Key_End, 10}};
        for (const auto& k : keys) QTest::addRow("%s", k.name) << int(k.key) << k.position;
    }
    void sliderKeysAsASpinButton() {
        QFETCH(int, key);
        QFETCH(int, position);
        Window w;
        w.scrB->setValue(5);
        w.scrB->setFocus();
        QTest::keyClick(w.scrB, Qt::Key(key));
        QCOMPARE(w.scrB->value(), position);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.scrB)->valueInterface()->currentValue().toDouble(),
                 double(ParametersAt(position).B));
    }

    // What a speech engine reads: units in words, no signs, no brackets.
    void noTextHoldsSignsOrBrackets() {
        Window w;
        // The speed readout is empty until a run has flown, so the run comes first to give the
        // walk its spoken speed to check.
        w.runToTheEnd();
        QMenu* menu = w.form.findChild<QMenu*>("paceMenu");
        QStringList texts = AllTexts(QAccessible::queryAccessibleInterface(&w.form));
        texts += AllTexts(QAccessible::queryAccessibleInterface(menu));
        // These two texts prove that the walk reached the speed readout and the menu. Without them
        // the loop below would pass on an empty list.
        QVERIFY(texts.contains(SpokenFinalSpeed(0)));
        QVERIFY(texts.contains("0.2 microseconds of flight a second"));
        // The first two signs look alike but are different characters, the micro sign and the
        // Greek letter mu, and a text could hold either.
        for (const QString& text : texts)
            for (const QString sign : {"µ", "μ", "[", "]", "E06", "m / s"})
                QVERIFY2(!text.contains(sign), qPrintable(text));
    }

    // Steps: a key (1-4, P), MENU, a button's caption, SLIDERn, or END to
    // wait for the run's end; each done once the one before has taken hold.
    void announcesWhatHappens_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("said");
        // The endings are computed from the model. Where STOP cuts a run short the speed is not
        // known beforehand, so those rows write %readout, filled in from the label once the run is
        // over.
        const QString ended0 = "Run ended: " + SpokenFinalSpeed(0);
        const QString next = "Reset starts a new run";
        QTest::addRow("a whole run") << "RUN END" << QStringList{"Running, B 0.10 tesla", ended0, next};
        QTest::addRow("a run at another field")
            << "SLIDER5 RUN END"
            << QStringList{"Running, B 0.15 tesla", "Run ended: " + SpokenFinalSpeed(5), next};
        QTest::addRow("speed, pause, resume, stop")
            << "3 RUN P P STOP"
            << QStringList{"Speed: 0.2 microseconds of flight a second", "Running, B 0.10 tesla",
                           "Paused", "Resumed", "Run stopped: %readout", next};
        // No hint about Reset is expected at the end here: RESET has already turned RUN on during
        // the run, so another run can start without it.
        QTest::addRow("a run that ends after RESET turned RUN on")
            << "3 RUN RESET 1 END"
            << QStringList{"Speed: 0.2 microseconds of flight a second", "Running, B 0.10 tesla",
                           "Picture cleared, the Run button is on again", "Speed: Full speed", ended0};
        // Each LATER moves the clock past the progress interval while the run is paused. The
        // expected list has nothing between "Paused" and "Resumed", so a held run must not report
        // progress.
        QTest::addRow("paused, the focus moves now and then")
            << "3 RUN P LATER LATER P STOP"
            << QStringList{"Speed: 0.2 microseconds of flight a second", "Running, B 0.10 tesla",
                           "Paused", "Resumed", "Run stopped: %readout", next};
        QTest::addRow("stop with no run")
            << "STOP" << QStringList{"No run is under way; the Run button stays off until Reset"};
        QTest::addRow("speeds from the keys")
            << "4 2 1"
            << QStringList{"Speed: 0.05 microseconds of flight a second",
                           "Speed: 1 microsecond of flight a second", "Speed: Full speed"};
        QTest::addRow("the menu opens") << "MENU" << QStringList{"Speed and pause menu"};
        QTest::addRow("reset") << "RESET" << QStringList{"Picture cleared, the Run button is on again"};
        QTest::addRow("save") << "SAVE" << QStringList{"Picture saved to Helixar.jpeg"};
        // Two runs are under way when STOP is clicked, and both end, yet the stop and the hint are
        // each expected once.
        QTest::addRow("stop inside a run inside a run")
            << "3 RUN RESET RUN STOP"
            << QStringList{"Speed: 0.2 microseconds of flight a second", "Running, B 0.10 tesla",
                           "Picture cleared, the Run button is on again", "Running, B 0.10 tesla",
                           "Run stopped: %readout", next};
    }
    void announcesWhatHappens() {
        QFETCH(QString, steps);
        QFETCH(QStringList, said);
        Window w;
        // The key steps go to QApplication::focusWidget(), which is null while no window of the
        // application is active.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // A millisecond each time it is asked: steps at any speed come at
        // once, and no run lasts long enough to be told of on the way.
        nanoseconds now = 1000s;
        w.form.pace().setClock([&now] { return now += 1ms; });
        auto* announcer = w.form.findChild<Announcer*>();
        QVERIFY(announcer);
        QSignalSpy spy(announcer, &Announcer::said);

        std::deque<QString> todo;
        for (const QString& s : steps.split(' ')) todo.push_back(s);
        bool done = false;
        // Does one step, then hands itself to When with the condition that shows the step has
        // taken hold. It captures itself and the locals by reference, so this function must not
        // return while a call is still due; the pumping loop below waits for done.
        std::function<void()> next = [&] {
            if (todo.empty()) {
                done = true;
                return;
            }
            const QString step = todo.front();
            todo.pop_front();
            // Steps that set no condition of their own count as taken at once.
            std::function<bool()> taken = [] { return true; };
            if (step == "RUN") {
                // Read before the click, so steps flown by an outer run do not count as proof that
                // this one is under way: from 500, the wait lasts until 511. It is captured by
                // value because this call has returned by the time the condition is asked.
                const long from = w.form.stepsTaken();
                Window::click(w.btnRun);
                taken = [&w, from] { return w.form.stepsTaken() > from + 10; };
            } else if (step == "STOP") {
                Window::click(w.btnStop);
                taken = [&w] { return w.form.runsInProgress() == 0; };
            } else if (step == "END") {
                // Clicks nothing and only waits, so the run reaches its own end.
                taken = [&w] { return w.form.runsInProgress() == 0; };
            } else if (step == "RESET") {
                Window::click(w.btnReset);
            } else if (step == "SAVE") {
                Window::click(w.btnSave);
            } else if (step == "MENU") {
                QTest::keyClick(w.Picture1, Qt::Key_F10, Qt::ShiftModifier);
                QMenu* menu = w.form.findChild<QMenu*>("paceMenu");
                taken = [menu] { return menu->isVisible(); };
            } else if (step == "LATER") {
                // Longer than the progress's interval, and the window repaints.
                now += 2 * Announcer::kProgressEvery;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                // The pace's clock is the test's own, so the wait for repaints needs a real timer,
                // here 200 ms. The shared pointer keeps it alive inside the condition after this
                // call returns.
                auto waited = std::make_shared<QElapsedTimer>();
                waited->start();
                taken = [waited] { return waited->elapsed() > 200; };
            } else if (step.startsWith("SLIDER")) {
                // The digits start after the six letters: "SLIDER5" sets position 5.
                w.scrB->setValue(step.mid(6).toInt());
            } else {
                // Read before the key is sent, since P may take effect within keyClick and the
                // condition would then wait for a second change.
                const bool paused = w.form.pace().paused();
                // A digit becomes its key by offset, "3" giving Qt::Key_3. The key goes to
                // whichever widget has the focus, so the shortcuts must work from there, also
                // after LATER has moved it with Tab.
                QTest::keyClick(QApplication::focusWidget(),
                                step == "P" ? Qt::Key_P : Qt::Key(Qt::Key_0 + step.toInt()));
                if (step == "P") taken = [&w, paused] { return w.form.pace().paused() != paused; };
            }
            When(taken, next);
        };
        When([] { return true; }, next);
        while (!done || w.form.runsInProgress() > 0) QCoreApplication::processEvents();

        QStringList expected = said;
        // Done only after all runs have ended, when the label holds the speed the stopped run
        // finished with.
        expected.replaceInStrings("%readout", w.lblVelocity->accessibleName());
        QStringList actual;
        for (const QList<QVariant>& call : spy) actual << call.at(0).toString();
        QCOMPARE(actual, expected);
        // Each still there as it was said, for a reader that comes late.
        QStringList kept;
        for (Announcement* a : w.form.findChildren<Announcement*>()) {
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(a);
            QCOMPARE(int(heard->role()), int(QAccessible::Notification));
            kept << heard->text(QAccessible::Name);
        }
        // Only the latest announcements are kept, oldest first. If the bound were 4, seven said
        // would leave those from index 3 on; with fewer than the bound, max gives 0 and all must
        // be there.
        QCOMPARE(kept, actual.mid(std::max(0, int(actual.size()) - int(Announcer::kMostKept))));
    }

    // What the bus reads of the speed readout, and the spoken progress,
    // change at most every so often during a run, however fast its numbers
    // change; at the end the readout is heard by its final speed. The clock
    // moves a tick each time it is asked.
    void aRunChangesWhatIsHeardSeldom_data() {
        QTest::addColumn<int>("tickMs");
        // With a tick of 0 the clock stands still, so the run takes no time at all: no progress is
        // due, and the readout may change its name at most twice.
        QTest::addRow("a quick run") << 0;
        QTest::addRow("a run of a few seconds") << 10;
        QTest::addRow("a long run") << 500;
    }
    void aRunChangesWhatIsHeardSeldom() {
        QFETCH(int, tickMs);
        Window w;
        nanoseconds now = 1000s;
        const nanoseconds tick = std::chrono::milliseconds(tickMs);
        w.form.pace().setClock([&now, tick] { return now += tick; });
        std::vector<nanoseconds> progress;
        // Stores the clock's time for each progress text, recognised by its opening words; other
        // announcements are ignored.
        connect(w.form.findChild<Announcer*>(), &Announcer::said, this, [&](const QString& text) {
            if (text.startsWith("Gap passages")) progress.push_back(now);
        });
        QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(w.lblVelocity);
        std::vector<nanoseconds> named;
        QString heard = readout->text(QAccessible::Name);
        // Every pump of the run, so every step.
        std::function<void()> watch = [&] {
            // Notes the time only when the name differs from the last one seen, so the list holds
            // changes and not looks.
            if (readout->text(QAccessible::Name) != heard) {
                heard = readout->text(QAccessible::Name);
                named.push_back(now);
            }
            // Queued to the window, so none is left to run once it is gone.
            if (w.form.runsInProgress() > 0)
                QMetaObject::invokeMethod(&w.form, watch, Qt::QueuedConnection);
        };
        const nanoseconds start = now;
        Window::click(w.btnRun);
        QMetaObject::invokeMethod(&w.form, watch, Qt::QueuedConnection);
        // Events are pumped before the first look at the count, because the click may only queue
        // the start and the count could still be 0.
        do {
            QCoreApplication::processEvents();
        } while (w.form.runsInProgress() > 0);
        // One more look by hand, because the final name can come after the last queued look. With
        // no run left it does not queue itself again.
        watch();
        const nanoseconds took = now - start;

        QCOMPARE(heard, SpokenFinalSpeed(0));
        // The bounds below would also hold for an empty list, so at least one change is required
        // first.
        QVERIFY(!named.empty());
        // All but the last, which comes with the end whenever that is.
        for (std::size_t i = 1; i + 1 < named.size(); ++i)
            QVERIFY(named[i] - named[i - 1] >= Announcer::kReadoutEvery);
        // Dividing two durations gives a whole number of intervals. The two extra changes allow
        // for the first name, which needs no wait, and the final one, which comes with the end.
        QVERIFY2(named.size() <= std::size_t(took / Announcer::kReadoutEvery) + 2,
                 qPrintable(QString::number(named.size())));
        // One every so often, from the start on.
        const auto due = std::size_t(took / Announcer::kProgressEvery);
        // An interval that fills just as the run ends may go untold, so with 3 due, 2 or 3 pass.
        // Adding 1 on the left, not subtracting it from due, keeps the unsigned count from
        // wrapping when due is 0.
        QVERIFY2(progress.size() <= due && progress.size() + 1 >= due,
                 qPrintable(QString::number(progress.size())));
        for (std::size_t i = 1; i < progress.size(); ++i)
            QVERIFY(progress[i] - progress[i - 1] >= Announcer::kProgressEvery);
    }

private:
    // Held as a member so the folder outlasts init and stays for the whole row. QTemporaryDir
    // removes its folder when it is destroyed, which happens when the next init replaces it.
    std::unique_ptr<QTemporaryDir> workDir;
};

// Supplies main with the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
