// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "web/page/element.h"

namespace web {

// A picture at its natural size, never stretched, at the screen's density.
class Picture final : public Element {
  public:
    using Element::Element;
};

}  // namespace web
