// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "quiz/controls.h"
#include "quiz/random_source.h"

namespace quiz {

// The quiz: its state for the whole run and one handler per event the window delivers. Each
// handler works only through the named controls, so the same logic runs in the real window and
// against a model of it.
class Form1 {
  public:
    // The run's length: it ends once this question is answered right.
    static constexpr std::int16_t kLastQuestion = 100;
    // The first questions, up to this one, always give the denominator; later ones either box.
    static constexpr std::int16_t kDenominatorGivenUpTo = 10;

    // The last judgement, for what speaks the mark to those who cannot see it.
    enum class Verdict { None, Right, Wrong, Empty };

    Form1(Controls& controls, RandomSource& random);

    void Form_Load();
    void Command1_Click();
    void Text1_KeyPress(std::int16_t keyAscii);
    void Text2_KeyPress(std::int16_t keyAscii);
    void Command2_Click();

    std::int16_t questionNo() const { return questionNo_; }
    std::int16_t mode() const { return mode_; }
    std::int16_t angle() const { return angle_; }
    std::int16_t tries() const { return tries_; }
    std::int16_t clears() const { return clears_; }
    Verdict verdict() const { return verdict_; }

  private:
    void shutudai();
    void showHint(bool shown);
    void restoreGivenBox(double numerator, double denominator);

    Controls& c_;
    RandomSource& random_;

    std::int16_t questionNo_ = 0;
    std::int16_t mode_ = 0;
    std::int16_t angle_ = 0;
    std::int16_t tries_ = 0;
    std::int16_t clears_ = 0;
    std::array<std::int16_t, 23> angles_{};
    Verdict verdict_ = Verdict::None;
};

}  // namespace quiz
