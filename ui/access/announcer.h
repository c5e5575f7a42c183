#pragma once

#include "run_pace.h"
#include "run_watch.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <chrono>

class QLabel;

namespace helixar {

class PaceMenu;

// Where announcements are shown to screen readers: a notification of no
// size, so the window looks the same with it.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* window);

    QString text() const { return text_; }
    void show(const QString& text);

private:
    QString text_;
};

// Tells a screen reader, once each, what a sighted user sees happen: a run
// starting, pausing, going on, stopping and ending with its final speed, a
// change of speed, the picture drawn afresh or saved. During a run it names
// the speed readout and tells of the speed at most every so often, so the
// accessibility bus carries a few events a second however fast the run.
class Announcer : public QObject, public RunWatcher {
    Q_OBJECT

public:
    // Keeps the readout's accessible name; the pace's clock times it.
    Announcer(QWidget* window, const RunPace& pace, const PaceMenu& menu, QLabel& speedReadout);

    void runStarted(const RunView& run) override;
    void framePresented(const RunView& run) override;
    void runEnded(const RunView& run, RunEnd how) override;
    void pictureCleared(bool runEnabled);
    void pictureSaved(const QString& fileName);

    // "2.68 million metres per second".
    static QString SpokenSpeed(float speed);

    static constexpr std::chrono::milliseconds kReadoutEvery{500};
    static constexpr std::chrono::seconds kProgressEvery{5};

signals:
    void said(const QString& text);

private:
    void say(const QString& text);
    void nameReadout(float speed);

    const RunPace& pace_;
    QLabel& readout_;
    Announcement* announcement_;
    std::chrono::nanoseconds readoutNamed_{0};
    std::chrono::nanoseconds progressTold_{0};
    bool stopTold_ = false;
};

}  // namespace helixar
