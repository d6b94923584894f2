// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "quiz/fraction.h"
#include "tests/fake_controls.h"
#include "tests/layout_boxes.h"
#include "tests/program_icon_check.h"
#include "tests/widest_captions.h"
#include "window/assets.h"
#include "window/canvas.h"
#include "window/form1_window.h"

namespace {

using quiz_test::ScriptedRandom;
using window::Form1Window;

QString installedOr(const QStringList& preferred, const QString& fallback) {
    const QStringList families = QFontDatabase::families();
    for (const auto& f : preferred) {
        if (families.contains(f)) return f;
    }
    return fallback;
}

enum class Family { None, Gothic, PGothic };

// The face each font should resolve to: the named face where installed, else IPA Gothic.
QString resolved(Family f) {
    if (f == Family::Gothic) return installedOr({"ＭＳ ゴシック", "MS Gothic"}, "IPAGothic");
    return installedOr({"ＭＳ Ｐゴシック", "MS PGothic"}, "IPAPGothic");
}

struct Expected {
    const char* name;
    QRgb back;  // 0 where the platform decides
    QRgb fore;
    Family family;
    int pixelSize;
    bool bold;
    Qt::Alignment align;
    const char* caption;
    bool visible;
};

constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kLightYellow = 0xFFFFFFC0;
constexpr Qt::Alignment kTopCentre = Qt::AlignTop | Qt::AlignHCenter;

// How each control looks; where it lies is the fixture's (layout_boxes.h).
// clang-format off
const Expected kLayout[] = {
//   name, back, fore, face, pixel size, bold, alignment, caption, shown at the start
    {"Text2",    kYellow,      kBlack, Family::Gothic,  29, false, Qt::AlignCenter,               "",               false},
    {"Text1",    kYellow,      kBlack, Family::Gothic,  29, false, Qt::AlignCenter,               "",               false},
    {"Command2", 0,            0,      Family::Gothic,  27, false, {},                            "判定",             false},
    {"Command1", 0,            0,      Family::None,    0,  false, {},                            "ここをクリックしてスタート！", true},
    {"Picture1", kLightYellow, 0,      Family::None,    0,  false, {},                            "",               true},
    {"Image2",   0,            0,      Family::None,    0,  false, {},                            "",               true},
    {"Image1",   0,            0,      Family::None,    0,  false, {},                            "",               true},
    {"Label12",  kYellow,      kBlack, Family::Gothic,  29, false, kTopCentre,                    "°",              false},
    {"Label11",  kYellow,      kBlack, Family::Gothic,  29, true,  kTopCentre,                    "=",              false},
    {"Line2",    0,            0,      Family::None,    0,  false, {},                            "",               false},
    {"Label9",   kYellow,      kRed,   Family::Gothic,  29, true,  kTopCentre,                    "？",              false},
    {"Label10",  kYellow,      kBlack, Family::None,    0,  false, kTopCentre,                    "",               false},
    {"Line1",    0,            0,      Family::None,    0,  false, {},                            "",               false},
    {"Label8",   kYellow,      kRed,   Family::Gothic,  73, true,  kTopCentre,                    "？",              false},
    {"Label7",   kYellow,      kBlack, Family::Gothic,  29, false, kTopCentre,                    "°",              false},
    {"Label6",   kYellow,      kBlack, Family::Gothic,  29, false, kTopCentre,                    " 360",           false},
    {"Label5",   kYellow,      kRed,   Family::PGothic, 29, false, Qt::AlignTop | Qt::AlignRight, "",               false},
    {"Label4",   kYellow,      kBlack, Family::PGothic, 29, false, kTopCentre,                    "１発クリア",          false},
    {"Label2",   kRed,         kBlack, Family::PGothic, 32, false, kTopCentre,                    "第１問",            true},
};
// clang-format on

class WindowTest : public ::testing::Test {
  protected:
    WindowTest() : window(&random) {}

    void show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename T = QWidget>
    T* w(const char* name) const {
        auto* control = qobject_cast<T*>(window.control(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    void start(int mode, int startAngle, int k) {
        random.pushQuestion(mode, startAngle, k);
        QTest::mouseClick(w("Command1"), Qt::LeftButton);
    }

    QImage grabCanvas() { return window.canvas().image(); }

    ScriptedRandom random;
    Form1Window window;
};

TEST_F(WindowTest, WindowHasTheFixedClientAreaAndTitle) {
    show();
    EXPECT_EQ(window.size(), QSize(415, 468));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), "ミルポコ…割合を当てよう！");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowSystemMenuHint);
    // The icon follows the first frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }));
    EXPECT_EQ(window.windowIcon().availableSizes().value(0), QSize(32, 32));
    EXPECT_EQ(window.windowIcon().availableSizes().size(), 6) << "16 to 256";

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixel(2, 2), 0xFFC0FFC0u) << "light green background";
    EXPECT_EQ(shot.pixel(60, 380), 0xFFC0FFC0u) << "answer row is background before a miss";
}

TEST_F(WindowTest, ControlsFollowTheLayout) {
    for (const auto& e : kLayout) {
        SCOPED_TRACE(e.name);
        QWidget* c = w(e.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), quiz_test::layoutBox(e.name));
        EXPECT_EQ(c->isVisibleTo(&window), e.visible);
        if (e.family != Family::None) {
            const QFontInfo info(c->font());
            EXPECT_EQ(info.family(), resolved(e.family));
            EXPECT_EQ(info.pixelSize(), e.pixelSize);
            EXPECT_EQ(info.bold(), e.bold);
            // IPA Gothic picked by fontconfig's substitution would make this 34.
            if (e.pixelSize == 29) {
                EXPECT_EQ(QFontMetrics(c->font()).height(), 32);
            }
        }
        if (auto* label = qobject_cast<QLabel*>(c); label && e.back) {
            EXPECT_EQ(label->text(), QString::fromUtf8(e.caption));
            EXPECT_EQ(label->alignment(), e.align);
            EXPECT_TRUE(label->autoFillBackground());
            EXPECT_FALSE(label->wordWrap());
            EXPECT_EQ(label->palette().color(QPalette::Window).rgb(), e.back);
            EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), e.fore);
        }
        if (auto* box = qobject_cast<QLineEdit*>(c)) {
            EXPECT_EQ(box->text(), "");
            EXPECT_EQ(box->alignment(), e.align);
            EXPECT_FALSE(box->hasFrame());
            EXPECT_GE(box->maxLength(), 1 << 30);
            EXPECT_EQ(box->palette().color(QPalette::Base).rgb(), e.back);
            EXPECT_EQ(box->palette().color(QPalette::Text).rgb(), e.fore);
        }
        if (auto* button = qobject_cast<QPushButton*>(c)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(e.caption));
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
        if (auto* picture = qobject_cast<QLabel*>(c); picture && !e.back) {
            EXPECT_EQ(picture->pixmap().size(), quiz_test::layoutBox(e.name).size());
        }
    }
    EXPECT_EQ(grabCanvas().pixel(5, 5), kLightYellow);
}

// Every caption the quiz can show fits its box in the font it is drawn with.
TEST_F(WindowTest, CaptionsFitTheirBoxes) {
    for (const auto& [name, caption] : tests::kWidestCaptions) {
        QWidget* c = w(name);
        EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(QString::fromUtf8(caption)), c->width())
            << name << " " << caption;
    }
}

TEST_F(WindowTest, ControlsStackAsLaidOut) {
    show();
    EXPECT_EQ(window.childAt(80, 90), w("Command1")) << "the start button hides Label2";
    start(1, 0, 9);
    for (const char* name : {"Label4", "Label5", "Label6", "Label7", "Label9", "Label10", "Label11",
                             "Label12", "Line1"}) {
        w(name)->show();
    }
    const std::pair<QPoint, const char*> front[] = {
        {{304, 90}, "Label5"},    {{303, 90}, "Label4"},   {{72, 370}, "Label9"},
        {{72, 410}, "Label12"},   {{144, 370}, "Text2"},   {{144, 410}, "Text1"},
        {{143, 396}, "Line2"},    {{110, 400}, "Label11"}, {{110, 370}, "Label10"},
        {{304, 380}, "Command2"}, {{303, 380}, "Label8"},  {{80, 90}, "Label2"},
        {{50, 396}, "Line1"},
    };
    for (const auto& [at, name] : front) {
        EXPECT_EQ(window.childAt(at), w(name)) << name << " at " << at.x() << "," << at.y();
    }
    // The gaps show the window: between the boxes, and between the boxes and the mark.
    EXPECT_EQ(window.childAt(170, 393), nullptr);
    EXPECT_EQ(window.childAt(200, 370), nullptr);
}

// The first frame draws only what shows: the question number, hidden under the start button, is
// drawn once the button goes; the answer boxes, hidden, take their font when first shown; the
// pictures of twice the resolution are never decoded on a screen of plain density.
TEST_F(WindowTest, WhatTheFirstFrameLeavesOutComesWhenShown) {
    show();
    for (const char* file : {"banner", "credit"}) {
        QPixmap pixmap;
        EXPECT_TRUE(QPixmapCache::find(QStringLiteral(":/assets/%1.png").arg(file), &pixmap));
        EXPECT_FALSE(QPixmapCache::find(QStringLiteral(":/assets/%1@2x.png").arg(file), &pixmap));
    }

    start(1, 40, 19);
    const QImage number = window.grab(w("Label2")->geometry()).toImage();
    int black = 0;
    for (int y = 0; y < number.height(); ++y) {
        for (int x = 0; x < number.width(); ++x) black += qGray(number.pixel(x, y)) < 60;
    }
    EXPECT_GT(black, 40) << "第１問 in black on red";

    for (const char* name : {"Text1", "Text2"}) {
        SCOPED_TRACE(name);
        auto* box = w<QLineEdit>(name);
        box->setText("12");
        // The same box with its font given while shown.
        QLineEdit same;
        same.setFrame(false);
        same.setAlignment(box->alignment());
        same.setTextMargins(0, 0, 0, 0);
        same.resize(box->size());
        same.show();
        same.setFont(box->font());
        same.setText("12");
        EXPECT_EQ(box->inputMethodQuery(Qt::ImCursorRectangle),
                  same.inputMethodQuery(Qt::ImCursorRectangle));
    }
}

TEST_F(WindowTest, TabOrderSkipsHiddenControls) {
    show();
    EXPECT_EQ(QApplication::focusWidget(), w("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w("Picture1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w("Command1"));

    start(1, 0, 9);
    EXPECT_EQ(QApplication::focusWidget(), w("Text2"));
    const char* cycle[] = {"Picture1", "Command2", "Text1", "Text2", "Picture1"};
    for (const char* name : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w(name)) << name;
    }
}

TEST_F(WindowTest, SpaceOnTheFocusedStartButtonStarts) {
    show();
    random.pushQuestion(1, 40, 19);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(w("Command1")->isVisible());
    EXPECT_EQ(w<QLabel>("Label2")->text(), "第1問");
    EXPECT_EQ(w<QLineEdit>("Text1")->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), w("Text2"));
    for (const char* name : {"Command2", "Label8", "Text1", "Text2", "Line2"}) {
        EXPECT_TRUE(w(name)->isVisible()) << name;
    }
    EXPECT_EQ(w<QLabel>("Label8")->text(), "？");
}

TEST_F(WindowTest, KeyboardPathOfBothModes) {
    show();
    start(1, 0, 9);  // 180°: 1/2, the denominator given
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w("Command2"));
    EXPECT_EQ(w<QLabel>("Label8")->text(), "？") << "Enter in a box never judges";
    random.pushQuestion(2, 0, 19);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);  // keypad Enter on the button
    EXPECT_EQ(w<QLabel>("Label8")->text(), "○");
    EXPECT_EQ(window.form().questionNo(), 2);

    for (int n = 2; n <= 10; ++n) {  // on to question 11, the first that may give the numerator
        random.pushQuestion(2, 0, 19);
        w<QLineEdit>("Text2")->setText("5");
        QTest::mouseClick(w("Command2"), Qt::LeftButton);
    }
    ASSERT_EQ(window.form().questionNo(), 11);
    ASSERT_EQ(window.form().mode(), 2);
    EXPECT_EQ(w<QLineEdit>("Text2")->text(), "5");
    EXPECT_EQ(QApplication::focusWidget(), w("Text1"));
    QTest::keyClicks(QApplication::focusWidget(), "12");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w("Text2"));
    EXPECT_EQ(w<QLineEdit>("Text1")->text(), "12") << "Enter leaves the box's text alone";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w("Command2"));
    random.pushQuestion(1, 0, 9);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window.form().questionNo(), 12);
    EXPECT_EQ(window.form().clears(), 11);
    EXPECT_EQ(w<QLabel>("Label5")->text(), "11回");
    EXPECT_TRUE(w("Label5")->isVisible());
}

TEST_F(WindowTest, HeldEnterOnTheButtonJudgesOnce) {
    show();
    start(1, 0, 9);
    w<QPushButton>("Command2")->setFocus();
    QTest::sendKeyEvent(QTest::KeyAction::Press, w("Command2"), Qt::Key_Return, '\r',
                        Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(w("Command2"), &repeat);
    EXPECT_EQ(window.form().tries(), 2);
}

TEST_F(WindowTest, WrongAnswerShowsTheHintGroup) {
    show();
    start(1, 40, 19);
    w<QLineEdit>("Text2")->setText("4");
    QTest::mouseClick(w("Command2"), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>("Label8")->text(), "×");
    EXPECT_EQ(w<QLabel>("Label9")->text(), "150");
    for (const char* name :
         {"Label6", "Label7", "Label9", "Label10", "Label11", "Label12", "Line1"}) {
        EXPECT_TRUE(w(name)->isVisible()) << name;
    }
    EXPECT_EQ(w<QLineEdit>("Text1")->text(), "12");
    EXPECT_EQ(w<QLineEdit>("Text2")->text(), "");
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixel(10, 430), 0xFFFFFF00u) << "Label6 yellow";
    EXPECT_EQ(shot.pixel(50, 396), 0xFF000000u) << "Line1 black";
    EXPECT_EQ(shot.pixel(170, 396), 0xFF000000u) << "Line2 black";
}

// What an input method commits, fullwidth digits included, is judged like typed digits.
TEST_F(WindowTest, InputMethodCommitsAreJudged) {
    show();
    start(1, 40, 19);  // 150°: 5/12
    auto* numerator = w<QLineEdit>("Text2");
    QInputMethodEvent preedit(QStringLiteral("５"), {});
    QApplication::sendEvent(numerator, &preedit);
    EXPECT_EQ(window.form().tries(), 1) << "composing judges nothing";
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("５"));
    QApplication::sendEvent(numerator, &commit);
    EXPECT_EQ(numerator->text(), "５");
    random.pushQuestion(1, 0, 9);
    QTest::mouseClick(w("Command2"), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>("Label8")->text(), "○");
    EXPECT_EQ(window.form().clears(), 1);
}

// Counts the pixels of the canvas near a colour, within a disc of radius 3 around (x, y).
int near(const QImage& image, QPointF at, QRgb colour) {
    const qreal ratio = image.devicePixelRatio();
    int count = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint p((at + QPointF(dx, dy)).toPoint() * ratio);
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            const QColor want(colour);
            if (std::abs(c.red() - want.red()) < 60 && std::abs(c.green() - want.green()) < 60 &&
                std::abs(c.blue() - want.blue()) < 60) {
                ++count;
            }
        }
    }
    return count;
}

QPointF onCanvas(double x, double y) {
    return {x * window::Canvas::kPixelsPerUnitX, y * window::Canvas::kPixelsPerUnitY};
}

QPointF polar(double degrees, double radius) {
    const double a = degrees * M_PI / 180;
    return onCanvas(300 + radius * std::cos(a), 180 - radius * std::sin(a));
}

TEST_F(WindowTest, CanvasDrawsTheWorkedExample) {
    show();
    start(1, 40, 19);
    const QImage image = grabCanvas();
    for (double t = 0.2; t < 1; t += 0.2) {  // along both radii
        EXPECT_GT(near(image, polar(40, 120 * t), kBlack), 0) << "first radius " << t;
        EXPECT_GT(near(image, polar(190, 120 * t), kBlack), 0) << "second radius " << t;
    }
    for (double a = 50; a < 190; a += 20) {
        EXPECT_GT(near(image, polar(a, 24), kRed), 0) << "arc at " << a;
        EXPECT_GT(near(image, polar(a, 120), kBlack), 0) << "circle at " << a;
    }
    EXPECT_EQ(near(image, polar(300, 24), kRed), 0) << "the arc stays on the sector's side";
    EXPECT_EQ(near(image, polar(0, 24), kRed), 0);
    EXPECT_EQ(near(image, onCanvas(50, 50), kBlack), 0);
    // What the window paints is the canvas's image.
    const QImage shown = w("Picture1")->grab().toImage();
    EXPECT_EQ(shown.pixel(polar(40, 60).toPoint()), image.pixel(polar(40, 60).toPoint()));
}

TEST_F(WindowTest, ArcThroughThreeOClockAndANewFigure) {
    show();
    start(1, 300, 12);  // 300° + 240° = 540°: the arc passes 0°
    QImage image = grabCanvas();
    for (double a : {310.0, 350.0, 0.0, 30.0, 80.0}) {
        EXPECT_GT(near(image, polar(a, 24), kRed), 0) << a;
    }
    EXPECT_EQ(near(image, polar(200, 24), kRed), 0);

    random.pushQuestion(1, 0, 7);  // 0° to 90°
    w<QLineEdit>("Text2")->setText("2");
    w<QLineEdit>("Text1")->setText("3");
    QTest::mouseClick(w("Command2"), Qt::LeftButton);
    image = grabCanvas();
    EXPECT_EQ(near(image, polar(300, 60), kBlack), 0) << "old radius cleared";
    EXPECT_EQ(near(image, polar(330, 24), kRed), 0) << "old arc cleared";
    EXPECT_GT(near(image, polar(45, 24), kRed), 0);
    EXPECT_GT(near(image, polar(90, 60), kBlack), 0) << "straight up";
    EXPECT_GT(near(image, polar(0, 60), kBlack), 0) << "to the right";
}

TEST_F(WindowTest, FigureSurvivesCoveringAndUncovering) {
    show();
    start(1, 40, 19);
    const QImage before = w("Picture1")->grab().toImage();
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(w("Picture1")->grab().toImage(), before);
}

// A dark desktop colour scheme, handed to every widget as a platform theme does: light text and
// dark faces in every role.
QPalette darkPalette() {
    QPalette p;
    for (auto role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase}) {
        p.setColor(role, QColor(0x30, 0x30, 0x30));
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::BrightText, QPalette::PlaceholderText}) {
        p.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    }
    return p;
}

class DarkPalette {
  protected:
    DarkPalette() : saved_(QApplication::palette()) { QApplication::setPalette(darkPalette()); }
    ~DarkPalette() { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

// Set before the window is made, as a theme is.
class DarkThemeTest : protected DarkPalette, public WindowTest {};

// The layout's colours are fixed, so on a dark theme the figure, the captions, the boxes and the
// bars keep the contrast they have on a light one.
TEST_F(DarkThemeTest, KeepsTheLayoutsColours) {
    show();
    start(1, 40, 19);
    w<QLineEdit>("Text2")->setText("7");
    QTest::mouseClick(w("Command2"), Qt::LeftButton);  // × and the hint
    ASSERT_TRUE(w("Label9")->isVisible());

    const QImage canvas = grabCanvas();
    for (double t : {0.3, 0.6, 0.9}) {
        EXPECT_GT(near(canvas, polar(40, 120 * t), kBlack), 0) << "radius " << t;
    }
    EXPECT_GT(near(canvas, polar(100, 120), kBlack), 0) << "circle";
    EXPECT_GT(near(canvas, polar(100, 24), kRed), 0) << "arc";

    for (const auto& e : kLayout) {
        SCOPED_TRACE(e.name);
        QWidget* c = window.control(e.name);
        if (auto* label = qobject_cast<QLabel*>(c); label && e.back) {
            EXPECT_EQ(label->palette().color(QPalette::Window).rgb(), e.back);
            EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), e.fore);
        }
        if (auto* box = qobject_cast<QLineEdit*>(c)) {
            EXPECT_EQ(box->palette().color(QPalette::Base).rgb(), e.back);
            EXPECT_EQ(box->palette().color(QPalette::Text).rgb(), e.fore);
        }
    }
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixel(2, 2), 0xFFC0FFC0u) << "light green background";
    EXPECT_EQ(shot.pixel(168, 396), kBlack) << "the answer's bar";
    EXPECT_EQ(shot.pixel(56, 396), kBlack) << "the hint's bar";
}

// How far the ink of a label's text lies from the left and the right edge of its window.
std::pair<int, int> inkGaps(QWidget& window, QWidget& label) {
    const QImage shot = window.grab().toImage();
    const QRect rows = label.geometry();
    int left = shot.width(), right = -1;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, shot.width() - 1 - right};
}

TEST_F(WindowTest, HundredthRightAnswerEndsTheProgram) {
    show();
    start(1, 0, 9);
    while (window.form().questionNo() < 100) {
        random.pushQuestion(1, 0, 9);
        w<QLineEdit>("Text2")->setText("1");
        QTest::mouseClick(w("Command2"), Qt::LeftButton);
    }
    QString shown;
    std::pair<int, int> textGaps, textBoxGaps;
    const auto dismiss = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        EXPECT_EQ(box->windowTitle(), "");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->accessibleDescription(), "正解。１発クリア100回。");
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        textGaps = inkGaps(*box, *text);
        textBoxGaps = {text->x(), box->width() - text->geometry().right() - 1};
        EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, dismiss);  // runs inside the message box's own loop
        w<QLineEdit>("Text2")->setText("1");
        QTest::mouseClick(w("Command2"), Qt::LeftButton);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(shown, "お疲れ様！");
    // Centred: its box lies in the middle, and its ink too, but for the glyphs' side bearings.
    EXPECT_EQ(textBoxGaps.first, textBoxGaps.second);
    EXPECT_LE(std::abs(textGaps.first - textGaps.second), 5)
        << "the text's ink lies " << textGaps.first << " px from the left edge, " << textGaps.second
        << " from the right";
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.form().questionNo(), 100);
    EXPECT_EQ(w<QLineEdit>("Text2")->text(), "");
}

// The window icon, each size decoded when asked for, as Qt's own icon of its files.
TEST(ProgramIcon, EverySizeAsQtsOwnIconOfTheFiles) {
    window_test::expectLikeQtsOwnIconOfTheFiles(window::programIcon());
}

}  // namespace
