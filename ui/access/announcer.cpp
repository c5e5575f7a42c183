#include "announcer.h"

#include "field_slider.h"
#include "pace_menu.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>

namespace helixar {

Announcement::Announcement(QWidget* window, const QString& text) : QWidget(window), text_(text) {
    setObjectName(QStringLiteral("announcement"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown, so read, however many came just before.
    if (window->isVisible()) {
        QWidget::show();
    } else {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

Announcer::Announcer(QWidget* window, RunPace& pace, const PaceMenu& menu, QLabel& speedReadout,
                     std::function<bool()> runOn)
    : QObject(window), window_(window), pace_(pace), readout_(speedReadout), runOn_(std::move(runOn)) {
    connect(&menu, &PaceMenu::speedChosen, this,
            [this](RunPace::Speed speed) { say(tr("Speed: %1").arg(PaceMenu::SpokenSpeed(speed))); });
    connect(&menu, &PaceMenu::pauseChosen, this, [this](bool paused) {
        progressTold_ = pace_.now();
        say(paused ? tr("Paused") : tr("Resumed"));
    });
    connect(menu.menu(), &QMenu::aboutToShow, this, [this] { say(tr("Speed and pause menu")); });
    pace_.addObserver([this] { paceChanged(); });
}

QString Announcer::SpokenSpeed(float speed) {
    return tr("%1 million metres per second").arg(QLocale().toString(double(speed), 'f', 2));
}

void Announcer::runStarted(const RunView& run) {
    flights_.push_back({&run.passages, &run.state});
    progressTold_ = pace_.now();
    stopTold_ = false;
    say(tr("Running, B %1").arg(FieldSlider::SpokenField(run.p.B)));
}

void Announcer::framePresented(const RunView& run) {
    const float speed = ReadoutSpeed(run.state);
    const std::chrono::nanoseconds now = pace_.now();
    // A paused run's readout is heard as it is.
    if (pace_.paused() || now - readoutNamed_ >= kReadoutEvery) {
        readoutNamed_ = now;
        nameReadout(speed);
    }
    // A held run has nothing new to tell; a repaint, as of a focus ring,
    // is no news.
    if (pace_.paused() && !pace_.stepping()) {
        progressTold_ = now;
        return;
    }
    if (now - progressTold_ >= kProgressEvery) {
        progressTold_ = now;
        say(tr("Gap passages: %1, %2")
                .arg(QLocale().toString(qlonglong(run.passages.passages().size())), SpokenSpeed(speed)));
    }
}

void Announcer::runEnded(const RunView& run, RunEnd how) {
    if (!flights_.empty()) flights_.pop_back();
    if (how == RunEnd::Closed) return;
    // STOP ends every run under way, the innermost, whose numbers the
    // readout shows, first: said once, by it.
    if (how == RunEnd::Stopped && stopTold_) return;
    stopTold_ = how == RunEnd::Stopped;
    const float speed = ReadoutSpeed(run.state);
    nameReadout(speed);
    const QString end = how == RunEnd::Stopped ? tr("Run stopped") : tr("Run ended");
    QString result = describer_ ? describe_(run, how) : QString();
    if (result.isEmpty()) result = SpokenSpeed(speed);
    say(tr("%1: %2").arg(end, result));
    // Once, even when STOP ends runs inside runs; not when RESET has
    // already turned RUN on.
    if (!runOn_()) say(tr("Reset starts a new run"));
}

void Announcer::paceChanged() {
    const bool stepping = pace_.stepping();
    // A step ends paused at the crossing it went to, in the run it began in;
    // one whose run ended was told of by the end.
    if (stepping && !stepping_) steppingDepth_ = flights_.size();
    if (!stepping && stepping_ && pace_.paused() && !flights_.empty() &&
        flights_.size() == steppingDepth_) {
        const Flight& f = flights_.back();
        say(tr("Crossing %1: %2")
                .arg(QLocale().toString(qlonglong(f.passages->passages().size())),
                     SpokenSpeed(ReadoutSpeed(*f.state))));
    }
    stepping_ = stepping;
}

void Announcer::describeEnds(QObject* owner, Describe describe) {
    describer_ = owner;
    describe_ = std::move(describe);
}

void Announcer::pictureCleared(bool runEnabled) {
    say(runEnabled ? tr("Picture cleared, the Run button is on again") : tr("Picture cleared"));
}

void Announcer::pictureSaved(const QString& fileName) {
    // The folder is the one the user started in; the name is enough.
    say(tr("Picture saved to %1").arg(QFileInfo(fileName).fileName()));
}

void Announcer::nothingToStop() {
    say(tr("No run is under way; the Run button stays off until Reset"));
}

void Announcer::nameReadout(float speed) {
    // A name of its own keeps the label's every new caption off the bus.
    const QString name = SpokenSpeed(speed);
    if (readout_.accessibleName() != name) readout_.setAccessibleName(name);
}

void Announcer::say(const QString& text) {
    // Each text an object of its own, so none is renamed before it is read.
    while (kept_.size() >= kMostKept) {
        delete kept_.front().data();
        kept_.pop_front();
    }
    kept_.push_back(new Announcement(window_, text));
    emit said(text);
}

}  // namespace helixar
