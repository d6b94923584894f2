// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/painted_control.h"
#include "win32/windows_api.h"

namespace win32 {

// The banner or the credit strip, compiled into the program as bitmaps under the names of the
// table's files: drawn at its natural size at 96 dpi, and above that from the picture of twice
// the resolution, scaled to its box; each is loaded when first drawn, so a screen of plain
// density never loads the large one.
class Picture final : public PaintedControl {
  public:
    using PaintedControl::PaintedControl;
    ~Picture() override;

    void paint(const Surface& surface) const override;
    std::wstring accessibleName() const override;
    long accessibleRole() const override;

  private:
    HBITMAP bitmap(double scale) const;

    mutable HBITMAP plain_ = nullptr;
    mutable HBITMAP twice_ = nullptr;
};

}  // namespace win32
