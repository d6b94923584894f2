// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "quiz/form1.h"

namespace quiz_test {

// What a pupil can see of the window, and what the quiz holds, at one moment.
struct ScreenState {
    std::map<std::string, bool> visible;  // by control name
    std::string label2;
    std::string label5;
    std::string text1;
    std::string text2;
    std::int16_t questionNo = 0;
    std::int16_t mode = 0;
    std::int16_t tries = 0;
    std::int16_t clears = 0;
    std::int16_t angle = 0;
};

// The controls whose visibility the rules speak of.
inline constexpr const char* kWatchedControls[] = {
    "Command1", "Command2", "Text1",   "Text2",   "Line1",   "Line2",
    "Label2",   "Label4",   "Label5",  "Label6",  "Label7",  "Label8",
    "Label9",   "Label10",  "Label11", "Label12", "Picture1"};

// Copies what the quiz holds into the state.
void takeQuizState(ScreenState& state, const quiz::Form1& form);

// The first rule of the quiz that `now` breaks, or "" when all hold. `before` is the state
// before the last event; `judged` says that event was a judgement.
std::string brokenInvariant(const ScreenState& now, const ScreenState& before, bool judged);

}  // namespace quiz_test
