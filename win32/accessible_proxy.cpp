// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/accessible_proxy.h"

#include "win32/ole.h"
#include "win32/oleacc.h"

namespace win32 {

AccessibleProxy::AccessibleProxy(HWND window) : window_(window) {
    // Handed out through COM's marshalling, which needs COM on this thread.
    ole::start();
    if (FAILED(oleacc::createStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                                 reinterpret_cast<void**>(&standard_)))) {
        standard_ = nullptr;
    }
}

AccessibleProxy::~AccessibleProxy() {
    if (standard_) standard_->Release();
}

LRESULT AccessibleProxy::result(WPARAM wParam) {
    if (!connected()) return 0;
    return oleacc::lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(this));
}

void AccessibleProxy::disconnect() {
    if (standard_) {
        standard_->Release();
        standard_ = nullptr;
    }
    // Clients in other processes let go of it now rather than when they next ask.
    ole::disconnectObject(static_cast<IAccessible*>(this));
    Release();
}

HRESULT AccessibleProxy::text(const std::wstring& words, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (words.empty()) return S_FALSE;
    *out = ole::allocString(words);
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleProxy::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
    } else if (id == IID_IOleWindow) {
        *object = static_cast<IOleWindow*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG AccessibleProxy::AddRef() { return ++references_; }

ULONG AccessibleProxy::Release() {
    const ULONG left = --references_;
    // COM's ownership: the last reference ends the object.
    if (left == 0) delete this;
    return left;
}

HRESULT AccessibleProxy::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT AccessibleProxy::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleProxy::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleProxy::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                UINT*) {
    return E_NOTIMPL;
}

HRESULT AccessibleProxy::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = window_;
    return connected() ? S_OK : E_FAIL;
}
HRESULT AccessibleProxy::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

HRESULT AccessibleProxy::get_accParent(IDispatch** parent) {
    return connected() ? standard_->get_accParent(parent) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accChildCount(long* count) {
    return connected() ? standard_->get_accChildCount(count) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accChild(VARIANT child, IDispatch** object) {
    return connected() ? standard_->get_accChild(child, object) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accName(VARIANT child, BSTR* name) {
    return connected() ? standard_->get_accName(child, name) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accValue(VARIANT child, BSTR* value) {
    return connected() ? standard_->get_accValue(child, value) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accDescription(VARIANT child, BSTR* description) {
    return connected() ? standard_->get_accDescription(child, description) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accRole(VARIANT child, VARIANT* role) {
    return connected() ? standard_->get_accRole(child, role) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accState(VARIANT child, VARIANT* state) {
    return connected() ? standard_->get_accState(child, state) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accHelp(VARIANT child, BSTR* help) {
    return connected() ? standard_->get_accHelp(child, help) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return connected() ? standard_->get_accHelpTopic(file, child, topic) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return connected() ? standard_->get_accKeyboardShortcut(child, shortcut) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accFocus(VARIANT* focus) {
    return connected() ? standard_->get_accFocus(focus) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accSelection(VARIANT* selection) {
    return connected() ? standard_->get_accSelection(selection) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::get_accDefaultAction(VARIANT child, BSTR* action) {
    return connected() ? standard_->get_accDefaultAction(child, action) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::accSelect(long flags, VARIANT child) {
    return connected() ? standard_->accSelect(flags, child) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::accLocation(long* left, long* top, long* width, long* height,
                                     VARIANT child) {
    return connected() ? standard_->accLocation(left, top, width, height, child)
                       : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return connected() ? standard_->accNavigate(direction, start, end) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::accHitTest(long left, long top, VARIANT* child) {
    return connected() ? standard_->accHitTest(left, top, child) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::accDoDefaultAction(VARIANT child) {
    return connected() ? standard_->accDoDefaultAction(child) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::put_accName(VARIANT child, BSTR name) {
    return connected() ? standard_->put_accName(child, name) : RPC_E_DISCONNECTED;
}
HRESULT AccessibleProxy::put_accValue(VARIANT child, BSTR value) {
    return connected() ? standard_->put_accValue(child, value) : RPC_E_DISCONNECTED;
}

}  // namespace win32
