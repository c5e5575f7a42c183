#include "platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace helixar {

namespace {

QtMessageHandler qtHandler = nullptr;
QStringList held;
// The platforms asked for, as Qt reads them, and where the request came from.
QString asked;
QString askedWhere;
QString pluginFolder;

QString Tr(const char* text) { return QCoreApplication::translate("Platform", text); }

QString Named(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return value.isEmpty()
               ? Tr("%1 is not set").arg(QLatin1String(variable))
               : QStringLiteral("%1=%2").arg(QLatin1String(variable), QString::fromLocal8Bit(value));
}

QString Displays() { return QStringLiteral("%1, %2").arg(Named("DISPLAY"), Named("WAYLAND_DISPLAY")); }

void Say(const QString& line) {
    std::fputs(QStringLiteral("helixar: %1\n").arg(line).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// The names of the platform plugins Qt can load, found where Qt looks.
QStringList PlatformKeys() {
    QStringList folders{pluginFolder};
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    QStringList keys;
    for (const QString& folder : std::as_const(folders)) {
        if (folder.isEmpty()) continue;
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            for (const auto key : meta.value(QStringLiteral("MetaData"))
                                      .toObject()
                                      .value(QStringLiteral("Keys"))
                                      .toArray())
                keys << key.toString();
        }
    }
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

// True when a platform was asked for by name and Qt knows none of the names:
// "wayland;xcb" tries each in turn, "xcb:option" passes options on.
bool NoneKnown(const QStringList& keys) {
    if (asked.isEmpty()) return false;
    const QStringList names = asked.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::none_of(names.begin(), names.end(), [&](const QString& name) {
        return keys.contains(name.section(QLatin1Char(':'), 0, 0), Qt::CaseInsensitive);
    });
}

// Qt ends a start-up without a platform with a screenful of advice and an
// abort; say what is missing in one line instead.
void DuringStartUp(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held << message;
        return;
    }
    const QStringList keys = PlatformKeys();
    if (NoneKnown(keys))
        Say(Tr("unknown platform \"%1\" (%2); the platforms there are: %3")
                .arg(asked, askedWhere, keys.join(QStringLiteral(", "))));
    else
        Say(Tr("no display to show the window on (%1)").arg(Displays()));
    std::_Exit(1);
}

}  // namespace

void PreparePlatform(int argc, char** argv) {
    asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    askedWhere = QStringLiteral("QT_QPA_PLATFORM");
    pluginFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    // Qt reads its options with one dash or two, and the command line over the variables.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* option = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (std::strcmp(option, "-platform") == 0) {
            asked = QString::fromLocal8Bit(argv[++i]);
            askedWhere = QStringLiteral("-platform");
        } else if (std::strcmp(option, "-platformpluginpath") == 0) {
            pluginFolder = QString::fromLocal8Bit(argv[++i]);
        }
    }
    qtHandler = qInstallMessageHandler(DuringStartUp);
}

bool PlatformStarted() {
    qInstallMessageHandler(qtHandler);
    // With its only output off, an X server still answers, and Qt makes
    // a screen of no size that no window can be shown on.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::none_of(screens.begin(), screens.end(),
                     [](QScreen* screen) { return !screen->geometry().isEmpty(); })) {
        held.clear();
        Say(Tr("the display has no screen to show the window on (%1)").arg(Displays()));
        return false;
    }
    for (const QString& message : std::as_const(held)) qWarning().noquote() << message;
    held.clear();
    return true;
}

}  // namespace helixar
