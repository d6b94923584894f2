// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "quiz/controls.h"
#include "quiz/random_source.h"

namespace quiz_test {

// A model of the quiz window: every control keeps what was set on it, and every operation is
// appended to one log, so tests can compare the exact sequence the logic performs.
class FakeControls final : public quiz::Controls {
  public:
    struct CanvasOp {
        std::string kind;  // "Cls", "Circle", "Arc" or "Line"
        std::vector<float> args;
        quiz::Colour colour = 0;
    };

    FakeControls();

    quiz::CommandButton& Command1() override { return command1_; }
    quiz::CommandButton& Command2() override { return command2_; }
    quiz::TextBox& Text1() override { return text1_; }
    quiz::TextBox& Text2() override { return text2_; }
    quiz::LineControl& Line1() override { return line1_; }
    quiz::LineControl& Line2() override { return line2_; }
    quiz::Label& Label2() override { return labels_[2]; }
    quiz::Label& Label4() override { return labels_[4]; }
    quiz::Label& Label5() override { return labels_[5]; }
    quiz::Label& Label6() override { return labels_[6]; }
    quiz::Label& Label7() override { return labels_[7]; }
    quiz::Label& Label8() override { return labels_[8]; }
    quiz::Label& Label9() override { return labels_[9]; }
    quiz::Label& Label10() override { return labels_[10]; }
    quiz::Label& Label11() override { return labels_[11]; }
    quiz::Label& Label12() override { return labels_[12]; }
    quiz::Canvas& Picture1() override { return picture1_; }
    void MsgBox(const std::string& text) override;
    void End() override;

    // What a pupil sees and does.
    bool visible(const std::string& name) const { return visible_.at(name); }
    std::string caption(int label) const { return labels_.at(label).caption; }
    std::string text(int box) const { return box == 1 ? text1_.text : text2_.text; }
    void type(int box, const std::string& text) { (box == 1 ? text1_ : text2_).text = text; }
    const std::string& focus() const { return focus_; }
    bool hintShown() const;  // the seven hint controls, all shown; fails the test if mixed

    std::vector<std::string> log;
    std::vector<CanvasOp> canvas;  // since the last Cls
    std::vector<std::string> messages;
    bool ended = false;

  private:
    struct Named {
        FakeControls* owner = nullptr;
        std::string name;
        void record(const std::string& what) const { owner->log.push_back(name + "." + what); }
        void show(bool shown) const {
            owner->visible_[name] = shown;
            record(shown ? "Visible=1" : "Visible=0");
        }
    };
    struct FakeLabel final : quiz::Label, Named {
        std::string caption;
        void Visible(bool shown) override { show(shown); }
        void Caption(const std::string& c) override {
            caption = c;
            record("Caption=" + c);
        }
    };
    struct FakeTextBox final : quiz::TextBox, Named {
        std::string text;
        void Visible(bool shown) override { show(shown); }
        std::string Text() const override { return text; }
        void Text(const std::string& t) override {
            text = t;
            record("Text=" + t);
        }
        void SetFocus() override {
            owner->focus_ = name;
            record("SetFocus");
        }
    };
    struct FakeButton final : quiz::CommandButton, Named {
        void Visible(bool shown) override { show(shown); }
        void SetFocus() override {
            owner->focus_ = name;
            record("SetFocus");
        }
    };
    struct FakeLine final : quiz::LineControl, Named {
        void Visible(bool shown) override { show(shown); }
    };
    struct FakeCanvas final : quiz::Canvas, Named {
        void Cls() override;
        void Circle(float x, float y, float r) override;
        void Circle(float x, float y, float r, quiz::Colour colour, float start,
                    float end) override;
        void Line(float x1, float y1, float x2, float y2) override;
    };

    template <typename T>
    void name(T& control, const std::string& n, bool shown);

    FakeButton command1_, command2_;
    FakeTextBox text1_, text2_;
    FakeLine line1_, line2_;
    std::map<int, FakeLabel> labels_;
    FakeCanvas picture1_;
    std::map<std::string, bool> visible_;
    std::string focus_;
};

// Draws handed out from a script; running out of script fails the test.
class ScriptedRandom final : public quiz::RandomSource {
  public:
    void seedFromClock() override { ++seeds; }
    float next() override;

    void push(float r) { script.push_back(r); }
    // The three draws that give one question: mode 1 or 2, a start direction (multiple of 5) and
    // the index of the angle in the table.
    void pushQuestion(int mode, int startAngle, int k);

    std::deque<float> script;
    int seeds = 0;
    int draws = 0;
};

}  // namespace quiz_test
