#include "platform.h"

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace helixar {

namespace {

QtMessageHandler qtHandler = nullptr;
QStringList held;

QString Named(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QStringLiteral("%1 is not set").arg(QLatin1String(variable))
                           : QStringLiteral("%1=%2").arg(QLatin1String(variable), QString::fromLocal8Bit(value));
}

// Qt ends a start-up without a display with a screenful of advice and an
// abort; say what is missing in one line instead.
void DuringStartUp(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held << message;
        return;
    }
    const QString line = QStringLiteral("helixar: no display to show the window on (%1, %2)\n")
                             .arg(Named("DISPLAY"), Named("WAYLAND_DISPLAY"));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

void PreparePlatform() { qtHandler = qInstallMessageHandler(DuringStartUp); }

void PlatformStarted() {
    qInstallMessageHandler(qtHandler);
    for (const QString& message : std::as_const(held)) qWarning().noquote() << message;
    held.clear();
}

}  // namespace helixar
