// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "web/page/dom.h"

namespace web {

// One control of the page: its DOM element, shown or hidden. A hidden element leaves the
// keyboard order and the accessibility tree, as a hidden control does on the desktop.
class Element {
  public:
    explicit Element(val element) : element_(std::move(element)) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    val& element() { return element_; }
    void show(bool shown) { element_.set("hidden", !shown); }

  protected:
    val element_;
};

}  // namespace web
