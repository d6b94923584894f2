// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "ui/canvas.h"
#include "web/page/element.h"

namespace web {

// The figure's drawing surface on an HTML canvas. Its backing store has as many pixels as the
// screen shows of the canvas (device pixel ratio times the page's scale), which the figure is
// stroked into.
class Canvas final : public Element, public ui::Canvas {
  public:
    // The page's canvas element, `width` x `height` window pixels.
    Canvas(val element, int width, int height, ui::Colour background);

    // Device pixels per window pixel; renews the backing store when it changed.
    void setResolution(double pixelsPerWindowPixel);

  private:
    void clear() override;
    void stroke(const ui::Stroke& stroke) override;

    int width_;
    int height_;
    std::string background_;
    val context_ = val::null();
};

}  // namespace web
