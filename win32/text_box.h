// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "quiz/controls.h"
#include "win32/accessible_window.h"
#include "win32/tied_window.h"
#include "win32/windows_api.h"

namespace win32 {

// A one-line answer box: Windows' EDIT without border, its text centred, no length limit.
// Every character typed is reported with its code (13 for Enter) before the box takes it; an
// Enter goes no further, so the box never beeps at it. An input method's composition keeps its
// Enter, which commits it: Windows gives that one to the input method and no character reaches
// the box, and while a composition is open an Enter is left to it all the same. A screen reader
// hears the box by the table's name for it, 分子 or 分母. Each time before it is shown it tells
// its window, which gives it its font then.
//
// Text wider than the box, such as two fullwidth digits from an input method (５８ pixels of
// "３６" in a box of 49 at 96 dpi), is drawn narrower, by the least that fits it between the box's
// edges, in the same face at the same height and weight: the table's font, condensed across. So
// both digits show whole, where the box would otherwise scroll the first out of sight. Below half
// its width it narrows no more and the box scrolls as any box does; text that fits is drawn in
// the font as it is.
class TextBox final : public quiz::TextBox, private TiedWindow {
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

    // The box's font, as the table gives it at the window's DPI; the box draws its text in it, or
    // condensed where the text is wider than the box.
    void font(HFONT font);
    // Fits the text to the box again, once the text or the box's size has changed.
    void fit();

  private:
    LRESULT answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND window_;
    std::function<void(std::int16_t)> onKeyPress_;
    std::function<void()> beforeShown_;
    AccessibleWindow accessible_;
    bool composing_ = false;
    HFONT font_ = nullptr;
    // The condensed font the box has now, made from font_, or null while it has font_ itself.
    HFONT condensed_ = nullptr;
    LONG condensedWidth_ = 0;
};

}  // namespace win32
