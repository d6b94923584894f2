// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Texts across the boundary: the quiz and the control table hold UTF-8, Windows' wide functions
// take UTF-16.
namespace win32 {

std::wstring wide(std::string_view utf8);
// A lone surrogate, which a box can hold, becomes U+FFFD.
std::string utf8(std::wstring_view utf16);

}  // namespace win32
