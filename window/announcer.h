// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace window {

// Tells a screen reader what an event changed, without moving the focus and without anything on
// screen: a status bar of no size whose one notice is renewed and shown again for each
// announcement. Screen readers speak a notice the moment it shows, and read the status bar
// again on request.
class Announcer final : public QWidget {
  public:
    explicit Announcer(QWidget* parent);

    void say(const QString& words);

  private:
    QWidget* notice_;
};

}  // namespace window
