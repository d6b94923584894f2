// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/clock_random_source.h"

#include <chrono>

namespace quiz {

// Seeds a Mersenne Twister from two mixed clocks and maps each output to a float; before
// seedFromClock runs, the engine yields its fixed default sequence.
void ClockRandomSource::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count() ^
                     std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    engine_.seed(seed);
}

float ClockRandomSource::next() { return fromBits(static_cast<std::uint32_t>(engine_())); }

float ClockRandomSource::fromBits(std::uint32_t bits) {
    // With all 32 bits kept, 0xFFFFFFFF would round to 2^32 and yield 1.
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

}  // namespace quiz
