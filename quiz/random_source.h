// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

namespace quiz {

// Where the questions' draws come from: uniform single-precision values r with 0 <= r < 1.
class RandomSource {
  public:
    virtual void seedFromClock() = 0;
    virtual float next() = 0;

  protected:
    ~RandomSource() = default;
};

}  // namespace quiz
