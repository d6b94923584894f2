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

bool AccessibleControl::button(const VARIANT& child) const {
    return self(child) && told_.role() && *told_.role() == ROLE_SYSTEM_PUSHBUTTON;
}

HRESULT AccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action) {
    const HRESULT standard = AccessibleProxy::get_accDefaultAction(child, action);
    if (connected() && button(child) && (FAILED(standard) || !action || !*action)) {
        return text(L"押す", action);
    }
    return standard;
}

HRESULT AccessibleControl::accDoDefaultAction(VARIANT child) {
    if (!connected()) return RPC_E_DISCONNECTED;
    if (!button(child)) return AccessibleProxy::accDoDefaultAction(child);
    // A hidden button (the start button, once pressed) has nothing to do.
    if (!IsWindowVisible(window()) || !IsWindowEnabled(window())) return E_FAIL;
    if (SUCCEEDED(AccessibleProxy::accDoDefaultAction(child))) return S_OK;
    // Pressed once the reader's call has returned, as a click is: a press that brings up the
    // closing message would otherwise hold the reader until the message is dismissed.
    return PostMessageW(window(), BM_CLICK, 0, 0) ? S_OK : E_FAIL;
}

}  // namespace win32
