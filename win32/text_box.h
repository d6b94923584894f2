// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "quiz/controls.h"
#include "win32/accessible_window.h"
#include "win32/windows_api.h"

namespace win32 {

// A one-line answer box: Windows' EDIT without border, its text centred, no length limit.
// Every character typed is reported with its code (13 for Enter) before the box takes it; an
// Enter goes no further, so the box never beeps at it. An input method's composition keeps its
// Enter, which commits it: Windows gives that one to the input method and no character reaches
// the box, and while a composition is open an Enter is left to it all the same. A screen reader
// hears the box by the table's name for it, 分子 or 分母. Each time before it is shown it tells
// its window, which gives it its font then.
class TextBox final : public quiz::TextBox {
  public:
    TextBox(HWND parent, std::size_t row, std::function<void(std::int16_t)> onKeyPress,
            std::function<void()> beforeShown);
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;
    ~TextBox();

    HWND window() const { return window_; }

    void Visible(bool shown) override;
    std::string Text() const override;
    void Text(const std::string& text) override;
    void SetFocus() override;

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self);

    HWND window_;
    std::function<void(std::int16_t)> onKeyPress_;
    std::function<void()> beforeShown_;
    AccessibleWindow accessible_;
    bool composing_ = false;
};

}  // namespace win32
