// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/page/canvas.h"

#include <cmath>
#include <utility>

#include "web/page/css.h"

namespace web {

Canvas::Canvas(val element, int width, int height, ui::Colour background)
    : Element(std::move(element)),
      width_(width),
      height_(height),
      background_(cssColour(background)) {
    val options = val::object();
    options.set("alpha", false);
    context_ = element_.call<val>("getContext", val("2d"), options);
    // An opaque canvas starts black.
    clear();
}

void Canvas::setResolution(double pixelsPerWindowPixel) {
    if (pixelsPerWindowPixel == resolution()) return;
    // Setting the size of the backing store also clears it and resets the context's state.
    element_.set("width", std::lround(width_ * pixelsPerWindowPixel));
    element_.set("height", std::lround(height_ * pixelsPerWindowPixel));
    ui::Canvas::setResolution(pixelsPerWindowPixel);
}

void Canvas::clear() {
    context_.set("fillStyle", text(background_));
    context_.call<void>("fillRect", 0, 0, element_["width"], element_["height"]);
}

void Canvas::stroke(const ui::Stroke& s) {
    context_.set("strokeStyle", text(cssColour(s.colour)));
    context_.set("lineWidth", s.penWidth);
    context_.set("lineCap", val("round"));
    context_.call<void>("beginPath");
    switch (s.kind) {
        case ui::Stroke::Kind::Circle:
        case ui::Stroke::Kind::Arc:
            // Directions run counter-clockwise on the screen, the canvas's angles clockwise:
            // drawn backwards from -start, the arc passes 3 o'clock where it wraps.
            context_.call<void>("arc", s.x1, s.y1, s.radius, -s.start, -(s.start + s.span), true);
            break;
        case ui::Stroke::Kind::Line:
            context_.call<void>("moveTo", s.x1, s.y1);
            context_.call<void>("lineTo", s.x2, s.y2);
            break;
    }
    context_.call<void>("stroke");
}

}  // namespace web
