// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/page/contrast.h"

#include <algorithm>
#include <cmath>

#include "ui/geometry.h"

namespace web {
namespace {

double channel(std::uint8_t value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(ui::Colour colour) {
    const ui::Rgb c = ui::rgb(colour);
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

// Each of the colour's channels times `factor`, 0 to 1.
ui::Colour darkened(ui::Colour colour, double factor) {
    const ui::Rgb c = ui::rgb(colour);
    const auto scaled = [factor](std::uint8_t value) {
        return static_cast<ui::Colour>(std::lround(value * factor));
    };
    return scaled(c.red) | scaled(c.green) << 8 | scaled(c.blue) << 16;
}

}  // namespace

double contrastRatio(ui::Colour a, ui::Colour b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double neededContrast(double cssPixels, bool bold) {
    // 18 and 14 points, at 96 CSS pixels to the inch.
    const bool large = cssPixels >= 24 - 0.01 || (bold && cssPixels >= 18.66);
    return large ? 3 : 4.5;
}

ui::Colour legibleText(ui::Colour text, ui::Colour back, double cssPixels, bool bold) {
    const double needed = neededContrast(cssPixels, bold);
    if (contrastRatio(text, back) >= needed) return text;
    // Darker text only helps on a light background, which every lettered row of the window has.
    double low = 0;
    double high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        if (contrastRatio(darkened(text, middle), back) >= needed) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return darkened(text, low);
}

}  // namespace web
