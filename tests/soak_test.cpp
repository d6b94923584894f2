// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Plays the real window (offscreen) with a long run of random events, as a pupil mashing keys,
// clicking everywhere and pasting anything might, checking the quiz's rules after each event;
// then answers the remaining questions right and dismisses the closing message.
// Usage: soak_test [EVENTS [SEED]]. SECTOR_DRILL_SOAK_EVENTS and SECTOR_DRILL_SOAK_SEED, where
// set, stand for either; without a seed it takes a new one. It prints the seed at the start and,
// on a failure, the command that replays the run.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "quiz/clock_random_source.h"
#include "quiz/fraction.h"
#include "quiz/random_source.h"
#include "tests/invariants.h"
#include "window/form1_window.h"

namespace {

constexpr std::int16_t kLast = quiz::Form1::kLastQuestion;

// Every control a pupil can click.
const char* const kClickTargets[] = {"Command1", "Command2", "Text1",  "Text2",   "Line1",
                                     "Line2",    "Label2",   "Label4", "Label5",  "Label6",
                                     "Label7",   "Label8",   "Label9", "Label10", "Label11",
                                     "Label12",  "Picture1", "Image1", "Image2"};

// The questions' draws follow the seed too, so a run repeats exactly.
class SeededRandom final : public quiz::RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(static_cast<std::uint32_t>(seed)) {}
    void seedFromClock() override {}
    float next() override {
        return quiz::ClockRandomSource::fromBits(static_cast<std::uint32_t>(engine_()));
    }

  private:
    std::mt19937 engine_;
};

class Soak {
  public:
    Soak(std::uint64_t seed, long events)
        : seed_(seed), events_(events), rng_(seed), random_(seed ^ 0x5eed) {}

    // Whenever a run of the quiz ends (the last question answered right by chance), the events
    // go on in a new window.
    int run() {
        int rounds = 0;
        for (long i = 0; i < events_; ++i) {
            if (!window_ || !window_->isVisible()) {
                if (window_ && !ended()) return 1;
                if (!open()) return 1;
                ++rounds;
            }
            const bool judged = randomEvent();
            if (!window_->isVisible()) continue;
            if (!check(judged, i)) return 1;
        }
        std::printf(
            "soak: %ld events in %d runs of the quiz; the last at question %d with %d "
            "first-try clears\n",
            events_, rounds, form().questionNo(), form().clears());
        if (!finish()) return 1;
        std::printf("soak: 1 passed, 0 failed\n");
        return 0;
    }

  private:
    bool open() {
        if (window_) {
            // The ended quiz asked the application to exit, which stops every event loop until
            // the application's own loop has run once; a message box in the next window would
            // otherwise return at once.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QApplication::exec();
        }
        window_ = std::make_unique<window::Form1Window>(&random_);
        message_.clear();
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) return fail("window never shown"), false;
        before_ = snapshot();
        return true;
    }

    bool ended() {
        if (message_ != QStringLiteral("お疲れ様！")) return fail("no closing message"), false;
        if (form().questionNo() != kLast) return fail("ended before the last question"), false;
        return true;
    }

    const quiz::Form1& form() const { return window_->form(); }
    QWidget* w(const char* name) { return window_->control(name); }
    QLineEdit* box(int n) { return static_cast<QLineEdit*>(w(n == 1 ? "Text1" : "Text2")); }

    quiz_test::ScreenState snapshot() {
        quiz_test::ScreenState s;
        for (const char* name : quiz_test::kWatchedControls) {
            s.visible[name] = w(name)->isVisibleTo(window_.get());
        }
        s.label2 = static_cast<QLabel*>(w("Label2"))->text().toStdString();
        s.label5 = static_cast<QLabel*>(w("Label5"))->text().toStdString();
        s.text1 = box(1)->text().toStdString();
        s.text2 = box(2)->text().toStdString();
        quiz_test::takeQuizState(s, form());
        return s;
    }

    bool check(bool judged, long event) {
        const auto now = snapshot();
        const std::string broken = quiz_test::brokenInvariant(now, before_, judged);
        if (!broken.empty()) {
            fail(("event " + std::to_string(event) + ": " + broken).c_str());
            return false;
        }
        before_ = now;
        return true;
    }

    int fail(const char* what) {
        std::printf("FAIL: %s\nsoak: 0 passed, 1 failed\n", what);
        std::printf("soak: replay with SECTOR_DRILL_SOAK_SEED=%llu soak_test %ld\n",
                    static_cast<unsigned long long>(seed_), events_);
        return 1;
    }

    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QWidget* focused() {
        QWidget* f = QApplication::focusWidget();
        return f ? f : window_.get();
    }

    // A message box that a lucky answer to the last question opens is dismissed at once.
    void armDismiss() {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message_ = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
    }

    QString randomText(int length) {
        static const char32_t kAlphabet[] = {U'0',  U'1',  U'2',  U'5',  U'9',  U' ', U'\t', U'.',
                                             U'+',  U'-',  U'E',  U'&',  U'H',  U'O', U'a',  U'/',
                                             U'１', U'２', U'　', U'．', U'問', U'😀', U'\n'};
        QString s;
        for (int i = 0; i < length; ++i) {
            const char32_t c = kAlphabet[roll(std::size(kAlphabet))];
            s += QString::fromUcs4(&c, 1);
        }
        return s;
    }

    QString randomBytes(int length) {
        QByteArray bytes(length, '\0');
        for (auto& b : bytes) b = static_cast<char>(roll(256));
        return QString::fromUtf8(bytes);
    }

    bool randomEvent() {
        const int kind = roll(100);
        if (kind < 35) {  // a key into whatever has the focus
            static const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Space,
                                            Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Backspace,
                                            Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Escape,
                                            Qt::Key_1,      Qt::Key_2,       Qt::Key_A};
            const Qt::Key key = kKeys[roll(std::size(kKeys))];
            if (form().questionNo() == kLast) armDismiss();
            QWidget* target = focused();
            QTest::keyClick(target, key);
            return target == w("Command2") &&
                   (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
        }
        if (kind < 55) {  // a click on any control, where a pupil would click
            QWidget* target = w(kClickTargets[roll(std::size(kClickTargets))]);
            const QPoint centre = target->geometry().center();
            QWidget* hit = window_->childAt(centre);
            if (form().questionNo() == kLast) armDismiss();
            const bool judge = hit == w("Command2");
            QTest::mouseClick(hit ? hit : window_.get(), Qt::LeftButton, {},
                              hit ? hit->mapFrom(window_.get(), centre) : centre);
            return judge;
        }
        if (kind < 70) {  // the right answer, so the run reaches the later questions
            const auto f = quiz::reduce(form().angle());
            box(2)->setText(QString::fromStdString(quiz::digits(f.numerator)));
            box(1)->setText(QString::fromStdString(quiz::digits(f.denominator)));
            return false;
        }
        if (kind < 90) {  // typing
            const QString text = randomText(1 + roll(4));
            for (const QChar c : text) {
                QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
            return false;
        }
        // pasting: short texts mostly, long ones now and then, up to 1 MB
        const int scale = roll(1000);
        const int length = scale < 990 ? roll(64) : scale < 999 ? roll(10'000) : 1 << 20;
        box(1 + roll(2))->setText(roll(2) ? randomText(length) : randomBytes(length));
        return false;
    }

    bool finish() {
        for (int guard = 0; window_->isVisible(); ++guard) {
            if (guard > 200) return fail("the last questions never ended"), false;
            const auto f = quiz::reduce(form().angle());
            box(2)->setText(QString::fromStdString(quiz::digits(f.numerator)));
            box(1)->setText(QString::fromStdString(quiz::digits(f.denominator)));
            if (form().questionNo() == kLast) armDismiss();
            QTest::mouseClick(w("Command2"), Qt::LeftButton);
            if (window_->isVisible() && !check(true, -guard)) return false;
        }
        return ended();
    }

    std::uint64_t seed_;
    long events_;
    std::mt19937_64 rng_;
    SeededRandom random_;
    std::unique_ptr<window::Form1Window> window_;
    quiz_test::ScreenState before_;
    QString message_;
};

// A number from the environment where set, else from the argument, else the fallback.
unsigned long long setting(const char* variable, int argc, char** argv, int argument,
                           unsigned long long fallback) {
    if (const char* value = std::getenv(variable); value && *value) {
        return std::strtoull(value, nullptr, 10);
    }
    return argc > argument ? std::strtoull(argv[argument], nullptr, 10) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto events =
        static_cast<long>(setting("SECTOR_DRILL_SOAK_EVENTS", argc, argv, 1, 100'000));
    const std::uint64_t seed =
        setting("SECTOR_DRILL_SOAK_SEED", argc, argv, 2,
                (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    std::printf(
        "soak: seed %llu, %ld events (repeat with: SECTOR_DRILL_SOAK_SEED=%llu soak_test %ld)\n",
        static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed),
        events);
    return Soak(seed, events).run();
}
