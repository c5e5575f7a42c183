#include "platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace helixar {

void PreparePlatform() {
    // Every pass of a run repaints a few small rectangles. On X11, a flush
    // through shared memory waits for the server to finish with the segment,
    // which halves the passes per second; plain image requests don't wait.
    // A user's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace helixar
