#include <QApplication>

#include "form1_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Ties the window to its menu entry and icon on Wayland and in task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sectordrill.SectorDrill"));
    window::Form1Window form1;
    form1.show();
    return QApplication::exec();
}
