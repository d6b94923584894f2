// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/accessible_proxy.h"

namespace win32 {

class AccessibleWindow;

// A windowed control's own accessible object, where Windows takes no annotations: the standard
// object, but for the name, role and description its AccessibleWindow holds; and a push button
// shown is pressed by its default action, as Windows' own object for one presses it, where the
// standard object does not (Wine's).
class AccessibleControl final : public AccessibleProxy {
  public:
    static AccessibleControl* make(HWND window, const AccessibleWindow& told);

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

  private:
    AccessibleControl(HWND window, const AccessibleWindow& told)
        : AccessibleProxy(window), told_(told) {}

    // Whether the child is the control itself, told to be a push button.
    bool button(const VARIANT& child) const;

    const AccessibleWindow& told_;
};

}  // namespace win32
