// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "window/bgr_colour.h"

namespace window {
namespace {

// Canvas units to logical pixels, on the grid of device pixels so a 2-pixel pen covers whole
// pixels and straight lines stay crisp at any device pixel ratio.
double snap(double pixels, qreal ratio) { return std::round(pixels * ratio) / ratio; }

QPointF toPixels(double x, double y, qreal ratio) {
    return {snap(x * Canvas::kPixelsPerUnitX, ratio), snap(y * Canvas::kPixelsPerUnitY, ratio)};
}

double degrees(double radians) { return radians * 180 / M_PI; }

}  // namespace

Canvas::Canvas(QWidget* parent, QColor background)
    : QWidget(parent), background_(background), foreground_(fromBgr(ui::kCanvasForeground)) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void Canvas::Cls() {
    operations_.clear();
    if (!image_.isNull()) image_.fill(background_);
    update();
}

void Canvas::Circle(float x, float y, float radius) {
    add({Operation::Circle, x, y, radius, 0, 0, foreground_});
}

void Canvas::Circle(float x, float y, float radius, quiz::Colour colour, float start, float end) {
    add({Operation::Arc, x, y, radius, start, end, fromBgr(colour)});
}

void Canvas::Line(float x1, float y1, float x2, float y2) {
    add({Operation::Line, x1, y1, x2, y2, 0, foreground_});
}

const QImage& Canvas::image() {
    ensureImage();
    return image_;
}

void Canvas::add(const Operation& op) {
    operations_.push_back(op);
    if (!image_.isNull()) render(op);
    update();
}

void Canvas::ensureImage() {
    const qreal ratio = devicePixelRatioF();
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && image_.size() == size() * ratio) {
        return;
    }
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(background_);
    for (const Operation& op : operations_) render(op);
}

void Canvas::render(const Operation& op) {
    const qreal ratio = image_.devicePixelRatio();
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(op.colour, kPenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    switch (op.kind) {
        case Operation::Circle:
        case Operation::Arc: {
            const double r = snap(op.c * kPixelsPerUnitX, ratio);
            const QRectF box(toPixels(op.a, op.b, ratio) - QPointF(r, r), QSizeF(2 * r, 2 * r));
            if (op.kind == Operation::Circle) {
                drawCircle(painter, box, op.colour);
                break;
            }
            // Counter-clockwise from start to end, through 3 o'clock when end < start.
            double span = degrees(op.e) - degrees(op.d);
            if (span < 0) span += 360;
            painter.drawArc(box, static_cast<int>(std::lround(degrees(op.d) * 16)),
                            static_cast<int>(std::lround(span * 16)));
            break;
        }
        case Operation::Line:
            painter.drawLine(toPixels(op.a, op.b, ratio), toPixels(op.c, op.d, ratio));
            break;
    }
}

void Canvas::drawCircle(QPainter& painter, const QRectF& box, const QColor& colour) {
    const qreal ratio = image_.devicePixelRatio();
    if (circleStamp_.isNull() || circleStamp_.devicePixelRatio() != ratio ||
        circleStampBox_ != box || circleStampColour_ != colour) {
        // The stamp covers the circle and its pen, with the circle at the same offset within a
        // device pixel as on the canvas.
        const QPointF origin = box.topLeft() - QPointF(kPenWidth, kPenWidth);
        circleStamp_ = QImage(
            (box.size() + QSizeF(2 * kPenWidth, 2 * kPenWidth)).toSize() * ratio + QSize(1, 1),
            QImage::Format_ARGB32_Premultiplied);
        circleStamp_.setDevicePixelRatio(ratio);
        circleStamp_.fill(Qt::transparent);
        QPainter stamp(&circleStamp_);
        stamp.setRenderHints(painter.renderHints());
        stamp.setPen(painter.pen());
        stamp.drawEllipse(box.translated(-origin));
        circleStampBox_ = box;
        circleStampColour_ = colour;
    }
    painter.drawImage(box.topLeft() - QPointF(kPenWidth, kPenWidth), circleStamp_);
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Until the first figure the canvas is its background alone, and needs no image yet.
    if (image_.isNull() && operations_.empty()) {
        painter.fillRect(event->rect(), background_);
        return;
    }
    ensureImage();
    painter.drawImage(event->rect(), image_,
                      QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

}  // namespace window
