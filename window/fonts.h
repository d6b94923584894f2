// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

#include "ui/control_table.h"
#include "ui/geometry.h"

namespace window {

// The family that stands for a face on this machine: the first of ui::families(face) that is
// installed, fontconfig's substitution aside.
QString familyFor(ui::Face face);

// The font of a control: its face at the pixel size of its point size at 96 dots per inch, so
// captions keep the sizes the layout was made for whatever the screen's DPI; Qt's device pixel
// ratio scales it on HiDPI screens. The window default face gives the application font.
QFont fontFor(const ui::Font& font);

}  // namespace window
