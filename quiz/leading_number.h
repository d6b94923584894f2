// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quiz {

// The number at the head of a box's UTF-8 text, as a pupil means it:
// - blanks, tabs and line feeds are skipped wherever they stand;
// - an optional sign, digits with an optional decimal point and an optional exponent
//   (E or e, optional sign, digits), or &H hexadecimal, or &O octal digits;
// - reading stops at the first character that cannot continue the number, and a text with no
//   number at its head reads as 0;
// - fullwidth forms (U+FF01 to U+FF5E) and the ideographic space read as their ASCII
//   counterparts, so input typed with the input method on means the same;
// - a byte that is not part of valid UTF-8 stops the reading;
// - a value beyond the range of a double gives an infinity of its sign.
// Linear in the length of the text; never throws.
double leadingNumber(std::string_view text);

}  // namespace quiz
