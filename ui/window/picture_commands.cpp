/*
 * Fills a given menu with save, help and about actions, each wired to its handler. A finished save
 * is passed on as this object's own signal, and the two windows are built on first use.
 */
#include "picture_commands.h"

#include "help_window.h"
#include "language.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

namespace helixar {

PictureCommands::PictureCommands(QWidget* window, QMenu* menu, PictureBox* picture,
                                 SaveFailureNote& failures, std::function<PictureFacts()> facts)
    : QObject(window), window_(window), saveAs_(new SaveAs(window, picture, failures, std::move(facts))) {
    const auto add = [&](const char* text, const char* name, const QKeySequence& keys, auto slot) {
        QAction* action = menu->addAction(QString());
        // The lambda keeps the bare text pointer, so the text must outlive the action, as literals
        // do.
        Retranslate(action, [action, text] { action->setText(tr(text)); });
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        // Shortcuts are matched through the widgets holding the action, so this ties the keys to
        // the window, not just the menu.
        window->addAction(action);
    };
    connect(saveAs_, &SaveAs::written, this, &PictureCommands::pictureSaved);
    menu->addSeparator();
    add(QT_TR_NOOP("Save picture as…"), "saveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs_->open(); });
    menu->addSeparator();
    add(QT_TR_NOOP("Help"), "help", QKeySequence(Qt::Key_F1), &PictureCommands::showHelp);
    add(QT_TR_NOOP("About Helixar"), "about", QKeySequence(), &PictureCommands::showAbout);
}

void PictureCommands::showHelp() {
    // The QPointer turns null if the window is destroyed, and the next call then builds another.
    if (!help_) help_ = new HelpWindow(window_);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void PictureCommands::showAbout() {
    if (!about_) about_ = HelpWindow::NewAboutBox(window_);
    about_->show();
    about_->raise();
}

}  // namespace helixar
