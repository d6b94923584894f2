// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/text_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMargins>
#include <algorithm>
#include <limits>

namespace window {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(std::numeric_limits<int>::max());
    setTextMargins(0, 0, 0, 0);
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitWidestAnswer);
}

// Qt centres a text that fits the room between the margins, and otherwise scrolls it to keep the
// caret in view, which cuts off the first of two fullwidth digits: set in the box's font they are
// wider than the box, though only by the blank beside their glyphs. While the text is no wider
// than that widest answer, the margins reach past the box's edges far enough for Qt to take it
// as fitting and centre it as it centres "12"; a longer text scrolls as before, caret in view.
void TextBox::fitWidestAnswer() {
    const QFontMetrics metrics(font());
    const int widest = metrics.horizontalAdvance(QStringLiteral("００"));
    int over = 0;
    if (metrics.horizontalAdvance(text()) <= widest) {
        // The room Qt asks of a text: its advance, a pixel for the caret, the font's overhangs.
        const int needed = widest + 1 + std::max(0, -metrics.minLeftBearing()) +
                           std::max(0, -metrics.minRightBearing());
        over = std::max(0, (needed - width() + 1) / 2);
    }
    if (textMargins() != QMargins(-over, 0, -over, 0)) setTextMargins(-over, 0, -over, 0);
}

void TextBox::resizeEvent(QResizeEvent* event) {
    fitWidestAnswer();
    QLineEdit::resizeEvent(event);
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
        // QLineEdit's own is the one to leave out, for now.
        QWidget::changeEvent(event);  // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitWidestAnswer();
}

void TextBox::showEvent(QShowEvent* event) {
    if (fontPending_) {
        fontPending_ = false;
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
        fitWidestAnswer();
    }
    QLineEdit::showEvent(event);
}

}  // namespace window
