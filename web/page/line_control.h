// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz/controls.h"
#include "web/page/element.h"

namespace web {

// A solid black bar 5 pixels wide with round ends, centred on the line through its end points.
class LineControl final : public Element, public quiz::LineControl {
  public:
    using Element::Element;

    void Visible(bool shown) override { show(shown); }
};

}  // namespace web
