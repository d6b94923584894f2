// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "quiz/controls.h"
#include "web/page/element.h"

namespace web {

// A one-line answer box without border, centred text and no length limit.
//
// Its text is drawn in the table's face and size while it fits the box. Wider, as two fullwidth
// digits from an input method are (two ems of the fixed-pitch face, 58 pixels in 49), it is
// drawn smaller in the same face, just as much as it needs to show whole; never smaller than the
// size at which two fullwidth characters fit, the most any answer has, so that a longer text
// scrolls as in any box rather than shrinking away. The box keeps its place and size.
class TextBox final : public Element, public quiz::TextBox {
  public:
    // `fontSize`: the table's size of its text, as CSS.
    TextBox(val element, std::string fontSize);

    void Visible(bool shown) override;
    std::string Text() const override;
    void Text(const std::string& text) override;
    void SetFocus() override;

    // Fits the text to the box again, after the pupil changed it or the window's scale changed.
    void fit();

    // The fullwidth characters the text is fitted down to show whole, at most.
    static constexpr int kWholeCharacters = 2;
    // CSS pixels kept free beside the text, for the caret and the rounding of the widths read.
    static constexpr double kCaretRoom = 2;

  private:
    std::string fontSize_;
};

}  // namespace web
