// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "ui/canvas.h"
#include "win32/accessible_window.h"
#include "win32/tied_window.h"
#include "win32/windows_api.h"

namespace win32 {

// The figure's drawing surface: a child window of its own class whose figure lives in its own
// bitmap at the window's DPI, stroked there with GDI and copied out whenever the window is
// painted, so that covering and uncovering it keeps the figure. The bitmap is made for the first
// stroke: blank, as it opens, the canvas is painted in its colour without one. At a new DPI the
// bitmap is made anew and the figure stroked again, sharp. It takes the focus (with a focus
// rectangle) and is read out as a graphic of the table's name, described by what it shows.
class Canvas final : public ui::Canvas, private TiedWindow {
  public:
    Canvas(HWND parent, std::size_t row);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    HWND window() const { return window_; }
    // Moves the canvas to its box at the window's scale.
    void place(const RECT& box, double scale);
    void describe(const std::wstring& description);

  private:
    LRESULT answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void clear() override;
    void stroke(const ui::Stroke& stroke) override;
    void paint();
    // The bitmap at the canvas's size, made blank where there is none; false where it cannot be.
    bool makeSurface();
    void releaseSurface();

    HWND window_;
    std::size_t row_;
    AccessibleWindow accessible_;
    HDC surface_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ unselected_ = nullptr;
    SIZE size_{};
};

}  // namespace win32
