// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/text_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <limits>

namespace window {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(std::numeric_limits<int>::max());
    setTextMargins(0, 0, 0, 0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            onKeyPress(13);
        } else if (!event->text().isEmpty()) {
            onKeyPress(static_cast<std::int16_t>(event->text().front().unicode()));
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::changeEvent(QEvent* event) {
    // QLineEdit lays its text out again in a new font at once, loading the font; a hidden box
    // waits until it is shown, so the window's first frame does not load a font it does not draw.
    if (event->type() == QEvent::FontChange && !isVisible()) {
        fontPending_ = true;
        QWidget::changeEvent(event);
        return;
    }
    QLineEdit::changeEvent(event);
}

void TextBox::showEvent(QShowEvent* event) {
    if (fontPending_) {
        fontPending_ = false;
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
    }
    QLineEdit::showEvent(event);
}

}  // namespace window
