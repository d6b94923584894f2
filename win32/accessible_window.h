// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "win32/windows_api.h"

namespace win32 {

class AccessibleControl;

// What a screen reader is told of one of the program's windowed controls beyond what Windows'
// standard object for it says: its name, role and description. They are given as annotations
// where Windows takes them, so that MSAA and UI Automation's proxies of the control report them;
// where it does not (Wine), the control answers WM_GETOBJECT itself with an object of its own
// that reports them. Each change is told to assistive technology. The annotations are first
// given when assistive technology first asks for the control's object, which every client does
// (MSAA and UI Automation alike, with WM_GETOBJECT) before it reads them: until then nothing of
// COM or oleacc is loaded for them.
class AccessibleWindow {
  public:
    explicit AccessibleWindow(HWND window) : window_(window) {}
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;
    ~AccessibleWindow();

    void name(const std::wstring& name);
    void description(const std::wstring& description);
    void role(long role);

    // For the control's window procedure, at every WM_GETOBJECT: its answer, where it has one
    // of its own.
    std::optional<LRESULT> getObject(WPARAM wParam, LPARAM lParam);

    const std::optional<std::wstring>& name() const { return name_; }
    const std::optional<std::wstring>& description() const { return description_; }
    const std::optional<long>& role() const { return role_; }

  private:
    // Once an annotation has not taken, the control answers for itself from then on.
    void annotated(bool taken) { ownObject_ = ownObject_ || !taken; }
    // Gives every annotation there is, the first time assistive technology asks.
    void asked();

    HWND window_;
    std::optional<std::wstring> name_;
    std::optional<std::wstring> description_;
    std::optional<long> role_;
    bool asked_ = false;
    bool ownObject_ = false;
    AccessibleControl* object_ = nullptr;
};

}  // namespace win32
