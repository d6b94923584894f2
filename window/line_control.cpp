// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/line_control.h"

#include <QPainter>

#include "window/bgr_colour.h"

namespace window {

void LineControl::paintEvent(QPaintEvent*) {
    const int width = height();
    // The pen's half width: the bar fills the control's height exactly, at any density.
    const qreal half = width / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fromBgr(ui::kLineColour), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(half, half), QPointF(this->width() - half, half));
}

}  // namespace window
