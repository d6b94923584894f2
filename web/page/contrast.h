// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/control_table.h"

// The contrast of text against its background as WCAG reckons it, and a caption's colour kept
// legible where the page draws the window smaller than its own size.
namespace web {

// WCAG's contrast ratio of two colours, from 1 to 21.
double contrastRatio(ui::Colour a, ui::Colour b);

// The contrast text needs at this size: 3:1 for large text (24 CSS pixels, or 18.66 bold), 4.5:1
// for the rest.
double neededContrast(double cssPixels, bool bold);

// `text` on `back` at this size, or where that falls short of the contrast the size needs, the
// same hue darkened just enough. The window's own sizes need no change: its red captions on
// yellow are all large text there, which the window drawn smaller, on a small screen, may not be.
ui::Colour legibleText(ui::Colour text, ui::Colour back, double cssPixels, bool bold);

}  // namespace web
