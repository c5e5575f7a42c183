#include "driver_application.h"

#include "platform.h"

#include <QSettings>

namespace helixar::testing {

DriverApplication::DriverApplication(int& argc, char** argv) : QApplication(Prepare(argc), argv) {
    PlatformStarted();
    // A driven window starts as at a first start, at full speed and zoom 1,
    // and keeps nothing it is driven to choose: no settings folder can be
    // made here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/no-settings"));
}

// Runs before the QApplication is made, as the platform needs.
int& DriverApplication::Prepare(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparePlatform();
    return argc;
}

}  // namespace helixar::testing
