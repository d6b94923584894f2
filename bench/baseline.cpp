// The floor the program is measured against: a bare Qt Widgets window of the same size that
// shows nothing, or, with --line-edit, one focused line edit with its blinking caret.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(415, 468);
    if (argc > 1 && std::strcmp(argv[1], "--line-edit") == 0) {
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(144, 360, 49, 33);
        edit->setFocus();
    }
    window.show();
    return QApplication::exec();
}
