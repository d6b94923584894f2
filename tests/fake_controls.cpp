// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "tests/fake_controls.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quiz_test {
namespace {

std::string number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", static_cast<double>(v));
    return buffer;
}

}  // namespace

template <typename T>
void FakeControls::name(T& control, const std::string& n, bool shown) {
    control.owner = this;
    control.name = n;
    visible_[n] = shown;
}

// Initial visibility as the window is laid out.
FakeControls::FakeControls() {
    name(command1_, "Command1", true);
    name(command2_, "Command2", false);
    name(text1_, "Text1", false);
    name(text2_, "Text2", false);
    name(line1_, "Line1", false);
    name(line2_, "Line2", false);
    name(picture1_, "Picture1", true);
    for (int i : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        name(labels_[i], "Label" + std::to_string(i), i == 2);
    }
    labels_[2].caption = "第１問";
    labels_[4].caption = "１発クリア";
    labels_[6].caption = " 360";
    labels_[7].caption = labels_[12].caption = "°";
    labels_[8].caption = labels_[9].caption = "？";
    labels_[11].caption = "=";
    focus_ = "Command1";
}

void FakeControls::MsgBox(const std::string& text) {
    messages.push_back(text);
    log.push_back("MsgBox=" + text);
}

void FakeControls::End() {
    ended = true;
    log.push_back("End");
}

bool FakeControls::hintShown() const {
    const bool shown = visible_.at("Line1");
    for (int i : {6, 7, 9, 10, 11, 12}) {
        EXPECT_EQ(visible_.at("Label" + std::to_string(i)), shown)
            << "hint group split at Label" << i;
    }
    return shown;
}

void FakeControls::FakeCanvas::Cls() {
    owner->canvas.clear();
    record("Cls");
}

void FakeControls::FakeCanvas::Circle(float x, float y, float r) {
    owner->canvas.push_back({"Circle", {x, y, r}});
    record("Circle " + number(x) + " " + number(y) + " " + number(r));
}

void FakeControls::FakeCanvas::Circle(float x, float y, float r, quiz::Colour colour, float start,
                                      float end) {
    owner->canvas.push_back({"Arc", {x, y, r, start, end}, colour});
    char hex[16];
    std::snprintf(hex, sizeof hex, "&H%08X&", static_cast<unsigned>(colour));
    record("Circle " + number(x) + " " + number(y) + " " + number(r) + " " + hex + " " +
           number(start) + " " + number(end));
}

void FakeControls::FakeCanvas::Line(float x1, float y1, float x2, float y2) {
    owner->canvas.push_back({"Line", {x1, y1, x2, y2}});
    record("Line " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2));
}

float ScriptedRandom::next() {
    ++draws;
    if (script.empty()) {
        ADD_FAILURE() << "draw " << draws << " is beyond the script";
        return 0;
    }
    const float r = script.front();
    script.pop_front();
    return r;
}

void ScriptedRandom::pushQuestion(int mode, int startAngle, int k) {
    push(mode == 1 ? 0.25f : 0.75f);
    const int step = startAngle / 5;  // the start angle in whole steps of 5 degrees
    push((static_cast<float>(step) + 0.5f) / 72);
    push((static_cast<float>(k) - 0.5f) / 22);
}

}  // namespace quiz_test
