// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quiz {

// The 22 angles a question can use, in the order of their fractions of the whole circle:
// numerators 1 to 5, and within each the denominators from large to small. Index 0 is unused.
inline constexpr std::array<std::int16_t, 23> kAngles = {
    0,   30,  36,  40,  45,  60,  72,  90,  120, 180, 80,  144,
    240, 108, 135, 216, 270, 160, 288, 150, 200, 225, 300,
};

// angle / 360 in lowest terms. Both parts are reals holding whole values.
struct Fraction {
    double numerator;
    double denominator;
};

// Trial division of angle / 360 by every i from 2 to the angle.
Fraction reduce(std::int16_t angle);

// A whole value as plain decimal digits: 12, never 12.0.
std::string digits(double wholeValue);

}  // namespace quiz
