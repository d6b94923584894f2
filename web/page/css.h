// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "ui/control_table.h"

// CSS text, written the same way at build time (the start screen's style rules) and in the
// browser (what the page changes later).
namespace web {

// "property:value;", to be joined with others into one rule or one cssText.
std::string css(const char* property, const std::string& value);

// A number as CSS writes it: 1.5, 415, 0.333333.
std::string number(double value);
std::string px(double pixels);
// &H00BBGGRR& as #rrggbb.
std::string cssColour(ui::Colour colour);

// A length of the window, given in its own pixels, as it is on the screen: the window is
// scaled as a whole to the largest size that fits the area --vw x --vh, but never below --least
// CSS pixels for each of its own. Written as one expression of the area, so that a browser
// rounds it once, not a rounded scale times 468.
std::string windowLength(double pixels);

// A control's font in the window's pixels at 96 dots per inch. Without a font of its own a
// control takes the browser's own size for a button's text, 10 pt, in the proportional face.
double fontPixels(const ui::Font& font);

// The least scale of the window, in CSS pixels for each of its own: its smallest text, the start
// button's caption, stays 10 CSS pixels high, however small the page or the frame it is in.
double leastScale();

}  // namespace web
