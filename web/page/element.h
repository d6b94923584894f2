// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "web/page/dom.h"

namespace web {

// One control of the page: its DOM element, shown or hidden. A hidden element leaves the
// keyboard order and the accessibility tree, as a hidden control does on the desktop.
//
// The element that has the focus when it is hidden stays a moment longer, out of the pointer's
// reach, and leaves once the browser has drawn the frame of the event (leave()): by then the
// event has moved the focus on, and the browser has told assistive technology so. Firefox tells
// the removal of an element in the same frame before a focus that waits for boxes shown in that
// frame, and Orca, seeing its place in the page removed, quietly takes the focused box for its
// new place: the focus arriving there then says nothing, and Orca stays in browse mode.
class Element {
  public:
    explicit Element(val element) : element_(std::move(element)) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    val& element() { return element_; }
    void show(bool shown) {
        const bool leaving = !shown && element_.equals(document()["activeElement"]);
        if (leaving != leaving_)
            element_["classList"].call<void>("toggle", val("leaving"), leaving);
        leaving_ = leaving;
        if (!leaving) element_.set("hidden", !shown);
    }
    // Hidden while it had the focus, and not yet gone.
    bool leaving() const { return leaving_; }
    void leave() {
        if (!leaving_) return;
        leaving_ = false;
        element_["classList"].call<void>("remove", val("leaving"));
        element_.set("hidden", true);
    }

  protected:
    val element_;

  private:
    bool leaving_ = false;
};

}  // namespace web
