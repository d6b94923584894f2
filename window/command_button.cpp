// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/command_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace window {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// QWidget's own makes the double-click a second press. Taken here, the release that follows
// finds the button up and clicks nothing.
void CommandButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace window
