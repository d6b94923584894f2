// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "quiz/controls.h"

// Controls that do nothing, for where only what the quiz or the driver does matters: the box
// keeps its text, every other operation is forgotten. No toolkit, so the benchmarks take them
// too.
namespace quiz_test {

struct NullLabel final : quiz::Label {
    void Visible(bool) override {}
    void Caption(const std::string&) override {}
};

struct NullBox final : quiz::TextBox {
    std::string text;
    void Visible(bool) override {}
    std::string Text() const override { return text; }
    void Text(const std::string& t) override { text = t; }
    void SetFocus() override {}
};

struct NullButton final : quiz::CommandButton {
    void Visible(bool) override {}
    void SetFocus() override {}
};

struct NullLine final : quiz::LineControl {
    void Visible(bool) override {}
};

struct NullCanvas final : quiz::Canvas {
    void Cls() override {}
    void Circle(float, float, float) override {}
    void Circle(float, float, float, quiz::Colour, float, float) override {}
    void Line(float, float, float, float) override {}
};

}  // namespace quiz_test
