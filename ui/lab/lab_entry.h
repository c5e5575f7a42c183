#pragma once

#include <QObject>

#include <memory>

class QMenu;

namespace helixar {

class LabHost;
class LabWindow;
class Zoom;

// The way into the lab and out of it: "Lab…" in the picture's menu and the
// key L from any control of the window open it as a panel of the window,
// and close it again. The lab window is made the first time it is
// opened, so that a window whose lab was never opened is the plain one; it
// then lives, with its runs, as long as the window.
class LabEntry : public QObject {
    Q_OBJECT

public:
    LabEntry(LabHost& host, Zoom& zoom, QMenu* menu);
    ~LabEntry() override;

    LabWindow* window() const;

private:
    void open();

    LabHost& form_;
    Zoom& zoom_;
    std::unique_ptr<LabWindow> window_;
};

}  // namespace helixar
