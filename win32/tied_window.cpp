// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/tied_window.h"

namespace win32 {
namespace {

constexpr UINT_PTR kTie = 1;

}  // namespace

TiedWindow::~TiedWindow() { untie(); }

void TiedWindow::tie(HWND window) {
    untie();
    if (window && SetWindowSubclass(window, procedure, kTie, reinterpret_cast<DWORD_PTR>(this))) {
        tied_ = window;
    }
}

void TiedWindow::untie() {
    if (tied_) RemoveWindowSubclass(tied_, procedure, kTie);
    tied_ = nullptr;
}

LRESULT CALLBACK TiedWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR data) {
    auto& self = *reinterpret_cast<TiedWindow*>(data);
    const LRESULT result = self.answer(window, message, wParam, lParam);
    // The last message a window has: comctl32 asks that its subclasses go with it.
    if (message == WM_NCDESTROY) self.untie();
    return result;
}

}  // namespace win32
