// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quiz_fuzz {

// A second reading of the number at the head of a text, written as plainly as the rules are
// stated and with other tools (a table of UTF-8 encodings, strtod, a big integer), so that the
// fuzzer can cross-check the real one. Quadratic; for short texts only.
double slowLeadingNumber(std::string_view text);

}  // namespace quiz_fuzz
