/*
 * Wires one action into the menu and the main window, and makes each trigger toggle the lab panel.
 */
#include "lab_entry.h"

#include "lab_host.h"
#include "lab_window.h"
#include "language.h"
#include "zoom.h"

#include <QAction>
#include <QMenu>

namespace helixar {

LabEntry::LabEntry(LabHost& host, Zoom& zoom, QMenu* menu) : form_(host), zoom_(zoom) {
    auto* action = new QAction(&host.mainWindow());
    Retranslate(this, [this, action] {
        action->setText(tr("Lab\u2026"));
    });
    action->setObjectName(QStringLiteral("openLab"));
    action->setShortcut(QKeySequence(Qt::Key_L));
    connect(action, &QAction::triggered, this, &LabEntry::open);
    menu->addSeparator();
    menu->addAction(action);
    // A shortcut works through the widgets that hold its action, so the main window must hold it
    // for L to work without the menu.
    host.mainWindow().addAction(action);
}

LabEntry::~LabEntry() = default;

LabWindow* LabEntry::window() const { return window_.get(); }

void LabEntry::open() {
    if (!window_) {
        window_ = std::make_unique<LabWindow>(form_, zoom_);
        zoom_.setPanel(window_.get(), LabWindow::kBeside, LabWindow::kBelow);
    }
    // A panel just made is hidden by its constructor, so the first trigger opens it.
    if (window_->isHidden()) {
        window_->open();
        return;
    }
    window_->closeLab();
}

}  // namespace helixar
