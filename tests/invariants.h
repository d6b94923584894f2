#pragma once

#include <cstdint>
#include <map>
#include <string>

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

// The first rule of the quiz that `now` breaks, or "" when all hold. `before` is the state
// before the last event; `judged` says that event was a judgement.
std::string brokenInvariant(const ScreenState& now, const ScreenState& before, bool judged);

}  // namespace quiz_test
