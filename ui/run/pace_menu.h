#pragma once

#include "run_pace.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <iterator>

class QAction;
class QMenu;
class QWidget;

namespace helixar {

class PictureBox;

// The speeds and the pause of a run, as a context menu on the picture (right
// button; Menu or Shift+F10 while the picture has the focus) and as keys 1 to
// 4 and P that work whichever control of the window has the focus. During a
// run Right steps on to the next gap crossing and pauses there, from any
// control but the slider. The picture's legend shows the pause and a slower
// speed to the class. The speed chosen last holds at the next start.
class PaceMenu : public QObject {
    Q_OBJECT

public:
    PaceMenu(RunPace& pace, QWidget* window, PictureBox* picture);

    QMenu* menu() const { return menu_; }

    // The menu's text of a speed.
    static QString SpeedText(RunPace::Speed speed);

    // A speed as a screen reader says it, units spelt out.
    static QString SpokenSpeed(RunPace::Speed speed);

    // The speed chosen last, at any start before; full speed at the first.
    static RunPace::Speed RememberedSpeed();
    static void RememberSpeed(RunPace::Speed speed);

signals:
    // From a key or the menu, as the user chose.
    void speedChosen(RunPace::Speed speed);
    void pauseChosen(bool paused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void popUp(QPoint at);

    RunPace& pace_;
    PictureBox* picture_;
    QMenu* menu_;
    QAction* speeds_[std::size(RunPace::kSpeeds)];
    QAction* pause_;
    QAction* step_;
};

}  // namespace helixar
