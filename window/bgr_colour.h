// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include "ui/geometry.h"

namespace window {

// A colour of the control table, &H00BBGGRR&, as Qt's.
inline QColor fromBgr(ui::Colour colour) {
    const ui::Rgb c = ui::rgb(colour);
    return QColor(c.red, c.green, c.blue);
}

}  // namespace window
