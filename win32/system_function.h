// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/windows_api.h"

namespace win32 {

// A function of a system DLL that not every Windows (or Wine) has, looked up by name at run
// time, so that the program still starts where it is missing; null there. The DLL is loaded if
// it is not yet. Function is the function's type, without a calling convention: 64-bit Windows
// has only one.
template <typename Function>
Function* systemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = GetModuleHandleW(dll);
    if (!module) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    // FARPROC is the one type GetProcAddress gives; through a function pointer without
    // arguments it turns into the function's own type without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace win32
