// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/label.h"

#include "ui/geometry.h"
#include "win32/colour.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace win32 {

// Draws a one-line caption straight onto the window and supplies the name a screen reader hears
// for it. The caption starts as the table row's text; both setters ignore an unchanged value,
// store a new one, then report through changed, so the window repaints from the stored state.
Label::Label(PaintedOn& window, std::size_t row)
    : PaintedControl(window, row), caption_(wide(control().caption)) {}

void Label::Caption(const std::string& caption) {
    const std::wstring text = wide(caption);
    if (text == caption_) return;
    // Taken before the assignment, since the name may be the caption itself. Where a separate name
    // is set, a new caption leaves it alone and only Look is reported.
    const std::wstring heard = accessibleName();
    caption_ = text;
    changed(accessibleName() != heard ? PaintedOn::Change::Name : PaintedOn::Change::Look);
}

void Label::setAccessibleName(const std::wstring& name) {
    if (name == accessibleName_) return;
    accessibleName_ = name;
    changed(PaintedOn::Change::Name);
}

void Label::paint(const Surface& surface) const {
    const ui::ControlRow& row = control();
    const ui::Rect r = ui::box(row, surface.scale);
    RECT rect{r.left, r.top, r.left + r.width, r.top + r.height};
    fill(surface.dc, rect, row.back);
    // The background is already filled, so an empty caption still wipes the old text.
    if (caption_.empty()) return;
    HGDIOBJ before = SelectObject(surface.dc, surface.fonts.font(row.font, surface.dpi));
    SetTextColor(surface.dc, colorRef(ui::textColour(row)));
    SetBkMode(surface.dc, TRANSPARENT);
    DrawTextW(surface.dc, caption_.c_str(), static_cast<int>(caption_.size()), &rect,
              DT_SINGLELINE | DT_TOP | DT_NOPREFIX |
                  (row.align == ui::Align::Right ? DT_RIGHT : DT_CENTER));
    // The font belongs to the Fonts cache, which cannot delete it while it is selected here.
    SelectObject(surface.dc, before);
}

std::wstring Label::accessibleName() const {
    if (!control().readAloud) return {};
    return accessibleName_.empty() ? caption_ : accessibleName_;
}

long Label::accessibleRole() const { return ROLE_SYSTEM_STATICTEXT; }

}  // namespace win32
