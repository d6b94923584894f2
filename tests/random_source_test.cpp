// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "quiz/clock_random_source.h"

namespace {

using quiz::ClockRandomSource;

TEST(ClockRandomSource, StaysBelowOneByConstruction) {
    const float top = ClockRandomSource::fromBits(0xFFFFFFFFu);
    EXPECT_LT(top, 1.0f);
    EXPECT_EQ(top, 1.0f - 0x1p-24f);
    EXPECT_EQ(ClockRandomSource::fromBits(0), 0.0f);
    EXPECT_EQ(ClockRandomSource::fromBits(0x80000000u), 0.5f);
    // The largest value still gives the last index of every draw.
    EXPECT_EQ(std::floor(double{top} * 22) + 1, 22);
    EXPECT_EQ(std::floor(double{top} * 72) * 5, 355);
    EXPECT_EQ(std::floor(double{top} * 2) + 1, 2);
}

TEST(ClockRandomSource, DrawsCoverTheTableUniformly) {
    ClockRandomSource random;
    random.seedFromClock();
    int counts[22] = {};
    constexpr int kDraws = 220'000;
    constexpr int kPerCount = kDraws / 22;  // exactly: 22 x 10,000
    for (int i = 0; i < kDraws; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++counts[static_cast<int>(std::floor(double{r} * 22))];
    }
    for (int c : counts) {
        EXPECT_NEAR(c, kPerCount, 600);  // over 6 standard deviations
    }
}

}  // namespace
