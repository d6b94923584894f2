// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/announcer.h"

#include "win32/annotations.h"
#include "win32/ole.h"
#include "win32/uia.h"

namespace win32 {
namespace {

constexpr UINT_PTR kSubclass = 1;

}  // namespace

Announcer::Announcer(HWND parent)
    : parent_(parent),
      region_(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                              parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    SetWindowSubclass(region_, procedure, kSubclass, reinterpret_cast<DWORD_PTR>(this));
}

Announcer::~Announcer() {
    RemoveWindowSubclass(region_, procedure, kSubclass);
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

LRESULT CALLBACK Announcer::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
    auto& self = *reinterpret_cast<Announcer*>(data);
    if (message == WM_GETOBJECT && !self.annotated_) {
        self.annotated_ = true;
        Annotations::politeLiveRegion(window);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace win32
