// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "ui/canvas.h"

#include <cmath>

namespace ui {
namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

void Canvas::Cls() {
    operations_.clear();
    clear();
}

void Canvas::Circle(float x, float y, float radius) {
    add({Stroke::Kind::Circle, x, y, radius, 0, 0, kCanvasForeground});
}

void Canvas::Circle(float x, float y, float radius, Colour colour, float start, float end) {
    add({Stroke::Kind::Arc, x, y, radius, start, end, colour});
}

void Canvas::Line(float x1, float y1, float x2, float y2) {
    add({Stroke::Kind::Line, x1, y1, x2, y2, 0, kCanvasForeground});
}

void Canvas::setResolution(double devicePixelsPerWindowPixel) {
    if (devicePixelsPerWindowPixel == resolution_) return;
    resolution_ = devicePixelsPerWindowPixel;
    restroke();
}

void Canvas::restroke() {
    clear();
    for (const Operation& op : operations_) stroke(toStroke(op));
}

void Canvas::add(const Operation& op) {
    operations_.push_back(op);
    stroke(toStroke(op));
}

Stroke Canvas::toStroke(const Operation& op) const {
    const auto x = [this](double units) {
        return std::round(units * kPixelsPerUnitX * resolution_);
    };
    const auto y = [this](double units) {
        return std::round(units * kPixelsPerUnitY * resolution_);
    };
    Stroke s{op.kind, x(op.a), y(op.b), 0, 0, 0, 0, 0, op.colour, kCanvasPenWidth * resolution_};
    switch (op.kind) {
        case Stroke::Kind::Circle:
            s.radius = x(op.c);
            s.span = kTwoPi;
            break;
        case Stroke::Kind::Arc:
            s.radius = x(op.c);
            // Counter-clockwise from start to end, through 3 o'clock when end < start.
            s.start = op.d;
            s.span = double{op.e} - double{op.d};
            if (s.span < 0) s.span += kTwoPi;
            break;
        case Stroke::Kind::Line:
            s.x2 = x(op.c);
            s.y2 = y(op.d);
            break;
    }
    return s;
}

}  // namespace ui
