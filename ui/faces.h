// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "ui/control_table.h"

namespace ui {

// The families that can stand for the table's faces, best first: the named Japanese Gothic
// face, under its Japanese name and its English one, then Japanese Gothic faces of the same
// pitch that systems have without it (BIZ UD on Windows 10 and 11, IPA on Linux and under Wine,
// and others), and last faces of the other pitch, where nothing of the same is installed. The
// proportional faces are those whose kana are proportional too, so that １発クリア fits its box.
// A front-end takes the first one its system has, never leaving the choice to its font
// substitution, which answers the named faces with a Latin face and borrows only the Japanese
// glyphs.
inline constexpr std::array<std::string_view, 12> kGothicFamilies = {
    "ＭＳ ゴシック", "MS Gothic",    "BIZ UDゴシック", "BIZ UDGothic", "IPAGothic",
    "IPAゴシック",   "IPAexGothic",  "TakaoGothic",    "VL Gothic",    "Noto Sans Mono CJK JP",
    "Meiryo UI",     "Yu Gothic UI",
};
inline constexpr std::array<std::string_view, 12> kPGothicFamilies = {
    "ＭＳ Ｐゴシック", "MS PGothic",    "BIZ UDPゴシック", "BIZ UDPGothic",
    "IPAPGothic",      "IPA Pゴシック", "TakaoPGothic",    "VL PGothic",
    "Meiryo UI",       "Yu Gothic UI",  "MS UI Gothic",    "Noto Sans CJK JP",
};

// The families for a face of the table; WindowDefault has none of its own, and takes the
// fixed-pitch list only if asked.
constexpr const std::array<std::string_view, 12>& families(Face face) {
    return face == Face::PGothic ? kPGothicFamilies : kGothicFamilies;
}

}  // namespace ui
