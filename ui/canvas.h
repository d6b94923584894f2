// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "quiz/controls.h"
#include "ui/control_table.h"

namespace ui {

// One stroke of the figure, in device pixels of the canvas's surface, from its top-left corner:
// a whole circle or an arc round (x1, y1), or a line from (x1, y1) to (x2, y2). Points and radii
// lie on the grid of device pixels, so a pen of whole pixels stays crisp.
struct Stroke {
    enum class Kind { Circle, Arc, Line };
    Kind kind;
    double x1, y1, x2, y2;
    double radius;
    // Of an arc, in radians: where it starts, and how far it runs counter-clockwise as seen on
    // the screen, from 0 up to 2 pi.
    double start, span;
    Colour colour;
    double penWidth;
};

// The figure's canvas as every front-end has it: the quiz's operations in canvas units, kept
// since the last Cls and turned into strokes in device pixels at the canvas's resolution. Canvas
// units map to window pixels at 9.899994 twips per unit across and 9.814273 down; circles stay
// round on the screen (their radius is taken across); the pen is 2 window pixels wide, round at
// its ends; where no colour is given the pen is black, since the canvas keeps its light yellow on
// every theme. A front-end gives the surface: it clears it and strokes it; at a new resolution,
// or when its surface is new, the figure is stroked again, sharp at the new size.
class Canvas : public quiz::Canvas {
  public:
    static constexpr double kPixelsPerUnitX = kCanvasTwipsPerUnitX / kTwipsPerPixel;
    static constexpr double kPixelsPerUnitY = kCanvasTwipsPerUnitY / kTwipsPerPixel;

    void Cls() final;
    void Circle(float x, float y, float radius) final;
    void Circle(float x, float y, float radius, Colour colour, float start, float end) final;
    void Line(float x1, float y1, float x2, float y2) final;

    // Device pixels per window pixel: the screen's pixel ratio times the window's scale.
    double resolution() const { return resolution_; }
    // Takes a new resolution; the figure is stroked again when it changed.
    void setResolution(double devicePixelsPerWindowPixel);

  protected:
    Canvas() = default;
    ~Canvas() = default;

    // Fills the whole surface with the canvas's background.
    virtual void clear() = 0;
    virtual void stroke(const Stroke& stroke) = 0;
    // Clears the surface and strokes every operation since the last Cls again.
    void restroke();
    bool blank() const { return operations_.empty(); }

  private:
    struct Operation {
        Stroke::Kind kind;
        float a, b, c, d, e;
        Colour colour;
    };

    void add(const Operation& op);
    Stroke toStroke(const Operation& op) const;

    std::vector<Operation> operations_;
    double resolution_ = 1;
};

}  // namespace ui
