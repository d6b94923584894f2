// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "ui/control_table.h"
#include "quiz/controls.h"

namespace window {

// A solid black line 5 pixels wide with round ends, centred on the line through its two end
// points. The widget spans the line and its caps; what lies around the caps shows through.
class LineControl final : public QWidget, public quiz::LineControl {
  public:
    static constexpr int kWidth = ui::kLineWidth;

    // From (x1, y) to (x2, y) in pixels of the parent.
    LineControl(QWidget* parent, int x1, int x2, int y);

    void Visible(bool shown) override { setVisible(shown); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace window
