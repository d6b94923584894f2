// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/announcer.h"

#include "win32/annotations.h"
#include "win32/uia.h"

namespace win32 {

Announcer::Announcer(HWND parent)
    : parent_(parent),
      region_(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                              parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    Annotations::politeLiveRegion(region_);
}

Announcer::~Announcer() { Annotations::clear(region_); }

void Announcer::say(const std::wstring& words) {
    SetWindowTextW(region_, words.c_str());
    if (uia::notify(parent_, words)) return;
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace win32
