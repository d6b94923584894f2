// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

#include "quiz/controls.h"
#include "win32/accessible_window.h"
#include "win32/tied_window.h"
#include "win32/windows_api.h"

namespace win32 {

// A standard push button, never the window's default: a click or the space bar presses it, as
// Windows' button does, and so does Enter while it has the focus, once however long Enter is
// held; the second click of a double-click does not. Each press reaches the window as BN_CLICKED. A
// screen reader hears it by its caption, as a push button. Each time before it is shown it tells
// its window, which gives it its font then.
class CommandButton final : public quiz::CommandButton, private TiedWindow {
  public:
    CommandButton(HWND parent, std::size_t row, std::function<void()> beforeShown);
    CommandButton(const CommandButton&) = delete;
    CommandButton& operator=(const CommandButton&) = delete;

    HWND window() const { return window_; }

    void Visible(bool shown) override;
    void SetFocus() override;

  private:
    LRESULT answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND window_;
    std::function<void()> beforeShown_;
    AccessibleWindow accessible_;
};

}  // namespace win32
