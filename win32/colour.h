// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/geometry.h"
#include "win32/windows_api.h"

namespace win32 {

// A colour of the control table, &H00BBGGRR&, which is GDI's own order.
inline COLORREF colorRef(ui::Colour colour) {
    const ui::Rgb c = ui::rgb(colour);
    return RGB(c.red, c.green, c.blue);
}

// Fills a rectangle with a colour of the table.
inline void fill(HDC dc, const RECT& rect, ui::Colour colour) {
    SetDCBrushColor(dc, colorRef(colour));
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace win32
