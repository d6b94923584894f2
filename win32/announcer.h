// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "win32/windows_api.h"

namespace win32 {

// Tells a screen reader what an event changed, without moving the focus and with nothing on
// screen. Where Windows has UI Automation's notifications (Windows 10 from 1709 on), it raises
// one with the words on the window. Elsewhere (Windows 7 and 8, Wine) it is a live region, as
// readers that know only MSAA hear it: a static control of no size, polite, whose text is the
// words, with EVENT_OBJECT_LIVEREGIONCHANGED raised on it. One or the other, never both, since a
// reader that hears both would speak the words twice. Its text is always the last words said,
// for a reader that looks at it later.
class Announcer {
  public:
    explicit Announcer(HWND parent);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;
    ~Announcer();

    HWND region() const { return region_; }
    void say(const std::wstring& words);

  private:
    HWND parent_;
    HWND region_;
};

}  // namespace win32
