// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/accessible_form.h"

#include "win32/ole.h"
#include "win32/oleacc.h"
#include "win32/painted_control.h"

namespace win32 {
namespace {

// The windowed control's own object, as its parent hands it out.
IDispatch* objectOf(HWND window) {
    IDispatch* object = nullptr;
    if (FAILED(oleacc::accessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW),
                                                  IID_IDispatch,
                                                  reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

}  // namespace

AccessibleForm* AccessibleForm::make(HWND window, const Window& form) {
    // Owned by COM's references from here on; the window holds one until it goes.
    return new AccessibleForm(window, form);
}

long AccessibleForm::index(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal < 1 ||
        static_cast<std::size_t>(child.lVal) > form_.accessibleChildren()) {
        return -1;
    }
    return child.lVal - 1;
}

const PaintedControl* AccessibleForm::painted(const VARIANT& child) const {
    const long i = index(child);
    return i < 0 ? nullptr : form_.accessibleChild(static_cast<std::size_t>(i)).painted;
}

HRESULT AccessibleForm::childVariant(std::size_t i, VARIANT* out) const {
    ole::empty(out);
    const Window::Child child = form_.accessibleChild(i);
    if (child.window) {
        out->vt = VT_DISPATCH;
        out->pdispVal = objectOf(child.window);
        return out->pdispVal ? S_OK : E_FAIL;
    }
    out->vt = VT_I4;
    out->lVal = static_cast<long>(i + 1);
    return S_OK;
}

HRESULT AccessibleForm::get_accChildCount(long* count) {
    if (!connected()) return RPC_E_DISCONNECTED;
    if (!count) return E_POINTER;
    *count = static_cast<long>(form_.accessibleChildren());
    return S_OK;
}

HRESULT AccessibleForm::get_accChild(VARIANT child, IDispatch** object) {
    if (!connected()) return RPC_E_DISCONNECTED;
    if (!object) return E_POINTER;
    *object = nullptr;
    const long i = index(child);
    if (i < 0) return E_INVALIDARG;
    const Window::Child found = form_.accessibleChild(static_cast<std::size_t>(i));
    if (!found.window) return S_FALSE;  // a simple child: asked through this object
    *object = objectOf(found.window);
    return *object ? S_OK : E_FAIL;
}

HRESULT AccessibleForm::get_accName(VARIANT child, BSTR* name) {
    if (connected()) {
        if (const PaintedControl* p = painted(child)) return text(p->accessibleName(), name);
    }
    return AccessibleProxy::get_accName(child, name);
}

HRESULT AccessibleForm::get_accValue(VARIANT child, BSTR* value) {
    if (connected() && painted(child)) return text({}, value);
    return AccessibleProxy::get_accValue(child, value);
}

HRESULT AccessibleForm::get_accDescription(VARIANT child, BSTR* description) {
    if (connected() && painted(child)) return text({}, description);
    return AccessibleProxy::get_accDescription(child, description);
}

HRESULT AccessibleForm::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (connected() && painted(child)) return text({}, action);
    return AccessibleProxy::get_accDefaultAction(child, action);
}

HRESULT AccessibleForm::get_accRole(VARIANT child, VARIANT* role) {
    if (connected()) {
        if (const PaintedControl* p = painted(child)) {
            if (!role) return E_POINTER;
            ole::empty(role);
            role->vt = VT_I4;
            role->lVal = p->accessibleRole();
            return S_OK;
        }
    }
    return AccessibleProxy::get_accRole(child, role);
}

HRESULT AccessibleForm::get_accState(VARIANT child, VARIANT* state) {
    if (connected()) {
        if (const PaintedControl* p = painted(child)) {
            if (!state) return E_POINTER;
            ole::empty(state);
            state->vt = VT_I4;
            state->lVal = STATE_SYSTEM_READONLY;
            if (!p->shown() || form_.covered(*p)) state->lVal |= STATE_SYSTEM_INVISIBLE;
            return S_OK;
        }
    }
    return AccessibleProxy::get_accState(child, state);
}

HRESULT AccessibleForm::accLocation(long* left, long* top, long* width, long* height,
                                    VARIANT child) {
    if (connected()) {
        if (const PaintedControl* p = painted(child)) {
            if (!left || !top || !width || !height) return E_POINTER;
            const RECT r = form_.screenBox(*p);
            *left = r.left;
            *top = r.top;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        }
    }
    return AccessibleProxy::accLocation(left, top, width, height, child);
}

HRESULT AccessibleForm::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!connected()) return RPC_E_DISCONNECTED;
    if (!end) return E_POINTER;
    ole::empty(end);
    const auto count = static_cast<long>(form_.accessibleChildren());
    if (self(start)) {
        if (direction == NAVDIR_FIRSTCHILD && count > 0) return childVariant(0, end);
        if (direction == NAVDIR_LASTCHILD && count > 0) {
            return childVariant(static_cast<std::size_t>(count - 1), end);
        }
        return AccessibleProxy::accNavigate(direction, start, end);
    }
    const long from = index(start);
    if (from < 0) return E_INVALIDARG;
    long to = -1;
    if (direction == NAVDIR_NEXT) to = from + 1;
    if (direction == NAVDIR_PREVIOUS) to = from - 1;
    if (to < 0 || to >= count) return S_FALSE;
    return childVariant(static_cast<std::size_t>(to), end);
}

HRESULT AccessibleForm::accHitTest(long left, long top, VARIANT* child) {
    if (!connected()) return RPC_E_DISCONNECTED;
    if (!child) return E_POINTER;
    ole::empty(child);
    POINT point{left, top};
    ScreenToClient(window(), &point);
    RECT client;
    GetClientRect(window(), &client);
    if (!PtInRect(&client, point)) return S_FALSE;
    // The windowed controls lie in front of the painted ones.
    HWND at = ChildWindowFromPointEx(window(), point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    const bool onWindow = at && at != window();
    const PaintedControl* front = onWindow ? nullptr : form_.paintedAt(point);
    for (std::size_t i = 0; i < form_.accessibleChildren(); ++i) {
        const Window::Child c = form_.accessibleChild(i);
        if ((onWindow && c.window == at) || (front && c.painted == front)) {
            return childVariant(i, child);
        }
    }
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    return S_OK;
}

}  // namespace win32
