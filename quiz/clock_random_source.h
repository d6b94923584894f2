// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

#include "quiz/random_source.h"

namespace quiz {

// The random source of a real run: a Mersenne Twister seeded from the clock. Each value is 24
// random bits scaled by 2^-24, so it is exact in a float and can never reach 1.
class ClockRandomSource final : public RandomSource {
  public:
    void seedFromClock() override;
    float next() override;

    static float fromBits(std::uint32_t bits);

  private:
    std::mt19937 engine_;
};

}  // namespace quiz
