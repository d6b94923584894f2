// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/announcer.h"

#include "win32/annotations.h"
#include "win32/ole.h"
#include "win32/uia.h"

namespace win32 {
Announcer::Announcer(HWND parent)
    : parent_(parent),
      region_(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                              parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    tie(region_);
}

Announcer::~Announcer() {
    if (annotated_) Annotations::clear(region_);
}

void Announcer::say(const std::wstring& words) {
    SetWindowTextW(region_, words.c_str());
    // A notification loads UI Automation and COM: not for a pupil without a screen reader.
    if (readerListening() && uia::notify(parent_, words)) return;
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region_, OBJID_CLIENT, CHILDID_SELF);
}

bool Announcer::readerListening() {
    BOOL running = FALSE;
    return ole::started() ||
           (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running);
}

LRESULT Announcer::answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT && !annotated_) {
        annotated_ = true;
        Annotations::politeLiveRegion(window);
    }
    return next(window, message, wParam, lParam);
}

}  // namespace win32
