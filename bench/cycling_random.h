// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz/random_source.h"

namespace bench {

// Draws that step through the unit interval, so the benchmarks see ever-changing questions
// without the cost of a real generator.
class CyclingRandom final : public quiz::RandomSource {
  public:
    void seedFromClock() override {}
    float next() override { return static_cast<float>(++n_ % 997) / 997.0f; }

  private:
    unsigned n_ = 0;
};

}  // namespace bench
