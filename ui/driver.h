// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "quiz/controls.h"
#include "quiz/form1.h"
#include "quiz/random_source.h"
#include "ui/control_table.h"
#include "ui/front_end.h"

namespace ui {

// The one path from a toolkit's event to the quiz and back, the same in every front-end. The
// front-end builds a control for each row of the control table and lends it here; the driver
// lends them to Form1 by name, delivers each click and key press to Form1's handler for it and,
// after it, renews what assistive technology is told of the question and announces what the
// event changed. It holds no quiz rules and no toolkit.
class Driver final : private quiz::Controls {
  public:
    // The rows whose accessible name the driver gives after each event, from what they mean
    // where their captions do not say it (the verdict mark, the hint), and the row whose
    // description it gives (the figure in words).
    static constexpr std::size_t kVerdictRow = rowOf("Label8");
    static constexpr std::size_t kHintRow = rowOf("Label9");
    static constexpr std::size_t kFigureRow = rowOf("Picture1");
    static constexpr bool named(std::size_t row) { return row == kVerdictRow || row == kHintRow; }

    Driver(FrontEnd& frontEnd, quiz::RandomSource& random);

    // The front-end's control for a row of the table, of the row's kind; pictures are the
    // front-end's alone.
    void lend(std::size_t row, quiz::Label& label);
    void lend(std::size_t row, quiz::TextBox& box);
    void lend(std::size_t row, quiz::CommandButton& button);
    void lend(std::size_t row, quiz::LineControl& line);
    void lend(std::size_t row, quiz::Canvas& canvas);

    // Once every control is lent: the window's Load, before it is first shown. A row of the
    // table that was never lent a control of its kind stops the program here, with a message
    // naming the row, rather than at the row's first use.
    void load();
    // A button of this row pressed: by a click, or by Enter or the space bar while it has the
    // focus.
    void click(std::size_t row);
    // A character typed into the box of this row, before the box takes it; Enter is 13.
    void keyPress(std::size_t row, std::int16_t code);

    const quiz::Form1& form() const { return form1_; }
    // Whether the run has ended, after the closing message.
    bool ended() const { return ended_; }

  private:
    struct Lent {
        quiz::Label* label = nullptr;
        quiz::TextBox* box = nullptr;
        quiz::CommandButton* button = nullptr;
        quiz::LineControl* line = nullptr;
        quiz::Canvas* canvas = nullptr;
    };

    template <std::size_t kRow>
    const Lent& lent() const;
    bool lentAsItsKind(std::size_t row) const;
    void refreshAccessibility();
    std::string said(bool atTheEnd) const;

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

    FrontEnd& frontEnd_;
    quiz::Form1 form1_;
    std::array<Lent, kControls.size()> lent_{};
    std::int16_t clearsBefore_ = 0;
    bool ended_ = false;
};

}  // namespace ui
