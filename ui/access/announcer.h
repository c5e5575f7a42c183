#pragma once

#include "run_notices.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>

class QLabel;

namespace helixar {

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

// Tells a screen reader, once each, what a sighted user sees happen, in the
// window's language: the session's notices (a run starting, stopping and
// ending with its final speed, its progress, a step to a crossing, the
// picture drawn afresh or saved), and the pace menu's own (a change of
// speed, a pause, the menu opening). The readout keeps a spoken name of its
// own, renewed only when the session says so.
class Announcer : public QObject {
    Q_OBJECT

public:
    Announcer(QWidget* window, QLabel& speedReadout);

    void tell(const Notice& notice);
    // The pace menu's own, from the menu or its keys.
    void speedChosen(const QString& spokenSpeed);
    void pauseChosen(bool paused);
    void paceMenuOpened();
    // Anything else to be heard, such as the lab's results.
    void say(const QString& text);
    // A picture saved elsewhere than by SAVE (Save as).
    void pictureSaved(const QString& fileName);
    // While owner lives, a run's end is told by what describe says of it
    // instead of its speed alone, unless that is empty.
    using Describe = std::function<QString(const RunView&, RunEnd)>;
    void describeEnds(QObject* owner, Describe describe);

    // "2.68 million metres per second".
    static QString SpokenSpeed(float speed);

    static constexpr std::chrono::milliseconds kReadoutEvery = RunNotices::kReadoutEvery;
    static constexpr std::chrono::seconds kProgressEvery = RunNotices::kProgressEvery;
    // Announcements kept for a reader that comes to them late.
    static constexpr std::size_t kMostKept = 16;

signals:
    void said(const QString& text);

private:
    void nameReadout(float speed);

    QString endResult(const Notice& notice) const;

    QWidget* window_;
    QLabel& readout_;
    QPointer<QObject> describer_;
    Describe describe_;
    std::deque<QPointer<Announcement>> kept_;
};

}  // namespace helixar
