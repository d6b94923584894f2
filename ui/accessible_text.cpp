// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "ui/accessible_text.h"

namespace ui {

std::string verdictName(quiz::Form1::Verdict verdict) {
    switch (verdict) {
        case quiz::Form1::Verdict::Right:
            return "正解";
        case quiz::Form1::Verdict::Wrong:
            return "不正解";
        case quiz::Form1::Verdict::Empty:
        case quiz::Form1::Verdict::None:
            break;
    }
    return "未入力";
}

std::string hintName(int angle) { return std::to_string(angle) + "°/360°"; }

std::string figureDescription(int angle) {
    return "中心角" + std::to_string(angle) + "°のおうぎ形";
}

namespace {

// The box the pupil fills: the numerator while the program gives the denominator, and the other
// way round.
std::string boxToFill(const quiz::Form1& form) {
    return std::string(form.mode() == 1 ? "分子" : "分母") + "を入れてください。";
}

}  // namespace

std::string questionAnnouncement(const quiz::Form1& form, const AnswerBoxes& boxes) {
    return "第" + std::to_string(form.questionNo()) + "問。" +
           (form.mode() == 1 ? "分母は" + boxes.denominator : "分子は" + boxes.numerator) + "。" +
           boxToFill(form) + figureDescription(form.angle()) + "。";
}

std::string judgementAnnouncement(const quiz::Form1& form, int clearsBefore,
                                  const AnswerBoxes& boxes, bool ended) {
    std::string spoken = verdictName(form.verdict()) + "。";
    switch (form.verdict()) {
        case quiz::Form1::Verdict::Right:
            if (form.clears() != clearsBefore) {
                spoken += "１発クリア" + std::to_string(form.clears()) + "回。";
            }
            if (!ended) spoken += questionAnnouncement(form, boxes);
            break;
        case quiz::Form1::Verdict::Wrong:
            spoken += "ヒントは" + hintName(form.angle()) + "。" + boxToFill(form);
            break;
        case quiz::Form1::Verdict::Empty:
        case quiz::Form1::Verdict::None:
            spoken += boxToFill(form);
            break;
    }
    return spoken;
}

}  // namespace ui
