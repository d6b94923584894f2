// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

namespace web {

// The browser's zoom (Ctrl+ and Ctrl−, or a default zoom in the settings), told apart from the
// screen's density and from a resize, from what a page can read of its window. No engine says it
// outright, and each shows it another way:
//   Chromium: the device pixel ratio is the screen's times the zoom; the outer width stays in the
//             screen's pixels, so the outer width over the inner one is the zoom;
//   WebKit:   the outer width over the inner one is the zoom too; the ratio is the screen's alone;
//   Firefox:  the ratio is the screen's times the zoom, and the outer width shrinks with the inner
//             one; a zoom changes the ratio while the window keeps its device pixels.
// So the outer width tells the zoom where it can, and otherwise the ratio's change since the page
// was opened; in Firefox a zoom already set when the page opens counts as 100 %. A side panel or
// a docked tool narrows the inner width as a zoom would, but not the height with it, and an
// emulated viewport leaves a window larger than its screen: an outer width that a zoom cannot
// explain is not taken for one.
class ZoomGauge {
  public:
    // What the page reads of its window, in CSS pixels but for the ratio.
    struct Reading {
        double ratio;
        double innerWidth;
        double innerHeight;
        double outerWidth;
        double outerHeight;
        double screenWidth;
    };

    // The zoom now, 1 at 100 %, after the readings before this one.
    double zoom(const Reading& now);

  private:
    static double outerZoom(const Reading& reading);

    bool first_ = true;
    Reading last_{};
    double lastOuter_ = 1;
    // Device pixels per CSS pixel at 100 %, where the ratio follows the zoom.
    double base_ = 1;
};

}  // namespace web
