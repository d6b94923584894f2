// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

#include "quiz/controls.h"

namespace window {

// A standard push button that is never the window's default. With the focus, Enter presses it
// as the space bar does; a held Enter does not repeat, so it cannot judge again by itself.
class CommandButton final : public QPushButton, public quiz::CommandButton {
  public:
    explicit CommandButton(QWidget* parent);

    void Visible(bool shown) override { setVisible(shown); }
    void SetFocus() override { setFocus(Qt::OtherFocusReason); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace window
