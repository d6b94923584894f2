// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/page/text_box.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace web {

TextBox::TextBox(val element, std::string fontSize)
    : Element(std::move(element)), fontSize_(std::move(fontSize)) {}

void TextBox::Visible(bool shown) {
    show(shown);
    if (shown) fit();
}

std::string TextBox::Text() const { return element_["value"].as<std::string>(); }

void TextBox::Text(const std::string& text) {
    element_.set("value", web::text(text));
    fit();
}

void TextBox::SetFocus() { element_.call<void>("focus"); }

// The box's scroll width, once its text is laid out in the table's size, is the text's width
// when wider than the box (a hidden box measures 0 and is fitted when shown), in whole pixels:
// a box a fraction of a pixel narrower than its own scroll width still holds its text.
void TextBox::fit() {
    removeStyle(element_, "font-size");
    const double width = element_.call<val>("getBoundingClientRect")["width"].as<double>();
    const double needed = element_["scrollWidth"].as<double>();
    if (!(width > kCaretRoom) || needed <= width + 1) return;
    const val style = window().call<val>("getComputedStyle", element_);
    // A fullwidth character is one em of the fixed-pitch face, plus a reader's letter spacing.
    const double spacing = pixels(style["letterSpacing"]);
    const double cell = pixels(style["fontSize"]) + (std::isfinite(spacing) ? spacing : 0);
    const double fitted = std::min(needed, kWholeCharacters * cell);
    if (!(fitted > 0)) return;
    const double scale = std::min(1.0, (width - kCaretRoom) / fitted);
    setStyle(element_, "font-size", "calc(" + fontSize_ + "*" + number(scale) + ")");
}

}  // namespace web
