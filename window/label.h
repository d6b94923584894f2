// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

#include "quiz/controls.h"

namespace window {

// A caption on an opaque coloured box: drawn from the top edge, no border, no wrap. Under a push
// button that covers it whole only the box is drawn, at the button's rounded corners.
class Label final : public QLabel, public quiz::Label {
  public:
    explicit Label(QWidget* parent) : QLabel(parent) {}

    void Visible(bool shown) override { setVisible(shown); }
    void Caption(const std::string& caption) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool underButton() const;
};

}  // namespace window
