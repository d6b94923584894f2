// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz/controls.h"
#include "web/page/element.h"

namespace web {

// A one-line answer box without border, centred text and no length limit.
class TextBox final : public Element, public quiz::TextBox {
  public:
    using Element::Element;

    void Visible(bool shown) override { show(shown); }
    std::string Text() const override { return element_["value"].as<std::string>(); }
    void Text(const std::string& text) override { element_.set("value", web::text(text)); }
    void SetFocus() override { element_.call<void>("focus"); }
};

}  // namespace web
