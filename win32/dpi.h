// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/windows_api.h"

namespace win32 {

// The dots per inch a window is drawn at and what follows from them: its scale (1 at 96 dpi,
// 1.5 at 144), its frame's size and the system's fonts and metrics at that DPI. Per-monitor on
// Windows 10 and 11, whose functions are looked up at run time; system-wide on Windows 7 and 8,
// which have only those.
class Dpi {
  public:
    static UINT ofWindow(HWND window);
    static UINT ofSystem();
    static double scale(UINT dpi) { return dpi / 96.0; }

    // The window rectangle around a client area of this size at the origin.
    static RECT windowRect(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi);
    // The font of message boxes, which Windows gives its dialogs.
    static LOGFONTW messageFont(UINT dpi);
    static int systemMetric(int index, UINT dpi);
};

}  // namespace win32
