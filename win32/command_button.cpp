// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/command_button.h"

#include "ui/control_table.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace win32 {
namespace {

// In a key's lParam: the key was already down, so this is the keyboard's repeat.
constexpr LPARAM kRepeat = 1 << 30;

}  // namespace

CommandButton::CommandButton(HWND parent, std::size_t row, std::function<void()> beforeShown)
    : window_(CreateWindowExW(0, L"BUTTON", wide(ui::kControls[row].caption).c_str(),
                              WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER |
                                  (ui::kControls[row].visible ? WS_VISIBLE : 0),
                              0, 0, 0, 0, parent, reinterpret_cast<HMENU>(row + 1),
                              GetModuleHandleW(nullptr), nullptr)),
      beforeShown_(std::move(beforeShown)),
      accessible_(window_) {
    tie(window_);
    // Windows' own object says so; Wine's says "client".
    accessible_.role(ROLE_SYSTEM_PUSHBUTTON);
}

void CommandButton::Visible(bool shown) {
    if (shown) beforeShown_();
    ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
}

void CommandButton::SetFocus() { ::SetFocus(window_); }

LRESULT CommandButton::answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT) {
        if (const auto object = accessible_.getObject(wParam, lParam)) return *object;
    }
    // The second click of a double-click (as Windows tells it: within the double-click time and
    // rectangle of the first) presses nothing: BUTTON takes it for another press, which would
    // judge the question the first click has just set, or start again. The first click, the
    // keyboard and BM_CLICK press as before.
    if (message == WM_LBUTTONDBLCLK) return 0;
    // Enter is the dialog manager's in a dialog; this window is none, so the button takes it.
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        if (!(lParam & kRepeat)) {
            SendMessageW(GetParent(window), WM_COMMAND,
                         MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                         reinterpret_cast<LPARAM>(window));
        }
        return 0;
    }
    if (message == WM_CHAR && wParam == '\r') return 0;
    return next(window, message, wParam, lParam);
}

}  // namespace win32
