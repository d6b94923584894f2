#include <QApplication>

#include "form1_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    window::Form1Window form1;
    form1.show();
    return QApplication::exec();
}
