#include "apparatus_drawing.h"
#include "captions.h"
#include "figure.h"
#include "pass_drawing.h"
#include "picture_reading.h"
#include "plot_surface.h"
#include "apparatus.h"
#include "readout.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <csignal>
#include <numbers>
#include <optional>

using namespace helixar;
using namespace helixar::testing;

namespace {

// The size the window's picture box has inside its border.
constexpr int kPicturePixels = 516;

// Slider position 0, the weakest field. The tests that don't vary the field draw with it.
ParameterSet Parameters() { return ParametersAt(0); }

// The names in a folder, read as bytes.
QList<QByteArray> EntriesIn(const QByteArray& folder) {
    // A folder that can't be opened gives an empty list, the same as an empty folder. Names
    // starting with a dot are listed too, which a plain QDir listing leaves out, so a hidden
    // temporary file would be noticed.
    QList<QByteArray> names;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(d))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(d);
    }
    return names;
}

// The device pixel ratios of the screens people project from.
void RatioRows() {
    // The column has to exist before the first row is added. The _data slots of the ratio tests
    // call this, so a ratio added here reaches them together.
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) QTest::addRow("%gx", ratio) << ratio;
}

// The lengths of the runs of one colour along a row (or a column) of an image.
QList<int> Runs(const QImage& image, QRgb colour, int index, bool alongRow) {
    // `index` is the row when alongRow is true and the column otherwise. Pixels blue, blue, white,
    // blue give the list 2, 1 for blue; a line without the colour gives an empty list.
    QList<int> runs;
    int run = 0;
    const int length = alongRow ? image.width() : image.height();
    // One step past the end counts as a miss, so a run that touches the far edge is still added to
    // the list. The test i < length comes first and keeps pixel() inside the image.
    for (int i = 0; i <= length; ++i) {
        // Forcing the alpha byte to full leaves only red, green and blue to decide the match with
        // an opaque colour.
        const bool hit = i < length && (image.pixel(alongRow ? QPoint(i, index) : QPoint(index, i)) |
                                        0xff000000) == colour;
        if (hit) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    return runs;
}

struct PlotFixture {
    PlotSurface picture{QSize(kPicturePixels, kPicturePixels)};
    PlotFixture() { SetPlotScale(picture); }
};

// Where the design puts a plot point on a picture `side` device pixels
// square, worked out here from the design's numbers alone: 78 cm across, the
// origin in the middle, y up. A stroke covers the pixels its ends fall on
// and nothing a pen's width beyond them.
struct DesignedPixels {
    int side;
    int pen;
    int column(double x) const { return int(std::floor((x + 39) * side / 78)); }
    int row(double y) const { return int(std::floor((39 - y) * side / 78)); }
    QPoint at(double x, double y) const { return {column(x), row(y)}; }
};

}  // namespace

class PlotTest : public QObject {
    Q_OBJECT

private slots:
    // With 78 pixels for -39 to 39 the pixel is x + 39 across and 39 - y down, with the fraction
    // dropped: 38.9 gives 77.9 and so 77, and y = 10.5 gives 28.5 and so 28. The corner row stays
    // just inside, since 39 itself would map to pixel 78, one past the last.
    void pixelMapping_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QPoint>("pixel");
        QTest::addRow("centre") << 0.0f << 0.0f << QPoint(39, 39);
        QTest::addRow("upper left corner") << -39.0f << 39.0f << QPoint(0, 0);
        QTest::addRow("just inside lower right") << 38.9f << -38.9f << QPoint(77, 77);
        QTest::addRow("y grows upward") << 0.0f << 10.5f << QPoint(39, 28);
        QTest::addRow("x grows rightward") << -20.5f << 0.0f << QPoint(18, 39);
    }
    void pixelMapping() {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QPoint, pixel);
        // One pixel per centimetre makes the expected pixels readable.
        PlotSurface s(QSize(78, 78));
        SetPlotScale(s);
        s.point(x, y, colours::blue);
        // Exactly one blue pixel shows that a point doesn't spread to its neighbours; the next
        // check shows that it is the right one.
        QCOMPARE(CountAll(s.image(), colours::blue), 1);
        QCOMPARE(s.image().pixel(pixel) | 0xff000000, colours::blue);

        s.clear();
        QCOMPARE(CountAll(s.image(), colours::white), 78 * 78);
        s.point(x, y, colours::blue);
        QCOMPARE(s.image().pixel(pixel) | 0xff000000, colours::blue);  // clear kept the scale
    }

    // Angles are radians from the positive x axis. An end smaller than the start means going on
    // through the full turn, so 3.14159 to 0 passes the bottom of the circle and doesn't run back
    // over the top.
    void arcRunsCounterClockwise_data() {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::addColumn<bool>("upperHalf");
        QTest::addRow("0 to 3.14159 is the upper half") << 0.0f << 3.14159f << true;
        QTest::addRow("3.14159 to 0 is the lower half") << 3.14159f << 0.0f << false;
    }
    void arcRunsCounterClockwise() {
        QFETCH(float, start);
        QFETCH(float, end);
        QFETCH(bool, upperHalf);
        PlotFixture f;
        f.picture.arc(0, 0, 20, colours::black, start, end);
        // The strip within 1 cm of the x axis is left out, because both ends of a half circle lie
        // on the axis and their pixels may fall on either side of it.
        const int above = CountIn(f.picture, colours::black, -21, 21, 21, 1);
        const int below = CountIn(f.picture, colours::black, -21, -1, 21, -21);
        // Half a circle of radius 20 cm is about 63 cm long, some 400 pixels, so 100 tells a drawn
        // arc from a few stray pixels.
        QVERIFY(above > 100 || below > 100);
        QCOMPARE(above > 0, upperHalf);
        QCOMPARE(below > 0, !upperHalf);
        // The arc lies on its circle: the top (or bottom) point, 20 cm from the centre.
        QCOMPARE(CountIn(f.picture, colours::black, -0.2f, upperHalf ? 20.3f : -19.7f, 0.2f,
                         upperHalf ? 19.7f : -20.3f) > 0,
                 true);
    }

    // A radius of zero may draw nothing or a single dot for each arc. The second area check looks
    // only around the first centre, at y = 2, so two pixels from one arc don't pass as one from
    // each.
    void arcOfRadiusZeroLeavesAtMostOnePixel() {
        PlotFixture f;
        f.picture.arc(0, 2, 0, colours::black, 0, 3.14159f);
        f.picture.arc(0, -2, 0, colours::black, 3.14159f, 0);
        QVERIFY(CountAll(f.picture.image(), colours::black) <= 2);
        QVERIFY(CountIn(f.picture, colours::black, -0.2f, 2.2f, 0.2f, 1.8f) <= 1);
    }

    // The arrows are turned by painting the old head white, which works only if a stroke covers
    // the same pixels in either colour. The rows take upright, slanted, nearly level and nearly
    // upright strokes, because slanted ones are where rounding could differ.
    void whiteStrokeErasesTheSameMagentaStroke_data() {
        QTest::addColumn<QLineF>("stroke");
        QTest::addRow("shaft") << QLineF(-24, -2, -24, 2);
        QTest::addRow("head stroke") << QLineF(6, 2, 5.6, 1);
        QTest::addRow("other head stroke") << QLineF(6, -2, 6.4, -1);
        QTest::addRow("shallow") << QLineF(-30.3, 1.7, 29.1, -0.4);
        QTest::addRow("steep") << QLineF(0.1, -30.2, 0.7, 29.9);
    }
    void whiteStrokeErasesTheSameMagentaStroke() {
        QFETCH(QLineF, stroke);
        PlotFixture f;
        const auto line = [&](QRgb colour) {
            f.picture.line(float(stroke.x1()), float(stroke.y1()), float(stroke.x2()),
                           float(stroke.y2()), colour);
        };
        line(colours::magenta);
        QVERIFY(CountAll(f.picture.image(), colours::magenta) > 0);
        line(colours::white);
        // Counting white over the whole picture also catches blended pixels at a stroke's edge,
        // which a count of magenta would miss.
        QCOMPARE(CountAll(f.picture.image(), colours::white), kPicturePixels * kPicturePixels);
    }

    // The blue point and the ruler are put down first so that the checks at the end can show that
    // drawing the apparatus wipes what was there.
    void apparatusAsDrawn() {
        PlotFixture f;
        f.picture.point(10, 10, colours::blue);  // a trail from before
        DrawRuler(f.picture);
        DrawApparatusPicture(f.picture, Parameters());
        const PlotSurface& s = f.picture;

        // Shading fills both dees and stays inside them.
        QVERIFY(CountIn(s, colours::lightGrey, -15, 20, 15, 5) > 600);
        QVERIFY(CountIn(s, colours::lightGrey, -15, -5, 15, -20) > 600);
        // The dees have radius 30 cm and their straight edges lie at y = 2 and y = -2, so the
        // outline reaches y = 32 and x = 30. The half centimetre beyond that allows for the width
        // of the line.
        QCOMPARE(CountIn(s, colours::lightGrey, -39, 39, 39, 32.5f), 0);
        QCOMPARE(CountIn(s, colours::lightGrey, -39, -32.5f, 39, -39), 0);
        QCOMPARE(CountIn(s, colours::lightGrey, 30.5f, 39, 39, -39), 0);
        QCOMPARE(CountIn(s, colours::lightGrey, -39, 39, -30.5f, -39), 0);
        QCOMPARE(CountIn(s, colours::lightGrey, -29, 1.6f, 29, -1.6f), 0);  // the gap

        // Black outlines at the top and bottom of the dees, and the straight edges.
        QVERIFY(CountIn(s, colours::black, -0.2f, 32.2f, 0.2f, 31.8f) > 0);
        QVERIFY(CountIn(s, colours::black, -0.2f, -31.8f, 0.2f, -32.2f) > 0);
        QVERIFY(CountIn(s, colours::black, -0.2f, 31.6f, 0.2f, 3) == 0);  // the shading is grey
        // x = 15 lies midway between the arrows at 12 and 18, so no arrow covers the straight edge
        // at the pixel being read.
        QCOMPARE(PixelAt(s, -15, 2), colours::black);
        QCOMPARE(PixelAt(s, 15, -2), colours::black);

        // Eleven arrows stand 6 cm apart from -30 to 30. A newly drawn apparatus has them pointing
        // up, so there must be no trace of a lower head.
        for (int i = 0; i <= 10; ++i) {
            const float x = -30.0f + 6.0f * i;
            QCOMPARE(PixelAt(s, x, 0.7f), colours::magenta);
            QVERIFY2(HeadAt(s, x, 2, +1), qPrintable(QString("arrow at %1 has no upper head").arg(x)));
            QVERIFY2(!HeadAt(s, x, -2, -1), qPrintable(QString("arrow at %1 has a lower head").arg(x)));
        }
        QCOMPARE(CountAll(s.image(), colours::magenta) > 0, true);

        QCOMPARE(CountAll(s.image(), colours::blue), 0);  // no trail
        QCOMPARE(PixelAt(s, 15.5f, 0), colours::white);   // no ruler axis
        QCOMPARE(PixelAt(s, 15, 0.25f), colours::white);  // no tick
    }

    // The picture a run shows after a pass, pixel by pixel where the design
    // fixes it: the ruler, the arrowheads, the dees' straight edges and
    // outlines and their shading, at the screen's scale 1 and 2.
    void designedPixelsAfterAPass_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("arrowsUp");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<bool>("every");
        using namespace colours;
        for (const int scale : {1, 2}) {
            const qreal ratio = scale;
            const DesignedPixels d{kPicturePixels * scale, scale};
            const int pen = d.pen;
            // The pixels from one point to another along a row or a column,
            // and the colour every one of them has, or at least one has.
            const auto fact = [&](const QString& what, bool up, QPoint from, QPoint to, QRgb colour,
                                  bool every = true) {
                QTest::addRow("scale %d, %s", scale, qPrintable(what))
                    << ratio << up << QRect(from, to).normalized() << colour << every;
            };
            const QPoint below(0, pen), beside(pen, 0);

            // The axis from -30 to 30 cm along the gap's centre line, over the shafts.
            fact("axis", true, d.at(-30, 0), d.at(30, 0), black);
            fact("past the axis's left end", true, d.at(-30, 0) - beside, d.at(-30, 0) - beside, white);
            fact("past the axis's right end", true, d.at(30, 0) + beside, d.at(30, 0) + beside, white);
            // Ticks rise from the axis: 0.5 cm each centimetre, 1 cm each ten;
            // above a tick lies the shaft where an arrow stands, else nothing.
            struct Tick {
                int at;
                double height;
                QRgb above;
            };
            for (const Tick t : {Tick{-30, 1, magenta},
                                 {-29, 0.5, white},
                                 {-24, 0.5, magenta},
                                 {-20, 1, white},
                                 {0, 1, magenta},
                                 {5, 0.5, white},
                                 {6, 0.5, magenta},
                                 {10, 1, white},
                                 {29, 0.5, white},
                                 {30, 1, magenta}}) {
                fact(QStringLiteral("tick at %1").arg(t.at), true, d.at(t.at, t.height), d.at(t.at, 0),
                     black);
                fact(QStringLiteral("above the tick at %1").arg(t.at), true,
                     d.at(t.at, t.height) - below, d.at(t.at, t.height) - below, t.above);
            }
            for (const int past : {-31, 31})
                fact(QStringLiteral("no tick at %1").arg(past), true, d.at(past, 0.9),
                     d.at(past, 0) - below, white);

            // Each head: two strokes from the tip to 1 cm back and 0.4 cm
            // aside; the other end's head painted out.
            for (const bool up : {true, false}) {
                const double back = up ? 1 : -1, other = -back;
                const QPoint away = up ? below : -below;
                for (const double x : {-24.0, 6.0})
                    for (const double aside : {-0.4, 0.4}) {
                        const QString head = QStringLiteral("%1 head at %2, %3 stroke")
                                                 .arg(up ? "upper" : "lower")
                                                 .arg(x)
                                                 .arg(aside < 0 ? "left" : "right");
                        const QPoint end = d.at(x + aside, back);
                        fact(head + "'s end", up, end, end, magenta);
                        fact(head + ", a pen past its end", up, end + away, end + away, white);
                        fact(head + ", a pen beside its end", up, end + (aside < 0 ? -beside : beside),
                             end + (aside < 0 ? -beside : beside), white);
                        fact(head + ", the other end's head painted out", up, d.at(x + aside, other),
                             d.at(x + aside, other), white);
                    }
            }

            // The straight edges at y = 2 and -2, from -30 to 30 cm, between
            // the shafts that cross them.
            for (int i = 0; i < 10; ++i) {
                const double x = -30 + 6 * i;
                for (const double y : {2.0, -2.0})
                    fact(QStringLiteral("straight edge at %1 from %2 to %3").arg(y).arg(x).arg(x + 6),
                         true, d.at(x, y) + beside, d.at(x + 6, y) - beside, black);
            }
            for (const double y : {2.0, -2.0}) {
                fact(QStringLiteral("past the straight edge at %1 on the left").arg(y), true,
                     d.at(-30, y) - beside, d.at(-30, y) - beside, white);
                fact(QStringLiteral("past the straight edge at %1 on the right").arg(y), true,
                     d.at(30, y) + beside, d.at(30, y) + beside, white);
            }

            // Outlines of radius 30 cm and the outermost shaded ring, 29.7 cm,
            // at the top of the upper dee and the bottom of the lower one; an
            // arc falls within a pen of where its circle crosses the column.
            const QPoint within(0, pen);
            for (const int sign : {1, -1}) {
                const QString dee = sign > 0 ? "upper dee" : "lower dee";
                const QPoint outline = d.at(0, sign * 32.0), ring = d.at(0, sign * 31.7);
                fact(dee + "'s outline", true, outline - within, outline + within, black, false);
                fact(dee + "'s outermost shaded ring", true, ring - within, ring + within, lightGrey,
                     false);
                const QPoint beyond = d.at(0, sign * 32.5);
                fact(dee + ", nothing beyond its outline", true, beyond - within, beyond + within,
                     white);
            }
        }
    }
    void designedPixelsAfterAPass() {
        QFETCH(qreal, ratio);
        QFETCH(bool, arrowsUp);
        QFETCH(QRect, pixels);
        QFETCH(QRgb, colour);
        QFETCH(bool, every);
        PlotSurface s(QSize(kPicturePixels, kPicturePixels), ratio);
        SetPlotScale(s);
        // As the window draws: the apparatus, then a pass of a run, whose
        // mark lies outside the dees.
        DrawApparatusPicture(s, Parameters());
        PassDrawing pass;
        pass.draw(s, ArrowsFor(Parameters()), 36, 36, arrowsUp ? 0.01f : -0.01f);
        const QImage& image = s.image();
        QCOMPARE(image.width(), kPicturePixels * qRound(ratio));
        int matching = 0;
        QString differing;
        for (int row = pixels.top(); row <= pixels.bottom(); ++row)
            for (int column = pixels.left(); column <= pixels.right(); ++column) {
                const QRgb c = image.pixel(column, row) | 0xff000000;
                matching += c == colour;
                if (c != colour && differing.size() < 200)
                    differing +=
                        QStringLiteral(" (%1, %2) is %3").arg(column).arg(row).arg(QColor(c).name());
            }
        const int all = pixels.width() * pixels.height();
        QVERIFY2(every ? matching == all : matching > 0,
                 qPrintable(QStringLiteral("from (%1, %2) to (%3, %4):%5")
                                .arg(pixels.left())
                                .arg(pixels.top())
                                .arg(pixels.right())
                                .arg(pixels.bottom())
                                .arg(differing)));
    }

    // The picture shows nothing of the field strength. If it did, moving the slider would call for
    // a redraw and would lose the trail.
    void sliderDoesNotChangeThePicture() {
        PlotFixture weak, strong;
        DrawApparatusPicture(weak.picture, Parameters());
        DrawApparatusPicture(strong.picture, ParametersAt(10));
        QCOMPARE(weak.picture.image(), strong.picture.image());
    }

    // Only a side greater than zero points up. Zero belongs with the negative side, so a proton
    // exactly on the centre line turns the arrows down.
    void arrowPointsBySide_data() {
        QTest::addColumn<float>("side");
        QTest::addColumn<bool>("up");
        QTest::addRow("positive") << 0.05f << true;
        QTest::addRow("zero") << 0.0f << false;
        QTest::addRow("negative") << -1e-9f << false;
    }
    void arrowPointsBySide() {
        QFETCH(float, side);
        QFETCH(bool, up);
        PlotFixture f;
        DrawFieldArrow(f.picture, side, 6, -2, 6, 2);
        QCOMPARE(HeadAt(f.picture, 6, 2, +1), up);
        QCOMPARE(HeadAt(f.picture, 6, -2, -1), !up);
    }

    void secondCallLeavesOnlyItsHead_data() {
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("second");
        QTest::addRow("up then down") << 1.0f << -1.0f;
        QTest::addRow("down then up") << -1.0f << 1.0f;
    }
    // An arrow drawn one way and then the other must equal one drawn the second way only, over the
    // whole image. This holds when the second call erases all of the first head and paints nothing
    // else.
    void secondCallLeavesOnlyItsHead() {
        QFETCH(float, first);
        QFETCH(float, second);
        PlotFixture turned, fresh;
        DrawFieldArrow(turned.picture, first, -12, -2, -12, 2);
        DrawFieldArrow(turned.picture, second, -12, -2, -12, 2);
        DrawFieldArrow(fresh.picture, second, -12, -2, -12, 2);
        QCOMPARE(turned.picture.image(), fresh.picture.image());  // no ghost head
    }

    // One arrow has to cover both marks completely: the one at its starting point ends up white,
    // the one on its shaft magenta, and no blue is left beside either.
    void arrowsOverTrailMarks() {
        PlotFixture f;
        PlotPoint(f.picture, 6, -2);    // where the white strokes start
        PlotPoint(f.picture, 6, 1.2f);  // on the shaft
        DrawFieldArrow(f.picture, 1, 6, -2, 6, 2);
        QCOMPARE(PixelAt(f.picture, 6, -2), colours::white);
        QCOMPARE(PixelAt(f.picture, 6, 1.2f), colours::magenta);
        QCOMPARE(CountAll(f.picture.image(), colours::blue), 0);
    }

    // What is drawn last wins. The marks are put on the axis and on a tick on purpose, so any blue
    // left would mean that the ruler has gaps or was drawn below them.
    void rulerIsDrawnOverEverything() {
        PlotFixture f;
        DrawApparatusPicture(f.picture, Parameters());
        DrawGapArrows(f.picture, ArrowsFor(Parameters()), -0.1f);
        PlotPoint(f.picture, 15.5f, 0);  // on the axis
        PlotPoint(f.picture, 17, 0.3f);  // on a minor tick
        DrawRuler(f.picture);
        QCOMPARE(PixelAt(f.picture, 15.5f, 0), colours::black);
        QCOMPARE(PixelAt(f.picture, 17, 0.3f), colours::black);
        QCOMPARE(CountAll(f.picture.image(), colours::blue), 0);
        // On each shaft the tick is black and the shaft above it magenta.
        QCOMPARE(PixelAt(f.picture, 6, 0.3f), colours::black);
        // Ticks end at 1 cm at most, so 1.3 is above them and shows the bare shaft, while 0.3 is
        // inside even the short ones.
        QCOMPARE(PixelAt(f.picture, 6, 1.3f), colours::magenta);
        QCOMPARE(PixelAt(f.picture, 0, 0.8f), colours::black);  // a major tick is 1 cm
        QCOMPARE(PixelAt(f.picture, 5, 0.8f), colours::white);  // a minor one half that
        // The ruler is drawn again and again over itself during a run, so a second drawing must
        // change nothing. The copy has its own pixels and keeps the earlier state to compare with.
        const QImage once = f.picture.image().copy();
        DrawRuler(f.picture);
        QCOMPARE(f.picture.image(), once);
    }

    // Both pictures start with the arrows up. The 0.0 case therefore has to erase eleven upper
    // heads as well as draw the lower ones.
    void gapArrowsTurnWithTheProton() {
        PlotFixture up, down;
        DrawApparatusPicture(up.picture, Parameters());
        DrawApparatusPicture(down.picture, Parameters());
        DrawGapArrows(up.picture, ArrowsFor(Parameters()), 0.07f);
        DrawGapArrows(down.picture, ArrowsFor(Parameters()), 0.0f);
        for (int i = 0; i <= 10; ++i) {
            const float x = -30.0f + 6.0f * i;
            QVERIFY(HeadAt(up.picture, x, 2, +1) && !HeadAt(up.picture, x, -2, -1));
            QVERIFY(HeadAt(down.picture, x, -2, -1) && !HeadAt(down.picture, x, 2, +1));
        }
    }

    void changesCoverWhatWasDrawn() {
        PlotFixture f;
        DrawApparatusPicture(f.picture, Parameters());
        // Drawing the apparatus counts as a change of the whole picture. Taking the changes also
        // empties them, so the region taken after the next drawings holds those alone.
        QCOMPARE(f.picture.takeChanges(), QRegion(QRect(0, 0, kPicturePixels, kPicturePixels)));
        QVERIFY(f.picture.takeChanges().isEmpty());

        PlotPoint(f.picture, 10, 20);
        DrawGapArrows(f.picture, ArrowsFor(Parameters()), 1);
        DrawRuler(f.picture);
        const QRegion changed = f.picture.takeChanges();
        QVERIFY(changed.contains(f.picture.toPixel(10, 20)));
        // The bounding rectangle is used because the band may be made of separate pieces. The head
        // strokes reach 0.4 cm to each side of a shaft, hence 30.4 for the outermost arrows at 30.
        const QRect band = changed.boundingRect();
        QVERIFY(band.contains(f.picture.toPixel(-30.4f, -2)));
        QVERIFY(band.contains(f.picture.toPixel(30.4f, 2)));
        // The mark and the gap band, not the picture between them.
        QVERIFY(!changed.contains(f.picture.toPixel(10, 10)));
    }

    void saveWritesABitmapThatReadsBack() {
        QTemporaryDir dir;
        PlotFixture f;
        DrawApparatusPicture(f.picture, Parameters());
        PlotPoint(f.picture, 12, 3);
        const QString name = dir.filePath("Helixar.jpeg");
        const SaveResult first = f.picture.save(name);
        QVERIFY2(first.ok, qPrintable(first.reason));
        QImageReader reader(name);
        QCOMPARE(reader.format(), QByteArray("bmp"));  // whatever the extension says
        // Images in different formats don't compare as equal even when they look the same, so what
        // is read back is converted to the picture's own format first.
        QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32), f.picture.image());

        // Saving again under the same name has to replace the file, and the listing shows that no
        // second file stays beside it.
        f.picture.clear();
        QVERIFY(f.picture.save(name).ok);
        QCOMPARE(QImage(name).convertToFormat(QImage::Format_RGB32), f.picture.image());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Helixar.jpeg"});
    }

    // `how` picks the branch that causes the failure, and `reason` is a part of the message the
    // user should see, not the whole text.
    void failedSaveReportsAndKeepsTheOldFile_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::addRow("file size limit") << "limit"
                                         << "File too large";
        // A PNG small enough to stay in the file's buffer until the end.
        QTest::addRow("file size limit, png") << "limit png"
                                              << "File too large";
        QTest::addRow("read-only directory and file") << "readonly"
                                                      << "Existing file";
        QTest::addRow("missing directory") << "missing"
                                           << "No such file or directory";
    }
    void failedSaveReportsAndKeepsTheOldFile() {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        PlotFixture f;
        DrawApparatusPicture(f.picture, Parameters());
        QString name = dir.filePath("Helixar.jpeg");
        // An earlier file with known content stands where three of the rows save, so a save that
        // fails halfway would show up as changed or missing content.
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("a good picture");
        old.close();

        SaveResult result;
        if (how.startsWith("limit")) {
            // Past the limit the system sends SIGXFSZ, which ends a program
            // that does not ignore it; root has the limit too.
            rlimit saved;
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit small = saved;
            // 4096 bytes is far below the picture, which at a single byte per pixel would already
            // take 266,256. Only the soft limit is lowered, so it can be raised again without
            // privileges.
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
            result = how == "limit" ? f.picture.save(name) : SaveImage(f.picture.image(), name, "png");
            // Put back before anything is checked, since a low limit would also hit files written
            // by later tests or by the test log.
            setrlimit(RLIMIT_FSIZE, &saved);
            struct sigaction now {};
            // A null new action only reads the current setting. The save has to ignore the signal
            // while it writes, and must not leave it ignored for the rest of the program.
            sigaction(SIGXFSZ, nullptr, &now);
            QVERIFY(now.sa_handler == SIG_DFL);  // as it was before the save
        } else if (how == "readonly") {
            if (geteuid() == 0) QSKIP("root writes into read-only directories");
            // Both are made read-only: with a writable folder the file could be replaced by a new
            // one, and with a writable file it could be rewritten in place, so either alone would
            // let the save succeed.
            QFile::setPermissions(name, QFile::ReadOwner);
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            result = f.picture.save(name);
            // The folder needs its write permission back, or the temporary directory could not be
            // removed at the end.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            name = dir.filePath("no such folder/Helixar.jpeg");
            result = f.picture.save(name);
        }
        QVERIFY(!result.ok);
        QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
        QCOMPARE(result.fileName, name);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("a good picture"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Helixar.jpeg"});
    }

    // A disk that fills up while the picture is written. A child process
    // mounts a small file system of its own, fills it and saves there, and
    // sends back what SAVE said.
    void saveOnAFullDiskSaysSo() {
        if (geteuid() != 0) QSKIP("mounting a file system takes root");
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        PlotFixture f;
        DrawApparatusPicture(f.picture, Parameters());
        int channel[2];
        QCOMPARE(::pipe(channel), 0);
        // The child shares the picture drawn before the fork and reports through the pipe, because
        // a failed check inside it would not reach the parent's test log. It leaves by _exit with
        // 3 for no mount, 4 for a report not sent and 0 otherwise; a normal return would run the
        // rest of the tests twice and remove the parent's folder.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(channel[0]);
            // The order matters: the child first gets its own mount table, then cuts it off from
            // the system's, and only then mounts. Without the second step the mount could spread
            // outside; as it is, it disappears with the child. 128k is too small for the picture
            // even when empty.
            const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                                 ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                 ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=128k") == 0;
            if (!mounted) ::_exit(3);
            QFile filler(dir.filePath("filler"));
            filler.open(QIODevice::WriteOnly);
            // The flush is needed because QFile buffers: a write alone would go on succeeding
            // after the disk is full. The loop ends at the first block that doesn't fit, after 32
            // blocks at most.
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
            }
            filler.close();
            const SaveResult result = f.picture.save(dir.filePath("Helixar.jpeg"));
            // The message is the reason, a line feed and the number of entries in the folder. The
            // names are counted here because the parent can't see into the child's mount.
            const QByteArray said = (result.ok ? "saved" : result.reason).toUtf8() + '\n' +
                                    QByteArray::number(EntriesIn(mountPoint).size());
            const bool sent = ::write(channel[1], said.constData(), said.size()) == said.size();
            ::_exit(sent ? 0 : 4);
        }
        ::close(channel[1]);
        QByteArray said;
        char buffer[256];
        // Reading ends when no writer is left, which is why the parent closed its own write end
        // first; otherwise it would wait for ever. A report may arrive in parts, so they are
        // joined.
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
        ::close(channel[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) QSKIP("no mount namespace to be had here");
        // Zero means an ordinary exit with code 0; a crash of the child gives another status and
        // fails here too.
        QCOMPARE(status, 0);
        // The reason, and only the filler left: the half-written file is gone.
        QCOMPARE(said, QByteArray("No space left on device\n1"));
    }

    // A bare name lands in the working directory, also when its name is not
    // UTF-8 and so does not survive a QString.
    void saveLandsInTheWorkingDirectory_data() {
        QTest::addColumn<QByteArray>("folder");
        QTest::addRow("plain name") << QByteArray("pictures");
        QTest::addRow("name not UTF-8") << QByteArray("caf\xe9");
    }
    void saveLandsInTheWorkingDirectory() {
        QFETCH(QByteArray, folder);
        QTemporaryDir dir;
        // The path is built and used as bytes, since a QString can't hold the byte e9 on its own
        // and would name a different folder.
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + folder;
        QCOMPARE(::mkdir(path.constData(), 0755), 0);
        const QString before = QDir::currentPath();
        QCOMPARE(::chdir(path.constData()), 0);
        PlotFixture f;
        DrawApparatusPicture(f.picture, Parameters());
        const SaveResult result = f.picture.save("Helixar.jpeg");
        QFile saved("Helixar.jpeg");  // opened relative to the working directory
        const bool opened = saved.open(QIODevice::ReadOnly);
        const QImage read = QImage::fromData(saved.readAll());
        // Going back comes after the file is opened by its relative name and before the first
        // check on the save, so a failure doesn't leave later tests in a folder about to be
        // removed.
        QVERIFY(QDir::setCurrent(before));
        QVERIFY2(result.ok, qPrintable(result.reason));
        // The reported name is made absolute, and for the row that isn't UTF-8 it is only a
        // readable form. That is why the file itself is looked up through the byte path below.
        QCOMPARE(result.fileName, QFile::decodeName(path) + "/Helixar.jpeg");
        QVERIFY(opened);
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), f.picture.image());
        struct stat file {};
        QCOMPARE(::stat((path + "/Helixar.jpeg").constData(), &file), 0);
        QCOMPARE(qint64(file.st_size), saved.size());
        QCOMPARE(EntriesIn(path), QList<QByteArray>{"Helixar.jpeg"});  // no temporary file left
    }

    // The folder is removed while the program stands in it, which Linux allows. The save can't
    // succeed, but it still has to name the folder as it was called before and tell this fault
    // from others.
    void saveNamesAWorkingDirectoryThatWasDeleted() {
        QTemporaryDir dir;
        const QString gone = dir.filePath("lesson");
        QVERIFY(QDir().mkdir(gone));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(gone));
        QVERIFY(QDir().rmdir(gone));
        PlotFixture f;
        const SaveResult result = f.picture.save("Helixar.jpeg");
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(!result.ok);
        QCOMPARE(result.fileName, gone + "/Helixar.jpeg");
        QCOMPARE(result.fault, SaveFault::FolderGone);
        QCOMPARE(result.folder, gone);
    }

    // Where the folder takes no new file but the file may be written, SAVE
    // still replaces it, by rewriting it in place.
    void saveRewritesAFileInAFolderThatTakesNoNewFile() {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the end-to-end test runs it as nobody");
        QTemporaryDir dir;
        const QString name = dir.filePath("Helixar.jpeg");
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an old picture");
        old.close();
        // Without write permission the folder refuses new files, while the existing file keeps its
        // own. That is the difference from the read-only row of the failing saves, where the file
        // is locked as well.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        PlotFixture f;
        DrawApparatusPicture(f.picture, Parameters());
        const SaveResult result = f.picture.save(name);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(QImage(name).convertToFormat(QImage::Format_RGB32), f.picture.image());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Helixar.jpeg"});
    }

    // A run's thousands of points, some erased and drawn again, drawn again
    // at twice the size as they were last drawn, however often the table
    // that remembers them grew meanwhile.
    void rescaleKeepsTheLastDrawingOfManyStrokes() {
        const auto drawAll = [](PlotSurface& s) {
            for (int i = 0; i < 20000; ++i) {
                const float x = -29 + 58 * float(i % 200) / 200, y = -29 + 58 * float(i / 200) / 100;
                s.point(x, y, colours::magenta);
                // Every third point erased later, every ninth drawn again after that.
                if (i >= 3000 && i % 3 == 0) s.point(x - 58.0f * 15 / 200, y, colours::white);
                if (i >= 6000 && i % 9 == 0) s.point(x - 58.0f * 30 / 200, y, colours::magenta);
            }
        };
        PlotSurface grown(QSize(kPicturePixels, kPicturePixels));
        SetPlotScale(grown);
        drawAll(grown);
        grown.rescale(QSize(2 * kPicturePixels, 2 * kPicturePixels), 1, 1);
        PlotSurface fresh(QSize(2 * kPicturePixels, 2 * kPicturePixels));
        SetPlotScale(fresh);
        drawAll(fresh);
        QVERIFY(CountAll(fresh.image(), colours::magenta) > 5000);
        QCOMPARE(grown.image(), fresh.image());
    }

    void straightLinesKeepOneWidthAtEveryRatio_data() { RatioRows(); }
    void straightLinesKeepOneWidthAtEveryRatio() {
        QFETCH(qreal, ratio);
        PlotSurface s(QSize(kPicturePixels, kPicturePixels), ratio);
        SetPlotScale(s);
        // The image has device pixels: a ratio of 1.25 makes 516 into 645, and 1.5 makes it 774.
        const int side = qRound(kPicturePixels * ratio);
        QCOMPARE(s.image().size(), QSize(side, side));
        QCOMPARE(s.image().devicePixelRatio(), ratio);
        DrawApparatusPicture(s, Parameters());
        // Lines are a whole number of pixels wide, the ratio rounded but at least 1: one pixel at
        // 1.25, two at 1.5 and three at 3.
        const int pen = std::max(1, qRound(ratio));

        // Down every column across the dees, away from the arrows: the two
        // gap edges, each one pen wide.
        for (float x = -29.5f; x <= 29.5f; x += 0.25f) {
            // The remainder is the distance past the last arrow. At x = 6.5 it is 0.5 and at x =
            // 5.5 it is 5.5, both within 0.8 cm of the arrow at 6 and so skipped; x = 7 gives 1
            // and is checked.
            const float offArrow = std::fmod(std::fabs(x), 6.0f);
            if (offArrow < 0.8f || offArrow > 5.2f) continue;
            const QPoint at = s.toPixel(x, 0);
            QList<int> edges;
            // A whole column also crosses the curved outlines, where runs have varying lengths, so
            // here only a minimum is asked. The exact check that follows cuts out the part between
            // y = 3 and y = -3, where nothing but the two gap edges is black.
            for (const int run : Runs(s.image(), colours::black, at.x(), false))
                if (run >= pen) edges << run;
            QVERIFY2(edges.size() >= 2, qPrintable(QString::number(x)));
            QCOMPARE(Runs(s.image().copy(at.x(), s.toPixel(0, 3).y(), 1,
                                         s.toPixel(0, -3).y() - s.toPixel(0, 3).y()),
                          colours::black, 0, false),
                     QList<int>({pen, pen}));
        }
        // Across every arrow's shaft between its heads: one pen wide.
        for (float y = -1.0f; y <= 1.0f; y += 0.1f) {
            const int row = s.toPixel(0, y).y();
            const QImage band = s.image().copy(s.toPixel(-31, 0).x(), row,
                                               s.toPixel(31, 0).x() - s.toPixel(-31, 0).x(), 1);
            // Eleven runs of equal width mean that no arrow is missing and that rounding doesn't
            // make some shafts thicker than others, though they start at different fractions of a
            // pixel.
            QCOMPARE(Runs(band, colours::magenta, 0, true), QList<int>(11, pen));
        }
    }

    void erasingStaysExactAtEveryRatio_data() { RatioRows(); }
    void erasingStaysExactAtEveryRatio() {
        QFETCH(qreal, ratio);
        const QSize size(kPicturePixels, kPicturePixels);
        PlotSurface turned(size, ratio), fresh(size, ratio), stroke(size, ratio);
        for (PlotSurface* s : {&turned, &fresh, &stroke}) SetPlotScale(*s);
        DrawApparatusPicture(turned, Parameters());
        DrawApparatusPicture(fresh, Parameters());
        const GapArrows arrows = ArrowsFor(Parameters());
        // Down and then up again has to give back the apparatus as first drawn, where the arrows
        // point up.
        DrawGapArrows(turned, arrows, -1);
        DrawGapArrows(turned, arrows, 1);
        QCOMPARE(turned.image(), fresh.image());  // no ghost heads

        // Both strokes are drawn before either is erased, at ratios where their ends fall between
        // pixels. Any magenta left would mean that the colour affects which pixels a stroke
        // covers.
        stroke.line(-30.3f, 1.7f, 29.1f, -0.4f, colours::magenta);
        stroke.line(6, 2, 5.6f, 1, colours::magenta);
        stroke.line(-30.3f, 1.7f, 29.1f, -0.4f, colours::white);
        stroke.line(6, 2, 5.6f, 1, colours::white);
        QCOMPARE(CountAll(stroke.image(), colours::magenta), 0);
    }

    // Marks as far apart as a run's at the strongest field still touch.
    void trailIsOneCurveAtEveryRatio_data() { RatioRows(); }
    void trailIsOneCurveAtEveryRatio() {
        QFETCH(qreal, ratio);
        PlotSurface s(QSize(kPicturePixels, kPicturePixels), ratio);
        SetPlotScale(s);
        // Steps of 0.11 / 25 = 0.0044 radians give about 1364 marks. Stopping at 6 and not at a
        // full turn leaves the circle open by about 7 cm, so a single break cuts the trail in two;
        // on a closed circle the flood would reach both sides of it.
        constexpr double kStepCm = 0.11, kRadiusCm = 25;
        for (double a = 0; a < 6; a += kStepCm / kRadiusCm)
            PlotPoint(s, float(kRadiusCm * std::cos(a)), float(kRadiusCm * std::sin(a)));
        const QImage image = s.image();
        // Flood the blue pixels from one of them, corners included.
        QImage reached(image.size(), QImage::Format_Mono);
        // A new QImage holds undefined pixels, so the map of reached pixels has to be cleared
        // first.
        reached.fill(0);
        std::vector<QPoint> todo{s.toPixel(float(kRadiusCm), 0)};
        int flooded = 0;
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            // Neighbours are pushed without a look, so the stack also holds pixels outside the
            // image, already counted or not blue. They are dropped here, with the bounds tested
            // before the pixel is read, and since a pixel is counted once the loop ends.
            if (!image.valid(p) || reached.pixelIndex(p) ||
                (image.pixel(p) | 0xff000000) != colours::blue)
                continue;
            reached.setPixel(p, 1);
            ++flooded;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) todo.push_back(p + QPoint(dx, dy));
        }
        QVERIFY(flooded > 0);
        // Equal counts mean that no blue pixel lies apart from the first mark's piece.
        QCOMPARE(flooded, CountAll(image, colours::blue));
    }

    // What a run drew, drawn again at another size and resolution, is the
    // picture that drawing it there from the start gives; what came before
    // the last clear is gone.
    void rescaledPictureIsTheSameDrawingAfresh_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("zoom");
        QTest::addRow("as it was") << QSize(kPicturePixels, kPicturePixels) << 1.0 << 1.0;
        QTest::addRow("zoom 1.5") << QSize(776, 776) << 1.0 << 1.5;
        QTest::addRow("zoom 2.5 at 2x") << QSize(1292, 1292) << 2.0 << 2.5;
        QTest::addRow("zoom 0.82 at 1.25x") << QSize(424, 424) << 1.25 << 0.82;
    }
    void rescaledPictureIsTheSameDrawingAfresh() {
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        QFETCH(qreal, zoom);
        const ParameterSet p = ParametersAt(10);
        const GapArrows arrows = ArrowsFor(p);
        PlotSurface afresh(pixels, ratio, zoom);
        // A run's passes: its mark, the arrows turning as it crosses, the
        // ruler; as the run draws them, or every stroke in full.
        PassDrawing passes;
        const auto run = [&](PlotSurface& s, int from, int to) {
            ParticleState proton = ReleasedProton(p);
            for (int step = 0; step < to; ++step) {
                StepProton(p, proton);
                if (step < from) continue;
                const float px = float(100.0 * proton.x), py = float(100.0 * proton.y);
                if (&s == &afresh)
                    DrawPassInFull(s, arrows, px, py, proton.x);
                else
                    passes.draw(s, arrows, px, py, proton.x);
            }
        };
        PlotSurface shown(QSize(kPicturePixels, kPicturePixels));
        SetPlotScale(shown);
        run(shown, 0, 500);  // wiped by the clear below
        DrawApparatusPicture(shown, p);
        run(shown, 0, 3000);
        shown.takeChanges();
        shown.rescale(pixels, ratio, zoom);
        QCOMPARE(shown.takeChanges(), QRegion(shown.image().rect()));
        SetPlotScale(afresh);
        DrawApparatusPicture(afresh, p);
        run(afresh, 0, 3000);
        QCOMPARE(shown.image().devicePixelRatio(), ratio);
        QCOMPARE(shown.image(), afresh.image());

        // And on, after the change.
        run(shown, 3000, 4500);
        run(afresh, 3000, 4500);
        QCOMPARE(shown.image(), afresh.image());
    }

    // Past its bound the record keeps a new point by a cell of a fine grid,
    // while the point is drawn where it is; the picture drawn again then
    // shows each such point where a fresh
    // drawing does, or one device pixel off across, down or both, and
    // everything else as a fresh drawing does. Up to the bound it is the
    // fresh drawing itself. Also after a change of scale, where the fresh
    // drawing is made at the new scale.
    void recordPastItsBoundKeepsPointsWithinADevicePixel_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<float>("laterHalfWidth");  // the scale's, when drawn again
        QTest::addRow("zoom 3 at 2x") << QSize(1548, 1548) << 2.0 << 3.0 << 39.0f;
        QTest::addRow("zoom 1.5") << QSize(776, 776) << 1.0 << 1.5 << 39.0f;
        QTest::addRow("zoom 0.82 at 1.25x") << QSize(424, 424) << 1.25 << 0.82 << 39.0f;
        QTest::addRow("zoom 2 at 1.5x, half the width") << QSize(1032, 1032) << 1.5 << 2.0 << 19.5f;
    }
    void recordPastItsBoundKeepsPointsWithinADevicePixel() {
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        QFETCH(qreal, zoom);
        QFETCH(float, laterHalfWidth);
        // Points 1.2 cm apart, each somewhere in its square: far enough apart
        // at every size that what is near one is its own.
        constexpr int kBound = 1000, kColumns = 50, kRows = 40;
        std::vector<QPointF> at;
        for (int i = 0; i < kColumns * kRows; ++i) {
            const double u = std::fmod(i * 0.7548776662, 1), v = std::fmod(i * 0.5698402910, 1);
            at.emplace_back(-29.4 + 1.2 * (i % kColumns) + 0.8 * (u - 0.5),
                            -23.4 + 1.2 * (i / kColumns) + 0.8 * (v - 0.5));
        }
        const auto draw = [&](PlotSurface& s, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) s.point(float(at[i].x()), float(at[i].y()), colours::blue);
        };
        const auto scale = [](PlotSurface& s, float half) { s.setScale(-half, half, half, -half); };
        PlotSurface kept(QSize(kPicturePixels, kPicturePixels), 1, 1, kBound);
        SetPlotScale(kept);
        draw(kept, kBound);
        kept.rescale(pixels, ratio, zoom);
        PlotSurface upToTheBound(pixels, ratio, zoom);
        SetPlotScale(upToTheBound);
        draw(upToTheBound, kBound);
        QCOMPARE(kept.image(), upToTheBound.image());

        kept.rescale(QSize(kPicturePixels, kPicturePixels), 1, 1);
        draw(kept, at.size());
        QCOMPARE(kept.record().strokes, std::size_t(kBound));
        QCOMPARE(kept.record().cells, at.size() - kBound);
        draw(kept, at.size());  // drawn again, nothing new kept
        QCOMPARE(kept.record().strokes, std::size_t(kBound));
        QCOMPARE(kept.record().cells, at.size() - kBound);
        // As drawn, every point is where it is.
        PlotSurface live(QSize(kPicturePixels, kPicturePixels));
        SetPlotScale(live);
        draw(live, at.size());
        QCOMPARE(kept.image(), live.image());
        scale(kept, laterHalfWidth);
        kept.rescale(pixels, ratio, zoom);
        PlotSurface fresh(pixels, ratio, zoom);
        scale(fresh, laterHalfWidth);
        draw(fresh, at.size());

        const QImage shown = kept.image(), afresh = fresh.image();
        const auto blue = [](const QImage& image, QPoint p) {
            return image.rect().contains(p) && (image.pixel(p) | 0xff000000) == colours::blue;
        };
        // Around each point kept by cell: its pixels a fresh drawing sets,
        // and a device pixel more each way.
        QImage near(shown.size(), QImage::Format_Mono);
        near.fill(0);
        int moved = 0;
        for (std::size_t i = kBound; i < at.size(); ++i) {
            const QRect reach = fresh.pointReach(float(at[i].x()), float(at[i].y()));
            if (reach.isEmpty()) continue;  // off the picture
            const QRect around = reach.adjusted(-1, -1, 1, 1) & shown.rect();
            for (int row = around.top(); row <= around.bottom(); ++row)
                for (int column = around.left(); column <= around.right(); ++column) near.setPixel(column, row, 1);
            if (around != reach.adjusted(-1, -1, 1, 1)) continue;  // at an edge, part of it may be cut off
            std::optional<QPoint> by;
            for (int dy = -1; dy <= 1 && !by; ++dy)
                for (int dx = -1; dx <= 1 && !by; ++dx) {
                    bool same = true;
                    for (int row = around.top(); row <= around.bottom() && same; ++row)
                        for (int column = around.left(); column <= around.right() && same; ++column)
                            same = blue(shown, {column, row}) == blue(afresh, QPoint(column - dx, row - dy));
                    if (same) by = QPoint(dx, dy);
                }
            QVERIFY2(by, qPrintable(QString("point %1").arg(i)));
            QVERIFY(blue(afresh, fresh.toPixel(float(at[i].x()), float(at[i].y()))));
            moved += !by->isNull();
        }
        for (int row = 0; row < shown.height(); ++row)
            for (int column = 0; column < shown.width(); ++column)
                if (!near.pixelIndex(column, row))
                    QVERIFY2(shown.pixel(column, row) == afresh.pixel(column, row),
                             qPrintable(QString("%1, %2").arg(column).arg(row)));
        qInfo("%d of %zu points kept by cell are drawn a device pixel off", moved, at.size() - kBound);
    }

    // However many points a long run draws past the bound in one small
    // place, the record holds no more than the cells that place covers.
    void pointsPastTheBoundKeepToTheCellsTheyCover() {
        constexpr std::size_t kBound = 100;
        PlotSurface s(QSize(kPicturePixels, kPicturePixels), 1, 1, kBound);
        SetPlotScale(s);
        for (std::size_t i = 0; i < kBound; ++i) s.point(-20 + 0.1f * float(i), -20, colours::blue);
        // Points all over a square 0.03 cm wide, none twice.
        constexpr double kSideCm = 0.03;
        constexpr int kPoints = 200000;
        for (int i = 0; i < kPoints; ++i)
            s.point(float(10 + kSideCm * std::fmod(i * 0.7548776662, 1)),
                    float(10 + kSideCm * std::fmod(i * 0.5698402910, 1)), colours::blue);
        QCOMPARE(s.record().strokes, kBound);
        const double across = std::ceil(kSideCm * PlotSurface::kCellsAcross / 78) + 1;
        QVERIFY2(double(s.record().cells) <= across * across, qPrintable(QString::number(s.record().cells)));
        QVERIFY(s.record().cells > 0);
        s.clear();
        QCOMPARE(s.record().strokes + s.record().cells, std::size_t(0));
    }

    // Points kept by cell take their turn among what else was drawn: a
    // white line or a stamped layer drawn after one paints it out, one
    // drawn before lies under it. Each point stands in the middle of a
    // device pixel, half a pixel from any other, so a cell finer than that
    // sets the very pixels it does.
    void pointsKeptByCellKeepTheirTurn() {
        constexpr std::size_t kBound = 4;
        PlotSurface s(QSize(kPicturePixels, kPicturePixels), 1, 1, kBound);
        SetPlotScale(s);
        const QSize larger(2 * kPicturePixels, 2 * kPicturePixels);
        // The middle of a device pixel on the larger picture, inside one of this.
        const auto middle = [](int column, int row) {
            constexpr double kCm = 78.0 / (2 * kPicturePixels);
            return QPointF(-39 + (column + 0.5) * kCm, 39 - (row + 0.5) * kCm);
        };
        const QPointF over = middle(301, 401), under = middle(501, 401), overLayer = middle(701, 601),
                      underLayer = middle(301, 801);
        const auto whiteAcross = [](PlotSurface& p, QPointF at) {
            p.line(float(at.x() - 3), float(at.y()), float(at.x() + 3), float(at.y()), colours::white);
        };
        const auto point = [](PlotSurface& p, QPointF at) { p.point(float(at.x()), float(at.y()), colours::blue); };
        const auto drawAll = [&](PlotSurface& p) {
            for (std::size_t i = 0; i < kBound; ++i) p.point(-30 + float(i), 30, colours::magenta);
            whiteAcross(p, under);
            point(p, under);
            point(p, over);
            whiteAcross(p, over);
            const PixelLayer whiteOverLayer = p.capture([&](PlotSurface& c) { whiteAcross(c, overLayer); });
            const PixelLayer whiteUnderLayer = p.capture([&](PlotSurface& c) { whiteAcross(c, underLayer); });
            p.stamp(whiteUnderLayer);
            point(p, underLayer);
            point(p, overLayer);
            p.stamp(whiteOverLayer);
        };
        drawAll(s);
        QCOMPARE(s.record().cells, std::size_t(4));
        s.rescale(larger, 1, 1);
        PlotSurface fresh(larger);
        SetPlotScale(fresh);
        drawAll(fresh);
        QCOMPARE(s.image(), fresh.image());
        const auto blueAt = [&](QPointF at) {
            return (s.image().pixel(s.toPixel(float(at.x()), float(at.y()))) | 0xff000000) == colours::blue;
        };
        QVERIFY(blueAt(under));
        QVERIFY(blueAt(underLayer));
        QVERIFY(!blueAt(over));
        QVERIFY(!blueAt(overLayer));
    }

    void saveWritesTheDevicePixels_data() { RatioRows(); }
    void saveWritesTheDevicePixels() {
        QFETCH(qreal, ratio);
        QTemporaryDir dir;
        PlotSurface s(QSize(kPicturePixels, kPicturePixels), ratio);
        SetPlotScale(s);
        DrawApparatusPicture(s, Parameters());
        const QString name = dir.filePath("Helixar.jpeg");
        QVERIFY(s.save(name).ok);
        QImage saved(name);
        // The file keeps the full resolution: at a ratio of 2 it is 1032 pixels wide, not 516.
        const int side = qRound(kPicturePixels * ratio);
        QCOMPARE(saved.size(), QSize(side, side));
        saved.setDevicePixelRatio(ratio);  // a bitmap holds pixels only
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), s.image());
    }

    // Simulated points that lie on the ideal line are drawn over it, so they
    // show however many there are.
    void energyPointsShowOverTheIdealLine_data() {
        QTest::addColumn<int>("passages");
        QTest::addRow("markers") << 20;
        QTest::addRow("a line through them") << 100;
    }
    void energyPointsShowOverTheIdealLine() {
        QFETCH(int, passages);
        ChartSeries run;
        run.p = ParametersAt(0);
        // The energies are 2.5, 7.5, 12.5 keV and so on: half a step for the first passage and a
        // full 5 keV for each one after it. They lie on the ideal line, the case where one could
        // hide the other.
        for (int n = 1; n <= passages; ++n) run.energyKeV.push_back(5.0 * (n - 0.5));
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawEnergyPanel(painter, QRectF(0, 0, 400, 400), run);
        // The painter has to finish before the image is read.
        painter.end();
        int blue = 0, red = 0;
        for (int y = 80; y < 350; ++y)  // below the legend
            for (int x = 0; x < 400; ++x) {
                const QRgb c = image.pixel(x, y);
                // A pixel counts as blue only when red and green are low, which leaves out white
                // and pale edge pixels. The red count is not checked; it only helps to explain a
                // failure.
                blue += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
                red += qRed(c) > 150 && qBlue(c) < 60 && qGreen(c) < 60;
            }
        QVERIFY2(blue > 200, qPrintable(QString("%1 blue, %2 red pixels").arg(blue).arg(red)));
    }

    // The particle travels through the table as an int and is turned back into the enum in the
    // test, which spares registering the enum with Qt's meta types.
    void fixedCaptionsStateTheParameters_data() {
        QTest::addColumn<int>("particle");
        QTest::addColumn<float>("U");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("voltage");
        QTest::addRow("window") << int(Particle::WindowProton) << 5000.0f << "ACCELERATION OF A PROTON"
                                << "U = 5000 V";
        QTest::addRow("proton") << int(Particle::Proton) << 50000.0f << "ACCELERATION OF A PROTON"
                                << "U = 50000 V";
        QTest::addRow("deuteron") << int(Particle::Deuteron) << 12000.0f << "ACCELERATION OF A DEUTERON"
                                  << "U = 12000 V";
        QTest::addRow("alpha") << int(Particle::Alpha) << 500.0f << "ACCELERATION OF AN ALPHA PARTICLE"
                               << "U = 500 V";
    }
    void fixedCaptionsStateTheParameters() {
        QFETCH(int, particle);
        QFETCH(float, U);
        QFETCH(QString, frame);
        QFETCH(QString, voltage);
        QCOMPARE(FrameCaption(Particle(particle)), frame);
        QCOMPARE(VoltageCaption(U, QLocale::c()), voltage);
        // German would write 50.000 with grouping, which can be read as fifty, so the voltage must
        // come out the same in both locales.
        QCOMPARE(VoltageCaption(U, QLocale(QLocale::German)), voltage);  // no group separator
        QCOMPARE(GapCaption(Parameters().d), QString("d (DEES) = 4 cm"));
        QCOMPARE(RadiusCaption(Parameters().R), QString("Radius: 30 cm"));
    }

    // Two decimals are kept even when the last is zero, and the decimal sign follows the locale.
    // Five slider steps add 0.05.
    void bReadout_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addRow("weakest") << 0 << QLocale::c() << "0.10";
        QTest::addRow("middle") << 5 << QLocale::c() << "0.15";
        QTest::addRow("strongest") << 10 << QLocale::c() << "0.20";
        QTest::addRow("decimal comma") << 0 << QLocale(QLocale::German, QLocale::Germany) << "0,10";
    }
    void bReadout() {
        QFETCH(int, slider);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(BReadout(ParametersAt(slider).B, locale), text);
    }

    // The speed is given in millions of metres per second, rounded to two decimals and without
    // trailing zeros: 978000 is 0.978 and shows as 0.98, 500000 shows as 0.5, and 4000 is 0.004
    // and shows as 0.
    void speedCaption_data() {
        QTest::addColumn<float>("vy");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("caption");
        QTest::addRow("from rest") << 4000.0f << QLocale::c() << "V = 0E06 m / s";
        QTest::addRow("half") << 500000.0f << QLocale::c() << "V = 0.5E06 m / s";
        QTest::addRow("rounded") << 978000.0f << QLocale::c() << "V = 0.98E06 m / s";
        QTest::addRow("whole") << 2000000.0f << QLocale::c() << "V = 2E06 m / s";
        QTest::addRow("decimal comma")
            << 978000.0f << QLocale(QLocale::German, QLocale::Germany) << "V = 0,98E06 m / s";
    }
    void speedCaption() {
        QFETCH(float, vy);
        QFETCH(QLocale, locale);
        QFETCH(QString, caption);
        QCOMPARE(SpeedCaption(ReadoutSpeed({0, 0, 0, vy}), locale), caption);
    }

    // The apparatus to scale: dees wider than the window's drawn at its
    // 30 cm, the gap shrunk with them; a gap under 1 cm of the picture
    // drawn 1 cm wide. The edges and the dees' outline where that geometry
    // puts them, worked out from the picture's 78 cm alone.
    void apparatusToScale_data() {
        QTest::addColumn<float>("d");
        QTest::addColumn<float>("R");
        QTest::addColumn<double>("halfGapCm");  // on the picture
        QTest::addColumn<double>("radiusCm");   // on the picture
        QTest::addRow("window's") << 0.04f << 0.3f << 2.0 << 30.0;
        QTest::addRow("4 cm, 50 cm dees") << 0.04f << 0.5f << 0.04 * 0.3 / 0.5 * 50 << 30.0;
        QTest::addRow("4 cm, 1 m dees") << 0.04f << 1.0f << 0.04 * 0.3 / 1.0 * 50 << 30.0;
        QTest::addRow("2 cm, 20 cm dees") << 0.02f << 0.2f << 1.0 << 20.0;
        // 0.06 cm and 0.1 cm to scale: one pixel apart.
        QTest::addRow("2 mm, 50 cm dees") << 0.002f << 0.5f << 0.5 << 30.0;
        QTest::addRow("2 mm, 30 cm dees") << 0.002f << 0.3f << 0.5 << 30.0;
    }
    void apparatusToScale() {
        QFETCH(float, d);
        QFETCH(float, R);
        QFETCH(double, halfGapCm);
        QFETCH(double, radiusCm);
        ParameterSet p = Parameters();
        p.d = d;
        p.R = R;
        const PictureScale scale = PictureScaleOf(p);
        QCOMPARE(scale.gapWidened(), 100 * d * std::min(1.0f, 0.3f / R) < 1);
        PlotFixture f;
        DrawApparatusPicture(f.picture, scale.drawn);
        const QImage image = f.picture.image();
        const DesignedPixels at{kPicturePixels, 1};
        const auto black = [&](int column, int row) { return (image.pixel(column, row) | 0xff000000) == colours::black; };
        // Within a pixel of where the geometry puts it: the painter's own
        // rounding of an arc's or a line's place.
        const auto blackNear = [&](int column, int row) {
            return black(column, row - 1) || black(column, row) || black(column, row + 1);
        };
        // Between two arrows, the column meets the two straight edges and
        // nothing black between them.
        const int column = at.column(3.3);
        const int upper = at.row(halfGapCm), lower = at.row(-halfGapCm);
        QVERIFY2(blackNear(column, upper), qPrintable(QString::number(upper)));
        QVERIFY2(blackNear(column, lower), qPrintable(QString::number(lower)));
        for (int row = upper + 2; row < lower - 1; ++row) QVERIFY2(!black(column, row), qPrintable(QString::number(row)));
        // A narrow gap's edges stand some pixels apart.
        QVERIFY(lower - upper >= 6);
        // The straight edge ends at the dees' radius, where the outline's
        // top stands above the gap's edge.
        int edgeRow = upper - 1;
        while (!black(column, edgeRow)) ++edgeRow;
        int first = 0;
        while (first < kPicturePixels && !black(first, edgeRow)) ++first;
        QVERIFY2(std::abs(first - at.column(-radiusCm)) <= 1, qPrintable(QString::number(first)));
        const int top = at.row(halfGapCm + radiusCm);
        QVERIFY2(blackNear(at.column(0), top), qPrintable(QString::number(top)));
        for (int row = 0; row < top - 1; ++row) QVERIFY(!black(at.column(0), row));
        // The arrows span the gap as drawn.
        const GapArrows arrows = ArrowsFor(scale.drawn);
        QVERIFY(std::abs(arrows.y2 - halfGapCm) < 1e-3);
    }

    // A spiral whose outermost turns would lie closer than 0.6 cm on the
    // picture shows one turn in n, the fewest that part them so; every turn
    // at each of the slider's fields, as designed.
    void trailShowsReadableTurns_data() {
        QTest::addColumn<float>("B");
        QTest::addColumn<float>("U");
        QTest::addColumn<float>("R");
        for (int slider = kSliderMin; slider <= kSliderMax; ++slider)
            QTest::addRow("slider %d", slider) << ParametersAt(slider).B << 5000.0f << 0.3f;
        QTest::addRow("0.5 T") << 0.5f << 5000.0f << 0.3f;
        QTest::addRow("2 T, 1 m, 500 V") << 2.0f << 500.0f << 1.0f;
    }
    void trailShowsReadableTurns() {
        QFETCH(float, B);
        QFETCH(float, U);
        QFETCH(float, R);
        const ParameterSet p = ParametersFor(B, U, 0.002f, R, Parameters().qm);
        // About qm·B²R²/(2U) passages to the edge; near it a turn widens the
        // orbit by R over that many, on the picture by at most 30 cm over it.
        const double passages = double(p.qm) * B * B * R * R / (2.0 * U);
        const double turnCm = 100.0 * std::min(R, 0.3f) / passages;
        const int every = TrailEvery(p);
        if (B <= 0.2f && R == 0.3f) QCOMPARE(every, 1);
        QVERIFY2(every * turnCm >= 0.6 * 0.99, qPrintable(QString::number(every)));
        QVERIFY2(every == 1 || (every - 1) * turnCm < 0.6 * 1.01, qPrintable(QString::number(every)));
    }
};

// The test class is declared in a source file, so the code that moc generates for it is included
// below; without it the class's meta object would be missing at link time.
QTEST_MAIN(PlotTest)
#include "plot_test.moc"
