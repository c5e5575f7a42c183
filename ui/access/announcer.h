#pragma once

#include "run_pace.h"
#include "run_watch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

class QLabel;

namespace helixar {

class PaceMenu;

// One announcement, shown to screen readers as a notification of no size,
// so the window looks the same with it. Its text never changes: a reader
// that asks for it late still hears what was said, not what came after.
class Announcement : public QWidget {
    Q_OBJECT

public:
    Announcement(QWidget* window, const QString& text);

    QString text() const { return text_; }

private:
    QString text_;
};

// Tells a screen reader, once each, what a sighted user sees happen: a run
// starting, pausing, going on, stopping and ending with its final speed, a
// step to a crossing, a change of speed, the picture drawn afresh or saved.
// During a run it names the speed readout and tells of the speed at most
// every so often, so the accessibility bus carries a few events a second
// however fast the run.
class Announcer : public QObject, public RunWatcher {
    Q_OBJECT

public:
    // Keeps the readout's accessible name; the pace's clock times it. runOn
    // says whether RUN may be pressed.
    Announcer(QWidget* window, RunPace& pace, const PaceMenu& menu, QLabel& speedReadout,
              std::function<bool()> runOn);

    void runStarted(const RunView& run) override;
    void framePresented(const RunView& run) override;
    void runEnded(const RunView& run, RunEnd how) override;
    void pictureCleared(bool runEnabled);
    void pictureSaved(const QString& fileName);
    // STOP pressed with no run under way.
    void nothingToStop();
    // Anything else to be heard, such as the lab's results.
    void say(const QString& text);
    // While owner lives, a run's end is told by what describe says of it
    // instead of its speed alone, unless that is empty.
    using Describe = std::function<QString(const RunView&, RunEnd)>;
    void describeEnds(QObject* owner, Describe describe);

    // "2.68 million metres per second".
    static QString SpokenSpeed(float speed);

    static constexpr std::chrono::milliseconds kReadoutEvery{500};
    static constexpr std::chrono::seconds kProgressEvery{5};
    // Announcements kept for a reader that comes to them late.
    static constexpr std::size_t kMostKept = 16;

signals:
    void said(const QString& text);

private:
    void nameReadout(float speed);
    void paceChanged();

    QWidget* window_;
    RunPace& pace_;
    QLabel& readout_;
    std::function<bool()> runOn_;
    QPointer<QObject> describer_;
    Describe describe_;
    std::deque<QPointer<Announcement>> kept_;
    std::chrono::nanoseconds readoutNamed_{0};
    std::chrono::nanoseconds progressTold_{0};
    bool stopTold_ = false;

    // The runs under way, the innermost last, for a step's crossing.
    struct Flight {
        const PassageLog* passages;
        const ParticleState* state;
    };
    std::vector<Flight> flights_;
    bool stepping_ = false;
    std::size_t steppingDepth_ = 0;
};

}  // namespace helixar
