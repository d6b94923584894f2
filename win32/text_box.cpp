// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/text_box.h"

#include <string>

#include "ui/control_table.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace win32 {
namespace {

constexpr UINT_PTR kSubclass = 1;

}  // namespace

TextBox::TextBox(HWND parent, std::size_t row, std::function<void(std::int16_t)> onKeyPress,
                 std::function<void()> beforeShown)
    : window_(CreateWindowExW(0, L"EDIT", L"",
                              WS_CHILD | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL |
                                  (ui::kControls[row].visible ? WS_VISIBLE : 0),
                              0, 0, 0, 0, parent, reinterpret_cast<HMENU>(row + 1),
                              GetModuleHandleW(nullptr), nullptr)),
      onKeyPress_(std::move(onKeyPress)),
      beforeShown_(std::move(beforeShown)),
      accessible_(window_) {
    // No limit but the EDIT's own, two thousand million characters.
    SendMessageW(window_, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(window_, procedure, kSubclass, reinterpret_cast<DWORD_PTR>(this));
    accessible_.name(wide(ui::kControls[row].accessibleName));
}

TextBox::~TextBox() { RemoveWindowSubclass(window_, procedure, kSubclass); }

void TextBox::Visible(bool shown) {
    if (shown) beforeShown_();
    ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
}

std::string TextBox::Text() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
    return utf8(text);
}

void TextBox::Text(const std::string& text) { SetWindowTextW(window_, wide(text).c_str()); }

void TextBox::SetFocus() { ::SetFocus(window_); }

LRESULT CALLBACK TextBox::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR data) {
    auto& self = *reinterpret_cast<TextBox*>(data);
    switch (message) {
        case WM_CHAR:
            if (wParam == '\r' && self.composing_) break;
            self.onKeyPress_(static_cast<std::int16_t>(wParam));
            if (wParam == '\r') return 0;
            break;
        case WM_IME_STARTCOMPOSITION:
            self.composing_ = true;
            break;
        case WM_IME_ENDCOMPOSITION:
            self.composing_ = false;
            break;
        case WM_GETOBJECT:
            if (const auto answer = self.accessible_.getObject(wParam, lParam)) return *answer;
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace win32
