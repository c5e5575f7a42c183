/*
 * Saves the picture as PNG or BMP, on request with a caption strip below it. open() shows a dialog
 * that does not block the run and proposes an unused name; accepting a file leads to save(), which
 * composes the image from the picture's surface, writes it and reports the outcome. Success puts a
 * note on the picture and emits written(); a fault goes to the failure box. The facts behind names
 * and captions are asked for anew each time, as the run may have moved on while the dialog was
 * open.
 */
#include "save_as.h"

#include "captions.h"
#include "picture_box.h"
#include "readout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace helixar {

namespace {

// Whether Save as adds its caption strip, as the box was left; a value that
// is not plainly true leaves it off.
constexpr const char* kCaptionKey = "saveAs/caption";

QSettings Remembered() { return QSettings(QStringLiteral("helixar"), QStringLiteral("helixar")); }

}  // namespace

// Shows one box for all failures: while it is open, a further failure replaces its text. The box
// deletes itself on closing, so box_ must read as null from then on for the next failure to make a
// new one.
void SaveFailureNote::show(const SaveResult& saved) {
    const QString reason =
        saved.fault == SaveFault::FolderGone
            ? QCoreApplication::translate("helixar::Form1", "The folder %1 no longer exists.")
                  .arg(QDir::toNativeSeparators(saved.folder))
            : saved.reason;
    const QString message =
        QCoreApplication::translate("helixar::Form1", "The picture could not be saved to %1.\n\n%2")
            .arg(QDir::toNativeSeparators(saved.fileName), reason);
    if (!box_) {
        box_ = new QMessageBox(QMessageBox::Warning, window_->windowTitle(), QString(), QMessageBox::Ok,
                               window_);
        box_->setObjectName(QStringLiteral("saveFailed"));
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->setWindowModality(Qt::NonModal);
    }
    box_->setText(message);
    box_->show();
    box_->raise();
}

SaveAs::SaveAs(QWidget* window, PictureBox* picture, SaveFailureNote& failures,
               std::function<PictureFacts()> facts)
    : QObject(window), window_(window), picture_(picture), failures_(failures), facts_(std::move(facts)) {}

QString SaveAs::Folder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system may name a pictures folder that does not exist; the home folder stands in for it
    // then.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString SaveAs::FreshName(const QString& folder, const PictureFacts& facts, const QString& suffix) {
    QString base = QStringLiteral("helixar-");
    // The window's proton goes unnamed, as helixar-orbit names it.
    const QString particle = QString::fromLatin1(DataOf(facts.particle).key);
    if (!particle.isEmpty()) base += particle + QLatin1Char('-');
    // The file name keeps a point whatever the locale, as names are typed.
    base += QString::number(facts.p.B, 'f', 2) + QLatin1Char('T');
    const QDir dir(folder);
    QString name = base + QLatin1Char('.') + suffix;
    // Counts up from 2 until no entry of that name exists. With the key deuteron and B = 0.15 the
    // names run helixar-deuteron-0.15T.png, helixar-deuteron-0.15T-2.png,
    // helixar-deuteron-0.15T-3.png.
    for (int n = 2; dir.exists(name); ++n) name = QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
    return dir.filePath(name);
}

QString SaveAs::ParticleName(Particle particle) {
    switch (particle) {
    case Particle::WindowProton: return tr("Proton");
    case Particle::Proton: return tr("Proton (CODATA 2018)");
    case Particle::Deuteron: return tr("Deuteron");
    case Particle::Alpha: return tr("Alpha particle");
    }
    return {};
}

QStringList SaveAs::Caption(const PictureFacts& f) {
    // The window's own captions of the apparatus.
    QStringList lines{QStringList{ParticleName(f.particle), QStringLiteral("B = %1 T").arg(BReadout(f.p.B)),
                                  VoltageCaption(f.p.U), GapCaption(f.p.d), RadiusCaption(f.p.R)}
                          .join(QStringLiteral(", "))};
    // The count is passed twice: to tr() to pick the plural form, and to arg() to fill in the
    // number.
    const QString passages = f.passages == 1 ? tr("1 gap passage") : tr("%1 gap passages", nullptr, f.passages).arg(f.passages);
    if (!f.run)
        lines << tr("No run on this picture yet");
    else if (f.runEnded)
        lines << tr("%1, final speed %2").arg(passages, f.speed);
    else
        lines << tr("Run in progress: %1 so far, speed %2").arg(passages, f.speed);
    return lines;
}

QStringList SaveAs::Wrapped(const QStringList& caption, const QFontMetrics& metrics, int width) {
    // Broken after a comma where it can, so that a number keeps its unit;
    // between words where a part alone is too wide.
    QStringList lines;
    for (const QString& text : caption) {
        QStringList parts;
        for (const QString& part : text.split(QStringLiteral(", "))) {
            // Measured with a comma, since the part may get one when the lines are put together.
            if (metrics.horizontalAdvance(part + QLatin1Char(',')) <= width) {
                parts << part;
                continue;
            }
            const QStringList words = part.split(QLatin1Char(' '));
            QString piece;
            for (const QString& word : words) {
                const QString longer = piece.isEmpty() ? word : piece + QLatin1Char(' ') + word;
                // A single word wider than the line is kept whole, as there is nothing before it
                // to break off.
                if (!piece.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                    parts << piece;
                    piece = word;
                } else {
                    piece = longer;
                }
            }
            parts << piece;
        }
        // Fills each line as far as it goes. At a width of 100, with a space of 5, parts of 40 and
        // 50 share a line of 95; a part of 30 after them would make 130 and starts the next.
        QString line;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString part = parts[i] + (i + 1 < parts.size() ? QStringLiteral(",") : QString());
            const QString longer = line.isEmpty() ? part : line + QLatin1Char(' ') + part;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = part;
            } else {
                line = longer;
            }
        }
        // The last line is still open when the parts run out. An empty caption text ends here as
        // one empty line.
        lines << line;
    }
    return lines;
}

QImage SaveAs::Composed(const QImage& picture, const QStringList& caption) {
    QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    // With a ratio of 1 the sizes and the painter's coordinates below count image pixels, so the
    // picture keeps its full resolution on a scaled screen.
    plain.setDevicePixelRatio(1);
    if (caption.isEmpty()) return plain;
    QFont font(QStringLiteral("DejaVu Sans"));
    // Readable beside the picture at any resolution: a line to 1/32 of its width.
    font.setPixelSize(std::max(10, plain.width() / 32));
    const QFontMetrics metrics(font);
    const int margin = metrics.height() / 2;
    const QStringList lines = Wrapped(caption, metrics, plain.width() - 2 * margin);
    // Room for the lines and a margin above and below them. A picture 600 high with two lines of
    // 20 has margins of 10 and becomes 660 high.
    QImage composed(plain.width(), plain.height() + int(lines.size()) * metrics.height() + 2 * margin,
                    QImage::Format_RGB32);
    composed.fill(Qt::white);
    QPainter painter(&composed);
    painter.drawImage(0, 0, plain);
    painter.setPen(Qt::black);
    // The rule lies on the first row below the picture and covers none of it.
    painter.drawLine(0, plain.height(), plain.width() - 1, plain.height());
    painter.setFont(font);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(margin, plain.height() + margin + metrics.ascent() + int(i) * metrics.height(),
                         lines[i]);
    return composed;
}

void SaveAs::open() {
    // One dialog at a time: asking again brings the open one forward with what was entered in it.
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    const QString png = tr("PNG image (*.png)");
    const QString bmp = tr("Windows bitmap (*.bmp)");
    const QString folder = Folder();
    dialog_ = new QFileDialog(window_, tr("Save picture as"), folder);
    dialog_->setObjectName(QStringLiteral("saveAsDialog"));
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: a run goes on, and STOP works, while it is open.
    dialog_->setWindowModality(Qt::NonModal);
    // Qt's own dialog everywhere, so that it can hold the caption option.
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setNameFilters({png, bmp});
    dialog_->selectNameFilter(png);
    dialog_->setDefaultSuffix(QStringLiteral("png"));
    dialog_->selectFile(QFileInfo(FreshName(folder, facts_(), QStringLiteral("png"))).fileName());

    auto* caption = new QCheckBox(tr("Add a caption with the apparatus and the run's result"), dialog_);
    caption->setObjectName(QStringLiteral("saveAsCaption"));
    // Set before toggled is connected, so that restoring the choice does not write it back.
    caption->setChecked(Remembered().value(QLatin1String(kCaptionKey)).toString() ==
                        QLatin1String("true"));
    connect(caption, &QCheckBox::toggled, this,
            [](bool on) { Remembered().setValue(QLatin1String(kCaptionKey), on); });
    // The box takes a new row across the whole grid of Qt's own dialog, which is why the native
    // one is turned off above.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog_->layout()))
        grid->addWidget(caption, grid->rowCount(), 0, 1, grid->columnCount());

    // The other format needs its own search for a free name, in the folder the dialog shows now,
    // which may not be the one it opened with.
    connect(dialog_, &QFileDialog::filterSelected, dialog_, [this, png](const QString& filter) {
        const QString suffix = filter == png ? QStringLiteral("png") : QStringLiteral("bmp");
        dialog_->setDefaultSuffix(suffix);
        dialog_->selectFile(QFileInfo(FreshName(dialog_->directory().path(), facts_(), suffix)).fileName());
    });
    connect(dialog_, &QFileDialog::fileSelected, this, [this, png, caption](const QString& file) {
        const QString suffix = QFileInfo(file).suffix().toLower();
        // A suffix of png or bmp in the name decides, in capitals too; otherwise the chosen filter
        // does. So orbit.BMP is written as a bitmap even with the PNG filter selected.
        const bool asPng = suffix == QLatin1String("png") ||
                           (suffix != QLatin1String("bmp") && dialog_->selectedNameFilter() == png);
        save(file, asPng, caption->isChecked());
    });
    dialog_->show();
}

void SaveAs::save(const QString& file, bool png, bool caption) {
    // Takes the picture as it is at this moment, not as it was when the dialog opened. An empty
    // caption makes Composed() return the picture alone.
    const QImage image = Composed(picture_->surface().image(), caption ? Caption(facts_()) : QStringList());
    const SaveResult saved = SaveImage(image, file, png ? "png" : "bmp");
    if (!saved.ok) {
        failures_.show(saved);
        return;
    }
    picture_->showNote(SavedNote(saved.fileName));
    emit written(saved.fileName);
}

QString SaveAs::SavedNote(const QString& fileName) {
    // The home folder as ~, so that the note keeps the part that tells.
    QString shown = QDir::toNativeSeparators(fileName);
    // The closing separator is part of the match: with the home folder /home/lab, /home/lab/a.png
    // becomes ~/a.png while /home/lab2/a.png stays as it is.
    const QString home = QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/'));
    if (shown.startsWith(home)) shown = QStringLiteral("~") + QDir::separator() + shown.mid(home.size());
    return tr("Saved to %1").arg(shown);
}

}  // namespace helixar
