// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "ui/control_table.h"
#include "quiz/controls.h"
#include "web/page/element.h"

namespace web {

// The figure's drawing surface on an HTML canvas. Canvas units map to layout pixels at
// 9.899994 twips per unit across and 9.814273 down; the pen is 2 layout pixels wide and circles
// stay round. The backing store has as many pixels as the screen shows of the canvas (device
// pixel ratio times the page's scale), and points lie on that grid so lines stay crisp. The
// operations since the last Cls are kept, so a new scale redraws the figure sharply.
class Canvas final : public Element, public quiz::Canvas {
  public:
    static constexpr double kPixelsPerUnitX = ui::kCanvasTwipsPerUnitX / ui::kTwipsPerPixel;
    static constexpr double kPixelsPerUnitY = ui::kCanvasTwipsPerUnitY / ui::kTwipsPerPixel;
    static constexpr double kPenWidth = ui::kCanvasPenWidth;

    // The page's canvas element, `width` x `height` window pixels.
    Canvas(val element, int width, int height, ui::Colour background);

    void Cls() override;
    void Circle(float x, float y, float radius) override;
    void Circle(float x, float y, float radius, quiz::Colour colour, float start,
                float end) override;
    void Line(float x1, float y1, float x2, float y2) override;

    // Device pixels per layout pixel; renews the backing store when it changed.
    void setResolution(double pixelsPerLayoutPixel);

  private:
    struct Operation {
        enum Kind { Circle, Arc, Line } kind;
        float a, b, c, d, e;
        quiz::Colour colour;
    };

    void add(const Operation& op);
    void clear();
    void render(const Operation& op);
    double deviceX(double units) const;
    double deviceY(double units) const;

    int width_;
    int height_;
    std::string background_;
    double resolution_ = 0;
    val context_ = val::null();
    std::vector<Operation> operations_;
};

}  // namespace web
