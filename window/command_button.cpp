// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/command_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace window {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    // Tab reaches it, a click does not take the focus to it: every click's handler puts the focus
    // where the quiz wants it next, and the second click of a double-click, which presses
    // nothing, would otherwise leave the focus on the button rather than in the box to fill.
    setFocusPolicy(Qt::TabFocus);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
        // A repeat is accepted too, so the parent never sees it.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// QWidget's own makes the double-click a second press. Taken here, the release that follows
// finds the button up and clicks nothing.
void CommandButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace window
