// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/canvas.h"

namespace window {

// The figure's drawing surface: what is drawn lives in the canvas's own image at the screen's
// device pixel ratio, made for the first figure, and is copied out on every paint; on a screen
// of another ratio the image is made anew and the figure stroked again, sharp. With the
// keyboard's focus it shows a ring inside its edge.
class Canvas final : public QWidget, public ui::Canvas {
  public:
    Canvas(QWidget* parent, QColor background);

    // The canvas as drawn, at its device pixel ratio.
    const QImage& image();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void clear() override;
    void stroke(const ui::Stroke& stroke) override;
    void ensureImage();
    void drawCircle(QPainter& painter, const ui::Stroke& stroke, const QPen& pen);
    void drawFocus(QPainter& painter);

    QColor background_;
    QImage image_;
    // Every question draws the same whole circle; stroking it anti-aliased is the dearest part
    // of a figure, so the last one drawn is kept as a stamp.
    QImage circleStamp_;
    QRectF circleStampBox_;
    QColor circleStampColour_;
};

}  // namespace window
