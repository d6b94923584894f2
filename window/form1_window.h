// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <string_view>

#include "quiz/clock_random_source.h"
#include "quiz/form1.h"
#include "ui/control_table.h"
#include "ui/driver.h"
#include "ui/front_end.h"

namespace window {

class Announcer;
class Canvas;

// The quiz window: builds its 19 controls from the control table and lends them to the driver,
// which delivers the window's clicks and keys to the quiz. It tells a screen reader what the
// driver asks through Qt's accessibility, shows the closing message box, and takes the program's
// icon just after its first frame. It holds no quiz rules.
class Form1Window final : public QWidget, private ui::FrontEnd {
  public:
    static constexpr int kClientWidth = ui::kClientWidth;
    static constexpr int kClientHeight = ui::kClientHeight;

    explicit Form1Window(quiz::RandomSource* random = nullptr);
    ~Form1Window() override;

    const quiz::Form1& form() const { return driver_.form(); }
    // A control by its name in the control table.
    QWidget* control(std::string_view name) const;
    Canvas& canvas() const { return *picture1_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void build();

    void accessibleName(std::size_t row, const std::string& name) override;
    void accessibleDescription(std::size_t row, const std::string& description) override;
    void announce(const std::string& words) override;
    void messageBox(const std::string& message, const std::string& said) override;
    void end() override;

    quiz::ClockRandomSource clockRandom_;
    ui::Driver driver_;
    std::array<QWidget*, ui::kControls.size()> controls_{};
    Canvas* picture1_ = nullptr;
    Announcer* announcer_ = nullptr;
    bool iconGiven_ = false;
};

}  // namespace window
