// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <functional>

#include "quiz/controls.h"

namespace window {

// A one-line answer box without frame, centred text and no length limit. Every key press is
// reported with its character code (13 for Return and keypad Enter) before the box handles it.
// A font given while the box is hidden reaches its text when the box is first shown. The widest
// answer of the drill, two fullwidth digits as a Japanese input method commits them, is set in
// the box's own font and centred: they are wider than the box, but only by blank space beside
// their glyphs, which the text may run into past the box's edges; a longer text scrolls.
class TextBox final : public QLineEdit, public quiz::TextBox {
  public:
    explicit TextBox(QWidget* parent);

    void Visible(bool shown) override { setVisible(shown); }
    std::string Text() const override { return text().toStdString(); }
    void Text(const std::string& text) override { setText(QString::fromStdString(text)); }
    void SetFocus() override { setFocus(Qt::OtherFocusReason); }

    std::function<void(std::int16_t)> onKeyPress;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitWidestAnswer();

    bool fontPending_ = false;
};

}  // namespace window
