#include "line_control.h"

namespace web {

LineControl::LineControl(int x1, int x2, int y) : Element(createElement("div")) {
    constexpr int half = kWidth / 2;
    setStyle(element_, "left", px(x1 - half));
    setStyle(element_, "top", px(y - half));
    setStyle(element_, "width", px(x2 - x1 + kWidth));
    setStyle(element_, "height", px(kWidth));
    setStyle(element_, "border-radius", px(kWidth / 2.0));
    setStyle(element_, "background", "#000000");
}

}  // namespace web
