// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/windows_api.h"

// The three functions of oleacc.dll the program calls, loaded from the system's folder when a
// screen reader first asks for them. Imported instead, oleacc.dll, which is not one of Windows'
// known DLLs, would be looked for first beside the program, where anyone who can write to a
// shared folder or a USB stick could put one of their own.
namespace win32::oleacc {

HRESULT createStdAccessibleObject(HWND window, LONG object, REFIID id, void** made);
LRESULT lresultFromObject(REFIID id, WPARAM wParam, IUnknown* object);
HRESULT accessibleObjectFromWindow(HWND window, DWORD object, REFIID id, void** found);

}  // namespace win32::oleacc
