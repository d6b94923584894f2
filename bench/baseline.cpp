// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The floors the program is measured against, each a Qt Widgets window of the same size:
// bare, showing nothing; with --line-edit, one focused line edit with its blinking caret; with
// --text, one line of Japanese text, the least a window of Japanese text costs (fontconfig
// and a Japanese face loaded, glyphs drawn).

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(415, 468);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "--line-edit") == 0) {
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(144, 360, 49, 33);
        edit->setFocus();
    } else if (std::strcmp(mode, "--text") == 0) {
        auto* label = new QLabel(QStringLiteral("ここをクリックしてスタート！"), &window);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(32);
        label->setFont(font);
        label->setGeometry(8, 80, 401, 40);
    }
    window.show();
    return QApplication::exec();
}
