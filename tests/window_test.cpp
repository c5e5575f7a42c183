/*
 * Drives the real main window through its own controls and checks what it shows against pictures
 * drawn separately, flights computed without a window, and fixed captions, places and step counts.
 * A run makes its passes inside event pumps, so a test queues its actions with When or afterSteps
 * before the run starts, calls runToTheEnd, and afterwards checks what the queued lambdas stored
 * in its local variables. EveryPass works alongside such a run and redraws each pass on a second
 * surface. The remaining helpers read arrow directions off a picture, log paint regions, or stand
 * in for a window and its frame. Step counts such as 14043 recur because they belong to an
 * undisturbed run at 0.10 T.
 */
#include "apparatus_drawing.h"
#include "captions.h"
#include "form1.h"
#include "open_form.h"
#include "pass_drawing.h"
#include "readout.h"
#include "picture_box.h"
#include "picture_reading.h"
#include "run_watch.h"
#include "trajectory.h"
#include "window_driver.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace helixar;
using helixar::testing::CountAll;
using helixar::testing::HeadAt;
using helixar::testing::PixelAt;
using helixar::testing::SameIn;
using helixar::testing::When;
using helixar::testing::Window;

namespace {

// Collects the regions a widget is asked to paint.
class PaintLog : public QObject {
public:
    // The union of all regions seen so far, in the watched widget's coordinates; a surface pixel
    // must be shifted by the contents offset before it is looked up here.
    QRegion painted;
    // Returns false for every event, so the widget still receives and paints what is logged here.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// Compares the window's picture with the designed one after every pass of
// its runs: in each event pump of a run, the passes made since the last pump
// are drawn stroke by stroke on a picture of its own, and the gap and the new
// marks, all that a pass changes, must be the same.
class EveryPass {
public:
    // The runs' passes in the order the window will make them: passes first
    // to last of a run from rest at the slider's field.
    struct Stretch {
        // Steps count from 1 and both ends are included: {0, 501, 14043} is what is left of a run
        // at 0.10 T that has already made 500 passes.
        int slider, first, last;
    };
    // Has to be built before RUN is clicked: passes are counted from the form's step count at this
    // moment, and the reference picture starts as a freshly reset apparatus. The reference takes
    // the size and pixel ratio of the shown surface so that the two images can be compared pixel
    // by pixel.
    EveryPass(Window& w, const std::vector<Stretch>& order)
        : w_(w),
          designed_(w.Picture1->surface().image().deviceIndependentSize().toSize(),
                    w.Picture1->surface().ratio()),
          stepsAtStart_(w.form.stepsTaken()) {
        // The scale comes first, since both the apparatus drawing and the toPixel calls for the
        // gap depend on it.
        SetPlotScale(designed_);
        apparatus();
        // QRect takes the top left and then the bottom right corner; plot y grows upwards, so the
        // corner with y = 3 comes first. The 31 either way leaves a margin around arrows that
        // stand from -30 to 30.
        gap_ = QRect(designed_.toPixel(-31, 3), designed_.toPixel(31, -3));
        for (const Stretch& s : order) {
            const ParameterSet p = ParametersAt(s.slider);
            const GapArrows arrows = ArrowsFor(p);
            // Flies the whole course even for a stretch that starts late, because a position
            // follows from all the steps before it, and keeps only the passes wanted. Positions
            // are multiplied by 100 to become plot centimetres; the last member keeps x unscaled.
            Fly(p, [&](int step, Region, const ParticleState& at) {
                if (step >= s.first && step <= s.last)
                    passes_.push_back({arrows, float(100.0 * at.x), float(100.0 * at.y), at.x});
            });
        }
        // The first check is queued before any run exists and from then on queues its own
        // successor.
        post();
    }

    // RESET as the window draws it.
    void apparatus() { DrawApparatusPicture(designed_, ParametersAt(0)); }
    // Called in each pump after the comparison.
    void alsoInEachPump(std::function<void()> fn) { inEachPump_ = std::move(fn); }

    const PlotSurface& designed() const { return designed_; }
    // The first pass after which the pictures differed, if any.
    QString fault() const { return fault_; }
    // Passes compared on their own, in the pump right after them.
    long passesCompared() const { return compared_; }

private:
    // What DrawPassInFull needs for one pass: the arrows of that field, the mark's place in plot
    // units, and the unscaled x.
    struct Pass {
        GapArrows arrows;
        float px, py, side;
    };

    // Queues one check for the next pump. The form is the context object, so a check still waiting
    // when the form goes is dropped; the lambda holds this, so the object must stay alive while
    // its runs are pumped.
    void post() {
        QMetaObject::invokeMethod(
            &w_.form, [this] { check(); }, Qt::QueuedConnection);
    }

    // Catches the reference picture up with the passes the window has made, compares, and queues
    // itself again while there is more to come.
    void check() {
        const auto made = std::size_t(w_.form.stepsTaken() - stepsAtStart_);
        // Taken before the loop moves drawn_. With 41 passes drawn and 42 made this pump follows
        // exactly one pass and counts as a comparison of its own; with 43 made it would not, and
        // passesCompared() would end below the run's length.
        const bool one = made == drawn_ + 1;
        const QImage& shown = w_.Picture1->surface().image();
        // The second bound keeps a window that makes more passes than were planned from reading
        // past the end of the list.
        for (; drawn_ < made && drawn_ < passes_.size(); ++drawn_) {
            const Pass& p = passes_[drawn_];
            DrawPassInFull(designed_, p.arrows, p.px, p.py, p.side);
            // The mark's own pixel with four more on every side, a square of 9 by 9 pixels.
            const QRect mark = QRect(designed_.toPixel(p.px, p.py), QSize(1, 1)).adjusted(-4, -4, 4, 4);
            // Only the first difference is kept, since later ones would mostly be its
            // consequences. The reference is still drawn on after a fault.
            if (fault_.isEmpty() && !SameIn(shown, designed_.image(), mark))
                fault_ = QStringLiteral("the mark of pass %1").arg(drawn_ + 1);
        }
        // Compared once after the catching up, not in the loop: every pass redraws the gap, so the
        // window's picture holds only the latest state of it.
        if (fault_.isEmpty() && !SameIn(shown, designed_.image(), gap_))
            fault_ = QStringLiteral("the gap after pass %1").arg(drawn_);
        if (one) ++compared_;
        // Coming last, this lets a callback click RESET and call apparatus() so that both pictures
        // are wiped between the same two passes.
        if (inEachPump_) inEachPump_();
        // Before the first pass no run may be in progress yet, so the run count alone would end
        // the checks too early; made == 0 keeps them going until the run has begun.
        if (w_.form.runsInProgress() > 0 || made == 0) post();
    }

    // Held by reference, so the window has to be declared before this object in a test.
    Window& w_;
    PlotSurface designed_;
    // The form's step count at construction; subtracting it turns the form's running total into an
    // index into passes_.
    long stepsAtStart_;
    QRect gap_;
    std::vector<Pass> passes_;
    // How many passes the reference shows, and so also the index of the next one to draw.
    std::size_t drawn_ = 0;
    long compared_ = 0;
    QString fault_;
    std::function<void()> inEachPump_;
};

// How the eleven gap arrows point after a pass ("up", "down" or "mixed"),
// and whether the ruler lies over their shafts: the axis and the tick black on
// each shaft, the shaft above the tick magenta.
QString GapAfterAPass(const PlotSurface& s) {
    // An arrow counts only when it has a head at exactly one end. One with both heads or with none
    // adds to neither sum, so neither reaches 11 and the answer is "mixed".
    int up = 0, down = 0;
    bool rulerOver = true;
    for (int i = 0; i <= 10; ++i) {
        // Eleven arrows 6 apart: i = 0 gives -30, i = 5 gives 0 and i = 10 gives 30.
        const float x = -30.0f + 6.0f * i;
        const bool upper = HeadAt(s, x, 2, +1), lower = HeadAt(s, x, -2, -1);
        up += upper && !lower;
        down += lower && !upper;
        // Probes each shaft at the axis, on the tick and just above the tick. A shaft drawn after
        // the ruler would turn one of the two black pixels magenta, and one such arrow is enough
        // to change the verdict.
        rulerOver = rulerOver && PixelAt(s, x, 0) == colours::black &&
                    PixelAt(s, x, 0.3f) == colours::black && PixelAt(s, x, 1.3f) == colours::magenta;
    }
    // All eleven must agree; ten up and one down is "mixed".
    const QString arrows = up == 11 ? "up" : down == 11 ? "down" : "mixed";
    return arrows + (rulerOver ? ", ruler over the shafts" : ", ruler under a shaft");
}

// Stand-ins measuring in twips, for fitting a window to any screen.
struct FakeWindow {
    // The test fills in only the screen's size. The outer size starts at 0, so the screen's size
    // found there afterwards must have been set by the fitting.
    double screenW, screenH, outerW = 0, outerH = 0;
    double screenHeight() const { return screenH; }
    double screenWidth() const { return screenW; }
    double outerHeight() const { return outerH; }
    double outerWidth() const { return outerW; }
    void setOuterHeight(double h) { outerH = h; }
    void setOuterWidth(double w) { outerW = w; }
};

// A frame of fixed size in twips; at 15 twips a pixel, 11655 by 8295 is 777 by 553 pixels. Only
// its place can be set.
struct FakeFrame {
    double top = 0, left = 0;
    double height() const { return 8295; }
    double width() const { return 11655; }
    void setTop(double t) { top = t; }
    void setLeft(double l) { left = l; }
};

}  // namespace

// Qt Test runs each private slot as a test, once for every row of the slot of the same name ending
// in _data, and calls init() before each of these runs. Tests therefore share nothing but the
// process and this object's folder.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each test saves into a folder of its own.
    void init() {
        // Replacing the pointer deletes the previous test's folder with whatever was saved there.
        // SAVE writes under a relative name, so changing the current directory is what keeps one
        // test's file from being found by the next. A failure here keeps the test itself from
        // running.
        workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(workDir->path()));
    }

    // Everything a user finds before touching a control, with the speed readout still empty.
    void startUpShowsTheApparatusReadyToRun() {
        Window w;
        QCOMPARE(w.form.windowTitle(), QString("HELIXAR"));
        QCOMPARE(w.Frame1->title(), QString("ACCELERATION OF A PROTON"));
        QCOMPARE(w.frB->title(), QString("B [T]"));
        QCOMPARE(w.lblB->text(), QString("0.10"));
        QCOMPARE(w.lblVelocity->text(), QString());
        for (QWidget* c : std::initializer_list<QWidget*>{w.btnRun, w.btnStop, w.btnReset, w.btnSave,
                                                          w.btnQuit, w.scrB})
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        // Eleven positions, each worth 0.01 T above 0.10 T: position 7 reads 0.17 and position 10
        // reads 0.20.
        QCOMPARE(w.scrB->minimum(), 0);
        QCOMPARE(w.scrB->maximum(), 10);
        QCOMPARE(w.scrB->value(), 0);
        QCOMPARE(w.scrB->singleStep(), 1);
        QCOMPARE(w.scrB->pageStep(), 1);
        QCOMPARE(w.trailPixels(), 0);

        // The same drawing calls on an untouched surface, so any stray mark from start-up, or a
        // missing one, makes the images differ.
        PlotSurface reference(w.Picture1->surface().size());
        SetPlotScale(reference);
        DrawApparatusPicture(reference, ParametersAt(0));
        QCOMPARE(w.picture(), reference.image());
    }

    // Draws two separate things on the surface without a run and checks that both get painted, and
    // that the area between them does not.
    void pictureShowsItsImageAndRepaintsOnlyWhatChanged() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        // What start-up drew before the window was shown is what it shows.
        const QRect inside = w.Picture1->contentsRect();
        // Both sides are brought to RGB32 because images in different pixel formats do not compare
        // equal.
        QCOMPARE(w.Picture1->grab(inside).toImage().convertToFormat(QImage::Format_RGB32), w.picture());

        PaintLog log;
        // Installed only after the window has been exposed and grabbed, so those paintings stay
        // out of the log.
        w.Picture1->installEventFilter(&log);
        PlotSurface& surface = w.Picture1->surface();
        PlotPoint(surface, 12, 25);
        DrawGapArrows(surface, ArrowsFor(ParametersAt(0)), -1);
        DrawRuler(surface);
        w.Picture1->showChanges();
        // The repaint arrives through the event loop, so the check has to wait for it.
        QTRY_VERIFY(!log.painted.isEmpty());
        // The image begins at the contents rectangle's corner and not at the widget's, while the
        // log is in widget coordinates.
        const QPoint offset = inside.topLeft();
        QVERIFY(log.painted.contains(surface.toPixel(12, 25) + offset));
        QVERIFY(log.painted.contains(surface.toPixel(-30, -2) + offset));
        QVERIFY(log.painted.contains(surface.toPixel(30, 2) + offset));
        // The point lies at y = 25 and the gap around y = 0, so a single rectangle around both
        // changes would cover (12, 12). Finding it unpainted shows the changes are kept as
        // separate regions.
        QVERIFY(!log.painted.contains(surface.toPixel(12, 12) + offset));  // between the two
        QVERIFY(!log.painted.contains(surface.toPixel(0, -20) + offset));
        QCOMPARE(w.Picture1->grab(inside).toImage().convertToFormat(QImage::Format_RGB32), w.picture());
    }

    // Geometry is relative to each control's parent widget. An empty caption for something that is
    // neither a button nor a label means only that no caption is checked; the frame's title is
    // covered by the start-up test.
    void controlsStandAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addRow("Picture1") << "Picture1"
                                  << "" << QRect(8, 16, 520, 520);
        QTest::addRow("btnReset") << "btnReset"
                                  << "RESET" << QRect(552, 16, 113, 33);
        QTest::addRow("btnQuit") << "btnQuit"
                                 << "QUIT" << QRect(664, 16, 89, 33);
        QTest::addRow("btnRun") << "btnRun"
                                << "RUN" << QRect(552, 48, 113, 33);
        QTest::addRow("btnStop") << "btnStop"
                                 << "STOP" << QRect(552, 80, 113, 33);
        QTest::addRow("btnSave") << "btnSave"
                                 << "SAVE" << QRect(552, 112, 113, 33);
        QTest::addRow("frB") << "frB"
                             << "" << QRect(544, 168, 217, 97);
        QTest::addRow("scrB") << "scrB"
                              << "" << QRect(8, 32, 193, 25);
        QTest::addRow("Label1") << "Label1"
                                << "U = 5000 V" << QRect(544, 272, 113, 25);
        QTest::addRow("Label2") << "Label2"
                                << "d (DEES) = 4 cm" << QRect(544, 304, 169, 25);
        QTest::addRow("Label3") << "Label3"
                                << "Radius: 30 cm" << QRect(544, 336, 145, 25);
        // Empty until a run: one line of the window's font.
        QTest::addRow("lblVelocity") << "lblVelocity"
                                     << "" << QRect(552, 480, 7, 24);
    }
    void controlsStandAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        Window w;
        QWidget* c = w.form.findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), geometry);
        // Only buttons and labels have a text to compare; for the other widgets both casts give
        // null and the line does nothing.
        if (auto* b = qobject_cast<QPushButton*>(c)) QCOMPARE(b->text(), caption);
        if (auto* l = qobject_cast<QLabel*>(c)) QCOMPARE(l->text(), caption);
        // The font check goes by the caption, so it passes over the picture, the frame, the slider
        // and the still empty speed readout.
        if (!caption.isEmpty()) {
            QCOMPARE(c->font().pointSizeF(), 13.5);
            QCOMPARE(c->font().weight(), QFont::Bold);
            QCOMPARE(c->font().families().value(0), QString("MS Sans Serif"));
        }
    }

    // The slider's minimum is drawn at its left end: from 0 to 1 its thumb
    // moves in the left half of the bar only, from 9 to 10 in the right.
    void sliderDrawsItsMinimumAtTheLeft() {
        Window w;
        const auto drawn = [&](int value) {
            w.scrB->setValue(value);
            return w.scrB->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // Gives the first and last column in which two images differ. Equal images give the width
        // and -1, and the checks on last >= 0 turn that into a failure, so a thumb that does not
        // move cannot pass.
        const auto changedColumns = [](const QImage& a, const QImage& b) {
            int first = a.width(), last = -1;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            return std::pair{first, last};
        };
        // The bar is 193 wide by design, which puts the dividing column at 96.
        const int half = w.scrB->width() / 2;
        // The compiler may evaluate the two arguments in either order. That is harmless, since
        // each call sets its own value before grabbing and a difference reads the same both ways
        // round.
        const auto [lowFirst, lowLast] = changedColumns(drawn(0), drawn(1));
        QVERIFY2(lowLast >= 0 && lowLast < half,
                 qPrintable(QString("0 to 1 changed columns %1 to %2").arg(lowFirst).arg(lowLast)));
        const auto [highFirst, highLast] = changedColumns(drawn(9), drawn(10));
        QVERIFY2(highLast >= 0 && highFirst >= half,
                 qPrintable(QString("9 to 10 changed columns %1 to %2").arg(highFirst).arg(highLast)));
    }

    void fontsAndFocusOrder() {
        Window w;
        QCOMPARE(w.Frame1->font().pointSizeF(), 8.25);
        QCOMPARE(w.Frame1->font().weight(), QFont::Normal);
        QCOMPARE(w.frB->font().pointSizeF(), 13.5);
        QCOMPARE(w.lblB->font().weight(), QFont::Bold);
        // The design's face and sizes as they come out on the screen, the
        // metric match the set-up installs standing in where the face is missing.
        const QString face =
            QFontDatabase::hasFamily("MS Sans Serif") ? "MS Sans Serif" : "Liberation Sans";
        // QFont holds what was asked for, QFontInfo what the system found for it, so these checks
        // fail where no matching face is installed.
        const QFontInfo caption(w.btnRun->font());
        QCOMPARE(caption.family(), face);
        QCOMPARE(caption.pointSizeF(), 13.5);
        QVERIFY(caption.bold());
        QCOMPARE(QFontInfo(w.Frame1->font()).family(), face);
        QCOMPARE(QFontInfo(w.Frame1->font()).pointSizeF(), 8.25);

        // focusOrder() leaves out disabled and hidden controls. The whole list appears here
        // because RUN is enabled at start-up; after STOP it would lack btnRun.
        QCOMPARE(w.focusOrder(), (QStringList{"Picture1", "btnReset", "btnRun", "btnStop", "btnQuit", "scrB",
                                     "btnSave"}));
    }

    void everyControlIsDescribed() {
        Window w;
        for (QWidget* c : std::initializer_list<QWidget*>{w.Picture1, w.btnReset, w.btnRun, w.btnStop,
                                                          w.btnSave, w.btnQuit, w.scrB})
            QVERIFY2(!c->accessibleName().isEmpty() && !c->accessibleDescription().isEmpty(),
                     qPrintable(c->objectName()));
        QCOMPARE(w.btnRun->accessibleName(), QString("Run"));
        QCOMPARE(w.btnRun->text(), QString("RUN"));
        QVERIFY(w.scrB->accessibleName().contains("tesla"));
        QVERIFY(w.scrB->accessibleDescription().contains("0.10"));
        // The description has to follow the slider: 0.10 plus 7 times 0.01.
        w.scrB->setValue(7);
        QVERIFY(w.scrB->accessibleDescription().contains("0.17"));
    }

    void everythingWorksFromTheKeyboard() {
        Window w;
        // Without an active window no widget has the keyboard focus, and the key clicks below
        // would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.btnReset->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.btnRun);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.btnStop);
        QTest::keyClick(w.btnStop, Qt::Key_Space);  // Space presses the focused button
        QCOMPARE(w.state(), QString("Halted"));
        // Two steps, from STOP to QUIT and from there to the slider.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.scrB);
        // Two steps up and later one down leave the slider at 1, which is the field of the run at
        // the end.
        QTest::keyClick(w.scrB, Qt::Key_Right);  // the arrow keys move the slider
        QTest::keyClick(w.scrB, Qt::Key_Right);
        QCOMPARE(w.lblB->text(), QString("0.12"));
        QTest::keyClick(w.scrB, Qt::Key_Left);
        QCOMPARE(w.lblB->text(), QString("0.11"));
        // Back past QUIT and STOP; RUN, disabled since STOP, takes no focus.
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.btnReset);
        // RESET enables RUN again, and only then does the next Tab stop there instead of passing
        // on to STOP.
        QTest::keyClick(w.btnReset, Qt::Key_Space);
        QCOMPARE(w.state(), QString("Ready"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // RUN's handler is queued, so a run need not be in progress yet when this returns. The
        // loop below therefore also waits while RUN is enabled, and the run itself disables it.
        QTest::keyClick(w.btnRun, Qt::Key_Space);
        while (w.form.runsInProgress() > 0 || w.btnRun->isEnabled()) QCoreApplication::processEvents();
        // The expected count comes from the same flight computed without a window, so it need not
        // be written down for this field.
        QCOMPARE(w.form.lastRunSteps(), Fly(ParametersAt(1)).steps);  // a whole run at 0.11 T
    }

    void windowCoversTheScreenWithTheFramePlaced() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const QRect screen = w.form.screen()->geometry();
        // Title bar and borders included, the window is the screen.
        QCOMPARE(w.form.frameGeometry(), screen);
        const QSize outer = screen.size();
        // Centred across and a third of the spare height down, worked out in twips and turned back
        // into pixels. On a screen 1024 wide this is (15360 - 11655) / 2 / 15 = 123.5.
        const double left = (outer.width() * 15.0 - 11655) / 2 / 15;
        const double top = (outer.height() * 15.0 - 8295) / 3 / 15;
        // A widget stands on whole pixels, so the exact place may be off by up to half a pixel.
        QVERIFY(std::abs(w.Frame1->x() - left) <= 0.5);
        QVERIFY(std::abs(w.Frame1->y() - top) <= 0.5);
    }

    void fittingTheWindow_data() {
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<double>("screenHeight");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        // All columns are in twips, 15 to the pixel: 1024 gives 15360, and the top is (11520 -
        // 8295) / 3 = 1075.
        QTest::addRow("1024 x 768") << 15360.0 << 11520.0 << 1852.5 << 1075.0;
        QTest::addRow("800 x 600") << 12000.0 << 9000.0 << 172.5 << 235.0;
        // The frame is larger than this screen, and its place goes negative instead of being held
        // at 0: (9600 - 11655) / 2 = -1027.5 and (7200 - 8295) / 3 = -365.
        QTest::addRow("640 x 480, cut off") << 9600.0 << 7200.0 << -1027.5 << -365.0;
    }
    void fittingTheWindow() {
        QFETCH(double, screenWidth);
        QFETCH(double, screenHeight);
        QFETCH(double, left);
        QFETCH(double, top);
        FakeWindow window{screenWidth, screenHeight};
        FakeFrame frame;
        OpenForm().opf(frame, window);
        QCOMPARE(window.outerWidth(), screenWidth);
        QCOMPARE(window.outerHeight(), screenHeight);
        QCOMPARE(frame.left, left);
        QCOMPARE(frame.top, top);
    }

    // A readout grows from its top left corner: a new text may change its width but neither its
    // place nor its height.
    void readoutsSizeToTheirText() {
        Window w;
        const QPoint corner = w.lblB->pos();
        QCOMPARE(corner, QPoint(8, 64));
        const int height = w.lblB->height();
        w.scrB->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(w.lblB->text(), QString("0.20"));
        QCOMPARE(w.lblB->pos(), corner);
        QCOMPARE(w.lblB->width(), w.lblB->sizeHint().width());
        QCOMPARE(w.lblB->height(), height);
        QVERIFY(w.lblB->width() > 7);
    }

    void sliderRedrawsWhenTheThumbIsLetGo() {
        Window w;
        // Drawn straight onto the surface as a marker. While it is still there nothing has been
        // redrawn, which is how the test tells dragging from letting go.
        DrawRuler(w.Picture1->surface());  // something a redraw would wipe
        w.scrB->setSliderDown(true);       // the thumb is being dragged
        // Moves the thumb without changing the slider's value; the readout and the picture must
        // follow the value, not the thumb.
        w.scrB->setSliderPosition(5);
        QCOMPARE(w.lblB->text(), QString("0.10"));
        const QImage whileDragging = w.picture();
        w.scrB->setSliderPosition(8);
        QCOMPARE(w.picture(), whileDragging);
        // Only now does the value take over the thumb's position 8, giving 0.18 and one redraw.
        // Position 5, passed on the way, leaves no trace.
        w.scrB->setSliderDown(false);  // let go
        QCOMPARE(w.scrB->value(), 8);
        QCOMPARE(w.lblB->text(), QString("0.18"));
        QVERIFY(w.picture() != whileDragging);
    }

    void wholeRun_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("caption");
        // The proton leaves at the same radius in both rows, so twice the field gives about twice
        // the speed, and here also about twice the steps.
        QTest::addRow("weakest field") << 0 << 14043 << "V = 2.68E06 m / s";
        QTest::addRow("strongest field") << 10 << 28571 << "V = 5.48E06 m / s";
    }
    // Follows one undisturbed run from rest to escape: the pictures after every pass, the caption
    // at the start and at the end, the turning of the arrows, and the state left behind.
    void wholeRun() {
        QFETCH(int, slider);
        QFETCH(int, steps);
        QFETCH(QString, caption);
        Window w;
        w.scrB->setValue(slider);
        QString firstCaption;
        // Queued before the run starts, as are the probes below. They write into locals of this
        // function, so the run has to be pumped to its end before it returns.
        w.afterSteps(2, [&] { firstCaption = w.lblVelocity->text(); });
        // The arrows turn at the first pass in the left half of the plot.
        const int left =
            FlyUntil(
                ParametersAt(slider), [](const Trajectory&, const ParticleState& s) { return s.x < 0; },
                [](int, Region, const ParticleState&) {})
                .steps;
        QString beforeLeft, atLeft;
        // One probe in the pump before the turn and one right at it, so arrows that turn a pass
        // early or late are both caught.
        w.afterSteps(left - 1, [&] { beforeLeft = GapAfterAPass(w.Picture1->surface()); });
        w.afterSteps(left, [&] { atLeft = GapAfterAPass(w.Picture1->surface()); });
        EveryPass designed(w, {{slider, 1, steps}});
        w.runToTheEnd();
        QCOMPARE(designed.fault(), QString());
        // Equality means that every pump followed exactly one pass and none was compared in a
        // bundle.
        QCOMPARE(designed.passesCompared(), long(steps));
        // EveryPass looks only at marks and gap; the whole image also catches anything drawn
        // elsewhere.
        QCOMPARE(w.picture(), designed.designed().image());
        QCOMPARE(firstCaption, QString("V = 0E06 m / s"));  // from rest
        QCOMPARE(beforeLeft, QString("up, ruler over the shafts"));
        QCOMPARE(atLeft, QString("down, ruler over the shafts"));
        QCOMPARE(w.form.lastRunSteps(), steps);
        QCOMPARE(w.lblVelocity->text(), caption);
        QVERIFY(w.trailPixels() > 1000);
        QCOMPARE(w.state(), QString("Halted"));
        QVERIFY(w.scrB->isEnabled());
        QCOMPARE(w.form.focusWidget(), w.btnStop);

        // The last mark drawn is the first position outside the escape circle.
        const ParticleState last = Fly(ParametersAt(slider)).final;
        // The same conversion to float as in the pass list, so that rounding cannot pick a
        // neighbouring pixel.
        const QPoint mark = w.Picture1->surface().toPixel(float(100.0 * last.x), float(100.0 * last.y));
        // The top byte of an RGB32 pixel carries no colour, so it is set before comparing with an
        // opaque one.
        QCOMPARE(w.picture().pixel(mark) | 0xff000000, colours::blue);
        QCOMPARE(GapAfterAPass(w.Picture1->surface()),
                 QString(last.x > 0 ? "up" : "down") + ", ruler over the shafts");

        // Redrawing the apparatus leaves the speed readout as it was.
        Window::click(w.btnReset);
        // At position 10 this moves the slider to 9 and redraws; at position 0 the slider is
        // already at its end and stays there. The caption must survive in both cases.
        w.scrB->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(w.lblVelocity->text(), caption);
        QCOMPARE(w.trailPixels(), 0);
    }

    // What each command does in each state, as a person would meet it.
    void commandsInEachState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("sliderEnabled");
        // Four commands in each of the four states and the slider in two, 18 rows in all. The
        // slider has no rows for a run in progress, since it is disabled then, as the last column
        // shows.
        const struct {
            const char *state, *command, *after;
            bool slider;
        } table[] = {
            {"Ready", "RUN", "Running", false},       {"Re-armed", "RUN", "Running", false},
            {"Halted", "RUN", "Halted", true},        {"Running", "RUN", "Running", false},
            {"Ready", "STOP", "Halted", true},        {"Running", "STOP", "Halted", true},
            {"Re-armed", "STOP", "Halted", true},     {"Halted", "STOP", "Halted", true},
            {"Ready", "RESET", "Ready", true},        {"Running", "RESET", "Re-armed", false},
            {"Re-armed", "RESET", "Re-armed", false}, {"Halted", "RESET", "Ready", true},
            {"Ready", "slider", "Ready", true},       {"Halted", "slider", "Halted", true},
            {"Ready", "SAVE", "Ready", true},         {"Running", "SAVE", "Running", false},
            {"Re-armed", "SAVE", "Re-armed", false},  {"Halted", "SAVE", "Halted", true},
        };
        for (const auto& row : table)
            QTest::addRow("%s in %s", row.command, row.state)
                << QString(row.state) << QString(row.command) << QString(row.after) << row.slider;
    }
    // Brings the window into the wanted state, applies one command, and notes state and slider
    // shortly afterwards. Ready and Halted are reached without a run; the other two states only
    // exist inside one.
    void commandsInEachState() {
        QFETCH(QString, state);
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(bool, sliderEnabled);
        Window w;
        const auto apply = [&] {
            // Clicking a disabled button does nothing in Qt, which is what makes RUN in Halted or
            // Running leave the state as it was.
            if (command == "RUN") Window::click(w.btnRun);
            if (command == "STOP") Window::click(w.btnStop);
            if (command == "RESET") Window::click(w.btnReset);
            if (command == "SAVE") Window::click(w.btnSave);
            if (command == "slider") w.scrB->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        };
        // Empty means not yet observed, and the loop at the end goes on pumping while it is.
        QString seen;
        bool sliderSeen = false;
        const auto observe = [&] {
            seen = w.state();
            sliderSeen = w.scrB->isEnabled();
            // Comes after the state has been noted, so the STOP cannot colour the result.
            if (w.form.runsInProgress() > 0) Window::click(w.btnStop);  // let the test end
        };

        // Observed two steps on, or as soon as no run is going.
        const auto observeSoon = [&] {
            const long mark = w.form.stepsTaken();
            // The second condition is needed for STOP and for commands without a run, after which
            // two more steps would never come. The mark is captured by value because the predicate
            // outlives this call.
            When([&w, mark] { return w.form.stepsTaken() >= mark + 2 || w.form.runsInProgress() == 0; },
                 observe);
        };
        if (state == "Ready" || state == "Halted") {
            if (state == "Halted") Window::click(w.btnStop);
            QCOMPARE(w.state(), state);
            apply();
            // observeSoon() would find no run in progress here, look at once, and report Ready
            // before the run had begun.
            if (command == "RUN" && state == "Ready")
                w.afterSteps(2, observe);  // RUN's handler is queued: the run starts at the next pump
            else
                observeSoon();
        } else {
            // Five steps in, the run is surely under way, and a RESET now gives Re-armed.
            w.afterSteps(5, [&] {
                if (state == "Re-armed") Window::click(w.btnReset);
                // If the state is not reached, seen stays empty and the comparison below reports
                // it.
                if (w.state() != state) return;
                apply();
                observeSoon();
            });
            Window::click(w.btnRun);
        }
        // The bound lets a test whose observation never comes fail instead of hanging.
        for (int pumps = 0; pumps < 100 && (seen.isEmpty() || w.form.runsInProgress() > 0); ++pumps)
            QCoreApplication::processEvents();
        QCOMPARE(seen, after);
        QCOMPARE(sliderSeen, sliderEnabled);
        // The folder is new for each row, so the file can only come from this click.
        if (command == "SAVE") QVERIFY(QFile::exists("Helixar.jpeg"));
        if (command == "slider") QCOMPARE(w.lblB->text(), QString("0.11"));
    }

    void stopEndsTheRunBeforeAnotherStep() {
        Window w;
        QImage atStop;
        w.afterSteps(100, [&] {
            Window::click(w.btnStop);
            atStop = w.picture();
        });
        w.runToTheEnd();
        // The click falls between step 100 and step 101, and the run must notice it before making
        // another.
        QCOMPARE(w.form.lastRunSteps(), 100);
        QCOMPARE(w.picture(), atStop);
        QCOMPARE(w.state(), QString("Halted"));
        QCOMPARE(w.form.focusWidget(), w.btnStop);
        QVERIFY(w.scrB->isEnabled());
    }

    void resetDuringARunWipesTheTrailAndReArmsRun() {
        Window w;
        w.afterSteps(3000, [&] { Window::click(w.btnReset); });
        w.runToTheEnd();
        // The same count as an undisturbed run: wiping the picture changes neither position nor
        // speed.
        QCOMPARE(w.form.lastRunSteps(), 14043);  // the motion is not affected
        // The first half-turn, drawn before RESET, is gone; what came after is there.
        const QPoint firstTurnTop = w.Picture1->surface().toPixel(0, 2 + 7.23f);
        QVERIFY((w.picture().pixel(firstTurnTop) | 0xff000000) != colours::blue);
        QVERIFY(w.trailPixels() > 500);
        QCOMPARE(w.state(), QString("Ready"));
        QCOMPARE(w.lblVelocity->text(), QString("V = 2.68E06 m / s"));

        // RUN again: the new run draws over the trail the picture still shows.
        const QImage before = w.picture();
        // Starts at -1 so that a probe that never ran cannot be taken for one that found no blue
        // pixel left.
        int kept = -1;
        w.afterSteps(2, [&] {
            const QImage now = w.picture();
            kept = 0;
            for (int row = 0; row < now.height(); ++row)
                for (int column = 0; column < now.width(); ++column)
                    if ((before.pixel(column, row) | 0xff000000) == colours::blue)
                        kept += (now.pixel(column, row) | 0xff000000) == colours::blue;
            Window::click(w.btnStop);
        });
        w.runToTheEnd();
        QCOMPARE(w.form.lastRunSteps(), 2);
        // Every pixel that was blue before the second run has to be blue still, as a new run does
        // not clear the picture.
        QCOMPARE(kept, CountAll(before, colours::blue));
    }

    void runInsideARun() {
        Window w;
        int deepest = 0;
        // RESET wipes the outer run's first passes; the inner run draws its
        // whole course, then the outer one the rest of its own.
        EveryPass designed(w, {{0, 1, 500}, {0, 1, 14043}, {0, 501, 14043}});
        bool reset = false;
        // Acts once, in the pump after pass 500. RESET on the window and apparatus() on the
        // reference fall between the same two passes, so both pictures are clean when the inner
        // run starts.
        designed.alsoInEachPump([&] {
            if (reset || w.form.stepsTaken() < 500) return;
            reset = true;
            Window::click(w.btnReset);
            designed.apparatus();
            Window::click(w.btnRun);
            w.afterSteps(3, [&] { deepest = w.form.runsInProgress(); });
        });
        w.runToTheEnd();
        QCOMPARE(designed.fault(), QString());
        // The three stretches add up to 500 + 14043 + 13543 = 28086 passes, the length of two
        // whole runs.
        QCOMPARE(designed.passesCompared(), 2 * 14043L);
        QCOMPARE(w.picture(), designed.designed().image());
        QCOMPARE(deepest, 2);
        QCOMPARE(w.form.runsInProgress(), 0);
        // Once the inner run had escaped, the outer one resumed where it stood
        // and made its own whole course.
        QCOMPARE(w.form.lastRunSteps(), 14043);
        QCOMPARE(w.state(), QString("Halted"));  // the inner run disabled RUN again
    }

    // The outer run makes 50 steps, the inner one 40, and a single STOP must end both without
    // another step or stroke.
    void stopInsideANestedRunEndsBoth() {
        Window w;
        QImage atStop;
        int depthAtStop = 0;
        w.afterSteps(50, [&] {
            Window::click(w.btnReset);
            Window::click(w.btnRun);
            w.afterSteps(40, [&] {
                depthAtStop = w.form.runsInProgress();
                Window::click(w.btnStop);
                atStop = w.picture();
            });
        });
        w.runToTheEnd();
        QCOMPARE(depthAtStop, 2);
        QCOMPARE(w.form.runsInProgress(), 0);
        // The outer run ends last, so this is its count and not the inner run's 40.
        QCOMPARE(w.form.lastRunSteps(), 50);  // the outer run ended right after the inner one
        QCOMPARE(w.picture(), atStop);
        QCOMPARE(w.state(), QString("Halted"));
    }

    void sliderAfterAnInnerRunChangesTheFieldUnderTheOuterRun() {
        Window w;
        bool moved = false;
        w.afterSteps(20, [&] {
            Window::click(w.btnReset);
            Window::click(w.btnRun);
        });
        // The inner run escapes after 14043 passes; the slider is then free.
        w.afterSteps(20 + 14100, [&] {
            // A failing check inside the lambda leaves only the lambda. The flag moved is set on
            // its last line, so the QVERIFY after the run also notices that the probe never came
            // this far.
            QVERIFY(w.scrB->isEnabled());
            // Of the 14120 passes so far 20 + 57 belong to the outer run, which is the only one
            // left.
            QCOMPARE(w.form.runsInProgress(), 1);
            w.scrB->triggerAction(QAbstractSlider::SliderToMaximum);
            QCOMPARE(w.lblB->text(), QString("0.20"));
            QCOMPARE(w.trailPixels(), 0);
            moved = true;
        });
        w.runToTheEnd();
        QVERIFY(moved);
        QCOMPARE(w.form.runsInProgress(), 0);
        // Only the field has changed under it, so a count of 14043 would mean the outer run still
        // flew in the old one.
        QVERIFY(w.form.lastRunSteps() != 14043);  // the outer proton felt the new field
    }

    void deepNestingIsSafe() {
        Window w;
        constexpr int kDepth = 200;
        int deepest = 0;
        // A std::function so that the body can call itself. Each level runs two steps into the run
        // it belongs to, starts another inside it and waits there; the last level stops them all.
        std::function<void(int)> nest = [&](int level) {
            deepest = std::max(deepest, w.form.runsInProgress());
            if (level == kDepth) {
                Window::click(w.btnStop);
                return;
            }
            Window::click(w.btnReset);
            Window::click(w.btnRun);
            // The level is copied because the parameter is gone when the step comes; nest itself
            // lives until the test returns.
            w.afterSteps(2, [&nest, level] { nest(level + 1); });
        };
        w.afterSteps(2, [&] { nest(1); });
        w.runToTheEnd();
        QCOMPARE(deepest, kDepth);
        QCOMPARE(w.form.runsInProgress(), 0);
        QCOMPARE(w.state(), QString("Halted"));
    }

    // Input that arrives in one batch with the RUN click is handled after the
    // click, so it meets the run under way: the slider is already off, RESET
    // re-arms RUN, STOP ends the run before its first step.
    void inputInTheSameBatchAsRunMeetsTheRun_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("stateSoon");  // two steps in, or once no run is going
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("stateAfter");
        QTest::addRow("slider arrow") << "slider"
                                      << "Running" << 14043 << "Halted";
        QTest::addRow("RESET") << "RESET"
                               << "Re-armed" << 14043 << "Ready";
        QTest::addRow("STOP") << "STOP"
                              << "Halted" << 0 << "Halted";
    }
    void inputInTheSameBatchAsRunMeetsTheRun() {
        QFETCH(QString, then);
        QFETCH(QString, stateSoon);
        QFETCH(int, steps);
        QFETCH(QString, stateAfter);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        Window::postClick(w.btnRun);
        // The point lies 4 pixels from the bar's right end at half height, on the arrow that would
        // raise the value.
        if (then == "slider")
            Window::postClick(w.scrB, QPoint(w.scrB->width() - 4, w.scrB->height() / 2));
        if (then == "RESET") Window::postClick(w.btnReset);
        if (then == "STOP") Window::postClick(w.btnStop);
        QString soon;
        const long at = w.form.stepsTaken() + 2;
        const auto observe = [&w, &soon, at] {
            When([&w, at] { return w.form.stepsTaken() >= at || w.form.runsInProgress() == 0; },
                 [&w, &soon] { soon = w.state(); });
        };
        QMetaObject::invokeMethod(qApp, observe, Qt::QueuedConnection);  // behind the batch
        // A run pumps events itself while it lasts, so a single call here can cover all its 14043
        // passes and the bound of 1000 is ample.
        for (int pumps = 0; pumps < 1000 && (soon.isEmpty() || w.form.runsInProgress() > 0); ++pumps)
            QCoreApplication::processEvents();
        QCOMPARE(soon, stateSoon);
        QCOMPARE(w.form.lastRunSteps(), steps);
        QCOMPARE(w.state(), stateAfter);
        // The click on the arrow reached a slider already switched off, so neither value nor
        // readout moved.
        QCOMPARE(w.scrB->value(), 0);
        QCOMPARE(w.lblB->text(), QString("0.10"));
    }

    // At the deepest nesting RESET still redraws but leaves RUN off; once the
    // innermost run has ended, RESET turns RUN on again.
    void nestingStopsAtTheBound() {
        Window w;
        const int bound = Form1::kMostNestedRuns;
        int reached = 0, afterEnd = 0, again = 0;
        bool offAtBound = true, wipedAtBound = false, onAfterEnd = false;
        // Starts run inside run until the bound is reached, tries once more there, waits for the
        // innermost run to escape, and then shows that exactly one more can be started.
        std::function<void()> nest = [&] {
            if (w.form.runsInProgress() < bound) {
                Window::click(w.btnReset);
                Window::click(w.btnRun);
                w.afterSteps(2, nest);
                return;
            }
            reached = w.form.runsInProgress();
            Window::click(w.btnReset);
            offAtBound = !w.btnRun->isEnabled();
            wipedAtBound = w.trailPixels() == 0;
            // Should have no effect, as RUN is off; a run started here would keep the depth from
            // falling to bound - 1 as expected below.
            Window::click(w.btnRun);
            // No STOP is used, so the depth can only fall because the innermost run has flown its
            // whole course.
            When([&] { return w.form.runsInProgress() < bound; },
                 [&] {
                     afterEnd = w.form.runsInProgress();
                     Window::click(w.btnReset);
                     onAfterEnd = w.btnRun->isEnabled();
                     Window::click(w.btnRun);
                     w.afterSteps(2, [&] {
                         again = w.form.runsInProgress();
                         // One STOP ends all the nested runs; without it each of them would fly on
                         // to its escape.
                         Window::click(w.btnStop);
                     });
                 });
        };
        w.afterSteps(2, nest);
        w.runToTheEnd();
        QCOMPARE(reached, bound);
        QVERIFY(offAtBound);
        QVERIFY(wipedAtBound);
        QCOMPARE(afterEnd, bound - 1);  // the innermost run flew off
        QVERIFY(onAfterEnd);
        QCOMPARE(again, bound);
        QCOMPARE(w.form.runsInProgress(), 0);
        QCOMPARE(w.state(), QString("Halted"));
    }

    // A ring in the style's focus colour just outside whichever control has
    // the focus, on all four sides, clear against what lies there otherwise.
    void focusShowsAroundEveryControl_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"Picture1", "btnReset", "btnRun", "btnStop", "btnQuit", "scrB", "btnSave"})
            QTest::addRow("%s", name) << QString(name);
    }
    void focusShowsAroundEveryControl() {
        QFETCH(QString, name);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QWidget* control = w.form.findChild<QWidget*>(name);
        // The baseline needs the focus on some other control, so btnSave serves for all but
        // itself.
        QWidget* elsewhere = control == w.btnSave ? static_cast<QWidget*>(w.Picture1) : w.btnSave;
        const QRect box(control->mapTo(&w.form, QPoint(0, 0)), control->size());
        // One pixel beyond the middle of each side. QRect's right() and bottom() still belong to
        // the box, hence the + 1.
        const QPoint outside[] = {{box.center().x(), box.top() - 1},
                                  {box.center().x(), box.bottom() + 1},
                                  {box.left() - 1, box.center().y()},
                                  {box.right() + 1, box.center().y()}};
        const auto shades = [&] {
            const QImage shot = w.form.grab().toImage();
            QList<int> grey;
            for (const QPoint& p : outside) grey << qGray(shot.pixel(p));
            return grey;
        };
        // The reason matters: the focus is given as the Tab key gives it.
        elsewhere->setFocus(Qt::TabFocusReason);
        const QList<int> without = shades();
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        const QList<int> with = shades();
        // All four sides must differ by at least 96 of the 255 grey levels, so a ring that is
        // faint or missing on one side fails.
        for (int side = 0; side < 4; ++side)
            QVERIFY2(
                std::abs(with[side] - without[side]) >= 96,
                qPrintable(
                    QString("side %1: %2 against %3").arg(side).arg(with[side]).arg(without[side])));
        // The picture itself shows its image and nothing of the ring.
        const QRect inside = w.Picture1->contentsRect();
        QCOMPARE(w.Picture1->grab(inside).toImage().convertToFormat(QImage::Format_RGB32), w.picture());
    }

    void saveDuringARunHoldsThePictureBetweenTwoPasses() {
        Window w;
        QImage atSave;
        w.afterSteps(400, [&] {
            Window::click(w.btnSave);
            atSave = w.picture();
        });
        w.runToTheEnd();
        QCOMPARE(w.form.lastRunSteps(), 14043);
        // The comparison is exact, so the file has to give back every pixel; a lossy encoding
        // would fail here.
        QCOMPARE(QImage("Helixar.jpeg").convertToFormat(QImage::Format_RGB32), atSave);
        Window::click(w.btnSave);  // a second save replaces the first
        QCOMPARE(QImage("Helixar.jpeg").convertToFormat(QImage::Format_RGB32), w.picture());
    }

    // Two saves fail during one run. The message must name the full path, appear once, and leave
    // the run going.
    void failedSaveShowsWhyAndEndsNothing() {
        Window w;
        QVERIFY(QDir().mkdir("Helixar.jpeg"));  // a folder in the way, for root too
        QMessageBox* shown = nullptr;
        w.afterSteps(100, [&] {
            Window::click(w.btnSave);
            // Looked up in the same pump as the click, so the message has to exist at once and
            // must not hold up the run.
            shown = w.form.findChild<QMessageBox*>("saveFailed");
        });
        w.afterSteps(200, [&] { Window::click(w.btnSave); });
        w.runToTheEnd();
        QVERIFY(shown);
        QVERIFY(shown->text().contains(QDir::current().absoluteFilePath("Helixar.jpeg")));
        QCOMPARE(w.form.findChildren<QMessageBox*>().size(), 1);  // one message, however often
        QCOMPARE(w.form.lastRunSteps(), 14043);                   // the run went on
        QVERIFY(w.trailPixels() > 1000);
        QVERIFY(QFileInfo("Helixar.jpeg").isDir());
        QDir().rmdir("Helixar.jpeg");
    }

    void quitDuringARunEndsEverything_data() {
        QTest::addColumn<bool>("nested");
        QTest::addColumn<bool>("titleBar");
        QTest::addRow("QUIT") << false << false;
        QTest::addRow("QUIT in a nested run") << true << false;
        QTest::addRow("closing the window") << false << true;
        QTest::addRow("closing the window in a nested run") << true << true;
    }
    // Closes the window in mid-run, by button or by title bar, with one or two runs going, and
    // expects no further pass to be drawn. In the nested rows the 10 further steps belong to the
    // inner run.
    void quitDuringARunEndsEverything() {
        QFETCH(bool, nested);
        QFETCH(bool, titleBar);
        Window w;
        QImage atQuit;
        w.afterSteps(30, [&] {
            if (nested) {
                Window::click(w.btnReset);
                Window::click(w.btnRun);
            }
            w.afterSteps(10, [&] {
                if (titleBar)
                    w.form.close();
                else
                    Window::click(w.btnQuit);
                atQuit = w.picture();
            });
        });
        w.runToTheEnd();
        // One more pump, so that anything still queued has had its chance to draw before the
        // picture is compared.
        QCoreApplication::processEvents();
        QVERIFY(!w.form.isVisible());
        QCOMPARE(w.form.runsInProgress(), 0);
        QCOMPARE(w.picture(), atQuit);  // nothing more was drawn
    }

    // The captions state what flies and at what voltage; the default
    // choice gives back the design's captions and places.
    void captionsFollowTheChoice_data() {
        QTest::addColumn<int>("particle");
        QTest::addColumn<float>("voltage");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("label1");
        QTest::addRow("the window's proton") << int(Particle::WindowProton) << 5000.0f
                                             << "ACCELERATION OF A PROTON" << "U = 5000 V";
        QTest::addRow("proton at 12 kV") << int(Particle::Proton) << 12000.0f << "ACCELERATION OF A PROTON"
                                         << "U = 12000 V";
        QTest::addRow("deuteron") << int(Particle::Deuteron) << 5000.0f << "ACCELERATION OF A DEUTERON"
                                  << "U = 5000 V";
        QTest::addRow("alpha at 500 V") << int(Particle::Alpha) << 500.0f
                                        << "ACCELERATION OF AN ALPHA PARTICLE" << "U = 500 V";
        QTest::addRow("window's proton at 50 kV") << int(Particle::WindowProton) << 50000.0f
                                                  << "ACCELERATION OF A PROTON" << "U = 50000 V";
    }
    // Makes a choice, checks the captions and parameters, and then goes back to the default, which
    // must restore places, picture and step count exactly.
    void captionsFollowTheChoice() {
        QFETCH(int, particle);
        QFETCH(float, voltage);
        QFETCH(QString, frame);
        QFETCH(QString, label1);
        Window w;
        QLabel* labels[] = {w.form.findChild<QLabel*>("Label1"), w.form.findChild<QLabel*>("Label2"),
                            w.form.findChild<QLabel*>("Label3")};
        // Taken before the first choice, since a longer caption may widen a label and the default
        // has to shrink it again.
        QRect designed[3];
        for (int i = 0; i < 3; ++i) designed[i] = labels[i]->geometry();
        const QImage before = w.picture();

        QVERIFY(w.form.setChoice({Particle(particle), voltage}));
        QCOMPARE(w.Frame1->title(), frame);
        QCOMPARE(labels[0]->text(), label1);
        QVERIFY(labels[0]->width() >= labels[0]->sizeHint().width());  // never cut off
        QCOMPARE(labels[1]->text(), QString("d (DEES) = 4 cm"));
        QCOMPARE(labels[2]->text(), QString("Radius: 30 cm"));
        QCOMPARE(w.form.parameterSet().U, voltage);
        QCOMPARE(w.form.parameterSet().qm, DataOf(Particle(particle)).qm);

        // An empty choice is the default one, the window's proton at 5000 V.
        QVERIFY(w.form.setChoice({}));
        QCOMPARE(w.Frame1->title(), QString("ACCELERATION OF A PROTON"));
        QCOMPARE(labels[0]->text(), QString("U = 5000 V"));
        for (int i = 0; i < 3; ++i) QCOMPARE(labels[i]->geometry(), designed[i]);
        QCOMPARE(w.picture(), before);
        w.runToTheEnd();
        QCOMPARE(w.form.lastRunSteps(), 14043);
    }

    // A choice is taken as the slider's position is: not while a run may
    // still feel it.
    void choiceIsRefusedDuringARun() {
        Window w;
        bool taken = true;
        ApparatusChoice during;
        w.afterSteps(10, [&] {
            // Only noted here and checked after the run. The choice is read in the same pump, to
            // show that a refused one leaves the old one in force.
            taken = w.form.setChoice({Particle::Alpha, 9000});
            during = w.form.choice();
        });
        w.runToTheEnd();
        QVERIFY(!taken);
        QCOMPARE(during.particle, Particle::WindowProton);
        QCOMPARE(w.form.lastRunSteps(), 14043);
        QVERIFY(w.form.setChoice({Particle::Alpha, 9000}));  // free again once it has ended
        QCOMPARE(w.Frame1->title(), QString("ACCELERATION OF AN ALPHA PARTICLE"));
    }

    // Whoever watches learns of a run's start, of its frames with the state
    // on the screen, and of its end, with the whole course at the end; a
    // run inside another is told apart by its depth.
    // After each command of a short sequence the window shows what the
    // session says: the controls on or off, the slider where it is, the
    // field, the voltage and the particle, and the state read off them.
    void windowShowsWhatTheSessionSays() {
        Window w;
        auto* label1 = w.form.findChild<QLabel*>("Label1");
        QStringList faults;
        // Gathers the differences instead of failing at the first, so that one message lists
        // everything out of step and after which command.
        const auto check = [&](const char* after) {
            const Session& s = w.form.session();
            const auto same = [&](const QString& what, const QVariant& shown, const QVariant& said) {
                if (shown != said)
                    faults << QString("after %1, %2: the window shows %3, the session says %4")
                                  .arg(after, what, shown.toString(), said.toString());
            };
            same("btnRun on", w.btnRun->isEnabled(), s.controls().run);
            same("scrB on", w.scrB->isEnabled(), s.controls().slider);
            // These four stay enabled in every state, so they are compared with true and not with
            // the session.
            for (QPushButton* b : {w.btnStop, w.btnReset, w.btnSave, w.btnQuit})
                same(b->objectName() + " on", b->isEnabled(), true);
            same("scrB", w.scrB->value(), s.slider());
            same("lblB", w.lblB->text(), BReadout(s.parameters().B));
            same("Label1", label1->text(), VoltageCaption(s.parameters().U));
            same("Frame1", w.Frame1->title(), FrameCaption(s.choice().particle));
            // Indexed by the session's state, so the order of these names must match that
            // enumeration.
            static const char* const kStates[] = {"Ready", "Running", "Re-armed", "Halted"};
            same("state", w.state(), QString(kStates[int(s.state())]));
            same("runs", w.form.runsInProgress(), s.runsInProgress());
        };
        check("start-up");
        w.afterSteps(2, [&] {
            check("RUN");
            Window::click(w.btnStop);
            check("STOP");
        });
        w.runToTheEnd();
        check("the stopped run's end");
        Window::click(w.btnReset);
        check("RESET");
        w.scrB->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        check("the slider");
        QVERIFY(w.form.setChoice({Particle::Deuteron, 10000}));
        check("the lab's choice");
        int nested = 0;
        w.afterSteps(2, [&] {
            check("RUN again");
            Window::click(w.btnReset);
            check("RESET during the run");
            Window::click(w.btnRun);
            // Counted from the pump in which RUN was clicked again, so by now the inner run has
            // made its first steps.
            w.afterSteps(2, [&] {
                nested = w.form.runsInProgress();
                check("RUN inside the run");
                Window::click(w.btnStop);
                check("STOP under two runs");
            });
        });
        w.runToTheEnd();
        check("both runs' end");
        QCOMPARE(nested, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void watchersLearnOfEveryRun() {
        struct Log : RunWatcher {
            QStringList seen;
            int frames = 0, lastSteps = 0, lastPassages = 0;
            // Checks that step counts never fall from one frame to the next. That holds within a
            // single run only: a new one starts low again while lastSteps still has the old end,
            // so it is read before the second run starts.
            bool framesInStep = true;
            void runStarted(const RunView& v) override { seen << QString("start %1").arg(v.depth); }
            void framePresented(const RunView& v) override {
                ++frames;
                framesInStep = framesInStep && v.steps >= lastSteps;
                lastSteps = v.steps;
            }
            void runEnded(const RunView& v, RunEnd how) override {
                seen << QString("end %1 %2").arg(v.depth).arg(how == RunEnd::Escaped ? "escaped" : "stopped");
                lastSteps = v.steps;
                lastPassages = int(v.passages.passages().size());
            }
        } first, second;
        // Declared after the two logs, so the window is destroyed first and no watcher vanishes
        // while it could still be told something.
        Window w;
        w.form.watch().add(first);
        w.form.watch().add(second);
        w.runToTheEnd();
        QCOMPARE(first.seen, (QStringList{"start 1", "end 1 escaped"}));
        QCOMPARE(first.lastSteps, 14043);
        QCOMPARE(first.lastPassages, 8);
        QVERIFY(first.frames > 0);
        QVERIFY(first.framesInStep);
        QCOMPARE(second.seen, first.seen);

        w.form.watch().remove(second);
        // The finished run left RUN disabled; without this the next click on it would do nothing.
        Window::click(w.btnReset);
        w.afterSteps(100, [&] {
            Window::click(w.btnReset);
            Window::click(w.btnRun);
            w.afterSteps(50, [&] { Window::click(w.btnStop); });
        });
        w.runToTheEnd();
        // The inner run reports its end before the outer one, which a single STOP ends along with
        // it.
        QCOMPARE(first.seen, (QStringList{"start 1", "end 1 escaped", "start 1", "start 2", "end 2 stopped",
                                          "end 1 stopped"}));
        // Still the two entries of the first run, since the second log was removed before the
        // others began.
        QCOMPARE(second.seen.size(), 2);
    }

private:
    // Owns the current test's folder; the last one is deleted together with this object.
    std::unique_ptr<QTemporaryDir> workDir;
};

// Provides a main() that creates the QApplication the widgets need. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
