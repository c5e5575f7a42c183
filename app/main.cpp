#include "form1.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char** argv) {
    helixar::PreparePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helixar"));
    helixar::Form1 window;
    window.show();
    return QApplication::exec();
}
