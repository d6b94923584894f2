// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "win32/windows_api.h"

// COM on the window's thread and the few functions of ole32.dll and oleaut32.dll the program
// calls, for assistive technology alone: started when a screen reader first asks for an
// accessible object or is told something, and loaded from the system's folder then. Imported,
// the two would be loaded and COM's apartment made before the window could show, for every
// pupil, most of whom use no screen reader.
namespace win32::ole {

// Starts COM on this thread, single-threaded, the first time it is called; false where COM
// cannot be had. Every call below that needs COM starts it.
bool start();
// Whether start() has been called: assistive technology has needed COM.
bool started();
// Ends COM on this thread where start() began it; at the end of the run.
void stop();

HRESULT createInstance(REFCLSID type, REFIID id, void** made);
HRESULT disconnectObject(IUnknown* object);
// A BSTR of these characters, or null where there is no memory (or no oleaut32.dll).
BSTR allocString(std::wstring_view text);
void freeString(BSTR text);

// What VariantInit does, which needs no DLL: a VARIANT of nothing, VT_EMPTY.
inline void empty(VARIANT* v) { *v = VARIANT{}; }

}  // namespace win32::ole
