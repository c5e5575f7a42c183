#include "driver_application.h"

#include "platform.h"

namespace helixar::testing {

DriverApplication::DriverApplication(int& argc, char** argv) : QApplication(Prepare(argc), argv) {
    PlatformStarted();
}

// Runs before the QApplication is made, as the platform needs.
int& DriverApplication::Prepare(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparePlatform();
    return argc;
}

}  // namespace helixar::testing
