// Zoom and full screen on the screen the test runs on: ctest runs it on
// several, which the offscreen platform takes from a file.

#include "apparatus_drawing.h"
#include "form1.h"
#include "picture_box.h"
#include "trajectory.h"
#include "window_driver.h"
#include "zoom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <set>

using namespace helixar;
using helixar::testing::Window;

namespace {

constexpr QSize kFrame(777, 553);

// The controls as designed, at zoom 1, with their point size.
struct Designed {
    const char* name;
    QRect geometry;
    double points;
};
const Designed kDesign[] = {
    {"Picture1", {8, 16, 520, 520}, 8.25},  {"btnReset", {552, 16, 113, 33}, 13.5},
    {"btnQuit", {664, 16, 89, 33}, 13.5},   {"btnRun", {552, 48, 113, 33}, 13.5},
    {"btnStop", {552, 80, 113, 33}, 13.5},  {"btnSave", {552, 112, 113, 33}, 13.5},
    {"frB", {544, 168, 217, 97}, 13.5},     {"scrB", {8, 32, 193, 25}, 13.5},
    {"Label1", {544, 272, 113, 25}, 13.5},  {"Label2", {544, 304, 169, 25}, 13.5},
    {"Label3", {544, 336, 145, 25}, 13.5},
};

QRect Scaled(const QRect& r, double f) {
    const auto s = [f](int v) { return int(std::lround(v * f)); };
    return {s(r.x()), s(r.y()), s(r.width()), s(r.height())};
}

// Where the fitting rule puts a frame of this size in a window of this outer
// size, and whether all of it then lies in the client area.
bool Fits(QSize frame, QSize client, QSize outer) {
    const long left = std::lround((outer.width() - frame.width()) / 2.0);
    const long top = std::lround((outer.height() - frame.height()) / 3.0);
    return left >= 0 && top >= 0 && left + frame.width() <= client.width() &&
           top + frame.height() <= client.height();
}

Zoom& ZoomOf(Window& w) { return *w.form.findChild<Zoom*>(); }

// The widths of the runs of black down the columns between the arrows that
// cross the gap's two straight edges: one pen width, all along.
std::set<int> EdgeWidths(const PlotSurface& surface) {
    const QImage image = surface.image();
    std::set<int> widths;
    for (int cm = -29; cm <= 28; ++cm) {
        const int column = surface.toPixel(cm + 0.5f, 0).x();
        int run = 0;
        for (int row = surface.toPixel(0, 3).y(); row <= surface.toPixel(0, -3).y(); ++row) {
            if ((image.pixel(column, row) & 0xffffff) == 0) {
                ++run;
            } else if (run > 0) {
                widths.insert(run);
                run = 0;
            }
        }
    }
    return widths;
}

// The oracle: the apparatus at 0.10 T and the first passes of a run from
// it, every stroke drawn in full on a picture of this size from the start.
QImage DrawnAfresh(QSize pixels, qreal ratio, double zoom, int passes) {
    PlotSurface oracle(pixels, ratio, zoom);
    SetPlotScale(oracle);
    const ParameterSet p = ParametersAt(0);
    DrawApparatusPicture(oracle, p);
    const GapArrows arrows = ArrowsFor(p);
    ParticleState proton = ReleasedProton(p);
    for (int pass = 0; pass < passes; ++pass) {
        StepProton(p, proton);
        PlotPoint(oracle, float(100.0 * proton.x), float(100.0 * proton.y));
        DrawGapArrows(oracle, arrows, proton.x);
        DrawRuler(oracle);
    }
    return oracle.image().copy();
}

// Ctrl+plus, Ctrl+minus, Ctrl+0 as typed.
void Type(QWidget* window, const QString& keys) {
    for (const QChar key : keys) {
        const Qt::Key code = key == '+' ? Qt::Key_Plus : key == '-' ? Qt::Key_Minus : Qt::Key_0;
        QTest::keyClick(window, code, Qt::ControlModifier);
    }
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Nothing read or written here is the user's.
        QVERIFY(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        const QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d at %g device pixels to a logical one", screen->geometry().width(),
              screen->geometry().height(), screen->devicePixelRatio());
    }

    void init() {
        QSettings(QStringLiteral("helixar"), QStringLiteral("helixar")).clear();
        workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(workDir->path()));
    }

    void largestZoomThatFits_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<double>("zoom");
        QTest::addRow("1920x1080 full screen") << QSize(1920, 1080) << QSize(1920, 1080) << 1080.0 / 553;
        QTest::addRow("1024x768, width binds") << QSize(1024, 768) << QSize(1024, 768) << 1024.0 / 777;
        QTest::addRow("640x480") << QSize(640, 480) << QSize(640, 480) << 640.0 / 777;
        // A third of the title bar goes above the frame, the rest below.
        QTest::addRow("960x540 under a title bar") << QSize(960, 515) << QSize(960, 540) << 503.0 / 553;
        QTest::addRow("800x600 with borders") << QSize(798, 573) << QSize(800, 600) << 560.0 / 553;
    }
    void largestZoomThatFits() {
        QFETCH(QSize, client);
        QFETCH(QSize, outer);
        QFETCH(double, zoom);
        const double fitting = FittingZoom(kFrame, client, outer);
        QCOMPARE(fitting, zoom);
        const QSize frame = Scaled(QRect(QPoint(), kFrame), fitting).size();
        QVERIFY(Fits(frame, client, outer));
        // No zoom that makes the frame a pixel wider and taller fits.
        const double next = std::max((frame.width() + 1.0) / kFrame.width(), (frame.height() + 1.0) / kFrame.height());
        QVERIFY(!Fits(Scaled(QRect(QPoint(), kFrame), next).size(), client, outer));
    }

    void startsWhereTheWholeFrameFits() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const double zoom = ZoomOf(w).factor();
        QVERIFY(zoom <= 1);
        checkLaidOutAt(w, zoom);
        const QRect screen = w.form.screen()->availableGeometry();
        // Every control can be reached: all of it is on the screen.
        for (const Designed& d : kDesign) {
            auto* c = w.form.findChild<QWidget*>(d.name);
            const QRect onScreen(c->mapToGlobal(QPoint()), c->size());
            QVERIFY2(screen.contains(onScreen), d.name);
        }
        for (QLabel* readout : {w.lblB, w.lblVelocity})
            QVERIFY(screen.contains(QRect(readout->mapToGlobal(QPoint()), QSize(1, 1))));
        // Where the design fits, it stands exactly as designed.
        if (FittingZoom(kFrame, w.form.size(), w.form.frameGeometry().size()) >= 1) QCOMPARE(zoom, 1.0);
    }

    void zoomSteps_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("asked");
        QTest::addRow("in") << "+" << 1.25;
        QTest::addRow("in twice") << "++" << 1.5;
        QTest::addRow("in three times") << "+++" << 2.0;
        QTest::addRow("in six times") << "++++++" << 3.0;
        QTest::addRow("out") << "-" << 0.75;
        QTest::addRow("out three times") << "---" << 0.5;
        QTest::addRow("in, then actual size") << "++0" << 1.0;
        QTest::addRow("out, then in") << "-+" << 1.0;
    }
    void zoomSteps() {
        QFETCH(QString, keys);
        QFETCH(double, asked);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        Type(&w.form, keys);
        // Held to what fits the window.
        const double fitting = FittingZoom(kFrame, w.form.size(), w.form.frameGeometry().size());
        QCOMPARE(ZoomOf(w).factor(), std::min(asked, fitting));
        checkLaidOutAt(w, ZoomOf(w).factor());
    }

    void actualSizeIsTheDesignAgain() {
        Window fresh;
        QVERIFY(QTest::qWaitForWindowActive(&fresh.form));
        const QImage designed = fresh.picture();
        fresh.form.close();

        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        Type(&w.form, "++-+0");
        QCOMPARE(ZoomOf(w).factor(), ZoomOf(fresh).factor());
        // Placed by the fitting rule for the outer size the window has; at a
        // scale factor that may differ by a device pixel from one window to
        // the next.
        checkLaidOutAt(w, ZoomOf(w).factor());
        QCOMPARE(w.Frame1->size(), fresh.Frame1->size());
        for (const Designed& d : kDesign) {
            auto* c = w.form.findChild<QWidget*>(d.name);
            QCOMPARE(c->geometry(), fresh.form.findChild<QWidget*>(d.name)->geometry());
            QCOMPARE(c->font(), fresh.form.findChild<QWidget*>(d.name)->font());
        }
        QCOMPARE(w.lblB->geometry(), fresh.lblB->geometry());
        QCOMPARE(w.picture(), designed);
    }

    void trailStaysAcrossAZoomChange_data() {
        QTest::addColumn<QString>("change");
        QTest::addRow("zoom in") << "+";
        QTest::addRow("zoom out") << "-";
        QTest::addRow("full screen") << "F11";
        QTest::addRow("in and back") << "+0";
    }
    void trailStaysAcrossAZoomChange() {
        QFETCH(QString, change);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // The picture right after the change, before the run's next pass.
        QImage afterChange;
        double zoomAfterChange = 0;
        long stepsAtChange = 0;
        w.afterSteps(3000, [&] {
            if (change == "F11")
                QTest::keyClick(&w.form, Qt::Key_F11);
            else
                Type(&w.form, change);
            stepsAtChange = w.form.stepsTaken();
            zoomAfterChange = ZoomOf(w).factor();
            afterChange = w.picture();
        });
        w.runToTheEnd();
        QVERIFY(stepsAtChange >= 3000);

        const QImage atChange = DrawnAfresh(afterChange.deviceIndependentSize().toSize(),
                                            afterChange.devicePixelRatio(), zoomAfterChange, int(stepsAtChange));
        QCOMPARE(afterChange, atChange);
        const QImage atEnd = DrawnAfresh(w.Picture1->contentsRect().size(), w.Picture1->surface().ratio(),
                                         ZoomOf(w).factor(), w.form.lastRunSteps());
        QCOMPARE(w.form.lastRunSteps(), Fly(ParametersAt(0)).steps);
        QVERIFY(w.trailPixels() > 0);
        QCOMPARE(w.picture(), atEnd);
    }

    void fullScreenAndBack_data() {
        QTest::addColumn<QString>("by");
        QTest::addRow("F11, then Esc") << "keys";
        QTest::addRow("from the picture's menu") << "menu";
        QTest::addRow("by the window manager") << "window manager";
    }
    void fullScreenAndBack() {
        QFETCH(QString, by);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        Type(&w.form, "+");
        const double windowed = ZoomOf(w).factor();
        std::vector<QRect> before;
        for (const Designed& d : kDesign) before.push_back(w.form.findChild<QWidget*>(d.name)->geometry());
        const QRect frameBefore = w.Frame1->geometry();

        auto* menu = w.Picture1->findChild<QMenu*>("paceMenu");
        QAction* fullScreen = nullptr;
        for (QAction* item : menu->actions())
            if (item->objectName() == "fullScreen") fullScreen = item;
        QVERIFY(fullScreen);
        if (by == "menu")
            fullScreen->trigger();
        else if (by == "keys")
            QTest::keyClick(&w.form, Qt::Key_F11);
        else
            w.form.setWindowState(w.form.windowState() | Qt::WindowFullScreen);
        QTRY_VERIFY(w.form.isFullScreen());
        QTRY_COMPARE(w.form.size(), w.form.screen()->geometry().size());
        QVERIFY(fullScreen->isChecked());
        const QSize screen = w.form.screen()->geometry().size();
        QTRY_COMPARE(ZoomOf(w).factor(), FittingZoom(kFrame, screen, screen));
        checkLaidOutAt(w, ZoomOf(w).factor());
        // On a projector's screen the picture takes most of its height.
        const int pictureHeight = w.Picture1->surface().image().height();
        const int screenHeight = qRound(screen.height() * w.form.devicePixelRatio());
        QVERIFY2(screenHeight < 1080 || pictureHeight >= 900, qPrintable(QString::number(pictureHeight)));

        if (by == "menu")
            fullScreen->trigger();
        else if (by == "keys")
            QTest::keyClick(&w.form, Qt::Key_Escape);
        else
            w.form.setWindowState(w.form.windowState() & ~Qt::WindowFullScreen);
        QTRY_VERIFY(!w.form.isFullScreen());
        QTRY_COMPARE(ZoomOf(w).factor(), windowed);
        QVERIFY(!fullScreen->isChecked());
        QTRY_COMPARE(w.Frame1->geometry(), frameBefore);
        for (std::size_t i = 0; i < std::size(kDesign); ++i)
            QCOMPARE(w.form.findChild<QWidget*>(kDesign[i].name)->geometry(), before[i]);
        // Esc outside full screen changes nothing.
        QTest::keyClick(&w.form, Qt::Key_Escape);
        QVERIFY(!w.form.isFullScreen());
    }

    void zoomAndFullScreenAreRemembered_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("fullScreen");
        QTest::addRow("zoomed out") << "-" << false;
        QTest::addRow("zoomed in") << "+" << false;
        QTest::addRow("full screen") << "" << true;
        QTest::addRow("zoomed out, then full screen") << "-" << true;
    }
    void zoomAndFullScreenAreRemembered() {
        QFETCH(QString, keys);
        QFETCH(bool, fullScreen);
        double zoom = 0;
        bool changed = fullScreen;
        {
            Window w;
            QVERIFY(QTest::qWaitForWindowActive(&w.form));
            const double start = ZoomOf(w).factor();
            Type(&w.form, keys);
            zoom = ZoomOf(w).factor();
            changed = changed || zoom != start;
            if (fullScreen) QTest::keyClick(&w.form, Qt::Key_F11);
            QTRY_COMPARE(w.form.isFullScreen(), fullScreen);
        }
        // Nothing else is kept; nothing at all when the keys changed nothing.
        const QStringList kept = QSettings(QStringLiteral("helixar"), QStringLiteral("helixar")).allKeys();
        QCOMPARE(kept, changed ? (QStringList{"window/fullScreen", "window/zoom"}) : QStringList());

        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QTRY_COMPARE(w.form.isFullScreen(), fullScreen);
        // Full screen zooms as far as fits; leaving it goes back to the
        // zoom of the last start.
        if (fullScreen) QTest::keyClick(&w.form, Qt::Key_F11);
        QTRY_VERIFY(!w.form.isFullScreen());
        QTRY_COMPARE(ZoomOf(w).factor(), zoom);
    }

    void rememberedZoomIsHeldToTheScreen() {
        QSettings(QStringLiteral("helixar"), QStringLiteral("helixar")).setValue("window/zoom", 3.0);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const double fitting = FittingZoom(kFrame, w.form.size(), w.form.frameGeometry().size());
        QCOMPARE(ZoomOf(w).factor(), std::min(3.0, fitting));
        checkLaidOutAt(w, ZoomOf(w).factor());
    }

    // A settings file the window did not write, or a value it could not
    // have, starts the window at the designed size, windowed.
    void unreadableSettingsGiveTheDesign_data() {
        QTest::addColumn<QVariant>("zoom");
        QTest::addColumn<QVariant>("fullScreen");
        QTest::addRow("negative zoom") << QVariant("-1") << QVariant("false");
        QTest::addRow("zero zoom") << QVariant("0") << QVariant("false");
        QTest::addRow("tiny zoom") << QVariant("1e-308") << QVariant("false");
        QTest::addRow("huge zoom") << QVariant("1e308") << QVariant("false");
        QTest::addRow("word for a zoom") << QVariant("big") << QVariant("false");
        QTest::addRow("list for a zoom") << QVariant(QStringList{"1", "2"}) << QVariant("false");
        QTest::addRow("full screen maybe") << QVariant("1") << QVariant("maybe");
        QTest::addRow("full screen as a number") << QVariant("1") << QVariant("2");
    }
    void unreadableSettingsGiveTheDesign() {
        QFETCH(QVariant, zoom);
        QFETCH(QVariant, fullScreen);
        {
            QSettings settings(QStringLiteral("helixar"), QStringLiteral("helixar"));
            settings.setValue("window/zoom", zoom);
            settings.setValue("window/fullScreen", fullScreen);
        }
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QVERIFY(!w.form.isFullScreen());
        const double fitting = FittingZoom(kFrame, w.form.size(), w.form.frameGeometry().size());
        QCOMPARE(ZoomOf(w).factor(), std::min(1.0, fitting));
    }

private:
    // The whole design at one zoom: the frame in the window, every control's
    // place and size and font scaled by the zoom, the picture at the
    // screen's resolution with a pen of the zoom's width, the focus order.
    void checkLaidOutAt(Window& w, double zoom) {
        QVERIFY(QRect(QPoint(), w.form.size()).contains(w.Frame1->geometry()));
        QCOMPARE(w.Frame1->size(), Scaled(QRect(QPoint(), kFrame), zoom).size());
        QCOMPARE(w.Frame1->font().pointSizeF(), 8.25 * zoom);
        for (const Designed& d : kDesign) {
            auto* c = w.form.findChild<QWidget*>(d.name);
            QCOMPARE(c->geometry(), Scaled(d.geometry, zoom));
            if (c->testAttribute(Qt::WA_SetFont)) QCOMPARE(c->font().pointSizeF(), d.points * zoom);
        }
        QCOMPARE(w.lblB->pos(), Scaled(QRect(8, 64, 0, 0), zoom).topLeft());
        QCOMPARE(w.lblB->size(), w.lblB->sizeHint());

        const PlotSurface& surface = w.Picture1->surface();
        const qreal ratio = w.form.devicePixelRatio();
        QCOMPARE(surface.size(), w.Picture1->contentsRect().size() * ratio);
        QCOMPARE(EdgeWidths(surface), (std::set<int>{std::max(1, int(std::lround(zoom * ratio)))}));

        QCOMPARE(w.focusOrder(), (QStringList{"Picture1", "btnReset", "btnRun", "btnStop", "btnQuit", "scrB",
                                     "btnSave"}));
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<QTemporaryDir> workDir;
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
