// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Plays the quiz from a script of events made of the fuzz input, against the model of the
// controls, and checks the quiz's rules after every event.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "quiz/form1.h"
#include "quiz/fraction.h"
#include "tests/fake_controls.h"
#include "tests/invariants.h"

namespace {

// Draws taken from the fuzz input, one byte each; 0 once it runs out.
class InputRandom final : public quiz::RandomSource {
  public:
    InputRandom(const std::uint8_t*& data, const std::uint8_t* end) : data_(data), end_(end) {}
    void seedFromClock() override {}
    float next() override { return data_ < end_ ? static_cast<float>(*data_++) / 256 : 0.0f; }

  private:
    const std::uint8_t*& data_;
    const std::uint8_t* end_;
};

quiz_test::ScreenState snapshot(const quiz_test::FakeControls& c, const quiz::Form1& form) {
    quiz_test::ScreenState s;
    for (const char* name : quiz_test::kWatchedControls) s.visible[name] = c.visible(name);
    s.label2 = c.caption(2);
    s.label5 = c.caption(5);
    s.text1 = c.text(1);
    s.text2 = c.text(2);
    quiz_test::takeQuizState(s, form);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* end = data + size;
    quiz_test::FakeControls controls;
    InputRandom random(data, end);
    quiz::Form1 form(controls, random);
    form.Form_Load();

    auto before = snapshot(controls, form);
    for (unsigned event = 0; data < end && !controls.ended; ++event) {
        const std::uint8_t op = *data++;
        bool judged = false;
        const bool started = !controls.visible("Command1");
        switch (op % 8) {
            case 0:
            case 1: {  // text into a box: a length byte, then the text
                std::size_t n = 0;
                if (data < end) {
                    const std::size_t wanted = *data++;
                    n = std::min<std::size_t>(wanted, static_cast<std::size_t>(end - data));
                }
                if (started) controls.type(op % 2 + 1, std::string(data, data + n));
                data += n;
                break;
            }
            case 2:
                if (started) form.Text1_KeyPress(13);
                break;
            case 3:
                if (started) form.Text2_KeyPress(13);
                break;
            case 4:
            case 5:
                if (started) {
                    form.Command2_Click();
                    judged = true;
                }
                break;
            case 6:
                if (!started) form.Command1_Click();
                break;
            case 7: {  // the right answer, so the fuzzer reaches the later questions
                const auto f = quiz::reduce(form.angle());
                if (started) {
                    controls.type(2, quiz::digits(f.numerator));
                    controls.type(1, quiz::digits(f.denominator));
                }
                break;
            }
        }
        if (controls.ended) break;
        const auto now = snapshot(controls, form);
        const std::string broken = quiz_test::brokenInvariant(now, before, judged);
        if (!broken.empty()) {
            std::fprintf(stderr, "broken after event %u (kind %u): %s\n", event,
                         static_cast<unsigned>(op % 8), broken.c_str());
            std::abort();
        }
        before = now;
    }
    if (controls.ended &&
        (form.questionNo() != quiz::Form1::kLastQuestion || controls.messages.size() != 1)) {
        std::fprintf(stderr, "ended on question %d\n", form.questionNo());
        std::abort();
    }
    return 0;
}
