// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "quiz/form1.h"

namespace ui {

// What a screen reader is told where the captions alone do not say it: the meaning of the
// verdict mark, the hint as one fraction and the figure in words, the same on the desktop and in
// the browser; and what is spoken after each event.

// 正解, 不正解 or 未入力 (also before the first judgement, while the mark shows ？).
std::string verdictName(quiz::Form1::Verdict verdict);
// The hint group read as one fraction: 150°/360°.
std::string hintName(int angle);
// The figure of the question: 中心角150°のおうぎ形.
std::string figureDescription(int angle);

// What the two answer boxes hold, numerator above denominator.
struct AnswerBoxes {
    std::string numerator;
    std::string denominator;
};

// The question on screen: its number, the box the program gave with what it holds, the box to
// fill and the figure.
std::string questionAnnouncement(const quiz::Form1& form, const AnswerBoxes& boxes);

// What a judgement changed, spoken after it: the verdict; after a right answer the new count of
// first-try clears when it rose, then the next question unless the run is over; after a wrong
// number the hint, and after any miss the box to fill again. clearsBefore is the count before
// the judgement.
std::string judgementAnnouncement(const quiz::Form1& form, int clearsBefore,
                                  const AnswerBoxes& boxes, bool ended);

}  // namespace ui
