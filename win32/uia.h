// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "win32/windows_api.h"

// The little of UI Automation the program uses, by the values Microsoft documents for them;
// mingw-w64's headers do not have them all. Its functions come from uiautomationcore.dll at run
// time: UiaRaiseNotificationEvent is in Windows 10 from version 1709 and not in Wine 8.
namespace win32::uia {

// LiveSetting_Property_GUID, and its value Polite.
inline constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
inline constexpr long kPolite = 1;

// Raises a notification for screen readers with these words on the window's UI Automation
// element, as the kind "action completed", every one to be read; false where this Windows
// cannot.
bool notify(HWND window, const std::wstring& words);

}  // namespace win32::uia
