// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "quiz/controls.h"

// The window as data, toolkit-neutral: the one source from which every front-end builds its
// controls.
namespace ui {

enum class Kind { TextBox, CommandButton, Canvas, Picture, Label, Line };
enum class Face { WindowDefault, Gothic, PGothic };  // fixed pitch, proportional
enum class Align { Centre, Right };

// &H00BBGGRR&, as the quiz gives it, or kDefault: the platform's colour for the kind of control.
using quiz::Colour;
using quiz::kRed;
inline constexpr Colour kDefault = 0xFFFFFFFF;
inline constexpr Colour kYellow = 0x0000FFFF;
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kLightYellow = 0x00C0FFFF;
inline constexpr Colour kLightGreen = 0x00C0FFC0;

struct Font {
    Face face = Face::WindowDefault;
    double points = 0;
    bool bold = false;
};

// Left, top, width, height in twips; for a line, its two end points.
struct Twips {
    int a, b, c, d;
};

struct ControlRow {
    std::string_view name;
    Kind kind;
    Twips twips;
    Colour back;
    Colour fore;
    Font font;
    Align align;
    std::string_view caption;  // for pictures, the file in assets/
    bool visible;
    int tabIndex;                          // -1 for controls that never take the focus
    std::string_view accessibleName = "";  // where the caption does not say what it is
    bool readAloud = true;                 // false where another control speaks for it
};

inline constexpr Font kGothic{Face::Gothic, 21.75, false};
inline constexpr Font kGothicBold{Face::Gothic, 21.75, true};
inline constexpr Font kPGothic{Face::PGothic, 21.75, false};
inline constexpr Font kNone{};

// The window's 19 controls from front to back: where two overlap, the one higher in the table
// covers the other. The first five are windows of their own and always lie in front of the
// painted fourteen. The names are those of the quiz (quiz/controls.h): a kind and a number, the
// comment above each row says what the pupil sees there.
// clang-format off
inline constexpr std::array<ControlRow, 19> kControls = {{
//   name        kind                 twips                    back          fore      font                          align          caption or picture              shown tab accessible name, read aloud
    // the answer's upper box, the numerator: the pupil writes it, or a later question gives it
    {"Text2",    Kind::TextBox,       {2160, 5400, 735, 495},  kYellow,      kDefault, kGothic,                      Align::Centre, "",                             false, 12, "分子"},
    // the answer's lower box, the denominator: given in the first questions, later given or asked
    {"Text1",    Kind::TextBox,       {2160, 6000, 735, 495},  kYellow,      kDefault, kGothic,                      Align::Centre, "",                             false, 11, "分母"},
    // 判定, the judge button right of the mark
    {"Command2", Kind::CommandButton, {4560, 5400, 1575, 1095}, kDefault,    kDefault, {Face::Gothic, 20.25, false}, Align::Centre, "判定",                         false, 5},
    // the start button across the top row, gone for good once pressed
    {"Command1", Kind::CommandButton, {120, 1200, 6015, 495},  kDefault,     kDefault, kNone,                        Align::Centre, "ここをクリックしてスタート！", true,  1},
    // the figure: a circle with the sector's two radii and its red arc
    {"Picture1", Kind::Canvas,        {120, 1800, 6000, 3500}, kLightYellow, kDefault, kNone,                        Align::Centre, "",                             true,  2,  "おうぎ形の図"},
    // the title banner at the top
    {"Image2",   Kind::Picture,       {120, 120, 6015, 975},   kDefault,     kDefault, kNone,                        Align::Centre, "banner.png",                   true,  -1, "割合を当てよう！"},
    // the credit strip at the bottom right
    {"Image1",   Kind::Picture,       {1980, 6570, 4155, 390}, kDefault,     kDefault, kNone,                        Align::Centre, "credit.png",                   true,  -1, "sector-drill おうぎ形ドリル 2026"},
    // the hint: ° after the 360 below its bar
    {"Label12",  Kind::Label,         {1080, 6000, 495, 495},  kYellow,      kDefault, kGothic,                      Align::Centre, "°",                            false, -1, "", false},
    // the hint: = before the answer, on the yellow block
    {"Label11",  Kind::Label,         {1560, 5760, 495, 495},  kYellow,      kBlack,   kGothicBold,                  Align::Centre, "=",                            false, -1, "", false},
    // the answer's bar, between its two boxes
    {"Line2",    Kind::Line,          {2160, 5940, 2880, 5940}, kDefault,    kDefault, kNone,                        Align::Centre, "",                             false, -1, "", false},
    // the hint: the question's angle in red, above its bar
    {"Label9",   Kind::Label,         {120, 5400, 975, 495},   kYellow,      kRed,     kGothicBold,                  Align::Centre, "？",                           false, -1},
    // the hint: a blank yellow block behind the =
    {"Label10",  Kind::Label,         {1560, 5400, 615, 1095}, kYellow,      kDefault, kNone,                        Align::Centre, "",                             false, -1, "", false},
    // the hint's bar, under the angle and °
    {"Line1",    Kind::Line,          {120, 5940, 1560, 5940}, kDefault,     kDefault, kNone,                        Align::Centre, "",                             false, -1, "", false},
    // the verdict mark in large red: ○ right, × wrong, ？ nothing entered
    {"Label8",   Kind::Label,         {3120, 5400, 1455, 1095}, kYellow,     kRed,     {Face::Gothic, 54.75, true},  Align::Centre, "？",                           false, -1},
    // the hint: ° after the angle
    {"Label7",   Kind::Label,         {1080, 5400, 495, 495},  kYellow,      kDefault, kGothic,                      Align::Centre, "°",                            false, -1, "", false},
    // the hint: 360 below its bar
    {"Label6",   Kind::Label,         {120, 6000, 975, 495},   kYellow,      kDefault, kGothic,                      Align::Centre, " 360",                         false, -1, "", false},
    // the count of questions solved at the first try, in red: 3回
    {"Label5",   Kind::Label,         {4560, 1200, 1575, 495}, kYellow,      kRed,     kPGothic,                     Align::Right,  "",                             false, -1},
    // １発クリア, the caption of that count
    {"Label4",   Kind::Label,         {2640, 1200, 1935, 495}, kYellow,      kDefault, kPGothic,                     Align::Centre, "１発クリア",                   false, -1},
    // the question number on red, 第1問, hidden under the start button until the start
    {"Label2",   Kind::Label,         {120, 1200, 2295, 495},  kRed,         kDefault, {Face::PGothic, 24, false},   Align::Centre, "第１問",                       true,  -1},
}};
// clang-format on

inline constexpr int kTwipsPerPixel = 15;

// The figure canvas's user scale, in twips per canvas unit across and down, and its pen in
// pixels and colour; the lines' width in pixels.
inline constexpr double kCanvasTwipsPerUnitX = 9.899994;
inline constexpr double kCanvasTwipsPerUnitY = 9.814273;
inline constexpr int kCanvasPenWidth = 2;
// The figure's pen where no colour is given: black, whatever the desktop's colour scheme, because
// the canvas keeps its light yellow on every theme.
inline constexpr Colour kCanvasForeground = 0x00000000;
inline constexpr int kLineWidth = 5;
// The lines' colour: black on every theme, like the captions on their fixed backgrounds, since
// the light green they lie on is fixed too.
inline constexpr Colour kLineColour = kBlack;

// The window itself: its caption, client area, background and icon.
inline constexpr std::string_view kCaption = "ミルポコ…割合を当てよう！";
inline constexpr int kClientWidthTwips = 6225;
inline constexpr int kClientHeightTwips = 7020;
// The same in pixels, 415 x 468.
inline constexpr int kClientWidth = kClientWidthTwips / kTwipsPerPixel;
inline constexpr int kClientHeight = kClientHeightTwips / kTwipsPerPixel;
inline constexpr Colour kBackground = kLightGreen;
inline constexpr std::string_view kIcon = "icon.png";

// The row of the control of this name, or kControls.size() where there is none.
constexpr std::size_t rowOf(std::string_view name) {
    std::size_t row = 0;
    while (row < kControls.size() && kControls[row].name != name) ++row;
    return row;
}

// The controls that take the focus, in the order of their tab indexes: the keyboard's order,
// in which a front-end's Tab key goes (skipping hidden ones), and the first of which has the
// focus when the window is first shown.
inline constexpr std::size_t kFocusable = [] {
    std::size_t n = 0;
    for (const ControlRow& row : kControls) n += row.tabIndex >= 0;
    return n;
}();
inline constexpr std::array<std::size_t, kFocusable> kTabOrder = [] {
    std::array<std::size_t, kFocusable> order{};
    std::size_t n = 0;
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        if (kControls[row].tabIndex < 0) continue;
        // Insertion by tab index.
        std::size_t at = n++;
        for (; at > 0 && kControls[order[at - 1]].tabIndex > kControls[row].tabIndex; --at) {
            order[at] = order[at - 1];
        }
        order[at] = row;
    }
    return order;
}();

// Every row in the order a screen reader reads the window: the order of the screen, top to
// bottom and left to right, but the controls that take the focus keep the keyboard's order among
// themselves, so that reading and Tab go the same way.
inline constexpr std::array<std::size_t, kControls.size()> kReadingOrder = [] {
    std::array<std::size_t, kControls.size()> order{};
    for (std::size_t row = 0; row < order.size(); ++row) {
        // Insertion by top, then left; rows at the same place keep the table's order.
        std::size_t at = row;
        const Twips& t = kControls[row].twips;
        for (; at > 0; --at) {
            const Twips& before = kControls[order[at - 1]].twips;
            if (before.b < t.b || (before.b == t.b && before.a <= t.a)) break;
            order[at] = order[at - 1];
        }
        order[at] = row;
    }
    std::size_t next = 0;
    for (std::size_t& row : order) {
        if (kControls[row].tabIndex >= 0) row = kTabOrder[next++];
    }
    return order;
}();

// The rows a screen reader is given, in kReadingOrder: every row but those another control
// speaks for.
inline constexpr std::size_t kReadAloudCount = [] {
    std::size_t n = 0;
    for (const ControlRow& row : kControls) n += row.readAloud ? 1 : 0;
    return n;
}();
inline constexpr std::array<std::size_t, kReadAloudCount> kReadAloudOrder = [] {
    std::array<std::size_t, kReadAloudCount> order{};
    std::size_t n = 0;
    for (std::size_t row : kReadingOrder) {
        if (kControls[row].readAloud) order[n++] = row;
    }
    return order;
}();

}  // namespace ui
