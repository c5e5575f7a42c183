/*
 * Menu entries and keys act on the zoom, and its state comes back to them by one signal. A
 * triggered action calls into Zoom, which decides what really fits; Zoom::changed then runs
 * showState whoever made the change, so full screen switched by the window manager moves the check
 * mark too.
 */
#include "zoom_menu.h"

#include "language.h"
#include "zoom.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace helixar {

namespace {

QAction* Command(QObject* parent, const char* name, QList<QKeySequence> keys) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

}  // namespace

// The actions are children of this object and it of the window, so Qt deletes them together; the
// zoom is held by reference and has to live as long.
ZoomMenu::ZoomMenu(Zoom& zoom, QWidget* window, QMenu* menu)
    : QObject(window),
      zoom_(zoom),
      // Ctrl+= is Ctrl+plus without the Shift on keyboards that need one for +.
      zoomIn_(Command(this, "zoomIn",
                      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)})),
      zoomOut_(Command(this, "zoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)})),
      actualSize_(Command(this, "actualSize", {QKeySequence(Qt::CTRL | Qt::Key_0)})),
      fullScreen_(Command(this, "fullScreen", {QKeySequence(Qt::Key_F11)})),
      leaveFullScreen_(Command(this, "leaveFullScreen", {QKeySequence(Qt::Key_Escape)})) {
    Retranslate(this, [this] {
        zoomIn_->setText(tr("Zoom in"));
        zoomOut_->setText(tr("Zoom out"));
        actualSize_->setText(tr("Actual size"));
        fullScreen_->setText(tr("Full screen"));
        leaveFullScreen_->setText(tr("Leave full screen"));
    });
    fullScreen_->setCheckable(true);
    connect(zoomIn_, &QAction::triggered, this, [this] { zoom_.zoomIn(); });
    connect(zoomOut_, &QAction::triggered, this, [this] { zoom_.zoomOut(); });
    connect(actualSize_, &QAction::triggered, this, [this] { zoom_.actualSize(); });
    // Listens to triggered and not toggled: setChecked in showState emits toggled alone, so
    // showing the state does not call setFullScreen again.
    connect(fullScreen_, &QAction::triggered, this, [this](bool on) { zoom_.setFullScreen(on); });
    connect(leaveFullScreen_, &QAction::triggered, this, [this] { zoom_.setFullScreen(false); });
    connect(&zoom_, &Zoom::changed, this, &ZoomMenu::showState);

    menu->addSeparator();
    // Leaving has no entry of its own here, since unticking Full screen does it.
    menu->addActions({zoomIn_, zoomOut_, actualSize_, fullScreen_});
    // Window-wide keys: the actions belong to the window as well as the menu.
    window->addActions({zoomIn_, zoomOut_, actualSize_, fullScreen_, leaveFullScreen_});
    // The signal tells of later changes; a window already in full screen is picked up here.
    showState();
}

void ZoomMenu::showState() {
    fullScreen_->setChecked(zoom_.fullScreen());
    // Esc means nothing else in the window, but only leaves full screen.
    leaveFullScreen_->setEnabled(zoom_.fullScreen());
}

}  // namespace helixar
