// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/fraction.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using quiz::kAngles;
using quiz::reduce;

struct Expected {
    int numerator;
    int denominator;
};

// The fraction of the whole circle for each table index, as a pupil should write it.
constexpr Expected kFractions[23] = {
    {0, 0}, {1, 12}, {1, 10}, {1, 9},  {1, 8}, {1, 6},  {1, 5}, {1, 4},
    {1, 3}, {1, 2},  {2, 9},  {2, 5},  {2, 3}, {3, 10}, {3, 8}, {3, 5},
    {3, 4}, {4, 9},  {4, 5},  {5, 12}, {5, 9}, {5, 8},  {5, 6},
};

TEST(Reduce, GivesEveryTableAngleInLowestTerms) {
    for (std::size_t k = 1; k <= 22; ++k) {
        const auto f = reduce(kAngles[k]);
        EXPECT_EQ(f.numerator, kFractions[k].numerator) << kAngles[k] << "°";
        EXPECT_EQ(f.denominator, kFractions[k].denominator) << kAngles[k] << "°";
        EXPECT_EQ(360 / std::gcd(360, int{kAngles[k]}), kFractions[k].denominator);
    }
}

TEST(Reduce, LeavesAnglesBelowTwoUnchanged) {
    for (const std::int16_t a : {std::int16_t{0}, std::int16_t{1}}) {
        const auto f = reduce(a);
        EXPECT_EQ(f.numerator, a);
        EXPECT_EQ(f.denominator, 360);
    }
}

TEST(Reduce, TableIsOrderedByNumeratorThenLargerDenominatorFirst) {
    for (int k = 2; k <= 22; ++k) {
        const auto& a = kFractions[k - 1];
        const auto& b = kFractions[k];
        EXPECT_TRUE(a.numerator < b.numerator ||
                    (a.numerator == b.numerator && a.denominator > b.denominator))
            << "index " << k;
    }
}

TEST(Digits, WritesWholeValuesWithoutDecimalPoint) {
    EXPECT_EQ(quiz::digits(12.0), "12");
    EXPECT_EQ(quiz::digits(reduce(150).denominator), "12");
    EXPECT_EQ(quiz::digits(5.0), "5");
}

}  // namespace
