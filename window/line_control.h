// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "quiz/controls.h"

namespace window {

// A solid line with round ends across the widget, as high as the line is wide: the
// widget spans the line and its caps, and what lies around the caps shows through.
class LineControl final : public QWidget, public quiz::LineControl {
  public:
    explicit LineControl(QWidget* parent) : QWidget(parent) {}

    void Visible(bool shown) override { setVisible(shown); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace window
