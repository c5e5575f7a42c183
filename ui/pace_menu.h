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

// The speeds and the pause of a run, as a context menu on the picture (right
// button; Menu or Shift+F10 while the picture has the focus) and as keys 1 to
// 4 and P that work whichever control of the window has the focus.
class PaceMenu : public QObject {
    Q_OBJECT

public:
    PaceMenu(RunPace& pace, QWidget* window, QWidget* picture);

    QMenu* menu() const { return menu_; }

    // A speed as a screen reader says it, units spelt out.
    static QString SpokenSpeed(RunPace::Speed speed);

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
    QWidget* picture_;
    QMenu* menu_;
    QAction* speeds_[std::size(RunPace::kSpeeds)];
    QAction* pause_;
};

}  // namespace helixar
