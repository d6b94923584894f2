// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz/controls.h"
#include "web/page/element.h"

namespace web {

// A standard push button that submits no form and is nobody's default.
class CommandButton final : public Element, public quiz::CommandButton {
  public:
    using Element::Element;

    void Visible(bool shown) override { show(shown); }
    void SetFocus() override { element_.call<void>("focus"); }
};

}  // namespace web
