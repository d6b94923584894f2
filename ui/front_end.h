// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace ui {

// What each front-end does its own way, asked for by the driver: what assistive technology is
// told of a control, the announcement of what an event changed, the closing message box and the
// end of the run. Rows are those of the control table.
class FrontEnd {
  public:
    // A control's accessible name, where its caption does not say what it means: the verdict
    // mark, the hint.
    virtual void accessibleName(std::size_t row, const std::string& name) = 0;
    // A control's accessible description: what the figure shows.
    virtual void accessibleDescription(std::size_t row, const std::string& description) = 0;
    // Tells a screen reader what an event changed, without moving the focus and with nothing
    // shown on screen; the same words twice are spoken twice.
    virtual void announce(const std::string& words) = 0;
    // The modal box with `text`, an OK button only, no icon and an empty title; `said` is what
    // the judgement that brought it up changed, for a screen reader, since nothing else on
    // screen can be reached while it is up. Returns when it is dismissed, or at once where the
    // platform's box does not block; end() follows either way.
    virtual void messageBox(const std::string& text, const std::string& said) = 0;
    // Ends the run: the program ends with status 0 once the event is over.
    virtual void end() = 0;

  protected:
    ~FrontEnd() = default;
};

}  // namespace ui
