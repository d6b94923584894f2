// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "window/form1_window.h"

int main(int argc, char** argv) {
    // On Wayland, Qt 6.4 draws the title bar itself and cannot leave out its minimise and
    // maximise boxes; where the desktop also runs X11 programs (XWayland), its own frame honours
    // that the window has neither. A choice in QT_QPA_PLATFORM stands.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    QApplication app(argc, argv);
    // Ties the window to its menu entry and icon on Wayland and in task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sectordrill.SectorDrill"));
    window::Form1Window form1;
    form1.show();
    return QApplication::exec();
}
