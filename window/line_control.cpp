// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/line_control.h"

#include <QPainter>

namespace window {

LineControl::LineControl(QWidget* parent, int x1, int x2, int y) : QWidget(parent) {
    constexpr int half = kWidth / 2;
    setGeometry(x1 - half, y - half, x2 - x1 + kWidth, kWidth);
}

void LineControl::paintEvent(QPaintEvent*) {
    constexpr int half = kWidth / 2;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(half + 0.5, half + 0.5), QPointF(width() - half - 0.5, half + 0.5));
}

}  // namespace window
