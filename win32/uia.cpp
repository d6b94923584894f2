// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/uia.h"

#include "win32/ole.h"
#include "win32/system_function.h"
#include "win32/windows_api.h"

namespace win32::uia {
namespace {

// NotificationKind_ActionCompleted and NotificationProcessing_ImportantAll.
constexpr int kActionCompleted = 2;
constexpr int kImportantAll = 0;

}  // namespace

bool notify(HWND window, const std::wstring& words) {
    // The provider is passed through as an IUnknown: nothing here calls it.
    static const auto hostProvider = systemFunction<HRESULT(HWND, IUnknown**)>(
        L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    static const auto raise = systemFunction<HRESULT(IUnknown*, int, int, BSTR, BSTR)>(
        L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    if (!hostProvider || !raise || !ole::start()) return false;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || !provider) return false;
    BSTR text = ole::allocString(words);
    BSTR activity = ole::allocString(L"sector-drill.announcement");
    const HRESULT result = raise(provider, kActionCompleted, kImportantAll, text, activity);
    ole::freeString(activity);
    ole::freeString(text);
    provider->Release();
    return SUCCEEDED(result);
}

}  // namespace win32::uia
