// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "tests/invariants.h"

#include <cmath>

#include "quiz/fraction.h"

namespace quiz_test {
namespace {

const char* const kHint[] = {"Label6",  "Label7",  "Label9", "Label10",
                             "Label11", "Label12", "Line1"};
const char* const kAnswer[] = {"Command2", "Label8", "Text1", "Text2", "Line2"};

}  // namespace

void takeQuizState(ScreenState& state, const quiz::Form1& form) {
    state.questionNo = form.questionNo();
    state.mode = form.mode();
    state.tries = form.tries();
    state.clears = form.clears();
    state.angle = form.angle();
}

std::string brokenInvariant(const ScreenState& now, const ScreenState& before, bool judged) {
    const auto shown = [&](const char* name) { return now.visible.at(name); };

    for (const char* name : kHint) {
        if (shown(name) != shown("Line1")) return std::string("hint group split at ") + name;
    }
    if (shown("Label4") != shown("Label5")) return "Label4 and Label5 apart";

    if (shown("Command1")) {  // before the start
        for (const char* name : kAnswer) {
            if (shown(name)) return std::string(name) + " shown before the start";
        }
        if (shown("Line1") || shown("Label5")) return "hint or count shown before the start";
        if (now.questionNo != 0 || now.label2 != "第１問") return "a question before the start";
        return "";
    }
    for (const char* name : kAnswer) {
        if (!shown(name)) return std::string(name) + " hidden after the start";
    }
    if (now.questionNo < 1 || now.questionNo > quiz::Form1::kLastQuestion) {
        return "question number out of 1 to " + std::to_string(quiz::Form1::kLastQuestion);
    }
    if (now.questionNo <= quiz::Form1::kDenominatorGivenUpTo && now.mode != 1) {
        return "question " + std::to_string(now.questionNo) + " does not give the denominator";
    }
    if (now.label2 != "第" + std::to_string(now.questionNo) + "問") {
        return "Label2 reads " + now.label2 + " on question " + std::to_string(now.questionNo);
    }
    if (now.clears > now.questionNo) return "more first-try clears than questions";
    if (shown("Label5") != (now.clears > 0)) return "Label5 shown without a clear, or hidden";
    if (now.clears > 0 && now.label5 != std::to_string(now.clears) + "回") {
        return "Label5 reads " + now.label5 + " for " + std::to_string(now.clears) + " clears";
    }
    if (now.clears < before.clears) return "clears went down";
    if (now.tries < 1) return "tries below 1";
    if (now.questionNo == before.questionNo && now.tries < before.tries) {
        return "tries went down on the same question";
    }
    if (judged && now.questionNo == before.questionNo && before.questionNo > 0) {
        const auto f = quiz::reduce(now.angle);
        const std::string given = quiz::digits(now.mode == 1 ? f.denominator : f.numerator);
        const std::string& givenBox = now.mode == 1 ? now.text1 : now.text2;
        const std::string& pupilBox = now.mode == 1 ? now.text2 : now.text1;
        if (givenBox != given || !pupilBox.empty()) return "boxes not restored after a miss";
        if (now.tries != before.tries + 1 && now.tries != 32767) return "a miss not counted";
    }
    return "";
}

}  // namespace quiz_test
