// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/control_table.h"

// The control table's units turned into what a toolkit takes: pixels at a scale, where 1 is 96
// dots per inch and 1.5 is 144; fonts' pixel sizes; colours as red, green and blue; pictures'
// files for a screen's pixel ratio.
namespace ui {

// Twips as pixels at a scale, rounded as Windows converts them: 3500 twips, the canvas's
// height, is 233 pixels at 96 dots per inch and 350 at 144.
inline int pixels(int twips, double scale = 1) {
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

struct Rect {
    int left, top, width, height;
};

// A control's box in pixels at a scale. A line's box is its bar with its round caps, as wide as
// a line at that scale and centred on the line through its two end points.
inline Rect box(const ControlRow& row, double scale = 1) {
    const Twips& t = row.twips;
    if (row.kind == Kind::Line) {
        const int width = static_cast<int>(std::lround(kLineWidth * scale));
        const int half = width / 2;
        return {pixels(t.a, scale) - half, pixels(t.b, scale) - half,
                pixels(t.c, scale) - pixels(t.a, scale) + width, width};
    }
    return {pixels(t.a, scale), pixels(t.b, scale), pixels(t.c, scale), pixels(t.d, scale)};
}

// A font's height in pixels at 96 dots per inch (21.75 pt is 29 pixels), at a scale.
inline int fontPixels(double points, double scale = 1) {
    return static_cast<int>(
        std::lround(static_cast<double>(std::lround(points * 96 / 72)) * scale));
}

struct Rgb {
    std::uint8_t red, green, blue;
};

// The colour of a row's caption or text: its own, else black, the colour its fixed background was
// chosen for, so that it keeps its contrast under any desktop colour scheme.
constexpr Colour textColour(const ControlRow& row) {
    return row.fore != kDefault ? row.fore : kBlack;
}

// &H00BBGGRR& as its red, green and blue.
constexpr Rgb rgb(Colour colour) {
    return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>(colour >> 8 & 0xFF),
            static_cast<std::uint8_t>(colour >> 16 & 0xFF)};
}

// The picture's file at twice its resolution, "banner@2x.png", which every picture of the table
// has beside it.
inline std::string twiceSizeFile(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    return std::string(file.substr(0, dot)) + "@2x" + std::string(file.substr(dot));
}

// The file of a picture for a screen of this device pixel ratio: above 1, the one at twice the
// resolution, drawn in the same size.
inline std::string pictureFile(std::string_view file, double devicePixelRatio) {
    return devicePixelRatio > 1 ? twiceSizeFile(file) : std::string(file);
}

}  // namespace ui
