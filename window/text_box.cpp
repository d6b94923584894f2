#include "text_box.h"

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

}  // namespace window
