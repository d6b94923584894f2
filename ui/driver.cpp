// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "ui/driver.h"

#include <cstdio>
#include <cstdlib>

#include "ui/accessible_text.h"

namespace ui {
namespace {

constexpr std::size_t kCommand1 = rowOf("Command1");
constexpr std::size_t kCommand2 = rowOf("Command2");
constexpr std::size_t kText1 = rowOf("Text1");
constexpr std::size_t kText2 = rowOf("Text2");

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::TextBox:
            return "text box";
        case Kind::CommandButton:
            return "command button";
        case Kind::Canvas:
            return "canvas";
        case Kind::Picture:
            return "picture";
        case Kind::Label:
            return "label";
        case Kind::Line:
            return "line";
    }
    return "control";
}

}  // namespace

Driver::Driver(FrontEnd& frontEnd, quiz::RandomSource& random)
    : frontEnd_(frontEnd), form1_(*this, random) {}

void Driver::lend(std::size_t row, quiz::Label& label) { lent_.at(row).label = &label; }
void Driver::lend(std::size_t row, quiz::TextBox& box) { lent_.at(row).box = &box; }
void Driver::lend(std::size_t row, quiz::CommandButton& button) { lent_.at(row).button = &button; }
void Driver::lend(std::size_t row, quiz::LineControl& line) { lent_.at(row).line = &line; }
void Driver::lend(std::size_t row, quiz::Canvas& canvas) { lent_.at(row).canvas = &canvas; }

void Driver::load() {
    for (std::size_t row = 0; row < kControls.size(); ++row) {
        if (lentAsItsKind(row)) continue;
        // A front-end's fault, found at its first start: nothing could go on without the row.
        std::fprintf(stderr,
                     "sector-drill: the front-end never lent row %u of the control table, %.*s "
                     "(a %s), to ui::Driver before load()\n",
                     static_cast<unsigned>(row), static_cast<int>(kControls[row].name.size()),
                     kControls[row].name.data(), kindName(kControls[row].kind));
        std::abort();
    }
    form1_.Form_Load();
    refreshAccessibility();
}

bool Driver::lentAsItsKind(std::size_t row) const {
    const Lent& l = lent_[row];
    switch (kControls[row].kind) {
        case Kind::TextBox:
            return l.box != nullptr;
        case Kind::CommandButton:
            return l.button != nullptr;
        case Kind::Canvas:
            return l.canvas != nullptr;
        case Kind::Label:
            return l.label != nullptr;
        case Kind::Line:
            return l.line != nullptr;
        case Kind::Picture:
            break;
    }
    return true;  // a picture is the front-end's alone
}

void Driver::click(std::size_t row) {
    if (ended_) return;
    if (row == kCommand1) {
        form1_.Command1_Click();
        refreshAccessibility();
        frontEnd_.announce(questionAnnouncement(form1_, {Text2().Text(), Text1().Text()}));
    } else if (row == kCommand2) {
        clearsBefore_ = form1_.clears();
        form1_.Command2_Click();
        refreshAccessibility();
        // At the end the message box has told it.
        if (!ended_) frontEnd_.announce(said(false));
    }
}

void Driver::keyPress(std::size_t row, std::int16_t code) {
    if (ended_) return;
    if (row == kText1) form1_.Text1_KeyPress(code);
    if (row == kText2) form1_.Text2_KeyPress(code);
}

// What the captions alone do not tell: the verdict mark's meaning, and once there is a question,
// the hint as one fraction and the figure in words.
void Driver::refreshAccessibility() {
    frontEnd_.accessibleName(kVerdictRow, verdictName(form1_.verdict()));
    if (form1_.questionNo() == 0) return;
    frontEnd_.accessibleName(kHintRow, hintName(form1_.angle()));
    frontEnd_.accessibleDescription(kFigureRow, figureDescription(form1_.angle()));
}

// What the last judgement changed; the question that follows is left out at the end.
std::string Driver::said(bool atTheEnd) const {
    return judgementAnnouncement(
        form1_, clearsBefore_, {lent<kText2>().box->Text(), lent<kText1>().box->Text()}, atTheEnd);
}

template <std::size_t kRow>
const Driver::Lent& Driver::lent() const {
    static_assert(kRow < kControls.size(), "a control of the table");
    return lent_[kRow];
}

quiz::CommandButton& Driver::Command1() { return *lent<rowOf("Command1")>().button; }
quiz::CommandButton& Driver::Command2() { return *lent<rowOf("Command2")>().button; }
quiz::TextBox& Driver::Text1() { return *lent<rowOf("Text1")>().box; }
quiz::TextBox& Driver::Text2() { return *lent<rowOf("Text2")>().box; }
quiz::LineControl& Driver::Line1() { return *lent<rowOf("Line1")>().line; }
quiz::LineControl& Driver::Line2() { return *lent<rowOf("Line2")>().line; }
quiz::Label& Driver::Label2() { return *lent<rowOf("Label2")>().label; }
quiz::Label& Driver::Label4() { return *lent<rowOf("Label4")>().label; }
quiz::Label& Driver::Label5() { return *lent<rowOf("Label5")>().label; }
quiz::Label& Driver::Label6() { return *lent<rowOf("Label6")>().label; }
quiz::Label& Driver::Label7() { return *lent<rowOf("Label7")>().label; }
quiz::Label& Driver::Label8() { return *lent<rowOf("Label8")>().label; }
quiz::Label& Driver::Label9() { return *lent<rowOf("Label9")>().label; }
quiz::Label& Driver::Label10() { return *lent<rowOf("Label10")>().label; }
quiz::Label& Driver::Label11() { return *lent<rowOf("Label11")>().label; }
quiz::Label& Driver::Label12() { return *lent<rowOf("Label12")>().label; }
quiz::Canvas& Driver::Picture1() { return *lent<rowOf("Picture1")>().canvas; }

void Driver::MsgBox(const std::string& text) { frontEnd_.messageBox(text, said(true)); }

void Driver::End() {
    ended_ = true;
    frontEnd_.end();
}

}  // namespace ui
