// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/windows_api.h"

namespace win32 {

// An object that answers the messages of a window, tied to it the one way the program ties a
// window to its object, for Windows' own classes (EDIT, BUTTON, STATIC) and the program's alike:
// comctl32's subclassing. Every message reaches answer() first; what the object leaves to the
// window goes on with next(), to the class's own procedure. The tie ends when the window goes or
// the object does, whichever is first.
class TiedWindow {
  public:
    TiedWindow(const TiedWindow&) = delete;
    TiedWindow& operator=(const TiedWindow&) = delete;

  protected:
    TiedWindow() = default;
    ~TiedWindow();

    void tie(HWND window);
    virtual LRESULT answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    static LRESULT next(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return DefSubclassProc(window, message, wParam, lParam);
    }

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self);
    void untie();

    HWND tied_ = nullptr;
};

}  // namespace win32
