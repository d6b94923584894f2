// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/line_control.h"

#include <cmath>

#include "ui/geometry.h"
#include "win32/colour.h"
#include "win32/windows_api.h"

namespace win32 {

void LineControl::paint(const Surface& surface) const {
    const ui::Twips& t = control().twips;
    LOGBRUSH brush{BS_SOLID, colorRef(ui::kLineColour), 0};
    const auto width = static_cast<DWORD>(std::lround(ui::kLineWidth * surface.scale));
    // NOLINTNEXTLINE(misc-redundant-expression): both styles are 0, named for the pen
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND, width, &brush, 0, nullptr);
    HGDIOBJ before = SelectObject(surface.dc, pen);
    // GDI's whole coordinates are the centres of pixels: a bar of 5 pixels on one covers it and
    // two on either side, the box the table gives.
    MoveToEx(surface.dc, ui::pixels(t.a, surface.scale), ui::pixels(t.b, surface.scale), nullptr);
    LineTo(surface.dc, ui::pixels(t.c, surface.scale), ui::pixels(t.d, surface.scale));
    SelectObject(surface.dc, before);
    DeleteObject(pen);
}

long LineControl::accessibleRole() const { return ROLE_SYSTEM_SEPARATOR; }

}  // namespace win32
