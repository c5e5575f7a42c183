#include "announcer.h"

#include "field_slider.h"
#include "pace_menu.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>

namespace helixar {

Announcement::Announcement(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcement"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcement::show(const QString& text) {
    text_ = text;
    // Shown again, so read again, even when the text is the same.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

Announcer::Announcer(QWidget* window, const RunPace& pace, const PaceMenu& menu, QLabel& speedReadout)
    : QObject(window), pace_(pace), readout_(speedReadout), announcement_(new Announcement(window)) {
    connect(&menu, &PaceMenu::speedChosen, this,
            [this](RunPace::Speed speed) { say(tr("Speed: %1").arg(PaceMenu::SpokenSpeed(speed))); });
    connect(&menu, &PaceMenu::pauseChosen, this, [this](bool paused) {
        progressTold_ = pace_.now();
        say(paused ? tr("Paused") : tr("Resumed"));
    });
    connect(menu.menu(), &QMenu::aboutToShow, this, [this] { say(tr("Speed and pause menu")); });
}

QString Announcer::SpokenSpeed(float speed) {
    return tr("%1 million metres per second").arg(QLocale().toString(double(speed), 'f', 2));
}

void Announcer::runStarted(const RunView& run) {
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
    if (now - progressTold_ >= kProgressEvery) {
        progressTold_ = now;
        say(SpokenSpeed(speed));
    }
}

void Announcer::runEnded(const RunView& run, RunEnd how) {
    if (how == RunEnd::Closed) return;
    // STOP ends every run under way, the innermost, whose numbers the
    // readout shows, first: said once, by it.
    if (how == RunEnd::Stopped && stopTold_) return;
    stopTold_ = how == RunEnd::Stopped;
    const float speed = ReadoutSpeed(run.state);
    nameReadout(speed);
    const QString end = how == RunEnd::Stopped ? tr("Run stopped") : tr("Run ended");
    say(tr("%1: %2").arg(end, SpokenSpeed(speed)));
}

void Announcer::pictureCleared(bool runEnabled) {
    say(runEnabled ? tr("Picture cleared, RUN is on again") : tr("Picture cleared"));
}

void Announcer::pictureSaved(const QString& fileName) {
    // The folder is the one the user started in; the name is enough.
    say(tr("Picture saved to %1").arg(QFileInfo(fileName).fileName()));
}

void Announcer::nameReadout(float speed) {
    // A name of its own keeps the label's every new caption off the bus.
    const QString name = SpokenSpeed(speed);
    if (readout_.accessibleName() != name) readout_.setAccessibleName(name);
}

void Announcer::say(const QString& text) {
    announcement_->show(text);
    emit said(text);
}

}  // namespace helixar
