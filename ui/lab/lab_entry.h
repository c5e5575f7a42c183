#pragma once

#include <QObject>

#include <memory>

class QMenu;

namespace helixar {

class LabHost;
class LabWindow;

// The way into the lab: "Lab…" in the picture's menu and the key L from
// any control of the window. The lab window is made the first time it is
// opened, so that a window whose lab was never opened is the plain one; it
// then lives, with its runs, as long as the window.
class LabEntry : public QObject {
    Q_OBJECT

public:
    LabEntry(LabHost& host, QMenu* menu);
    ~LabEntry() override;

    LabWindow* window() const;

private:
    void open();

    LabHost& form_;
    std::unique_ptr<LabWindow> window_;
};

}  // namespace helixar
