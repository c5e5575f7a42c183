#include "form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helixar"));
    helixar::Form1 window;
    window.show();
    return QApplication::exec();
}
