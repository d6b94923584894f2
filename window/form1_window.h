// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <string_view>

#include "ui/accessible_text.h"
#include "quiz/clock_random_source.h"
#include "ui/control_table.h"
#include "quiz/controls.h"
#include "quiz/form1.h"

class QLabel;

namespace window {

class Announcer;
class Canvas;
class CommandButton;
class Label;
class LineControl;
class TextBox;

// The quiz window: builds its 19 controls from the control table, lends them to the quiz logic
// by name and delivers the window's events to the logic's handlers; after each click it tells a
// screen reader what changed. It takes the program's icon just after its first frame. It holds no
// quiz rules.
class Form1Window final : public QWidget, public quiz::Controls {
  public:
    static constexpr int kClientWidth = ui::kClientWidth;
    static constexpr int kClientHeight = ui::kClientHeight;

    explicit Form1Window(quiz::RandomSource* random = nullptr);
    ~Form1Window() override;

    quiz::CommandButton& Command1() override;
    quiz::CommandButton& Command2() override;
    quiz::TextBox& Text1() override;
    quiz::TextBox& Text2() override;
    quiz::LineControl& Line1() override;
    quiz::LineControl& Line2() override;
    quiz::Label& Label2() override;
    quiz::Label& Label4() override;
    quiz::Label& Label5() override;
    quiz::Label& Label6() override;
    quiz::Label& Label7() override;
    quiz::Label& Label8() override;
    quiz::Label& Label9() override;
    quiz::Label& Label10() override;
    quiz::Label& Label11() override;
    quiz::Label& Label12() override;
    quiz::Canvas& Picture1() override;
    void MsgBox(const std::string& text) override;
    void End() override;

    const quiz::Form1& form() const { return form1_; }
    // A control by its name in the control table.
    QWidget* control(std::string_view name) const;
    Canvas& canvas() const { return *picture1_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void build();
    // Runs a handler of the quiz, then renews what a screen reader says of the question and the
    // verdict, which the captions alone do not tell.
    template <typename Handler>
    void deliver(Handler handler);
    void refreshAccessibility();
    // The buttons' clicks, each followed by what a screen reader is told of the event.
    void startClicked();
    void judgeClicked();
    ui::AnswerBoxes boxes();
    template <typename T>
    T& named(std::string_view name) const;

    quiz::ClockRandomSource clockRandom_;
    quiz::Form1 form1_;
    std::array<QWidget*, 19> controls_{};
    Canvas* picture1_ = nullptr;
    Announcer* announcer_ = nullptr;
    int clearsBefore_ = 0;
    bool ended_ = false;
    bool iconGiven_ = false;
};

}  // namespace window
