#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace helixar {

class Zoom;

// Zoom and full screen as a block of the picture's menu and as keys that
// work whichever control of the window has the focus: Ctrl+plus, Ctrl+minus,
// Ctrl+0 and F11, and Esc to leave full screen.
class ZoomMenu : public QObject {
    Q_OBJECT

public:
    ZoomMenu(Zoom& zoom, QWidget* window, QMenu* menu);

private:
    void showState();

    Zoom& zoom_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* actualSize_;
    QAction* fullScreen_;
    QAction* leaveFullScreen_;
};

}  // namespace helixar
