/*
 * Puts a Lab action with the shortcut L at the end of a given menu and on the form; triggering it
 * makes the lab window on first use and from then on shows that one again, in front.
 */
#include "lab_entry.h"

#include "form1.h"
#include "lab_window.h"

#include <QAction>
#include <QMenu>

namespace helixar {

LabEntry::LabEntry(Form1& form, QMenu* menu) : QObject(&form), form_(form) {
    auto* action = new QAction(tr("Lab\u2026"), this);
    action->setObjectName(QStringLiteral("openLab"));
    action->setShortcut(QKeySequence(Qt::Key_L));
    connect(action, &QAction::triggered, this, &LabEntry::open);
    menu->addSeparator();
    menu->addAction(action);
    form.addAction(action);
}

LabWindow* LabEntry::window() const { return window_; }

void LabEntry::open() {
    if (!window_) window_ = new LabWindow(form_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace helixar
