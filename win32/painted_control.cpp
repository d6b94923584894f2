// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/painted_control.h"

namespace win32 {

void PaintedControl::show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    changed(shown ? PaintedOn::Change::Shown : PaintedOn::Change::Hidden);
}

}  // namespace win32
