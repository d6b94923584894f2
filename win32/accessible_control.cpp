// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/accessible_control.h"

#include "win32/accessible_window.h"
#include "win32/ole.h"

namespace win32 {

AccessibleControl* AccessibleControl::make(HWND window, const AccessibleWindow& told) {
    // Owned by COM's references from here on; AccessibleWindow holds one until it goes.
    return new AccessibleControl(window, told);
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
    if (connected() && self(child) && told_.name()) return text(*told_.name(), name);
    return AccessibleProxy::get_accName(child, name);
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
    if (connected() && self(child) && told_.description()) {
        return text(*told_.description(), description);
    }
    return AccessibleProxy::get_accDescription(child, description);
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
    if (connected() && self(child) && told_.role()) {
        if (!role) return E_POINTER;
        ole::empty(role);
        role->vt = VT_I4;
        role->lVal = *told_.role();
        return S_OK;
    }
    return AccessibleProxy::get_accRole(child, role);
}

}  // namespace win32
