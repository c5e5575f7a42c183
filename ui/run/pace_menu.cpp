/*
 * Turns menu items and keys into calls on the run's pace, and the pace's state back into check
 * marks, enabled items and the picture's legend. An action changes the pace first and then signals
 * the user's choice. The pace tells its observer, and showState() reads everything afresh from it,
 * so the menu keeps no state of its own. The speed last chosen is stored in the settings and put
 * back when the menu is made.
 */
#include "pace_menu.h"

#include "accessible_roles.h"
#include "language.h"
#include "picture_box.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace helixar {

QString PaceMenu::SpokenSpeed(RunPace::Speed speed) {
    const QLocale locale;
    const auto flight = [&](double microseconds) {
        return tr("%1 microseconds of flight a second").arg(locale.toString(microseconds));
    };
    switch (speed) {
    case RunPace::Speed::Full: return tr("Full speed");
    // Spelt out because flight() has only the plural wording.
    case RunPace::Speed::Fast: return tr("1 microsecond of flight a second");
    case RunPace::Speed::Slow: return flight(0.2);
    case RunPace::Speed::Slowest: return flight(0.05);
    }
    return {};
}

namespace {

const char* SpeedItemName(RunPace::Speed speed) {
    switch (speed) {
    case RunPace::Speed::Full: return "speedFull";
    case RunPace::Speed::Fast: return "speedFast";
    case RunPace::Speed::Slow: return "speedSlow";
    case RunPace::Speed::Slowest: return "speedSlowest";
    }
    return "";
}

// The speed chosen last, as its key: 1 to 4.
constexpr const char* kSpeedKey = "pace/speed";

QSettings Remembered() { return QSettings(QStringLiteral("helixar"), QStringLiteral("helixar")); }

}  // namespace

RunPace::Speed PaceMenu::RememberedSpeed() {
    const QString key = Remembered().value(QLatin1String(kSpeedKey)).toString();
    // The stored key is the table index plus one: "1" gives kSpeeds[0].
    for (std::size_t i = 0; i < std::size(RunPace::kSpeeds); ++i)
        if (key == QString::number(i + 1)) return RunPace::kSpeeds[i];
    // Never chosen, or a value that is no speed's key.
    return RunPace::Speed::Full;
}

void PaceMenu::RememberSpeed(RunPace::Speed speed) {
    // A speed missing from the table would be stored as one past the last key, which
    // RememberedSpeed() reads as full speed.
    const auto* at = std::find(std::begin(RunPace::kSpeeds), std::end(RunPace::kSpeeds), speed);
    Remembered().setValue(QLatin1String(kSpeedKey), int(at - std::begin(RunPace::kSpeeds)) + 1);
}

QString PaceMenu::SpeedText(RunPace::Speed speed) {
    const QLocale locale;
    const auto flight = [&](double microseconds) {
        return tr("%1 µs of flight a second").arg(locale.toString(microseconds));
    };
    switch (speed) {
    case RunPace::Speed::Full: return tr("Full speed");
    case RunPace::Speed::Fast: return flight(1);
    case RunPace::Speed::Slow: return flight(0.2);
    case RunPace::Speed::Slowest: return flight(0.05);
    }
    return {};
}

PaceMenu::PaceMenu(RunPace& pace, QWidget* window, PictureBox* picture)
    : QObject(window), pace_(pace), picture_(picture), menu_(new QMenu(picture)) {
    menu_->setObjectName(QStringLiteral("paceMenu"));
    auto* group = new QActionGroup(this);
    for (std::size_t i = 0; i < std::size(RunPace::kSpeeds); ++i) {
        const RunPace::Speed speed = RunPace::kSpeeds[i];
        QAction* action = group->addAction(QString());
        action->setObjectName(QString::fromLatin1(SpeedItemName(speed)));
        action->setProperty(kSpokenNameProperty, SpokenSpeed(speed));
        action->setCheckable(true);
        // The shortcut follows the table's order, so index 2 gets the key 3, the same number
        // RememberSpeed() stores.
        action->setShortcut(QKeySequence(Qt::Key_1 + int(i)));
        // triggered comes from the user alone; the setChecked() calls in showState() do not raise
        // it, so showing the state cannot set the pace again.
        connect(action, &QAction::triggered, this, [this, speed] {
            pace_.setSpeed(speed);
            emit speedChosen(speed);
        });
        speeds_[i] = action;
    }
    menu_->addActions(group->actions());
    menu_->addSeparator();
    pause_ = menu_->addAction(QString());
    pause_->setObjectName(QStringLiteral("pause"));
    pause_->setCheckable(true);
    pause_->setShortcut(QKeySequence(Qt::Key_P));
    connect(pause_, &QAction::triggered, this, [this](bool on) {
        pace_.setPaused(on);
        // Reports what the pace holds after the call, not what the item asked for.
        emit pauseChosen(pace_.paused());
    });

    // During a run Right steps from whichever control has the focus; the
    // slider, whose key it is, keeps it.
    step_ = menu_->addAction(QString());
    step_->setObjectName(QStringLiteral("stepToCrossing"));
    step_->setShortcut(QKeySequence(Qt::Key_Right));
    connect(step_, &QAction::triggered, this, [this] { pace_.stepToNextCrossing(); });
    // Window-wide keys: the actions belong to the window as well as the menu.
    window->addActions(menu_->actions());
    picture_->installEventFilter(this);
    // Set before the observer is added and before speedChosen is connected: nothing is shown while
    // the items still lack their texts. The first showState() comes from Retranslate below.
    pace_.setSpeed(RememberedSpeed());
    connect(this, &PaceMenu::speedChosen, this, &PaceMenu::RememberSpeed);
    pace_.addObserver([this] { showState(); });
    // The legend is made of translated texts too, so a change of language has to end with
    // showState().
    Retranslate(this, [this] {
        for (std::size_t i = 0; i < std::size(RunPace::kSpeeds); ++i)
            speeds_[i]->setText(SpeedText(RunPace::kSpeeds[i]));
        pause_->setText(tr("Pause"));
        step_->setText(tr("Step to the next gap crossing"));
        showState();
    });
}

void PaceMenu::showState() {
    for (std::size_t i = 0; i < std::size(RunPace::kSpeeds); ++i)
        speeds_[i]->setChecked(pace_.speed() == RunPace::kSpeeds[i]);
    // Only a run can be paused.
    pause_->setEnabled(pace_.runInProgress());
    pause_->setChecked(pace_.paused());
    // While one step is under way another cannot be asked for.
    step_->setEnabled(pace_.runInProgress() && !pace_.stepping());

    // A step takes the place of the pause, and a slower speed is added to either. Paused at Slow
    // gives two entries, "Paused" and the speed; running at full speed gives an empty list, which
    // leaves the legend nothing to say.
    QStringList legend;
    if (pace_.stepping())
        legend << tr("Stepping to the next gap crossing");
    else if (pace_.paused())
        legend << tr("Paused");
    if (pace_.speed() != RunPace::Speed::Full) legend << SpeedText(pace_.speed());
    picture_->setLegend(legend);
}

void PaceMenu::popUp(QPoint at) {
    // Not exec(): a run goes on while the menu is open.
    menu_->popup(picture_->mapToGlobal(at));
}

// Returning true keeps the event from the picture, which is done only where the menu was opened;
// other events go on to it.
bool PaceMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_) return false;
    if (event->type() == QEvent::ContextMenu) {
        popUp(static_cast<QContextMenuEvent*>(event)->pos());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must match exactly, so Ctrl+Shift+F10, for one, is left to the picture.
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            // A key has no pointer position, so the menu opens at the picture's top left corner.
            popUp(QPoint(0, 0));
            return true;
        }
    }
    return false;
}

}  // namespace helixar
