// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

namespace tests {

// The widest caption each control can show, which every front-end's tests fit into its box in
// the font it is drawn with: the question number and the count at 100, the hint's largest angle
// and the denominator it is over, each verdict mark, the two buttons, two digits in a box.
// clang-format off
constexpr std::pair<const char*, const char*> kWidestCaptions[] = {
    {"Label2", "第100問"}, {"Label4", "１発クリア"},
    {"Label5", "100回"},   {"Label9", "300"},
    {"Label6", " 360"},    {"Label8", "○"},
    {"Label8", "×"},       {"Label8", "？"},
    {"Command2", "判定"},  {"Command1", "ここをクリックしてスタート！"},
    {"Text1", "12"},       {"Label7", "°"},
    {"Label11", "="},
};
// clang-format on

}  // namespace tests
