#include "plot_surface.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <csignal>
#include <numbers>

namespace helixar {

namespace {

// Where a file name leads: the name to show the user and a name that opens
// it. A relative name lands in the working directory, whose name need not
// survive a QString (bytes that are not UTF-8) and which may have been
// deleted since the program started.
struct Target {
    QString shown;
    QString opened;
    QString deletedFolder;  // the working directory, when it is gone
};

QByteArray WorkingDirectory() {
    QByteArray name(PATH_MAX, '\0');
    if (getcwd(name.data(), name.size())) {
        name.truncate(qstrlen(name.constData()));
        return name;
    }
    // Deleted, or too long for getcwd: the kernel still names it.
    const ssize_t length = readlink("/proc/self/cwd", name.data(), name.size());
    name.truncate(length > 0 ? length : 0);
    return name;
}

Target Locate(const QString& fileName) {
    if (QDir::isAbsolutePath(fileName)) return {fileName, fileName, {}};
    QByteArray folder = WorkingDirectory();
    struct stat status {};
    const bool deleted = ::stat(".", &status) != 0 || status.st_nlink == 0;
    if (deleted && folder.endsWith(" (deleted)")) folder.chop(qstrlen(" (deleted)"));
    const QString shownFolder = QFile::decodeName(folder);
    const QString shown = QDir(shownFolder).filePath(fileName);
    if (deleted) return {shown, shown, shownFolder};
    // A name whose bytes the decoding changed opens through the kernel's own
    // link to the working directory.
    const bool faithful = QFile::encodeName(shownFolder) == folder;
    return {shown, faithful ? shown : QStringLiteral("/proc/self/cwd/") + fileName, {}};
}

// Whether the folder holding a file takes no new file while the file itself
// may be written: there the file can only be replaced by rewriting it.
bool OnlyTheFileIsWritable(const QString& opened) {
    const QByteArray file = QFile::encodeName(opened);
    const QByteArray folder = QFile::encodeName(QFileInfo(opened).absolutePath());
    return access(folder.constData(), W_OK) != 0 && access(file.constData(), W_OK) == 0;
}

std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

FileSizeSignalIgnored::FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous_);
}

FileSizeSignalIgnored::~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }

bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    for (qint64 at = 0; at < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0) return false;
        at += written;
    }
    return true;
}

PlotSurface::PlotSurface(QSize pixels, qreal ratio)
    : image_(QSize(qRound(pixels.width() * ratio), qRound(pixels.height() * ratio)),
             QImage::Format_RGB32),
      ratio_(ratio),
      penWidth_(std::max(1, qRound(ratio))),
      version_(NextVersion()) {
    image_.fill(Qt::white);
    image_.setDevicePixelRatio(ratio_);
}

PlotSurface::PlotSurface(const PlotSurface& like, QRgb background)
    : image_(like.image_.size(), QImage::Format_RGB32),
      ratio_(like.ratio_),
      penWidth_(like.penWidth_),
      left_(like.left_),
      top_(like.top_),
      right_(like.right_),
      bottom_(like.bottom_),
      version_(NextVersion()) {
    image_.fill(background);
    image_.setDevicePixelRatio(ratio_);
}

PlotSurface::~PlotSurface() { finishPainting(); }

void PlotSurface::setScale(float left, float top, float right, float bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

QPoint PlotSurface::toPixel(float x, float y) const {
    const double column = (double(x) - left_) * image_.width() / (double(right_) - left_);
    const double row = (double(y) - top_) * image_.height() / (double(bottom_) - top_);
    return {int(std::floor(column)), int(std::floor(row))};
}

QRect PlotSurface::pointReach(float x, float y) const {
    return withMargin(QRect(toPixel(x, y), QSize(1, 1)));
}

void PlotSurface::clear() {
    finishPainting();
    image_.fill(Qt::white);
    changes_.assign(1, image_.rect());
    version_ = NextVersion();
}

QPainter& PlotSurface::painter() {
    if (!painter_.isActive()) {
        // A painter scales by the image's ratio; this one speaks device pixels.
        image_.setDevicePixelRatio(1);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        penSet_ = false;
    }
    return painter_;
}

QPainter& PlotSurface::painterFor(QRgb colour) {
    QPainter& painter = this->painter();
    if (!penSet_ || colour != penColour_) {
        QPen pen{QColor::fromRgb(colour), qreal(penWidth_), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        penColour_ = colour;
        penSet_ = true;
    }
    return painter;
}

void PlotSurface::finishPainting() const {
    if (!painter_.isActive()) return;
    painter_.end();
    image_.setDevicePixelRatio(ratio_);
}

QRect PlotSurface::withMargin(const QRect& pixels) const {
    return pixels.adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_) & image_.rect();
}

void PlotSurface::touched(const QRect& pixels) { changed(withMargin(pixels)); }

void PlotSurface::changed(QRect area) {
    version_ = NextVersion();
    // Overlapping strokes (an arrow's five, the ruler across all the arrows)
    // become one rectangle, so a pass reaches the screen as a few
    // rectangles, not one per stroke.
    for (auto r = changes_.begin(); r != changes_.end();) {
        if (r->intersects(area)) {
            area |= *r;
            r = changes_.erase(r);
        } else {
            ++r;
        }
    }
    constexpr std::size_t kMostRectangles = 16;
    if (changes_.size() == kMostRectangles) {
        for (const QRect& r : changes_) area |= r;
        changes_.clear();
    }
    changes_.push_back(area);
}

void PlotSurface::line(float x1, float y1, float x2, float y2, Colour colour) {
    const QLine stroke(toPixel(x1, y1), toPixel(x2, y2));
    painterFor(colour).drawLine(stroke);
    touched(QRect(stroke.p1(), stroke.p2()).normalized());
}

void PlotSurface::point(float x, float y, Colour colour) {
    const QPoint at = toPixel(x, y);
    painterFor(colour).drawPoint(at);
    touched(QRect(at, at));
}

void PlotSurface::arc(float cx, float cy, float radius, Colour colour, float start, float end) {
    const QPoint centre = toPixel(cx, cy);
    const double r = double(radius) * image_.width() / std::fabs(double(right_) - left_);
    if (r < 0.5) {
        // A circle smaller than a pixel is its centre.
        point(cx, cy, colour);
        return;
    }
    double span = double(end) - start;
    if (span < 0) span += 2 * std::numbers::pi;
    constexpr double sixteenthsPerRadian = 180 * 16 / std::numbers::pi;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    painterFor(colour).drawArc(box, qRound(start * sixteenthsPerRadian),
                               qRound(span * sixteenthsPerRadian));
    touched(box.toAlignedRect());
}

PixelLayer PlotSurface::capture(const std::function<void(PlotSurface&)>& draw) const {
    // A pixel the drawing set has its colour on either background; every
    // other pixel keeps the background.
    PlotSurface scratch(*this, 0xff000000);
    draw(scratch);
    QRect bounds;
    for (const QRect& r : scratch.changes_) bounds |= r;
    PixelLayer layer;
    if (bounds.isEmpty()) return layer;
    const QImage onBlack = scratch.image().copy(bounds);
    scratch.image_.fill(0xffffffff);
    draw(scratch);
    const QImage& onWhite = scratch.image();
    layer.origin_ = bounds.topLeft();
    layer.pixels_ = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.pixels_.fill(Qt::transparent);
    for (int row = 0; row < bounds.height(); ++row) {
        const auto* a = reinterpret_cast<const QRgb*>(onBlack.constScanLine(row));
        const auto* b =
            reinterpret_cast<const QRgb*>(onWhite.constScanLine(bounds.top() + row)) + bounds.left();
        auto* set = reinterpret_cast<QRgb*>(layer.pixels_.scanLine(row));
        for (int column = 0; column < bounds.width(); ++column)
            if (a[column] == b[column]) set[column] = a[column];
    }
    return layer;
}

void PlotSurface::stamp(const PixelLayer& layer) { stamp(layer, layer.bounds()); }

void PlotSurface::stamp(const PixelLayer& layer, const QRect& pixels) {
    const QRect part = pixels & layer.bounds() & image_.rect();
    if (part.isEmpty()) return;
    // Every layer pixel is opaque or clear, so drawn over the picture it
    // takes exactly the pixels it holds, in their colours.
    painter().drawImage(part.topLeft(), layer.pixels_, part.translated(-layer.origin_));
    changed(part);
}

const QImage& PlotSurface::image() const {
    finishPainting();
    return image_;
}

QRegion PlotSurface::takeChanges() {
    QRegion changes;
    for (const QRect& r : changes_) changes += r;
    changes_.clear();
    return changes;
}

namespace {

SaveResult Failed(const QString& reason, const QString& fileName) {
    return {false, SaveFault::System, reason, {}, fileName};
}

}  // namespace

SaveResult PlotSurface::save(const QString& fileName) const { return SaveImage(image(), fileName, "bmp"); }

SaveResult SaveImage(const QImage& image, const QString& fileName, const char* format) {
    const Target target = Locate(fileName);
    if (!target.deletedFolder.isEmpty())
        return {false, SaveFault::FolderGone, {}, target.deletedFolder, target.shown};

    QByteArray bitmap;
    QBuffer encoded(&bitmap);
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    if (!writer.write(image)) return Failed(writer.errorString(), target.shown);

    const FileSizeSignalIgnored fileSizeLimitReported;
    QSaveFile file(target.opened);
    file.setDirectWriteFallback(OnlyTheFileIsWritable(target.opened));
    if (!file.open(QIODevice::WriteOnly)) return Failed(file.errorString(), target.shown);
    // What is still held would go out at commit, which takes a write cut
    // short for a whole one.
    if (!WriteAll(file, bitmap) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failed(reason, target.shown);
    }
    if (!file.commit()) return Failed(file.errorString(), target.shown);
    return {true, SaveFault::None, {}, {}, target.shown};
}

}  // namespace helixar
