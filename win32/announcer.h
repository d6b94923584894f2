// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "win32/tied_window.h"
#include "win32/windows_api.h"

namespace win32 {

// Tells a screen reader what an event changed, without moving the focus and with nothing on
// screen. Where Windows has UI Automation's notifications (Windows 10 from 1709 on) and a screen
// reader is there to hear one, it raises one with the words on the window. Elsewhere (Windows 7
// and 8, Wine, or no reader yet) it is a live region, as readers that know only MSAA hear it: a
// static control of no size, polite, whose text is the words, with
// EVENT_OBJECT_LIVEREGIONCHANGED raised on it. One or the other, never both, since a reader that
// hears both would speak the words twice. Its text is always the last words said, for a reader
// that looks at it later. Its live setting is annotated when assistive technology first asks
// for the region's object.
class Announcer final : private TiedWindow {
  public:
    explicit Announcer(HWND parent);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;
    ~Announcer();

    HWND region() const { return region_; }
    void say(const std::wstring& words);

  private:
    LRESULT answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Whether a screen reader is there: it says so to Windows, as the common ones do, or
    // assistive technology has asked the program for an accessible object.
    static bool readerListening();

    HWND parent_;
    HWND region_;
    bool annotated_ = false;
};

}  // namespace win32
