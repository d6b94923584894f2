// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <type_traits>

#include "win32/windows_api.h"

namespace win32 {

// The calling convention of Windows' functions is the only one a 64-bit program has, so a
// function's type is written without one below; a 32-bit build would call them wrongly.
static_assert(std::is_same_v<void(WINAPI*)(), void (*)()>,
              "Windows' functions are called with the program's own calling convention");

// The full path of a DLL in the system's folder, or empty where it cannot be had.
inline std::wstring systemFolderPath(const wchar_t* dll) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(folder, length) + L"\\" + dll;
}

// A system DLL loaded by its full path in the system's folder, the DLLs it needs looked for there
// first; null where it is not there.
inline HMODULE systemLibraryByPath(const wchar_t* dll) {
    const std::wstring path = systemFolderPath(dll);
    return path.empty() ? nullptr
                        : LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// A system DLL, loaded from the system's folder only, never from beside the program or the
// current folder. Windows 7 without its update KB2533623 has no LOAD_LIBRARY_SEARCH_SYSTEM32
// (and refuses it as an invalid parameter): there it is loaded by its full path.
inline HMODULE systemLibrary(const wchar_t* dll) {
    if (HMODULE module = GetModuleHandleW(dll)) return module;
    if (HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
    return GetLastError() == ERROR_INVALID_PARAMETER ? systemLibraryByPath(dll) : nullptr;
}

// A function of a system DLL that not every Windows (or Wine) has, looked up by name at run
// time, so that the program still starts where it is missing; null there. The DLL is loaded if
// it is not yet. Function is the function's type, without a calling convention (above).
template <typename Function>
Function* systemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = systemLibrary(dll);
    if (!module) return nullptr;
    // FARPROC is the one type GetProcAddress gives; through a function pointer without
    // arguments it turns into the function's own type without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace win32
