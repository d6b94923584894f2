/*
 * Builds the bar as a single styled div whose box extends past both end points.
 */
#include "line_control.h"

namespace web {

LineControl::LineControl(int x1, int x2, int y) : Element(createElement("div")) {
    // Integer division: 5 / 2 is 2, so the bar covers y - 2 to y + 2.
    constexpr int half = kWidth / 2;
    addStyle(element_, css("left", px(x1 - half)) + css("top", px(y - half)) +
                           css("width", px(x2 - x1 + kWidth)) + css("height", px(kWidth)) +
                           css("border-radius", px(kWidth / 2.0)) + css("background", "#000000"));
}

}  // namespace web
