// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace win32 {

// Windows' dynamic annotation (IAccPropServices, in oleacc): properties given to a window's
// standard accessible object, which screen readers read through MSAA and UI Automation's proxies
// alike, for controls that are Windows' own. Each call says whether it took: Wine's oleacc has
// the interface but does not implement it.
class Annotations {
  public:
    static bool name(HWND window, const std::wstring& name);
    static bool description(HWND window, const std::wstring& description);
    static bool role(HWND window, long role);
    // A polite live region, for UI Automation's LiveSetting.
    static bool politeLiveRegion(HWND window);
    // Takes every annotation off, before the window goes.
    static void clear(HWND window);

  private:
    static IAccPropServices* services();
};

}  // namespace win32
