#include "form1.h"
#include "frame_pacer.h"
#include "picture_box.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using namespace helixar;

namespace {

// A frame comes a second after it is asked for (set in main), so a test sees
// what the pacer holds back long before the frame releases it.
constexpr int kFrameDelayMs = 1000;

void Pump() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// Records each paint a widget gets: its region and the widget's text then.
class PaintLog : public QObject {
public:
    struct Paint {
        QRegion region;
        QString text;
    };
    std::vector<Paint> paints;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            const auto* label = qobject_cast<QLabel*>(watched);
            paints.push_back({static_cast<QPaintEvent*>(e)->region(), label ? label->text() : QString()});
        }
        return false;
    }
};

// Counts the frames a window is given.
class FrameLog : public QObject {
public:
    int frames = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest) ++frames;
        return false;
    }
};

class Canvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// A paced window with a canvas and a label in it.
struct PacedWindow {
    QWidget window;
    Canvas* canvas = new Canvas(&window);
    QLabel* label = new QLabel(QStringLiteral("0"), &window);
    FramePacer* pacer = new FramePacer(window);
    PaintLog canvasPaints, labelPaints;
    FrameLog frameLog;

    PacedWindow() {
        window.resize(300, 200);
        canvas->setGeometry(0, 0, 200, 200);
        label->setGeometry(210, 10, 80, 30);
        window.show();
    }
    bool ready() {
        if (!QTest::qWaitForWindowExposed(&window)) return false;
        // Whatever showing the window painted is on screen before a test starts.
        pacer->present();
        Pump();
        canvas->installEventFilter(&canvasPaints);
        label->installEventFilter(&labelPaints);
        window.windowHandle()->installEventFilter(&frameLog);
        return true;
    }
    int paints() const { return int(canvasPaints.paints.size() + labelPaints.paints.size()); }
};

}  // namespace

class PresentationTest : public QObject {
    Q_OBJECT

private slots:
    // Every kind of widget repaint waits for the frame, however many times
    // events are pumped, and is on the screen once it comes.
    void repaintsWaitForTheFrame_data() {
        QTest::addColumn<std::function<void(PacedWindow&, int)>>("change");
        QTest::addRow("a part of a widget") << std::function([](PacedWindow& w, int i) {
            w.canvas->update(i % 20 * 10, i / 20 * 10, 10, 10);
        });
        QTest::addRow("a label's text") << std::function([](PacedWindow& w, int i) {
            w.label->setText(QString::number(i + 1));
        });
        QTest::addRow("an immediate repaint") << std::function([](PacedWindow& w, int i) {
            w.canvas->repaint(i % 20 * 10, i / 20 * 10, 10, 10);
        });
    }
    void repaintsWaitForTheFrame() {
        QFETCH(std::function<void(PacedWindow&, int)>, change);
        PacedWindow w;
        QVERIFY(w.ready());
        constexpr int kPasses = 200;
        for (int i = 0; i < kPasses; ++i) {
            change(w, i);
            Pump();
            // Nothing reaches the screen but on a frame.
            QVERIFY2(w.paints() <= w.frameLog.frames, qPrintable(QString::number(i)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.paints() > 0, 5 * kFrameDelayMs);
        QVERIFY(w.paints() <= 2 * w.frameLog.frames);
        if (!w.labelPaints.paints.empty()) QCOMPARE(w.labelPaints.paints.back().text, QString("200"));
    }

    // A frame brings everything changed since the last one, as one repaint.
    void aFrameShowsEveryChangeSinceTheLast() {
        PacedWindow w;
        QVERIFY(w.ready());
        QRegion changed;
        for (int i = 0; i < 40; ++i) {
            const QRect part(i * 5, i * 5, 3, 3);
            w.canvas->update(part);
            changed += part;
            Pump();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w.canvasPaints.paints.empty(), 5 * kFrameDelayMs);
        QCOMPARE(w.canvasPaints.paints.front().region.intersected(changed), changed);
        QCOMPARE(w.canvasPaints.paints.size(), std::size_t(1));
    }

    void presentShowsWhatIsHeldAtOnce() {
        PacedWindow w;
        QVERIFY(w.ready());
        const long before = w.pacer->presented();
        w.pacer->present();  // nothing held: nothing to do
        QCOMPARE(w.pacer->presented(), before);
        QCOMPARE(w.paints(), 0);

        w.canvas->update(20, 30, 5, 5);
        w.label->setText(QStringLiteral("held"));
        Pump();
        w.pacer->present();
        QCOMPARE(w.pacer->presented(), before + 1);
        QCOMPARE(w.canvasPaints.paints.size(), std::size_t(1));
        QVERIFY(w.canvasPaints.paints.front().region.contains(QRect(20, 30, 5, 5)));
        QCOMPARE(w.labelPaints.paints.back().text, QString("held"));
    }

    // However a run ends, its last pass and readout are on the screen when
    // it has ended, without waiting for the next frame.
    void aRunsLastPassIsOnScreenWhenItEnds_data() {
        QTest::addColumn<bool>("stopped");
        QTest::addRow("escape") << false;
        QTest::addRow("STOP") << true;
    }
    void aRunsLastPassIsOnScreenWhenItEnds() {
        QFETCH(bool, stopped);
        Form1 form;
        auto* picture = form.findChild<PictureBox*>("Picture1");
        auto* speed = form.findChild<QLabel*>("lblVelocity");
        auto* stop = form.findChild<QPushButton*>("btnStop");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PaintLog speedPaints;
        speed->installEventFilter(&speedPaints);

        std::function<void()> stopLater = [&] {
            if (form.stepsTaken() < 2000)
                QMetaObject::invokeMethod(qApp, stopLater, Qt::QueuedConnection);
            else
                stop->click();
        };
        if (stopped) QMetaObject::invokeMethod(qApp, stopLater, Qt::QueuedConnection);
        form.findChild<QPushButton*>("btnRun")->click();
        while (form.runsInProgress() > 0 || form.lastRunSteps() == 0) QCoreApplication::processEvents();
        QCOMPARE(form.lastRunSteps() < 14043, stopped);

        // What the window's backing store holds is what the screen shows.
        const QRect inside(picture->mapTo(&form, picture->contentsRect().topLeft()),
                           picture->contentsRect().size());
        const QImage shown =
            form.screen()->grabWindow(form.winId()).toImage().copy(inside).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, picture->surface().image());
        QVERIFY(!speedPaints.paints.empty());
        QCOMPARE(speedPaints.paints.back().text, speed->text());
    }

    // What a screen reader hears: the readouts by what they read, units in
    // words, and each frame by its own caption.
    void readoutsAreHeardByTheirText() {
        Form1 form;
        const auto heard = [&](const char* name, QAccessible::Text text = QAccessible::Name) {
            return QAccessible::queryAccessibleInterface(form.findChild<QWidget*>(name))->text(text);
        };
        QCOMPARE(heard("frB"), QString("B in tesla"));
        QCOMPARE(heard("Frame1"), QString("ACCELERATION OF A PROTON"));
        QCOMPARE(heard("lblB"), QString("0.10 tesla"));
        QCOMPARE(heard("lblB", QAccessible::Description), QString("Magnetic field B in tesla"));
        // Empty before the first run: heard by what it reads, not the frame's caption.
        QCOMPARE(heard("lblVelocity"), QString("Proton speed"));
        QCOMPARE(heard("lblVelocity", QAccessible::Description), QString("Proton speed"));

        form.show();
        form.findChild<QPushButton*>("btnRun")->click();
        while (form.runsInProgress() > 0 || form.lastRunSteps() == 0) QCoreApplication::processEvents();
        QCOMPARE(heard("lblVelocity"), QString("2.68 million metres per second"));
        form.findChild<QScrollBar*>("scrB")->setValue(7);
        QCOMPARE(heard("lblB"), QString("0.17 tesla"));
        QCOMPARE(heard("lblB", QAccessible::Description), QString("Magnetic field B in tesla"));
    }

    // Start-up asks for the whole screen; what the user does to the window
    // afterwards leaves the frame where it is.
    void theUsersResizingMovesNothing() {
        Form1 form;
        auto* frame = form.findChild<QWidget*>("Frame1");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.isMaximized());
        QTRY_COMPARE(form.frameGeometry(), form.screen()->availableGeometry());
        const QPoint placed = frame->pos();
        form.showNormal();
        form.resize(500, 400);
        QTRY_COMPARE(form.size(), QSize(500, 400));
        form.showMaximized();
        // Laid out again once the window has its maximised size.
        QTRY_COMPARE(form.frameGeometry(), form.screen()->availableGeometry());
        QCoreApplication::processEvents();
        QCOMPARE(frame->pos(), placed);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_UPDATE_IDLE_TIME", QByteArray::number(kFrameDelayMs));
    QApplication app(argc, argv);
    PresentationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "presentation_test.moc"
