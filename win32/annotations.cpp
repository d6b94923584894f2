// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/annotations.h"

#include "win32/ole.h"
#include "win32/uia.h"

namespace win32 {
namespace {

// Attaches properties to a window's client object through one shared IAccPropServices, which
// services() makes when first needed. Strings go in by SetHwndPropStr, numbers through annotate()
// as a VT_I4 VARIANT. Without the service the setters return false, which AccessibleWindow takes
// as its cue to answer for itself, and clear() does nothing.
constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

bool annotate(IAccPropServices* services, HWND window, const MSAAPROPID& property, long value) {
    if (!services) return false;
    VARIANT v;
    ole::empty(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return SUCCEEDED(services->SetHwndProp(window, kClient, CHILDID_SELF, property, v));
}

}  // namespace

IAccPropServices* Annotations::services() {
    // Initialised once: a failed creation is remembered as null and not tried again, and a service
    // that was made is kept until the process ends.
    static IAccPropServices* const services = [] {
        IAccPropServices* made = nullptr;
        if (FAILED(ole::createInstance(CLSID_AccPropServices, IID_IAccPropServices,
                                       reinterpret_cast<void**>(&made)))) {
            made = nullptr;
        }
        return made;
    }();
    return services;
}

bool Annotations::name(HWND window, const std::wstring& name) {
    IAccPropServices* s = services();
    return s && SUCCEEDED(s->SetHwndPropStr(window, kClient, CHILDID_SELF, PROPID_ACC_NAME,
                                            const_cast<wchar_t*>(name.c_str())));
}

bool Annotations::description(HWND window, const std::wstring& description) {
    IAccPropServices* s = services();
    return s && SUCCEEDED(s->SetHwndPropStr(window, kClient, CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                            const_cast<wchar_t*>(description.c_str())));
}

bool Annotations::role(HWND window, long role) {
    return annotate(services(), window, PROPID_ACC_ROLE, role);
}

bool Annotations::politeLiveRegion(HWND window) {
    return annotate(services(), window, uia::kLiveSettingProperty, uia::kPolite);
}

void Annotations::clear(HWND window) {
    IAccPropServices* s = services();
    if (!s) return;
    // This list has to match the properties the setters above give: one added there but not here
    // would stay on the window after clear().
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE,
                               uia::kLiveSettingProperty};
    s->ClearHwndProps(window, kClient, CHILDID_SELF, properties,
                      static_cast<int>(sizeof properties / sizeof properties[0]));
}

}  // namespace win32
