// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/oleacc.h"

#include "win32/system_function.h"

namespace win32::oleacc {

HRESULT createStdAccessibleObject(HWND window, LONG object, REFIID id, void** made) {
    static const auto create = systemFunction<HRESULT(HWND, LONG, REFIID, void**)>(
        L"oleacc.dll", "CreateStdAccessibleObject");
    return create ? create(window, object, id, made) : E_NOTIMPL;
}

LRESULT lresultFromObject(REFIID id, WPARAM wParam, IUnknown* object) {
    static const auto toResult =
        systemFunction<LRESULT(REFIID, WPARAM, IUnknown*)>(L"oleacc.dll", "LresultFromObject");
    return toResult ? toResult(id, wParam, object) : 0;
}

HRESULT accessibleObjectFromWindow(HWND window, DWORD object, REFIID id, void** found) {
    static const auto fromWindow = systemFunction<HRESULT(HWND, DWORD, REFIID, void**)>(
        L"oleacc.dll", "AccessibleObjectFromWindow");
    return fromWindow ? fromWindow(window, object, id, found) : E_NOTIMPL;
}

}  // namespace win32::oleacc
