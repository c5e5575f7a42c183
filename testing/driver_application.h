#pragma once

#include <QApplication>

namespace helixar::testing {

// The application of a program that drives the window, started the way the
// program starts its own: without a display it ends with one line saying so,
// and Qt's messages held back meanwhile go out as soon as it is up. Without
// QT_QPA_PLATFORM it renders offscreen. It reads and keeps no settings.
class DriverApplication : public QApplication {
public:
    DriverApplication(int& argc, char** argv);

private:
    static int& Prepare(int& argc);
};

}  // namespace helixar::testing
