// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/ole.h"

#include "win32/system_function.h"

namespace win32::ole {
namespace {

enum class State { NotStarted, Started, Failed };
// The window's thread is the only one that asks.
State state = State::NotStarted;
bool startedHere = false;

}  // namespace

bool start() {
    if (state == State::NotStarted) {
        static const auto initialize =
            systemFunction<HRESULT(void*, DWORD)>(L"ole32.dll", "CoInitializeEx");
        const HRESULT result =
            initialize ? initialize(nullptr, COINIT_APARTMENTTHREADED) : E_NOTIMPL;
        // S_FALSE: this thread had COM already, and it is ours to end all the same.
        startedHere = SUCCEEDED(result);
        // Another apartment's COM, begun by someone else on this thread, serves as well.
        state = startedHere || result == RPC_E_CHANGED_MODE ? State::Started : State::Failed;
    }
    return state == State::Started;
}

bool started() { return state != State::NotStarted; }

void stop() {
    if (!startedHere) return;
    static const auto uninitialize = systemFunction<void()>(L"ole32.dll", "CoUninitialize");
    if (uninitialize) uninitialize();
    startedHere = false;
    state = State::NotStarted;
}

HRESULT createInstance(REFCLSID type, REFIID id, void** made) {
    static const auto create = systemFunction<HRESULT(REFCLSID, IUnknown*, DWORD, REFIID, void**)>(
        L"ole32.dll", "CoCreateInstance");
    *made = nullptr;
    if (!start() || !create) return E_NOTIMPL;
    return create(type, nullptr, CLSCTX_INPROC_SERVER, id, made);
}

HRESULT disconnectObject(IUnknown* object) {
    static const auto disconnect =
        systemFunction<HRESULT(IUnknown*, DWORD)>(L"ole32.dll", "CoDisconnectObject");
    if (!start() || !disconnect) return E_NOTIMPL;
    return disconnect(object, 0);
}

BSTR allocString(std::wstring_view text) {
    static const auto allocate =
        systemFunction<BSTR(const OLECHAR*, UINT)>(L"oleaut32.dll", "SysAllocStringLen");
    return allocate ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
}

void freeString(BSTR text) {
    static const auto release = systemFunction<void(BSTR)>(L"oleaut32.dll", "SysFreeString");
    if (release && text) release(text);
}

}  // namespace win32::ole
