// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// From a judge of a right answer to the next question drawn and painted into the window,
// in-process and offscreen. Prints the median and spread of many turns.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/cycling_random.h"
#include "quiz/fraction.h"
#include "window/canvas.h"
#include "window/form1_window.h"

namespace {

// Questions that never repeat the same figure twice running, and never reach the end.
// Counts the paints of the canvas, to show each turn really reaches the screen's image.
class PaintCounter final : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::CyclingRandom random;
    constexpr int kWindows = 20;
    constexpr int kTurnsEach = 98;  // stays clear of the closing message
    std::vector<double> micros;
    std::vector<double> judgeMicros;
    QElapsedTimer timer;
    PaintCounter counter;
    for (int round = 0; round < kWindows; ++round) {
        window::Form1Window window(&random);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return 1;
        auto* judge = static_cast<QPushButton*>(window.control("Command2"));
        auto* upper = static_cast<QLineEdit*>(window.control("Text2"));
        auto* lower = static_cast<QLineEdit*>(window.control("Text1"));
        static_cast<QPushButton*>(window.control("Command1"))->click();
        window.repaint();
        window.control("Picture1")->installEventFilter(&counter);
        for (int i = 0; i < kTurnsEach; ++i) {
            const auto f = quiz::reduce(window.form().angle());
            upper->setText(QString::number(f.numerator));
            lower->setText(QString::number(f.denominator));
            timer.start();
            judge->click();
            judgeMicros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000);
            // The window paints what changed, as its event loop would: the figure is drawn into
            // the canvas's image and copied into the window's backing store.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
            micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000);
        }
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::printf(
        "judge to next figure painted, %zu turns: median %.1f us, p10 %.1f us, "
        "p90 %.1f us, max %.1f us (judging and setting the question alone: median "
        "%.1f us; canvas paints per turn: %.2f)\n",
        micros.size(), at(0.5), at(0.1), at(0.9), micros.back(), median(judgeMicros),
        static_cast<double>(counter.paints) / static_cast<double>(micros.size()));
    return 0;
}
