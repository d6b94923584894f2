// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/accessible_window.h"

#include "win32/accessible_control.h"
#include "win32/annotations.h"
#include "win32/windows_api.h"

namespace win32 {

// Keeps the name, description and role until the first WM_GETOBJECT, when asked() hands them to
// Annotations; later changes go there at once. One annotation that does not take sets ownObject_
// for good, and getObject() then answers client-area requests with an AccessibleControl made on
// demand. The destructor disconnects that object because a client may hold it longer than the
// control lives.
AccessibleWindow::~AccessibleWindow() {
    if (asked_) Annotations::clear(window_);
    if (object_) object_->disconnect();
}

void AccessibleWindow::name(const std::wstring& name) {
    if (name_ == name) return;
    name_ = name;
    if (asked_) annotated(Annotations::name(window_, name));
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

void AccessibleWindow::description(const std::wstring& description) {
    if (description_ == description) return;
    description_ = description;
    if (asked_) annotated(Annotations::description(window_, description));
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

void AccessibleWindow::role(long role) {
    role_ = role;
    if (asked_) annotated(Annotations::role(window_, role));
}

void AccessibleWindow::asked() {
    asked_ = true;
    if (name_) annotated(Annotations::name(window_, *name_));
    if (description_) annotated(Annotations::description(window_, *description_));
    if (role_) annotated(Annotations::role(window_, *role_));
}

std::optional<LRESULT> AccessibleWindow::getObject(WPARAM wParam, LPARAM lParam) {
    if (!asked_) asked();
    // Both ids are cut to 32 bits: OBJID_CLIENT is negative, so its upper half in a 64-bit lParam
    // depends on how it was extended.
    if (!ownObject_ || static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
        return std::nullopt;
    }
    if (!object_) object_ = AccessibleControl::make(window_, *this);
    return object_->result(wParam);
}

}  // namespace win32
