#pragma once

#include "control_table.h"
#include "controls.h"
#include "element.h"

namespace web {

// A solid black bar 5 pixels wide with round ends, centred on the line through its end points.
class LineControl final : public Element, public quiz::LineControl {
  public:
    static constexpr int kWidth = ui::kLineWidth;

    // From (x1, y) to (x2, y) in pixels of the window.
    LineControl(int x1, int x2, int y);

    void Visible(bool shown) override { show(shown); }
};

}  // namespace web
