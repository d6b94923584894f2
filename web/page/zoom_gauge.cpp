// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/page/zoom_gauge.h"

#include <cmath>

namespace web {
namespace {

bool near(double a, double b, double tolerance) { return std::abs(a / b - 1) <= tolerance; }

}  // namespace

// The outer width over the inner one, where it is a zoom: well away from 1 (a window's frame or
// a rounded width is not), with the inner height, zoomed alike, still within the outer one, and
// the window within its screen (but for a frame's width).
double ZoomGauge::outerZoom(const Reading& r) {
    if (!(r.outerWidth > 0 && r.innerWidth > 0 && r.outerHeight > 0)) return 1;
    const double zoom = r.outerWidth / r.innerWidth;
    if (near(zoom, 1, 0.03)) return 1;
    if (r.innerHeight * zoom > r.outerHeight + 2) return 1;
    if (r.screenWidth > 0 && r.outerWidth > r.screenWidth + 32) return 1;
    return zoom;
}

double ZoomGauge::zoom(const Reading& now) {
    const double outer = outerZoom(now);
    if (first_) {
        first_ = false;
        base_ = now.ratio / outer;
    } else {
        const bool ratioMoved = !near(now.ratio, last_.ratio, 0.005);
        const bool outerMoved = !near(outer, lastOuter_, 0.005);
        if (ratioMoved && outerMoved) {
            // Chromium's zoom: the ratio and the outer width's measure move together.
            base_ = now.ratio / outer;
        } else if (ratioMoved) {
            // Firefox's zoom keeps the window's device pixels; otherwise the window went to a
            // screen of another density, at the same zoom.
            const bool sameWindow =
                near(now.outerWidth * now.ratio, last_.outerWidth * last_.ratio, 0.03);
            if (!sameWindow) base_ *= now.ratio / last_.ratio;
        } else if (outerMoved) {
            // WebKit's zoom: the ratio is the screen's.
            base_ = now.ratio;
        }
    }
    last_ = now;
    lastOuter_ = outer;
    return outer != 1 ? outer : now.ratio / base_;
}

}  // namespace web
