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
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

std::string px(double pixels) { return number(pixels) + "px"; }

std::string cssColour(ui::Colour colour) {
    const ui::Rgb c = ui::rgb(colour);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.red, c.green, c.blue);
    return buffer;
}

std::string windowLength(double pixels) {
    return "min(var(--vw)*" + number(pixels) + "/" + std::to_string(ui::kClientWidth) +
           ",var(--vh)*" + number(pixels) + "/" + std::to_string(ui::kClientHeight) + ")";
}

}  // namespace web
