// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using quiz::leadingNumber;

// Feeds texts to quiz::leadingNumber and compares the number read from their head: a table covers
// the forms a pupil may type, and two further tests cover an embedded NUL and very long input.
// Blanks are skipped even between digits, reading stops at the first character that cannot
// continue the number, and a text without a number gives 0.
struct Case {
    const char* text;
    double value;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

const Case kCases[] = {
    // What a pupil may type for 12.
    {"12", 12},
    {"  12  ", 12},
    {"1 2", 12},
    {"\t1\n2\t", 12},
    {"012", 12},
    {"+12", 12},
    {"12.0", 12},
    {"12abc", 12},
    {"12/5", 12},
    {"12,5", 12},
    {"1 2 . 0 x", 12},
    // No number at the head.
    {"", 0},
    {"   ", 0},
    {"abc", 0},
    {"/12", 0},
    {"+", 0},
    {".", 0},
    {"-.", 0},
    {"++12", 0},
    {"x12", 0},
    // Signs, decimals, exponents.
    {"-12", -12},
    {"- 12", -12},
    {".5", 0.5},
    {"5.", 5},
    {"1.5.5", 1.5},
    {"1E2", 100},
    {"1e2", 100},
    {"1.5E+1", 15},
    {"125E-1", 12.5},
    {"12E", 12},
    {"12E+", 12},
    {"12Ex", 12},
    {"1 E 2", 100},
    // Hexadecimal and octal.
    {"&H1F", 31},
    {"&hff", 255},
    {"&H", 0},
    {"&HG", 0},
    {"&H1G", 1},
    {"&O17", 15},
    {"&o78", 7},
    {"&", 0},
    {"&X12", 0},
    {"-&H10", 0},
    {"&H00FF", 255},
    {"&O0", 0},
    {"&O777", 511},
    {"&H20000000000001", 9007199254740992},  // 2^53 + 1 rounds to even
    {"&H20000000000003", 9007199254740996},
    {"&O400000000000000001", 9007199254740992},
    // Fullwidth input from an input method.
    {"１２", 12},
    {"　１２　", 12},
    {"１2", 12},
    {"＋１２．０", 12},
    {"１Ｅ２", 100},
    {"＆Ｈ１Ｆ", 31},
    {"１２／５", 12},
    {"１２個", 12},
    {"個１２", 0},
    // Beyond the range of a double.
    {"1E400", kInf},
    {"-1E400", -kInf},
    {"1E-400", 0},
    {"1E-310", 1E-310},  // subnormal, still a double
    {"0.000E99999999999999999999", 0},
    {"1E99999999999999999999", kInf},
    // Malformed UTF-8 stops the reading.
    {"12\xff"
     "3",
     12},
    {"1\xe3\x80", 1},
    {"\xef\xbc", 0},
    {"1\xef\xbc\x92", 12},  // well-formed fullwidth 2
};

TEST(LeadingNumber, ReadsTheNumberAtTheHead) {
    for (const auto& c : kCases) {
        // Compares exactly, so rounding is tested to the last bit: 2^53 + 3 lies midway between
        // two doubles and must go to the even one, ending in 996.
        EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(LeadingNumber, StopsAtEmbeddedNul) {
    // The length of 3 is given because a string built from the literal alone would end at the NUL
    // and hold only "1". The literal is split so that the 2 does not become part of the octal
    // escape.
    EXPECT_EQ(leadingNumber(std::string("1\0"
                                        "2",
                                        3)),
              1);
}

TEST(LeadingNumber, HandlesLongTexts) {
    const std::string ones(1'000'000, '1');
    // A million digits exceed the range of a double, whereas as many leading zeros or blanks must
    // not affect the value.
    EXPECT_EQ(leadingNumber(ones), kInf);
    EXPECT_EQ(leadingNumber(std::string(1'000'000, '0') + "12"), 12);
    EXPECT_EQ(leadingNumber(std::string(1'000'000, ' ') + "12"), 12);
    // The 1 stands so far behind the point that the value underflows to 0.
    EXPECT_EQ(leadingNumber("0." + std::string(1'000'000, '0') + "1"), 0);
    EXPECT_EQ(leadingNumber("&H" + std::string(1'000'000, 'F')), kInf);
    EXPECT_EQ(leadingNumber("12" + std::string(1'000'000, 'x')), 12);
    // Allows a few units in the last place, unlike the exact comparisons above.
    EXPECT_DOUBLE_EQ(leadingNumber("0." + std::string(100'000, '3')), 1.0 / 3);
}

}  // namespace
