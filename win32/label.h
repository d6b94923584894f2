// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "quiz/controls.h"
#include "win32/painted_control.h"

namespace win32 {

// A caption on an opaque coloured box: drawn from the top edge, aligned across as the table
// says, no border, no wrap, clipped to its box; black where the table gives no colour, since
// its background is fixed. Read out by its caption, or by the name the driver gives where the
// caption does not say it.
class Label final : public PaintedControl, public quiz::Label {
  public:
    Label(PaintedOn& window, std::size_t row);

    void Visible(bool shown) override { show(shown); }
    void Caption(const std::string& caption) override;
    void setAccessibleName(const std::wstring& name);

    const std::wstring& caption() const { return caption_; }
    void paint(const Surface& surface) const override;
    std::wstring accessibleName() const override;
    long accessibleRole() const override;

  private:
    std::wstring caption_;
    std::wstring accessibleName_;
};

}  // namespace win32
