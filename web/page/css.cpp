// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/page/css.h"

#include <cstdio>

#include "ui/geometry.h"

namespace web {

std::string css(const char* property, const std::string& value) {
    return std::string(property) + ':' + value + ';';
}

std::string number(double value) {
    char buffer[32];
    // Six significant digits without trailing zeros: 1234.567 becomes 1234.57, and 1000000 becomes
    // 1e+06.
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

std::string px(double pixels) { return number(pixels) + "px"; }

std::string cssColour(ui::Colour colour) {
    const ui::Rgb c = ui::rgb(colour);
    // Holds exactly "#", six digits and the terminating null, so each channel must stay within
    // 255.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.red, c.green, c.blue);
    return buffer;
}

std::string windowLength(double pixels) {
    // The min picks the tighter of the two fits and the max then applies the floor. For pixels
    // equal to kClientWidth the first fit is exactly --vw.
    return "max(var(--least)*" + number(pixels) + ",min(var(--vw)*" + number(pixels) + "/" +
           std::to_string(ui::kClientWidth) + ",var(--vh)*" + number(pixels) + "/" +
           std::to_string(ui::kClientHeight) + "))";
}

double fontPixels(const ui::Font& font) {
    return ui::fontPixels(font.face == ui::Face::WindowDefault ? 10 : font.points);
}

double leastScale() {
    double smallest = 0;
    for (const ui::ControlRow& row : ui::kControls) {
        const bool lettered = row.kind == ui::Kind::Label || row.kind == ui::Kind::TextBox ||
                              row.kind == ui::Kind::CommandButton;
        // A smallest of 0 means none found yet, so the first lettered row is always taken.
        if (lettered && (smallest == 0 || fontPixels(row.font) < smallest)) {
            smallest = fontPixels(row.font);
        }
    }
    // A smallest text of 12.5 window pixels would give 0.8. The table needs at least one lettered
    // row, or this divides by zero.
    return 10 / smallest;
}

}  // namespace web
