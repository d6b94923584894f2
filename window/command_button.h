// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

#include "quiz/controls.h"

namespace window {

// A standard push button that is never the window's default. With the focus, Enter presses it
// as the space bar does; a held Enter does not repeat, so it cannot judge again by itself. The
// second click of a double-click, the press Qt delivers as a double-click by the platform's
// interval and distance, is not a press either: a young pupil's double-click judges once, and
// once the start button is gone its second click does nothing. A click leaves the focus to the
// handler it raises.
class CommandButton final : public QPushButton, public quiz::CommandButton {
  public:
    explicit CommandButton(QWidget* parent);

    void Visible(bool shown) override { setVisible(shown); }
    void SetFocus() override { setFocus(Qt::OtherFocusReason); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace window
