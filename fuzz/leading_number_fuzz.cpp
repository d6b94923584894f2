// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Cross-checks the number reading against a second, plainly written reading.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/slow_reading.h"
#include "quiz/leading_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double fast = quiz::leadingNumber(text);
    if (size > 4096) return 0;
    const double slow = quiz_fuzz::slowLeadingNumber(text);
    if (fast != slow && !(std::isnan(fast) && std::isnan(slow))) {
        std::fprintf(stderr, "readings differ: %.17g, while the plain reading gives %.17g\n", fast,
                     slow);
        std::abort();
    }
    return 0;
}
