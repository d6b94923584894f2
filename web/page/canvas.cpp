// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/page/canvas.h"

#include <cmath>
#include <utility>

namespace web {
namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

Canvas::Canvas(val element, int width, int height, ui::Colour background)
    : Element(std::move(element)),
      width_(width),
      height_(height),
      background_(cssColour(background)) {
    val options = val::object();
    options.set("alpha", false);
    context_ = element_.call<val>("getContext", val("2d"), options);
    setResolution(1);
}

void Canvas::Cls() {
    operations_.clear();
    clear();
}

void Canvas::Circle(float x, float y, float radius) {
    add({Operation::Circle, x, y, radius, 0, 0, ui::kCanvasForeground});
}

void Canvas::Circle(float x, float y, float radius, quiz::Colour colour, float start, float end) {
    add({Operation::Arc, x, y, radius, start, end, colour});
}

void Canvas::Line(float x1, float y1, float x2, float y2) {
    add({Operation::Line, x1, y1, x2, y2, 0, ui::kCanvasForeground});
}

void Canvas::setResolution(double pixelsPerLayoutPixel) {
    if (pixelsPerLayoutPixel == resolution_) return;
    resolution_ = pixelsPerLayoutPixel;
    // Setting the size of the backing store also clears it and resets the context's state.
    element_.set("width", std::lround(width_ * resolution_));
    element_.set("height", std::lround(height_ * resolution_));
    clear();
    for (const Operation& op : operations_) render(op);
}

void Canvas::add(const Operation& op) {
    operations_.push_back(op);
    render(op);
}

void Canvas::clear() {
    context_.set("fillStyle", text(background_));
    context_.call<void>("fillRect", 0, 0, element_["width"], element_["height"]);
}

double Canvas::deviceX(double units) const {
    return std::round(units * kPixelsPerUnitX * resolution_);
}

double Canvas::deviceY(double units) const {
    return std::round(units * kPixelsPerUnitY * resolution_);
}

void Canvas::render(const Operation& op) {
    context_.set("strokeStyle", text(cssColour(op.colour)));
    context_.set("lineWidth", kPenWidth * resolution_);
    context_.set("lineCap", val("round"));
    context_.call<void>("beginPath");
    switch (op.kind) {
        case Operation::Circle:
        case Operation::Arc: {
            const double r = std::round(op.c * kPixelsPerUnitX * resolution_);
            // Directions run counter-clockwise on the screen, the canvas's angles clockwise:
            // drawn backwards from -start to -end, the arc passes 3 o'clock when end < start.
            if (op.kind == Operation::Circle) {
                context_.call<void>("arc", deviceX(op.a), deviceY(op.b), r, 0, kTwoPi);
            } else {
                context_.call<void>("arc", deviceX(op.a), deviceY(op.b), r, -double{op.d},
                                    -double{op.e}, true);
            }
            break;
        }
        case Operation::Line:
            context_.call<void>("moveTo", deviceX(op.a), deviceY(op.b));
            context_.call<void>("lineTo", deviceX(op.c), deviceY(op.d));
            break;
    }
    context_.call<void>("stroke");
}

}  // namespace web
