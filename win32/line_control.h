// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz/controls.h"
#include "win32/painted_control.h"

namespace win32 {

// A solid black bar between its two end points, as wide as a line at the window's scale, with
// round ends; nothing for a screen reader, which hears the fraction it belongs to.
class LineControl final : public PaintedControl, public quiz::LineControl {
  public:
    using PaintedControl::PaintedControl;

    void Visible(bool shown) override { show(shown); }

    void paint(const Surface& surface) const override;
    std::wstring accessibleName() const override { return {}; }
    long accessibleRole() const override;
};

}  // namespace win32
