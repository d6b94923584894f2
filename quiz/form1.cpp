// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/form1.h"

#include <cmath>
#include <limits>
#include <string>

#include "quiz/fraction.h"
#include "quiz/leading_number.h"

namespace quiz {
namespace {

constexpr double pi = 3.1416;
constexpr double centerX = 300;
constexpr double centerY = 180;
constexpr double radius = 120;
constexpr double arcRadius = 24;
constexpr std::int16_t kEnter = 13;

// Int(r * k): the largest whole number not above r * k.
int draw(RandomSource& random, int k) {
    return static_cast<int>(std::floor(static_cast<double>(random.next()) * k));
}

}  // namespace

Form1::Form1(Controls& controls, RandomSource& random) : c_(controls), random_(random) {}

void Form1::Form_Load() {
    random_.seedFromClock();
    angles_ = kAngles;
}

void Form1::Command1_Click() {
    c_.Command1().Visible(false);
    c_.Command2().Visible(true);
    c_.Label8().Visible(true);
    c_.Text1().Visible(true);
    c_.Text2().Visible(true);
    c_.Line2().Visible(true);
    questionNo_ = 0;
    c_.Text2().SetFocus();
    showHint(false);
    shutudai();
}

void Form1::Text1_KeyPress(std::int16_t keyAscii) {
    if (keyAscii == kEnter) c_.Text2().SetFocus();
}

void Form1::Text2_KeyPress(std::int16_t keyAscii) {
    if (keyAscii == kEnter) c_.Command2().SetFocus();
}

void Form1::Command2_Click() {
    const Fraction f = reduce(angle_);
    const bool correct = leadingNumber(c_.Text1().Text()) == f.denominator &&
                         leadingNumber(c_.Text2().Text()) == f.numerator;
    if (correct) {
        verdict_ = Verdict::Right;
        c_.Label8().Caption("○");
        c_.Text1().Text("");
        c_.Text2().Text("");
        c_.Text2().SetFocus();
        showHint(false);
        if (tries_ == 1) {
            c_.Label4().Visible(true);
            c_.Label5().Visible(true);
            ++clears_;
            c_.Label5().Caption(std::to_string(clears_) + "回");
        }
        if (questionNo_ == kLastQuestion) {
            c_.MsgBox("お疲れ様！");
            c_.End();
            return;
        }
        shutudai();
        return;
    }

    if (c_.Text2().Text().empty()) {
        verdict_ = Verdict::Empty;
        c_.Label8().Caption("？");
        c_.Text2().SetFocus();
    } else {
        verdict_ = Verdict::Wrong;
        c_.Label8().Caption("×");
        showHint(true);
    }
    restoreGivenBox(f.numerator, f.denominator);
    // Saturates rather than wrapping: a wrap would bring a long-missed question back to 1 and
    // count it as solved at the first try.
    if (tries_ < std::numeric_limits<std::int16_t>::max()) ++tries_;
}

void Form1::shutudai() {
    mode_ = static_cast<std::int16_t>(draw(random_, 2) + 1);
    if (questionNo_ < kDenominatorGivenUpTo) mode_ = 1;
    ++questionNo_;
    c_.Label2().Caption("第" + std::to_string(questionNo_) + "問");
    c_.Picture1().Cls();

    const auto startAngle = static_cast<float>(draw(random_, 72) * 5);
    const int k = draw(random_, 22) + 1;
    const float endAngle = startAngle + angles_[static_cast<std::size_t>(k)];
    angle_ = static_cast<std::int16_t>(std::fabs(endAngle - startAngle));
    c_.Label9().Caption(std::to_string(angle_));

    const auto toRadians = [](double degrees) { return degrees * pi / 180; };
    const auto wholeMod360 = [](float degrees) { return static_cast<int>(degrees) % 360; };
    const auto radiusEnd = [&](float degrees, float& x, float& y) {
        x = static_cast<float>(centerX + std::floor(radius * std::cos(toRadians(degrees))));
        y = static_cast<float>(centerY - std::floor(radius * std::sin(toRadians(degrees))));
    };
    Canvas& picture = c_.Picture1();
    picture.Circle(centerX, centerY, radius);
    picture.Circle(centerX, centerY, arcRadius, kRed,
                   static_cast<float>(toRadians(wholeMod360(startAngle))),
                   static_cast<float>(toRadians(wholeMod360(endAngle))));
    float x = 0;
    float y = 0;
    radiusEnd(startAngle, x, y);
    picture.Line(centerX, centerY, x, y);
    radiusEnd(endAngle, x, y);
    picture.Line(centerX, centerY, x, y);

    tries_ = 1;
    const Fraction f = reduce(angle_);
    restoreGivenBox(f.numerator, f.denominator);
}

void Form1::showHint(bool shown) {
    c_.Label6().Visible(shown);
    c_.Label7().Visible(shown);
    c_.Label9().Visible(shown);
    c_.Label10().Visible(shown);
    c_.Label11().Visible(shown);
    c_.Label12().Visible(shown);
    c_.Line1().Visible(shown);
}

// Fills the box the program gives and empties the pupil's, with the focus on the pupil's.
void Form1::restoreGivenBox(double numerator, double denominator) {
    if (mode_ == 1) {
        c_.Text1().Text(digits(denominator));
        c_.Text2().Text("");
        c_.Text2().SetFocus();
    } else {
        c_.Text1().Text("");
        c_.Text2().Text(digits(numerator));
        c_.Text1().SetFocus();
    }
}

}  // namespace quiz
