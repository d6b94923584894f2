// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "ui/control_table.h"
#include "quiz/controls.h"

namespace window {

// The figure's drawing surface. Canvas units map to pixels at 9.899994 twips per unit across
// and 9.814273 down; the pen is 2 pixels wide and circles stay round on the screen. What is
// drawn lives in the canvas's own image at the screen's device pixel ratio, made for the first
// figure, and is copied out on every paint; the few operations since the last Cls are kept so a
// change of screen redraws the figure sharply at the new ratio.
class Canvas final : public QWidget, public quiz::Canvas {
  public:
    static constexpr double kPixelsPerUnitX = ui::kCanvasTwipsPerUnitX / ui::kTwipsPerPixel;
    static constexpr double kPixelsPerUnitY = ui::kCanvasTwipsPerUnitY / ui::kTwipsPerPixel;
    static constexpr int kPenWidth = ui::kCanvasPenWidth;

    Canvas(QWidget* parent, QColor background);

    void Cls() override;
    void Circle(float x, float y, float radius) override;
    void Circle(float x, float y, float radius, quiz::Colour colour, float start,
                float end) override;
    void Line(float x1, float y1, float x2, float y2) override;

    // The canvas as drawn, at its device pixel ratio.
    const QImage& image();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Operation {
        enum Kind { Circle, Arc, Line } kind;
        float a, b, c, d, e;
        QColor colour;
    };

    void add(const Operation& op);
    void ensureImage();
    void render(const Operation& op);
    void drawCircle(QPainter& painter, const QRectF& box, const QColor& colour);

    QColor background_;
    QColor foreground_;
    QImage image_;
    std::vector<Operation> operations_;
    // Every question draws the same whole circle; stroking it anti-aliased is the dearest part
    // of a figure, so the last one drawn is kept as a stamp.
    QImage circleStamp_;
    QRectF circleStampBox_;
    QColor circleStampColour_;
};

}  // namespace window
