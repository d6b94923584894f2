// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/label.h"

#include <QPushButton>

namespace window {

void Label::Caption(const std::string& caption) { setText(QString::fromStdString(caption)); }

void Label::paintEvent(QPaintEvent* event) {
    // Qt leaves out what an opaque widget covers, but a push button is not opaque at its rounded
    // corners, so a label under one is painted in full. Its caption would lie under the button's
    // face, and drawing it would load its font before the window's first frame.
    if (underButton()) return;
    QLabel::paintEvent(event);
}

bool Label::underButton() const {
    const QWidget* parent = parentWidget();
    if (!parent) return false;
    const auto* button = qobject_cast<const QPushButton*>(parent->childAt(geometry().center()));
    return button && button->geometry().contains(geometry());
}

}  // namespace window
