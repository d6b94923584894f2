// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz/controls.h"
#include "web/page/element.h"

namespace web {

// A caption on an opaque coloured box, drawn from the top edge, never wrapped.
class Label final : public Element, public quiz::Label {
  public:
    using Element::Element;

    void Visible(bool shown) override { show(shown); }
    void Caption(const std::string& caption) override {
        element_.set("textContent", text(caption));
    }
};

}  // namespace web
