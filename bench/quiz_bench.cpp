// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The quiz core alone: reduce, reading a typical box, setting one question, and judging a box
// that holds a huge text (reported per megabyte, to show the reading is linear).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/cycling_random.h"
#include "quiz/controls.h"
#include "quiz/form1.h"
#include "quiz/fraction.h"
#include "quiz/leading_number.h"
#include "tests/null_controls.h"

namespace {

// Controls that keep only the box texts; every other operation costs nothing.
class NullControls final : public quiz::Controls {
  public:
    quiz::CommandButton& Command1() override { return button; }
    quiz::CommandButton& Command2() override { return button; }
    quiz::TextBox& Text1() override { return text1; }
    quiz::TextBox& Text2() override { return text2; }
    quiz::LineControl& Line1() override { return line; }
    quiz::LineControl& Line2() override { return line; }
    quiz::Label& Label2() override { return label; }
    quiz::Label& Label4() override { return label; }
    quiz::Label& Label5() override { return label; }
    quiz::Label& Label6() override { return label; }
    quiz::Label& Label7() override { return label; }
    quiz::Label& Label8() override { return label; }
    quiz::Label& Label9() override { return label; }
    quiz::Label& Label10() override { return label; }
    quiz::Label& Label11() override { return label; }
    quiz::Label& Label12() override { return label; }
    quiz::Canvas& Picture1() override { return canvas; }
    void MsgBox(const std::string&) override {}
    void End() override {}

    quiz_test::NullBox text1, text2;

  private:
    quiz_test::NullLabel label;
    quiz_test::NullButton button;
    quiz_test::NullLine line;
    quiz_test::NullCanvas canvas;
};

void Reduce(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t k = 1; k <= 22; ++k)
            benchmark::DoNotOptimize(quiz::reduce(quiz::kAngles[k]));
    }
    state.SetItemsProcessed(state.iterations() * 22);
}
BENCHMARK(Reduce);

void ReadTypicalBox(benchmark::State& state) {
    const std::string box = "12";
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(quiz::leadingNumber(box));
}
BENCHMARK(ReadTypicalBox);

// One question set on the core, the canvas doing nothing. Each iteration starts the quiz over,
// so it is one set-up plus the start button's few visibility changes.
void Shutudai(benchmark::State& state) {
    NullControls controls;
    bench::CyclingRandom random;
    quiz::Form1 form(controls, random);
    form.Form_Load();
    for ([[maybe_unused]] auto _ : state) form.Command1_Click();
}
BENCHMARK(Shutudai);

// Judging with a huge text in the pupil's box, its size in megabytes as the argument.
void JudgeHugeBox(benchmark::State& state) {
    NullControls controls;
    bench::CyclingRandom random;
    quiz::Form1 form(controls, random);
    form.Form_Load();
    form.Command1_Click();
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
    const std::string huge(bytes, '7');
    for ([[maybe_unused]] auto _ : state) {
        controls.text2.text = huge;
        form.Command2_Click();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["ms_per_MB"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) * 1e-3,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(JudgeHugeBox)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
