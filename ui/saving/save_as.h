#pragma once

#include "accelerator.h"
#include "particles.h"
#include "plot_surface.h"
#include "run_watch.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace helixar {

class PictureBox;

// The one message of a failed save: why, and which file. Not modal, so a run
// goes on while it is up; a later failure rewrites it.
class SaveFailureNote {
public:
    explicit SaveFailureNote(QWidget* window) : window_(window) {}
    void show(const SaveResult& saved);

private:
    QWidget* window_;
    QPointer<QMessageBox> box_;
};

// What the caption strip under a saved picture says.
struct PictureFacts {
    ParameterSet p;
    Particle particle = Particle::WindowProton;
    bool run = false;  // a run has drawn on the picture
    bool runEnded = false;
    int passages = 0;
    QString speed;  // the speed readout as the window shows it
};

// The passages of the latest run, as its last presented frame showed them.
class PassageCount : public RunWatcher {
public:
    int passages() const { return passages_; }

    void runStarted(const RunView& run) override { count(run); }
    void framePresented(const RunView& run) override { count(run); }
    void runEnded(const RunView& run, RunEnd) override { count(run); }

private:
    void count(const RunView& run) { passages_ = int(run.passages.passages().size()); }
    int passages_ = 0;
};

// "Save picture as…": a file dialog in the user's Pictures folder, PNG or
// BMP, a fresh name from the field and the particle, and a caption strip
// under the picture if asked for, as the box was last left. Where the file
// went is noted on the picture; a failure says why.
class SaveAs : public QObject {
    Q_OBJECT

public:
    SaveAs(QWidget* window, PictureBox* picture, SaveFailureNote& failures,
           std::function<PictureFacts()> facts);

    // Opens the dialog, not modal, so a run goes on.
    void open();

    // The picture as saved, with or without its caption strip.
    static QImage Composed(const QImage& picture, const QStringList& caption);
    // The caption's lines broken to fit the width, nothing left out.
    static QStringList Wrapped(const QStringList& caption, const QFontMetrics& metrics, int width);
    static QStringList Caption(const PictureFacts& facts);
    static QString ParticleName(Particle particle);
    // helixar-0.15T.png, or the first of helixar-0.15T-2.png, … not yet in
    // the folder.
    static QString FreshName(const QString& folder, const PictureFacts& facts, const QString& suffix);
    // The Pictures folder, or home when there is none.
    static QString Folder();
    // What the picture notes of a file saved: "Saved to ~/Pictures/…".
    static QString SavedNote(const QString& fileName);

signals:
    void written(const QString& fileName);

private:
    void save(const QString& file, bool png, bool caption);

    QWidget* window_;
    PictureBox* picture_;
    SaveFailureNote& failures_;
    std::function<PictureFacts()> facts_;
    QPointer<QFileDialog> dialog_;
};

}  // namespace helixar
