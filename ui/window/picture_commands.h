#pragma once

#include "save_as.h"

#include <QObject>
#include <QPointer>

class QMenu;
class QMessageBox;

namespace helixar {

class HelpWindow;

// The picture menu's commands beyond the run's pace: "Save picture as…"
// (Ctrl+Shift+S), "Help" (F1) and "About Helixar". Their keys work
// whichever control of the window has the focus.
class PictureCommands : public QObject {
    Q_OBJECT

public:
    PictureCommands(QWidget* window, QMenu* menu, PictureBox* picture, SaveFailureNote& failures,
                    std::function<PictureFacts()> facts);

    void showHelp();
    void showAbout();

signals:
    // Save as wrote the picture there.
    void pictureSaved(const QString& fileName);

private:
    QWidget* window_;
    SaveAs* saveAs_;
    QPointer<HelpWindow> help_;
    QPointer<QMessageBox> about_;
};

}  // namespace helixar
