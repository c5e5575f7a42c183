/*
 * Checks how a run is paced, first on RunPace alone and then through the window with its menu,
 * keys and buttons. The tests on RunPace replace real time with a FakeClock and move it by the
 * waits the run asks for, so a long flight takes no real waiting. The window tests arrange
 * callbacks before runToTheEnd and let them act while the run is in progress. The callbacks store
 * what they see in local variables, and the checks follow once the run has returned.
 */
#include "apparatus_drawing.h"
#include "form1.h"
#include "picture_box.h"
#include "run_pace.h"
#include "trajectory.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace helixar;
using namespace std::chrono_literals;
using std::chrono::nanoseconds;
using Speed = RunPace::Speed;
using helixar::testing::When;
using helixar::testing::Window;

// QTest keeps the values of a data row in QVariants, so addColumn and QFETCH need this type
// registered. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RunPace::Speed)

namespace {

// A clock that moves only when told.
struct FakeClock {
    // The tests work with differences from a saved start, so the starting value itself carries no
    // meaning.
    nanoseconds now = 1000s;
    // The returned function reads now through this object's pointer. A later change shows at the
    // next call, and the object must stay where it is for as long as the function may be called.
    RunPace::Clock clock() {
        return [this] { return now; };
    }
};

// The time between two steps: 200 us at Fast, 1 ms at Slow and 4 ms at Slowest. Callers do not
// pass Full, for which they take 0.
nanoseconds Period(Speed speed) { return nanoseconds{1'000'000'000 / RunPace::StepsPerSecond(speed)}; }

// Runs fn once the run loop has waited in the event loop for a while; not
// at all once the window is gone.
void Later(QObject* window, std::function<void()> fn) {
    // These 100 ms are real time, even where the pace reads a FakeClock, which stands still
    // meanwhile.
    QTimer::singleShot(100ms, window, std::move(fn));
}

}  // namespace

// QTest calls the private slots as tests and runs one once for each row that the slot of the same
// name with _data has added.
class PaceTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each row. SAVE writes Helixar.jpeg into the current directory, so a
    // new directory keeps a picture saved by an earlier row from satisfying a later one.
    void init() {
        workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(workDir->path()));
    }

    // A whole run against a clock that moves exactly as far as the run loop
    // waits: every step comes on the dot and the run lasts its nominal time.
    void wholeRunAtEachSpeed_data() {
        // The nominal time is the number of steps times the period. With 14043 steps at slider 0
        // and 200 us a step, that is 2'808'600'000 ns; with 28571 steps at slider 10 and 4 ms a
        // step, it is 114'284'000'000 ns.
        QTest::addColumn<Speed>("speed");
        QTest::addColumn<int>("slider");
        QTest::addColumn<qint64>("nominalNs");
        QTest::addRow("full speed, slider 0") << Speed::Full << 0 << qint64(0);
        QTest::addRow("full speed, slider 10") << Speed::Full << 10 << qint64(0);
        QTest::addRow("1 us a second, slider 0") << Speed::Fast << 0 << qint64(2'808'600'000);
        QTest::addRow("1 us a second, slider 10") << Speed::Fast << 10 << qint64(5'714'200'000);
        QTest::addRow("0.2 us a second, slider 0") << Speed::Slow << 0 << qint64(14'043'000'000);
        QTest::addRow("0.2 us a second, slider 10") << Speed::Slow << 10 << qint64(28'571'000'000);
        QTest::addRow("0.05 us a second, slider 0") << Speed::Slowest << 0 << qint64(56'172'000'000);
        QTest::addRow("0.05 us a second, slider 10") << Speed::Slowest << 10 << qint64(114'284'000'000);
    }
    // untilNextStep gives 0 when a step is due and otherwise the time still to wait. The inner
    // loop moves the clock by that wait until a step is due, then the step is reported with
    // stepTaken.
    void wholeRunAtEachSpeed() {
        QFETCH(Speed, speed);
        QFETCH(int, slider);
        QFETCH(qint64, nominalNs);
        FakeClock fake;
        RunPace pace(fake.clock());
        pace.setSpeed(speed);
        const int steps = Fly(ParametersAt(slider)).steps;
        const nanoseconds start = fake.now;
        const nanoseconds period = speed == Speed::Full ? 0ns : Period(speed);
        RunPace::Run run(pace);
        for (int taken = 0;; ++taken) {
            for (nanoseconds wait; (wait = run.untilNextStep()) != 0ns;) {
                // kNever is the answer of a paused run. Nothing pauses this one, and adding that
                // value to the clock would make no sense.
                QVERIFY(wait != RunPace::kNever);
                fake.now += wait;
            }
            if (taken == steps) break;  // the pass after the last step ends the run
            // Step number n, counted from 0, is due n periods after the start. The first comes at
            // once, and the end of the run comes one full period after the last step.
            if (fake.now - start != taken * period)
                QFAIL(qPrintable(
                    QString("step %1 came at %2 ns").arg(taken).arg((fake.now - start).count())));
            run.stepTaken();
        }
        QCOMPARE((fake.now - start).count(), nominalNs);
    }

    // Timers wake the loop late, by whole milliseconds at best and by a frame
    // or more on a busy display, and every pass costs time: the run catches
    // up from the clock and still ends on time, never ahead of its steps.
    void lateWakeUpsDoNotStretchARun_data() {
        QTest::addColumn<qint64>("lateNs");
        QTest::addColumn<qint64>("passNs");
        QTest::addRow("whole milliseconds") << qint64(0) << qint64(0);
        QTest::addRow("passes of 40 us") << qint64(0) << qint64(40'000);
        QTest::addRow("a 60 Hz frame late") << qint64(16'666'667) << qint64(40'000);
        QTest::addRow("50 ms late") << qint64(50'000'000) << qint64(40'000);
    }
    void lateWakeUpsDoNotStretchARun() {
        QFETCH(qint64, lateNs);
        QFETCH(qint64, passNs);
        FakeClock fake;
        RunPace pace(fake.clock());
        // At Fast a pass of 40 us is shorter than the 200 us between steps, so a run that is
        // behind is able to catch up.
        pace.setSpeed(Speed::Fast);
        const int steps = Fly(ParametersAt(10)).steps;
        const nanoseconds start = fake.now;
        RunPace::Run run(pace);
        for (int taken = 0;; ++taken) {
            // A wait of 200 us moves the clock by a whole millisecond plus the lateness, so
            // several steps are due when the loop wakes. They must then be taken one after another
            // without a further wait.
            for (nanoseconds wait; (wait = run.untilNextStep()) != 0ns;)
                fake.now += std::chrono::ceil<std::chrono::milliseconds>(wait) + nanoseconds{lateNs};
            if (taken == steps) break;
            // Catching up must not overshoot: however late the loop was before, no step may come
            // ahead of its own time.
            if (fake.now - start < taken * Period(Speed::Fast)) QFAIL("a step came before its time");
            run.stepTaken();
            fake.now += nanoseconds{passNs};
        }
        const nanoseconds nominal = steps * Period(Speed::Fast);
        const nanoseconds took = fake.now - start;
        // Only the last wake-up may show in the total, hence one millisecond, one lateness and one
        // pass. If delays added up, 28571 steps of at least 1 ms would take over 28 s in place of
        // 5.7 s.
        QVERIFY2(took >= nominal && took <= nominal + 1ms + nanoseconds{lateNs} + nanoseconds{passNs},
                 qPrintable(QString::number(took.count())));
    }

    // After a pause, a change of speed or a run started inside it, a run
    // goes on at its pace from that moment: no rush to catch up, no stall.
    void interruptionsRestartTheCount_data() {
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<Speed>("after");
        QTest::addRow("paused and resumed") << "pause" << Speed::Slow;
        QTest::addRow("slower") << "speed" << Speed::Slowest;
        QTest::addRow("faster") << "speed" << Speed::Fast;
        QTest::addRow("from full speed") << "from full" << Speed::Slow;
        QTest::addRow("a run inside it") << "inner run" << Speed::Slow;
    }
    // Takes ten steps on time, interrupts the run and then checks two things that hold for each
    // kind of interruption: a step is due at once, and the next is one full period away. If the
    // count went on from the old start, the five seconds of the pause would leave about 5000 steps
    // due at Slow.
    void interruptionsRestartTheCount() {
        QFETCH(QString, interruption);
        QFETCH(Speed, after);
        FakeClock fake;
        RunPace pace(fake.clock());
        pace.setSpeed(interruption == "from full" ? Speed::Full : Speed::Slow);
        RunPace::Run run(pace);
        for (int i = 0; i < 10; ++i) {
            // One wait is enough here because the clock moves by exactly what was asked. From full
            // speed the waits are zero.
            fake.now += run.untilNextStep();
            run.stepTaken();
        }
        if (interruption == "pause") {
            pace.setPaused(true);
            // Asked again after five seconds below, so that the passing of time alone is shown not
            // to end a pause.
            QCOMPARE(run.untilNextStep(), RunPace::kNever);
            fake.now += 5s;
            QCOMPARE(run.untilNextStep(), RunPace::kNever);
            pace.setPaused(false);
        } else if (interruption == "inner run") {
            // The inner run has a count of its own and starts at once, although the outer one has
            // just taken its tenth step. It ends with this block, and only then does the outer run
            // go on.
            RunPace::Run inner(pace);
            QCOMPARE(inner.untilNextStep(), 0ns);  // it starts at once
            inner.stepTaken();
            QCOMPARE(inner.untilNextStep(), Period(Speed::Slow));
            fake.now += 5s;
        } else {
            // The clock does not move here. At the old speed the next step would still be some
            // time off, so it is the change itself that makes one due.
            pace.setSpeed(after);
        }
        QCOMPARE(run.untilNextStep(), 0ns);
        run.stepTaken();
        QCOMPARE(run.untilNextStep(), Period(after));
    }

    // Only a run can be paused; a new proton starts moving, and the pause
    // ends with the last run. The observer, which keeps the menu, is told of
    // every change, and so is a second observer beside it.
    void pauseHoldsOnlyRuns() {
        // No clock is passed, because this test looks at states and notifications and never asks
        // when a step is due.
        RunPace pace;
        struct Shown {
            bool paused, running;
            Speed speed;
        } shown{};
        int toldFirst = 0, toldSecond = 0;
        pace.addObserver([&] {
            shown = {pace.paused(), pace.runInProgress(), pace.speed()};
            ++toldFirst;
        });
        pace.addObserver([&] { ++toldSecond; });
        // Compares what the pace says now with what the first observer last saw. The two agree
        // only if the observer is told after a change has been made, not before.
        const auto is = [&](bool paused, bool running) {
            return pace.paused() == paused && pace.runInProgress() == running &&
                   shown.paused == paused && shown.running == running && shown.speed == pace.speed();
        };
        // With no run in progress the request is dropped and not remembered: the run that starts
        // below is not paused.
        pace.setPaused(true);
        QVERIFY(is(false, false));  // nothing to hold
        {
            RunPace::Run outer(pace);
            QVERIFY(is(false, true));
            pace.setPaused(true);
            QVERIFY(is(true, true));
            {
                // Starting a run lifts the pause for the outer run too, since there is one pause
                // for the whole pace.
                RunPace::Run inner(pace);
                QVERIFY(is(false, true));
                pace.setPaused(true);
            }
            QVERIFY(is(true, true));  // the outer run is still held
            pace.setSpeed(Speed::Slow);
            QVERIFY(is(true, true));  // a change of speed keeps the pause
        }
        QVERIFY(is(false, false));
        QCOMPARE(shown.speed, Speed::Slow);
        // Seven things happen in the block above: two runs start, two pauses are set, the speed
        // changes and two runs end. The bound is a lower one, so extra calls are allowed, but both
        // observers must get the same number.
        QVERIFY(toldFirst >= 7);
        QCOMPARE(toldSecond, toldFirst);
    }

    void everyStartIsAtFullSpeed() {
        Window w;
        QCOMPARE(w.form.pace().speed(), Speed::Full);
        // The menu opens with the four speeds, a separator and pause.
        const QList<QAction*> items = w.menu->actions();
        QVERIFY(items.size() >= 6);
        // Compares pointers, which ties the order of the menu to the order of kSpeeds. The
        // keyboard test of the menu relies on that order too.
        for (int i = 0; i < 4; ++i) QCOMPARE(items[i], w.speedItem(RunPace::kSpeeds[i]));
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5], w.pause);
        for (Speed speed : RunPace::kSpeeds) {
            QAction* item = w.speedItem(speed);
            QVERIFY(item && item->isCheckable());
            QCOMPARE(item->isChecked(), speed == Speed::Full);
            // The shortcut is worked out from the numeric value of the speed, so the values 0 to 3
            // have to match the keys 1 to 4. Reordering the enum would move the keys.
            QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_1 + int(speed)));
        }
        QCOMPARE(w.speedItem(Speed::Full)->text(), QString("Full speed"));
        QCOMPARE(w.speedItem(Speed::Slow)->text(), QString("0.2 µs of flight a second"));
        // Without a run there is nothing to pause, so the item has to be disabled as well as
        // unchecked.
        QVERIFY(!w.pause->isEnabled() && !w.pause->isChecked());
        const QString description = w.Picture1->accessibleDescription();
        QVERIFY(description.contains("Menu key") && description.contains("Shift+F10"));
    }

    // The loop in the window, against a clock held still and then moved:
    // exactly the steps due by then are taken, and no more however long the
    // loop waits. A change of speed mid-run takes a step at once and goes on
    // at the new rate.
    void windowTakesTheStepsDue_data() {
        QTest::addColumn<Speed>("speed");
        QTest::addColumn<qint64>("advanceNs");
        QTest::addColumn<int>("steps");
        QTest::addColumn<Speed>("then");
        QTest::addColumn<qint64>("thenAdvanceNs");
        QTest::addColumn<int>("thenSteps");
        // Both step counts are totals since the start. In 7.5 ms at 1 ms a step the steps at 0 to
        // 7 ms are due, which makes 8. The change of speed takes the ninth at once, and 1 ms at
        // 200 us a step adds 5 more, which makes 14.
        QTest::addRow("0.2 us a second for 7.5 ms, then 1 us for 1 ms")
            << Speed::Slow << qint64(7'500'000) << 8 << Speed::Fast << qint64(1'000'000) << 14;
        QTest::addRow("1 us a second for 1 ms, then 0.05 us for 12 ms")
            << Speed::Fast << qint64(1'000'000) << 6 << Speed::Slowest << qint64(12'000'000) << 10;
        QTest::addRow("0.05 us a second for 12 ms, then 0.2 us for 7.5 ms")
            << Speed::Slowest << qint64(12'000'000) << 4 << Speed::Slow << qint64(7'500'000) << 12;
    }
    void windowTakesTheStepsDue() {
        QFETCH(Speed, speed);
        QFETCH(qint64, advanceNs);
        QFETCH(int, steps);
        QFETCH(Speed, then);
        QFETCH(qint64, thenAdvanceNs);
        QFETCH(int, thenSteps);
        Window w;
        FakeClock fake;
        // The clock is replaced before the run starts, so the count begins on the fake time.
        w.form.pace().setClock(fake.clock());
        w.speedItem(speed)->trigger();
        std::vector<long> looked;  // steps taken each time the clock had stood still a while
        // Real time. If the steps never come, the chain of callbacks still goes on to STOP, and
        // the comparison at the end fails instead of the test hanging.
        const QDeadlineTimer patience(10s);
        // Moves the clock on, and once the steps due have been taken and
        // the loop has waited a while more, goes on with next.
        const auto advance = [&](qint64 ns, int due, std::function<void()> next) {
            // Reaching the expected count is only half the check. The further wait in Later gives
            // the loop the chance to take a step too many, which the recorded count would then
            // show. next is captured by value because the call to advance has returned long before
            // it is used.
            fake.now += nanoseconds{ns};
            When([&w, &patience, due] { return w.form.stepsTaken() >= due || patience.hasExpired(); },
                 [&w, &looked, next] {
                     Later(&w.form, [&w, &looked, next] {
                         looked.push_back(w.form.stepsTaken());
                         next();
                     });
                 });
        };
        w.afterSteps(1, [&] {
            Later(&w.form, [&] {
                looked.push_back(w.form.stepsTaken());  // only the first step was due
                advance(advanceNs, steps, [&] {
                    w.speedItem(then)->trigger();
                    Later(&w.form, [&] {
                        looked.push_back(w.form.stepsTaken());
                        advance(thenAdvanceNs, thenSteps, [&] { Window::click(w.btnStop); });
                    });
                });
            });
        });
        // The callbacks above run inside this call, which is why they may refer to local
        // variables. The last of them clicks STOP.
        w.runToTheEnd();
        // The four looks are: after the first step, after the first advance, after the change of
        // speed with the clock still, and after the second advance.
        QCOMPARE(looked, (std::vector<long>{1, steps, steps + 1, thenSteps}));
    }

    // The keys work whichever control has the focus, and leave it there.
    void keysWorkWhicheverControlHasTheFocus_data() {
        // The name is looked up with findChild, so it must be the object name of the control.
        QTest::addColumn<QString>("control");
        // Where this is false, the test ends after the speed keys and does not go on to try the
        // pause key in a run.
        QTest::addColumn<bool>("focusableInARun");
        QTest::addRow("Picture1") << "Picture1" << true;
        QTest::addRow("btnReset") << "btnReset" << true;
        QTest::addRow("btnRun") << "btnRun" << false;
        QTest::addRow("btnStop") << "btnStop" << true;
        QTest::addRow("btnQuit") << "btnQuit" << true;
        QTest::addRow("scrB") << "scrB" << false;
        QTest::addRow("btnSave") << "btnSave" << true;
    }
    void keysWorkWhicheverControlHasTheFocus() {
        QFETCH(QString, control);
        QFETCH(bool, focusableInARun);
        Window w;
        // A widget has the application's focus only while its window is active, so the focus
        // checks below would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QWidget* c = w.form.findChild<QWidget*>(control);
        c->setFocus();
        // Each press asks for a speed other than the one before it, so a key that does nothing
        // cannot go unnoticed. The last one leaves the slowest speed for the run below.
        const std::pair<Qt::Key, Speed> presses[] = {{Qt::Key_3, Speed::Slow},
                                                     {Qt::Key_4, Speed::Slowest},
                                                     {Qt::Key_2, Speed::Fast},
                                                     {Qt::Key_1, Speed::Full},
                                                     {Qt::Key_4, Speed::Slowest}};
        for (const auto& [key, speed] : presses) {
            QTest::keyClick(c, key);
            QCOMPARE(w.form.pace().speed(), speed);
            QVERIFY(w.speedItem(speed)->isChecked());
            QCOMPARE(QApplication::focusWidget(), c);
        }
        // The slider has to stay where it was, even when it holds the focus and receives the keys
        // itself.
        QCOMPARE(w.scrB->value(), 0);
        if (!focusableInARun) return;

        // The callbacks only store results, because a failing QVERIFY inside one would return from
        // the callback alone and leave the run going.
        bool pausedByKey = false, pauseShown = false, resumedByKey = false;
        long atPause = 0, held = 0;
        w.afterSteps(2, [&] {
            c->setFocus();
            QTest::keyClick(c, Qt::Key_P);
            pausedByKey = w.form.pace().paused();
            pauseShown = w.pause->isChecked();
            atPause = w.form.stepsTaken();
            // At the slowest speed a step is due every 4 ms, so an unpaused run would have about
            // 25 more due in this wait. An equal count afterwards therefore means that the pause
            // held.
            Later(&w.form, [&] {
                held = w.form.stepsTaken();
                // Sent to whatever has the focus now, so the pause must also end from there.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
                resumedByKey = !w.form.pace().paused() && !w.pause->isChecked();
                w.afterSteps(2, [&] { Window::click(w.btnStop); });
            });
        });
        w.runToTheEnd();
        QVERIFY(pausedByKey && pauseShown && resumedByKey);
        QCOMPARE(held, atPause);
        // STOP is clicked only after two more steps, so this shows that the run moved again after
        // the second press.
        QVERIFY(w.form.lastRunSteps() >= atPause + 2);
    }

    // The menu opens from the mouse and from the keyboard, and its items
    // are chosen either way.
    void menuByMouseAndKeyboard_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("chooseByMouse");
        // Three ways to open the menu times two ways to choose make six rows.
        for (const char* open : {"right button", "Menu key", "Shift+F10"}) {
            QTest::addRow("%s, chosen by mouse", open) << QString(open) << true;
            QTest::addRow("%s, chosen by keys", open) << QString(open) << false;
        }
    }
    void menuByMouseAndKeyboard() {
        QFETCH(QString, open);
        QFETCH(bool, chooseByMouse);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        const QPoint at(200, 150);
        if (open == "right button") {
            // The click goes to the window and not to the widget, with the point converted to the
            // window's coordinates, so that it takes the path of a real click and Qt itself asks
            // for the context menu.
            QTest::mouseClick(w.form.windowHandle(), Qt::RightButton, {},
                              w.Picture1->mapTo(&w.form, at));
        } else {
            w.Picture1->setFocus();
            if (open == "Menu key")
                QTest::keyClick(w.Picture1, Qt::Key_Menu);
            else
                QTest::keyClick(w.Picture1, Qt::Key_F10, Qt::ShiftModifier);
        }
        // The menu may open only after the event has been handled, so this keeps trying for a
        // while instead of looking once.
        QTRY_VERIFY(w.menu->isVisible());
        // The mouse opens the menu at the pointer. The keyboard has no pointer position to go by
        // and opens it at the top left corner of the picture.
        const QPoint expected = w.Picture1->mapToGlobal(open == "right button" ? at : QPoint(0, 0));
        QCOMPARE(w.menu->geometry().topLeft(), expected);
        QVERIFY(w.speedItem(Speed::Full)->isChecked());

        QAction* slow = w.speedItem(Speed::Slow);
        if (chooseByMouse) {
            QTest::mouseClick(w.menu, Qt::LeftButton, {}, w.menu->actionGeometry(slow).center());
        } else {
            // No item is active when the menu opens. The first press reaches full speed, the
            // second 1 us and the third 0.2 us a second.
            for (int i = 0; i < 3; ++i) QTest::keyClick(w.menu, Qt::Key_Down);
            QCOMPARE(w.menu->activeAction(), slow);
            QTest::keyClick(w.menu, Qt::Key_Return);
        }
        // Choosing an item closes the menu, possibly a little later, so this is tried repeatedly
        // as well. The speed is read once it has closed.
        QTRY_VERIFY(!w.menu->isVisible());
        QCOMPARE(w.form.pace().speed(), Speed::Slow);
        // The speeds exclude one another: checking one has to uncheck the one before.
        QVERIFY(slow->isChecked() && !w.speedItem(Speed::Full)->isChecked());
    }

    // A pause holds the proton and the picture; every command works in it as
    // in a run, and resuming goes on from where the run stood.
    void commandsDuringAPause_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Speed>("speed");
        for (const char* command :
             {"resume", "STOP", "RESET", "SAVE", "RUN inside", "QUIT", "closing the window"})
            QTest::addRow("%s", command) << QString(command) << Speed::Slow;
        QTest::addRow("resume at full speed") << "resume" << Speed::Full;
        QTest::addRow("RESET at full speed") << "RESET" << Speed::Full;
    }
    // Pauses after 40 steps, waits, notes whether anything moved, and then gives the command while
    // the pause still holds. STOP, QUIT and closing the window end the run by themselves, and a
    // resumed run flies to its end. After the other commands a second look is needed, with a STOP
    // to end the run.
    void commandsDuringAPause() {
        QFETCH(QString, command);
        QFETCH(Speed, speed);
        Window w;
        w.speedItem(speed)->trigger();
        long atPause = 0, held = 0, heldAfter = 0;
        QImage atPauseImage, heldImage;
        QString stateAfter;
        bool stillPaused = false;
        int runsAfter = 0;
        // Looked at while the run goes on after the command.
        const auto observe = [&] {
            heldAfter = w.form.stepsTaken();
            stateAfter = w.state();
            stillPaused = w.form.pace().paused();
            runsAfter = w.form.runsInProgress();
            Window::click(w.btnStop);
        };
        w.afterSteps(40, [&] {
            // The item toggles, so this first trigger sets the pause and the one in the resume
            // branch below lifts it.
            w.pause->trigger();
            atPause = w.form.stepsTaken();
            atPauseImage = w.picture();
            Later(&w.form, [&] {
                held = w.form.stepsTaken();
                heldImage = w.picture();
                if (command == "resume") {
                    // Full speed also keeps the row short: the remaining steps of the 14043 would
                    // take about 14 s at Slow. The change alone must not end the pause.
                    w.speedItem(Speed::Full)->trigger();  // the speed changes while paused
                    w.pause->trigger();
                }
                if (command == "STOP") Window::click(w.btnStop);
                if (command == "RESET") Window::click(w.btnReset);
                if (command == "SAVE") Window::click(w.btnSave);
                if (command == "RUN inside") {
                    // The proton is re-armed first, so that RUN is given in that state and starts
                    // a second run inside the held one.
                    Window::click(w.btnReset);
                    Window::click(w.btnRun);
                }
                if (command == "QUIT") Window::click(w.btnQuit);
                if (command == "closing the window") w.form.close();
                // These three leave a run in progress. Without the STOP inside observe, a paused
                // one would never let runToTheEnd return.
                if (command == "RESET" || command == "SAVE" || command == "RUN inside")
                    Later(&w.form, observe);
            });
        });
        w.runToTheEnd();
        // The count and the picture must both be what they were, so the pause held the drawing as
        // well as the flight.
        QCOMPARE(held, atPause);
        QCOMPARE(heldImage, atPauseImage);
        if (command == "resume") {
            // The same number of steps as an undisturbed flight, so the pause neither dropped nor
            // repeated one.
            QCOMPARE(w.form.lastRunSteps(), Fly(ParametersAt(0)).steps);
            QCOMPARE(w.lblVelocity->text(), QString("V = 2.68E06 m / s"));
        } else if (command == "STOP") {
            QCOMPARE(w.form.lastRunSteps(), atPause);
            QCOMPARE(w.picture(), atPauseImage);
            QCOMPARE(w.state(), QString("Halted"));
            QCOMPARE(w.form.focusWidget(), w.btnStop);
            QVERIFY(w.scrB->isEnabled());
            // The pause ends with the run it held, and its menu item is disabled again.
            QVERIFY(!w.form.pace().paused() && !w.pause->isEnabled());
        } else if (command == "RESET") {
            QCOMPARE(stateAfter, QString("Re-armed"));
            // RESET changes the state and clears the picture but leaves the pause on, so the count
            // stays where it was.
            QVERIFY(stillPaused);
            QCOMPARE(heldAfter, atPause);
            QCOMPARE(w.trailPixels(), 0);  // cleared, and nothing drawn since
        } else if (command == "SAVE") {
            QCOMPARE(stateAfter, QString("Running"));
            QVERIFY(stillPaused);
            QCOMPARE(heldAfter, atPause);
            // Reads the file from the current directory that init has set. Both images need the
            // same format before they can compare as equal.
            QCOMPARE(QImage("Helixar.jpeg").convertToFormat(QImage::Format_RGB32), atPauseImage);
        } else if (command == "RUN inside") {
            // The held run is still counted while the new one flies inside it.
            QCOMPARE(runsAfter, 2);
            QCOMPARE(stateAfter, QString("Running"));
            QVERIFY(!stillPaused);  // the new proton moves
            QVERIFY(heldAfter > atPause);
            // One STOP was clicked, and no run may be left after it, neither the inner one nor the
            // held outer one.
            QCOMPARE(w.form.runsInProgress(), 0);
        } else {
            // Lets any events still waiting be handled before the window is checked. QUIT and
            // closing the window must both leave the count and the picture as they were at the
            // pause.
            QCoreApplication::processEvents();
            QVERIFY(!w.form.isVisible());
            QCOMPARE(w.form.stepsTaken(), atPause);
            QCOMPARE(w.picture(), atPauseImage);
        }
    }

    // What each command does in each state of a run holds at every pace.
    void commandsInARunAtEachSpeed_data() {
        QTest::addColumn<Speed>("speed");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        // Each row gives the state before, the command and the state it must lead to. Seven rows
        // at three speeds make 21 tests; full speed is not among them.
        const struct {
            const char *state, *command, *after;
        } table[] = {
            {"Running", "STOP", "Halted"},    {"Re-armed", "STOP", "Halted"},
            {"Running", "RESET", "Re-armed"}, {"Re-armed", "RESET", "Re-armed"},
            {"Running", "SAVE", "Running"},   {"Re-armed", "SAVE", "Re-armed"},
            {"Re-armed", "RUN", "Running"},
        };
        const std::pair<Speed, const char*> speeds[] = {{Speed::Fast, "1 us a second"},
                                                        {Speed::Slow, "0.2 us a second"},
                                                        {Speed::Slowest, "0.05 us a second"}};
        for (const auto& [speed, name] : speeds)
            for (const auto& row : table)
                QTest::addRow("%s in %s at %s", row.command, row.state, name)
                    << speed << QString(row.state) << QString(row.command) << QString(row.after);
    }
    // Brings the run into the wanted state after five steps, gives the command in the same
    // callback and looks again once the run has gone on or ended. One path thus serves commands
    // that stop the run and commands that do not.
    void commandsInARunAtEachSpeed() {
        QFETCH(Speed, speed);
        QFETCH(QString, state);
        QFETCH(QString, command);
        QFETCH(QString, after);
        Window w;
        w.speedItem(speed)->trigger();
        QString seen;
        bool sliderSeen = true;
        long stepsSeen = 0;
        w.afterSteps(5, [&] {
            if (state == "Re-armed") Window::click(w.btnReset);
            if (command == "RUN") Window::click(w.btnRun);
            if (command == "STOP") Window::click(w.btnStop);
            if (command == "RESET") Window::click(w.btnReset);
            if (command == "SAVE") Window::click(w.btnSave);
            const long mark = w.form.stepsTaken();
            // Two more steps show that the run goes on after the command. After a STOP they never
            // come, so the wait must also end when no run is left.
            When([&w, mark] { return w.form.stepsTaken() >= mark + 2 || w.form.runsInProgress() == 0; },
                 [&] {
                     seen = w.state();
                     sliderSeen = w.scrB->isEnabled();
                     stepsSeen = w.form.stepsTaken();
                     // A run that survived the command still has to be ended, or runToTheEnd would
                     // last for the whole flight.
                     if (w.form.runsInProgress() > 0) Window::click(w.btnStop);
                 });
        });
        w.runToTheEnd();
        // After a STOP, runToTheEnd can return before the waiting callback has looked, so the
        // results may arrive a little later.
        QTRY_VERIFY(!seen.isEmpty());
        QCOMPARE(seen, after);
        // The slider may be moved only when the run has halted; a re-armed run keeps it disabled
        // like a running one.
        QCOMPARE(sliderSeen, after == "Halted");
        QCOMPARE(w.form.pace().speed(), speed);
        // RESET and STOP were clicked within the callback at the fifth step, so no further step
        // can have come between.
        if (command == "STOP") QCOMPARE(w.form.lastRunSteps(), 5);
        if (command == "SAVE") QVERIFY(QFile::exists("Helixar.jpeg"));
        QVERIFY(stepsSeen >= 5);
    }

private:
    // Keeps the temporary directory alive for the length of a row. QTemporaryDir deletes its
    // directory when it is destroyed, which happens when init replaces it.
    std::unique_ptr<QTemporaryDir> workDir;
};

// Supplies main with the application object that the window tests need. The moc file is included
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(PaceTest)
#include "pace_test.moc"
