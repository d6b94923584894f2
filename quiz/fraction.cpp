// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/fraction.h"

#include <cmath>

namespace quiz {

// Cancels the factors an angle shares with 360; below 2 the loop never runs.
Fraction reduce(std::int16_t angle) {
    Fraction f{static_cast<double>(angle), 360.0};
    const int last = angle;
    for (int i = 2; i <= last; ++i) {
        // Repeats for multiple factors: 72/360 loses 2 three times, then 3 twice, leaving 1/5.
        while (std::fmod(f.numerator, i) == 0.0 && std::fmod(f.denominator, i) == 0.0) {
            f.numerator /= i;
            f.denominator /= i;
        }
    }
    return f;
}

std::string digits(double wholeValue) { return std::to_string(static_cast<long long>(wholeValue)); }

}  // namespace quiz
