// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "window/bgr_colour.h"

namespace window {
namespace {

double degrees(double radians) { return radians * 180 / M_PI; }

}  // namespace

Canvas::Canvas(QWidget* parent, QColor background) : QWidget(parent), background_(background) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

const QImage& Canvas::image() {
    ensureImage();
    return image_;
}

void Canvas::clear() {
    if (!image_.isNull()) image_.fill(background_);
    update();
}

// Until the first figure there is no image to stroke into; it is made, and the figure stroked
// into it, when the canvas is next painted.
void Canvas::stroke(const ui::Stroke& s) {
    update();
    if (image_.isNull()) return;
    QPainter painter(&image_);
    // The stroke is in device pixels.
    painter.scale(1 / image_.devicePixelRatio(), 1 / image_.devicePixelRatio());
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(fromBgr(s.colour), s.penWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (s.kind) {
        case ui::Stroke::Kind::Circle:
            drawCircle(painter, s, pen);
            break;
        case ui::Stroke::Kind::Arc:
            painter.drawArc(QRectF(s.x1 - s.radius, s.y1 - s.radius, 2 * s.radius, 2 * s.radius),
                            static_cast<int>(std::lround(degrees(s.start) * 16)),
                            static_cast<int>(std::lround(degrees(s.span) * 16)));
            break;
        case ui::Stroke::Kind::Line:
            painter.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
            break;
    }
}

void Canvas::ensureImage() {
    const qreal ratio = devicePixelRatioF();
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && image_.size() == size() * ratio) {
        return;
    }
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    if (resolution() != ratio) {
        setResolution(ratio);
    } else {
        restroke();
    }
}

// In device pixels, the painter's own.
void Canvas::drawCircle(QPainter& painter, const ui::Stroke& s, const QPen& pen) {
    const QRectF box(s.x1 - s.radius, s.y1 - s.radius, 2 * s.radius, 2 * s.radius);
    const double margin = s.penWidth;
    if (circleStamp_.isNull() || circleStampBox_ != box || circleStampColour_ != pen.color()) {
        // The stamp covers the circle and its pen, with the circle at the same offset within a
        // device pixel as on the canvas.
        circleStamp_ = QImage((box.size() + QSizeF(2 * margin, 2 * margin)).toSize() + QSize(1, 1),
                              QImage::Format_ARGB32_Premultiplied);
        circleStamp_.fill(Qt::transparent);
        QPainter stamp(&circleStamp_);
        stamp.setRenderHints(painter.renderHints());
        stamp.setPen(pen);
        stamp.drawEllipse(box.translated(-(box.topLeft() - QPointF(margin, margin))));
        circleStampBox_ = box;
        circleStampColour_ = pen.color();
    }
    painter.drawImage(box.topLeft() - QPointF(margin, margin), circleStamp_);
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Until the first figure the canvas is its background alone, and needs no image yet.
    if (image_.isNull() && blank()) {
        painter.fillRect(event->rect(), background_);
        drawFocus(painter);
        return;
    }
    ensureImage();
    painter.drawImage(event->rect(), image_,
                      QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * image_.devicePixelRatio()));
    drawFocus(painter);
}

// The keyboard's focus on the figure, which shows nothing of its own: a ring two pixels thick
// inside its edge, black as the page's, which stands out on the light yellow it keeps on every
// theme. Not part of the figure's image.
void Canvas::drawFocus(QPainter& painter) {
    if (!hasFocus()) return;
    constexpr int kRing = 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QRect r = rect();
    painter.drawRect(QRect(r.left(), r.top(), r.width(), kRing));
    painter.drawRect(QRect(r.left(), r.bottom() - kRing + 1, r.width(), kRing));
    painter.drawRect(QRect(r.left(), r.top(), kRing, r.height()));
    painter.drawRect(QRect(r.right() - kRing + 1, r.top(), kRing, r.height()));
}

void Canvas::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void Canvas::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace window
