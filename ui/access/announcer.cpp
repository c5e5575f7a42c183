/*
 * Turns what happens in a run and in the pace menu into translated sentences for a screen reader.
 * A notice goes through one switch in tell, which words it and hands it to say; say wraps the text
 * in a new child widget of the window and then emits said with the same text. A Readout notice is
 * the exception: it renames the speed label and announces nothing. The end of a run is worded by a
 * registered describer where there is one.
 */
#include "announcer.h"

#include "field_slider.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>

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
        // A child of a hidden window does not become visible through show, so the event a reader
        // listens for is sent by hand.
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

Announcer::Announcer(QWidget* window, QLabel& speedReadout)
    : QObject(window), window_(window), readout_(speedReadout) {}

void Announcer::speedChosen(const QString& spokenSpeed) { say(tr("Speed: %1").arg(spokenSpeed)); }

void Announcer::pauseChosen(bool paused) { say(paused ? tr("Paused") : tr("Resumed")); }

void Announcer::paceMenuOpened() { say(tr("Speed and pause menu")); }

QString Announcer::SpokenSpeed(float speed) {
    return tr("%1 million metres per second").arg(QLocale().toString(double(speed), 'f', 2));
}

void Announcer::tell(const Notice& notice) {
    const QString passages = QLocale().toString(qulonglong(notice.passages));
    switch (notice.what) {
    case Notice::What::PictureCleared:
        say(notice.runOn ? tr("Picture cleared, the Run button is on again") : tr("Picture cleared"));
        break;
    case Notice::What::PictureSaved: pictureSaved(QString::fromStdString(notice.fileName)); break;
    case Notice::What::NothingToStop: say(tr("No run is under way; the Run button stays off until Reset")); break;
    case Notice::What::RunStarted: say(tr("Running, B %1").arg(FieldSlider::SpokenField(notice.B))); break;
    case Notice::What::Progress: say(tr("Gap passages: %1, %2").arg(passages, SpokenSpeed(notice.speed))); break;
    case Notice::What::RunStopped: say(tr("%1: %2").arg(tr("Run stopped"), endResult(notice))); break;
    case Notice::What::RunEnded: say(tr("%1: %2").arg(tr("Run ended"), endResult(notice))); break;
    case Notice::What::ResetStartsNewRun: say(tr("Reset starts a new run")); break;
    case Notice::What::Crossing: say(tr("Crossing %1: %2").arg(passages, SpokenSpeed(notice.speed))); break;
    case Notice::What::Readout: nameReadout(notice.speed); break;
    }
}

QString Announcer::endResult(const Notice& notice) const {
    const RunEnd how = notice.what == Notice::What::RunStopped ? RunEnd::Stopped : RunEnd::Escaped;
    // describer_ turns null once its owner is destroyed, so describe_ is not called after that. No
    // owner, no run and an empty answer all fall back to the speed.
    const QString result = describer_ && notice.run ? describe_(*notice.run, how) : QString();
    return result.isEmpty() ? SpokenSpeed(notice.speed) : result;
}

void Announcer::pictureSaved(const QString& fileName) {
    // The folder is the one the user started in; the name is enough.
    say(tr("Picture saved to %1").arg(QFileInfo(fileName).fileName()));
}

// One describer is held at a time: a second call replaces the first, and a null owner turns
// describing off. With a live owner, describe must hold a function, since calling an empty
// std::function throws.
void Announcer::describeEnds(QObject* owner, Describe describe) {
    describer_ = owner;
    describe_ = std::move(describe);
}

void Announcer::nameReadout(float speed) {
    // A name of its own keeps the label's every new caption off the bus.
    const QString name = SpokenSpeed(speed);
    if (readout_.accessibleName() != name) readout_.setAccessibleName(name);
}

void Announcer::say(const QString& text) {
    // Each text an object of its own, so none is renamed before it is read.
    while (kept_.size() >= kMostKept) {
        // The oldest goes before the new one is added, so at most kMostKept are held. Deleting is
        // harmless if the widget is already gone, as the QPointer is then null.
        delete kept_.front().data();
        kept_.pop_front();
    }
    kept_.push_back(new Announcement(window_, text));
    emit said(text);
}

}  // namespace helixar
