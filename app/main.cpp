/*
 * Starts the Qt application, gives it a name and icon, starts the language and then shows the main
 * window, whose event loop supplies the exit code.
 */
#include "form1.h"
#include "language.h"
#include "platform.h"

#include <QApplication>
#include <QIcon>

namespace {

QIcon WindowIcon() {
    QIcon bundled;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        bundled.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    // An icon from the desktop's theme takes precedence; the bundled sizes are only the fallback.
    return QIcon::fromTheme(QStringLiteral(HELIXAR_APP_ID), bundled);
}

}  // namespace

int main(int argc, char** argv) {
    helixar::PreparePlatform(argc, argv);
    QApplication app(argc, argv);
    if (!helixar::PlatformStarted()) return 1;
    QApplication::setApplicationName(QStringLiteral("helixar"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HELIXAR_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
    helixar::StartLanguage();
    helixar::Form1 window;
    window.show();
    return QApplication::exec();
}
