// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "quiz/fraction.h"
#include "tests/fake_controls.h"
#include "tests/widest_captions.h"

namespace {

using quiz_test::FakeControls;
using quiz_test::ScriptedRandom;
using Log = std::vector<std::string>;

constexpr std::int16_t kLast = quiz::Form1::kLastQuestion;
constexpr std::int16_t kGivenUpTo = quiz::Form1::kDenominatorGivenUpTo;

const Log kHideHint = {"Label6.Visible=0",  "Label7.Visible=0",  "Label9.Visible=0",
                       "Label10.Visible=0", "Label11.Visible=0", "Label12.Visible=0",
                       "Line1.Visible=0"};

Log concat(std::initializer_list<Log> parts) {
    Log all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class Form1Test : public ::testing::Test {
  protected:
    Form1Test() : form(controls, random) { form.Form_Load(); }

    // Starts the quiz with the first question scripted.
    void start(int mode, int startAngle, int k) {
        random.pushQuestion(mode, startAngle, k);
        form.Command1_Click();
    }

    // Plays on with right answers until the question on screen is number n, which is scripted.
    void playTo(int n, int mode, int startAngle, int k) {
        if (form.questionNo() == 0) {
            if (n == 1) return start(mode, startAngle, k);
            start(1, 0, 1);
        }
        while (form.questionNo() < n) {
            if (form.questionNo() == n - 1)
                random.pushQuestion(mode, startAngle, k);
            else
                random.pushQuestion(1, 0, 1);
            answerRight();
        }
    }

    void answer(const std::string& numerator, const std::string& denominator) {
        controls.type(2, numerator);
        controls.type(1, denominator);
        form.Command2_Click();
    }

    void answerRight() {
        const auto f = quiz::reduce(form.angle());
        answer(quiz::digits(f.numerator), quiz::digits(f.denominator));
    }

    Log logSince(std::size_t from) const {
        return Log(controls.log.begin() + static_cast<long>(from), controls.log.end());
    }

    FakeControls controls;
    ScriptedRandom random;
    quiz::Form1 form;
};

TEST_F(Form1Test, LoadSeedsOnceAndDrawsNothing) {
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.draws, 0);
    EXPECT_TRUE(controls.log.empty());
    EXPECT_EQ(form.questionNo(), 0);
}

// Start 40°, angle 150° (k = 19): the whole start, step by step.
TEST_F(Form1Test, StartSetsTheWorkedExampleAsQuestionOne) {
    start(1, 40, 19);
    const Log expected = concat({
        {"Command1.Visible=0", "Command2.Visible=1", "Label8.Visible=1", "Text1.Visible=1",
         "Text2.Visible=1", "Line2.Visible=1", "Text2.SetFocus"},
        kHideHint,
        {"Label2.Caption=第1問", "Picture1.Cls", "Label9.Caption=150",
         "Picture1.Circle 300 180 120", "Picture1.Circle 300 180 24 &H000000FF& 0.6981 3.316",
         "Picture1.Line 300 180 391 103", "Picture1.Line 300 180 181 201", "Text1.Text=12",
         "Text2.Text=", "Text2.SetFocus"},
    });
    EXPECT_EQ(controls.log, expected);
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(form.angle(), 150);
    EXPECT_EQ(form.tries(), 1);
    EXPECT_EQ(form.mode(), 1);
    EXPECT_EQ(controls.focus(), "Text2");
    EXPECT_EQ(controls.caption(8), "？");

    const auto& arc = controls.canvas[1];
    EXPECT_EQ(arc.colour, quiz::kRed);
    EXPECT_FLOAT_EQ(arc.args[3], static_cast<float>(40 * 3.1416 / 180));
    EXPECT_FLOAT_EQ(arc.args[4], static_cast<float>(190 * 3.1416 / 180));
}

struct RadiusCase {
    int startAngle;
    int k;
    float firstX, firstY, secondX, secondY;
};

// End points of both radii, with pi = 3.1416 and the floor.
TEST_F(Form1Test, RadiusEndsFollowTheFloorOfTheRoundedPi) {
    const RadiusCase cases[] = {
        {0, 7, 420, 180, 299, 61},      // 0° and 90°
        {90, 9, 299, 61, 300, 300},     // 90° and 270°
        {180, 7, 180, 181, 300, 300},   // 180° and 270°
        {0, 4, 420, 180, 384, 96},      // 45°
        {0, 19, 420, 180, 196, 121},    // 150°
        {0, 22, 420, 180, 360, 284},    // 300°
        {355, 22, 419, 191, 350, 289},  // end direction 655°, used unreduced
    };
    start(1, 0, 1);
    for (const auto& c : cases) {
        random.pushQuestion(1, c.startAngle, c.k);
        answerRight();
        ASSERT_EQ(controls.canvas.size(), 4u);
        const auto& first = controls.canvas[2].args;
        const auto& second = controls.canvas[3].args;
        EXPECT_EQ((std::vector<float>{300, 180, c.firstX, c.firstY}), first) << c.startAngle;
        EXPECT_EQ((std::vector<float>{300, 180, c.secondX, c.secondY}), second)
            << c.startAngle << " + " << quiz::kAngles[static_cast<std::size_t>(c.k)];
    }
}

TEST_F(Form1Test, ArcEndAbove360UsesTheWholeRemainder) {
    start(1, 355, 22);
    const auto& arc = controls.canvas[1].args;
    EXPECT_FLOAT_EQ(arc[3], static_cast<float>(355 * 3.1416 / 180));
    EXPECT_FLOAT_EQ(arc[4], static_cast<float>(295 * 3.1416 / 180));
    EXPECT_NEAR(arc[4], 5.149, 0.001);
    EXPECT_LT(arc[4], arc[3]);
    EXPECT_EQ(form.angle(), 300);
}

TEST_F(Form1Test, FirstQuestionsGiveTheDenominator) {
    start(2, 0, 1);
    for (int n = 1; n <= kGivenUpTo; ++n) {
        EXPECT_EQ(form.questionNo(), n);
        EXPECT_EQ(form.mode(), 1) << "question " << n;
        EXPECT_EQ(controls.text(1), "12");
        EXPECT_EQ(controls.text(2), "");
        EXPECT_EQ(controls.focus(), "Text2");
        random.pushQuestion(2, 0, 1);
        answerRight();
        EXPECT_EQ(random.draws, 3 * (n + 1));
    }
    EXPECT_EQ(form.questionNo(), kGivenUpTo + 1);
    EXPECT_EQ(form.mode(), 2);
    EXPECT_EQ(controls.text(1), "");
    EXPECT_EQ(controls.text(2), "1");
    EXPECT_EQ(controls.focus(), "Text1");
    EXPECT_EQ(controls.caption(2), "第" + std::to_string(kGivenUpTo + 1) + "問");
}

TEST_F(Form1Test, EnterInTheBoxesMovesTheFocusOnly) {
    start(1, 0, 9);
    const auto before = controls.log.size();
    form.Text1_KeyPress('1');
    form.Text2_KeyPress('a');
    EXPECT_EQ(controls.log.size(), before);
    form.Text1_KeyPress(13);
    EXPECT_EQ(controls.focus(), "Text2");
    form.Text2_KeyPress(13);
    EXPECT_EQ(controls.focus(), "Command2");
    EXPECT_EQ(logSince(before), (Log{"Text2.SetFocus", "Command2.SetFocus"}));
    EXPECT_EQ(controls.caption(8), "？");
    EXPECT_EQ(form.tries(), 1);
}

struct JudgeCase {
    const char* what;
    int mode;
    int k;
    const char* numerator;
    const char* denominator;
    const char* mark;
    bool hint;
};

TEST(Form1Judging, JudgesOneAnswer) {
    const JudgeCase cases[] = {
        {"right", 1, 9, "1", "2", "○", false},
        {"wrong", 1, 9, "3", "2", "×", true},
        {"not in lowest terms", 1, 9, "4", "8", "×", true},
        {"reals", 1, 9, "1.0", "2.0", "○", false},
        {"letter after", 1, 9, "1a", "2", "○", false},
        {"letters", 1, 9, "2a", "2", "×", true},
        {"letter after the denominator", 1, 9, "1", "2a", "○", false},
        {"fullwidth", 1, 9, "１", "２", "○", false},
        {"numerator empty", 1, 9, "", "2", "？", false},
        {"both empty", 1, 9, "", "", "？", false},
        {"mode 2 right", 2, 19, "5", "12", "○", false},
        {"mode 2 denominator empty", 2, 19, "5", "", "×", true},
        {"mode 2 wrong", 2, 19, "5", "13", "×", true},
        {"mode 2 numerator cleared", 2, 19, "", "12", "？", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeControls controls;
        ScriptedRandom random;
        quiz::Form1 form(controls, random);
        form.Form_Load();
        random.pushQuestion(1, 0, 1);
        form.Command1_Click();
        // Mode 2 is possible once the questions that give the denominator are done.
        for (int n = 1; n <= kGivenUpTo; ++n) {
            random.pushQuestion(c.mode, 0, n == kGivenUpTo ? c.k : 1);
            controls.type(2, "1");
            controls.type(1, "12");
            form.Command2_Click();
        }
        ASSERT_EQ(form.questionNo(), kGivenUpTo + 1);
        ASSERT_EQ(form.angle(), quiz::kAngles[static_cast<std::size_t>(c.k)]);
        const auto clears = form.clears();
        const bool right = std::string(c.mark) == "○";
        if (right) random.pushQuestion(1, 0, 1);

        controls.type(2, c.numerator);
        controls.type(1, c.denominator);
        form.Command2_Click();

        EXPECT_EQ(controls.caption(8), c.mark);
        EXPECT_EQ(form.verdict(), right    ? quiz::Form1::Verdict::Right
                                  : c.hint ? quiz::Form1::Verdict::Wrong
                                           : quiz::Form1::Verdict::Empty);
        EXPECT_EQ(controls.hintShown(), c.hint);
        if (right) {
            EXPECT_EQ(form.questionNo(), kGivenUpTo + 2);
            EXPECT_EQ(form.clears(), clears + 1);
            EXPECT_EQ(controls.caption(5), std::to_string(clears + 1) + "回");
            EXPECT_EQ(form.tries(), 1);
            continue;
        }
        EXPECT_EQ(form.questionNo(), kGivenUpTo + 1);
        EXPECT_EQ(form.clears(), clears);
        EXPECT_EQ(form.tries(), 2);
        const auto f = quiz::reduce(form.angle());
        if (c.mode == 1) {
            EXPECT_EQ(controls.text(1), quiz::digits(f.denominator));
            EXPECT_EQ(controls.text(2), "");
            EXPECT_EQ(controls.focus(), "Text2");
        } else {
            EXPECT_EQ(controls.text(1), "");
            EXPECT_EQ(controls.text(2), quiz::digits(f.numerator));
            EXPECT_EQ(controls.focus(), "Text1");
        }
    }
}

TEST_F(Form1Test, RightAnswerClearsTheBoxesBeforeTheNextQuestion) {
    start(1, 40, 19);
    random.pushQuestion(1, 0, 9);
    const auto before = controls.log.size();
    answer("5", "12");
    const Log expected = concat({
        {"Label8.Caption=○", "Text1.Text=", "Text2.Text=", "Text2.SetFocus"},
        kHideHint,
        {"Label4.Visible=1", "Label5.Visible=1", "Label5.Caption=1回", "Label2.Caption=第2問",
         "Picture1.Cls"},
    });
    const Log got = logSince(before);
    ASSERT_GE(got.size(), expected.size());
    EXPECT_EQ(Log(got.begin(), got.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(controls.caption(8), "○");  // stays while the next figure is shown
}

TEST_F(Form1Test, MissesKeepTheHintAndLoseTheFirstTryCount) {
    start(1, 0, 9);
    answer("3", "2");
    EXPECT_TRUE(controls.hintShown());
    answer("", "2");  // "？" leaves the hint as it is
    EXPECT_EQ(controls.caption(8), "？");
    EXPECT_TRUE(controls.hintShown());
    EXPECT_EQ(form.tries(), 3);

    random.pushQuestion(1, 0, 9);
    answer("1", "2");
    EXPECT_EQ(controls.caption(8), "○");
    EXPECT_FALSE(controls.hintShown());
    EXPECT_FALSE(controls.visible("Label4"));
    EXPECT_FALSE(controls.visible("Label5"));
    EXPECT_EQ(form.clears(), 0);
}

TEST_F(Form1Test, EmptyJudgementMarksWithoutTouchingTheHint) {
    start(1, 0, 9);
    const auto before = controls.log.size();
    answer("", "");
    EXPECT_EQ(logSince(before), (Log{"Label8.Caption=？", "Text2.SetFocus", "Text1.Text=2",
                                     "Text2.Text=", "Text2.SetFocus"}));
    EXPECT_EQ(form.tries(), 2);
}

TEST_F(Form1Test, TriesStopsAtItsLargestValue) {
    start(1, 0, 9);
    for (int i = 0; i < 70'000; ++i) answer("", "");
    EXPECT_EQ(form.tries(), 32767);
    random.pushQuestion(1, 0, 9);
    answer("1", "2");
    EXPECT_EQ(form.clears(), 0);
    EXPECT_FALSE(controls.visible("Label5"));
}

TEST_F(Form1Test, LastQuestionEndsWithTheMessageBox) {
    playTo(kLast, 2, 90, 13);  // 108°: 3/10
    answer("3", "1");
    EXPECT_EQ(controls.caption(8), "×");
    EXPECT_EQ(form.questionNo(), kLast);

    const auto before = controls.log.size();
    const auto draws = random.draws;
    answer("3", "10");
    const Log expected = concat({
        {"Label8.Caption=○", "Text1.Text=", "Text2.Text=", "Text2.SetFocus"},
        kHideHint,
        {"MsgBox=お疲れ様！", "End"},
    });
    EXPECT_EQ(logSince(before), expected);
    EXPECT_EQ(random.draws, draws);
    EXPECT_TRUE(controls.ended);
    EXPECT_EQ(form.clears(), kLast - 1);
}

// A whole run with misses and empty judgements, as a pupil might play it.
TEST_F(Form1Test, PlaysThroughAWholeRun) {
    unsigned state = 12345;
    const auto roll = [&](int k) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(k));
    };
    start(1 + roll(2), roll(72) * 5, 1 + roll(22));
    int firstTry = 0;
    int judged = 0;
    while (!controls.ended) {
        ASSERT_LE(++judged, 10 * kLast);
        const int n = form.questionNo();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, kLast);
        EXPECT_EQ(controls.caption(2), "第" + std::to_string(n) + "問");
        const auto f = quiz::reduce(form.angle());
        const int misses = (n % 7 == 0) + (n % 11 == 0) * 2;
        for (int m = 0; m < misses; ++m) {
            if (m % 2 == 0)
                answer("7", "7");
            else
                answer("", "");
            ASSERT_EQ(form.questionNo(), n);
        }
        if (n < kLast) random.pushQuestion(1 + roll(2), roll(72) * 5, 1 + roll(22));
        if (misses == 0) ++firstTry;
        answer(quiz::digits(f.numerator), quiz::digits(f.denominator));
        if (!controls.ended) {
            EXPECT_EQ(form.questionNo(), n + 1);
            EXPECT_EQ(controls.caption(5), std::to_string(firstTry) + "回");
        }
    }
    EXPECT_EQ(form.questionNo(), kLast);
    EXPECT_EQ(form.clears(), firstTry);
    EXPECT_EQ(controls.messages, (std::vector<std::string>{"お疲れ様！"}));
    EXPECT_EQ(controls.log.back(), "End");
    EXPECT_EQ(controls.text(1), "");
    EXPECT_EQ(controls.text(2), "");
    EXPECT_EQ(random.draws, 3 * kLast);
    EXPECT_TRUE(random.script.empty());
}

// The widest captions the front-ends' tests fit into their boxes are the quiz's widest numbers:
// the last question and as many clears, the largest angle of the table, the largest denominator.
TEST(WidestCaptions, AreTheQuizsLargestNumbers) {
    std::map<std::string, std::vector<std::string>> widest;
    for (const auto& [name, caption] : tests::kWidestCaptions) widest[name].push_back(caption);
    int largestAngle = 0;
    double largestDenominator = 0;
    for (std::size_t k = 1; k < quiz::kAngles.size(); ++k) {
        largestAngle = std::max<int>(largestAngle, quiz::kAngles[k]);
        largestDenominator =
            std::max(largestDenominator, quiz::reduce(quiz::kAngles[k]).denominator);
    }
    EXPECT_EQ(widest["Label2"], std::vector<std::string>{"第" + std::to_string(kLast) + "問"});
    EXPECT_EQ(widest["Label5"], std::vector<std::string>{std::to_string(kLast) + "回"});
    EXPECT_EQ(widest["Label9"], std::vector<std::string>{std::to_string(largestAngle)});
    EXPECT_EQ(widest["Text1"], std::vector<std::string>{quiz::digits(largestDenominator)});
}

}  // namespace
