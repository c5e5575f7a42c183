#pragma once

#include "spoken_formulas.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>

#include <chrono>

class QMessageBox;

namespace helixar {

class HelpText;

// The program's own help: what the picture shows, the physics, every
// control, key and speed, and where the pictures are saved. Not modal: a run
// goes on beside it.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // Lists the keys of the window's commands as they are when it opens.
    explicit HelpWindow(QWidget* window);

    static QString Text(const QWidget* window);
    // Each key the help lists, as shown, with how it is read aloud.
    static SpokenFormulas::Words KeyWords(const QWidget* window);
    // The help's section on the lab.
    static QString LabSection();

    // The version, the licence and where the source is. Not modal.
    static QMessageBox* NewAboutBox(QWidget* window);
    static QString AboutText();

    static constexpr std::chrono::milliseconds kGoneAfter{1000};

private:
    // Every command with a key, in the window and on the picture, so that
    // the list holds whatever the menu has grown.
    static QString CommandKeys(const QWidget* window);
    // The keys of the controls themselves, with what they do.
    struct KeyRow {
        QString shown;  // the keys as the help names them
        QList<QKeySequence> keys;
        QString what;
    };
    static QList<KeyRow> ControlKeys();

    HelpText* text_;
};

}  // namespace helixar
