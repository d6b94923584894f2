// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAccessible>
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
#include <QWindow>
#include <string>
#include <vector>

#include "quiz/fraction.h"
#include "tests/fake_controls.h"
#include "tests/glyph_ink.h"
#include "tests/layout_boxes.h"
#include "tests/layout_look.h"
#include "tests/program_icon_check.h"
#include "tests/widest_captions.h"
#include "window/assets.h"
#include "window/canvas.h"
#include "window/form1_window.h"

namespace {

using quiz_test::ScriptedRandom;
using window::Form1Window;

// Returns the first of the preferred families that the font database lists, so their order is the
// order of preference; the names must match exactly.
QString installedOr(const QStringList& preferred, const QString& fallback) {
    const QStringList families = QFontDatabase::families();
    for (const auto& f : preferred) {
        if (families.contains(f)) return f;
    }
    return fallback;
}

using quiz_test::layoutLooks;
using quiz_test::Look;

// The face a font of the fixture should resolve to: the named face where installed, else IPA
// Gothic.
QString resolved(Look::Face f) {
    if (f == Look::Face::Gothic) return installedOr({"ＭＳ ゴシック", "MS Gothic"}, "IPAGothic");
    return installedOr({"ＭＳ Ｐゴシック", "MS PGothic"}, "IPAPGothic");
}

// The alignment the fixture's is in Qt: a label's caption from its top edge, a box's text centred
// up and down too.
Qt::Alignment alignment(const Look& look, bool box) {
    const Qt::Alignment across =
        look.align == Look::Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    return box ? across | Qt::AlignVCenter : across | Qt::AlignTop;
}

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlack = 0xFF000000;
constexpr std::int16_t kLast = quiz::Form1::kLastQuestion;
constexpr std::int16_t kGivenUpTo = quiz::Form1::kDenominatorGivenUpTo;

class WindowTest : public ::testing::Test {
  protected:
    // The window is made here but not shown. Tests that need focus, key events or a first frame
    // call show() first.
    WindowTest() : window(&random) {}

    // A failed ASSERT in here returns from show() only; the calling test goes on.
    void show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Without an active window QApplication::focusWidget() is null, and the keyboard tests
        // send their keys to whatever it returns.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename T = QWidget>
    T* w(const char* name) const {
        // The cast gives null for a missing control and for one of another type than T. The check
        // is an EXPECT because ASSERT cannot be used in a function that returns a value.
        auto* control = qobject_cast<T*>(window.control(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Queues the first question's draws, then clicks the start button, which uses them; the other
    // order would leave the question without its draws. The last argument picks the sector and is
    // not its size: in the tests below 7 gives 90°, 9 gives 180°, 12 gives 240° and 19 gives 150°.
    void start(int mode, int startAngle, int k) {
        random.pushQuestion(mode, startAngle, k);
        QTest::mouseClick(w("Command1"), Qt::LeftButton);
    }

    // Reads the canvas's own image, not what the widget paints; CanvasDrawsTheWorkedExample
    // compares the two at one point.
    QImage grabCanvas() { return window.canvas().image(); }

    // Declared before the window, which is given its address: members are built in this order and
    // destroyed in reverse, so the source outlives the window.
    ScriptedRandom random;
    Form1Window window;
};

TEST_F(WindowTest, WindowHasTheFixedClientAreaAndTitle) {
    show();
    EXPECT_EQ(window.size(), QSize(415, 468));
    // Equal limits are what keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), "ミルポコ…割合を当てよう！");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowSystemMenuHint);
    // The icon follows the first frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }));
    // On an empty list value(0) gives an invalid size, so a missing icon fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(window.windowIcon().availableSizes().value(0), QSize(32, 32));
    EXPECT_EQ(window.windowIcon().availableSizes().size(), 6) << "16 to 256";

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixel(2, 2), 0xFFC0FFC0u) << "light green background";
    // The point lies where the hint would show, so a hint label visible too early would change its
    // colour.
    EXPECT_EQ(shot.pixel(60, 380), 0xFFC0FFC0u) << "answer row is background before a miss";
}

TEST_F(WindowTest, ControlsFollowTheLayout) {
    ASSERT_EQ(layoutLooks().size(), ui::kControls.size());
    for (const Look& e : layoutLooks()) {
        SCOPED_TRACE(e.name);
        QWidget* c = w(e.name.c_str());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), quiz_test::layoutBox(e.name));
        EXPECT_EQ(c->isVisibleTo(&window), e.shown);
        if (e.face == Look::Face::Default) {
            EXPECT_EQ(c->font(), QApplication::font()) << "the platform's dialog font";
        } else if (e.face != Look::Face::None) {
            const QFontInfo info(c->font());
            EXPECT_EQ(info.family(), resolved(e.face));
            EXPECT_EQ(info.pixelSize(), e.pixels);
            EXPECT_EQ(info.bold(), e.bold);
            // IPA Gothic picked by fontconfig's substitution would make this 34.
            if (e.pixels == 29) {
                EXPECT_EQ(QFontMetrics(c->font()).height(), 32);
            }
        }
        if (auto* label = qobject_cast<QLabel*>(c); label && e.caption) {
            EXPECT_EQ(label->text(), *e.caption);
            EXPECT_EQ(label->alignment(), alignment(e, false));
            EXPECT_TRUE(label->autoFillBackground());
            EXPECT_FALSE(label->wordWrap());
            EXPECT_EQ(label->palette().color(QPalette::Window).rgb(), e.back.value());
            if (e.fore) {
                EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), *e.fore);
            }
        }
        if (auto* box = qobject_cast<QLineEdit*>(c)) {
            EXPECT_EQ(box->text(), e.caption.value());
            EXPECT_EQ(box->alignment(), alignment(e, true));
            EXPECT_FALSE(box->hasFrame());
            EXPECT_GE(box->maxLength(), 1 << 30);
            EXPECT_EQ(box->palette().color(QPalette::Base).rgb(), e.back.value());
            EXPECT_EQ(box->palette().color(QPalette::Text).rgb(), e.fore.value());
        }
        if (auto* button = qobject_cast<QPushButton*>(c)) {
            EXPECT_EQ(button->text(), e.caption.value());
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
        if (auto* picture = qobject_cast<QLabel*>(c); picture && !e.caption) {
            EXPECT_EQ(picture->pixmap().size(), quiz_test::layoutBox(e.name).size());
        }
        if (ui::kControls[ui::rowOf(e.name)].kind == ui::Kind::Line) {
            const QImage bar = c->grab().toImage();
            EXPECT_EQ(bar.pixel(bar.rect().center()), e.fore.value()) << "the bar's colour";
        }
    }
    const Look& canvas = layoutLooks()[ui::rowOf("Picture1")];
    EXPECT_EQ(grabCanvas().pixel(5, 5), canvas.back.value());
}

// Every caption the quiz can show fits its box in the font it is drawn with.
TEST_F(WindowTest, CaptionsFitTheirBoxes) {
    for (const auto& [name, caption] : tests::kWidestCaptions) {
        QWidget* c = w(name);
        // The advance is measured in the control's own font, so a substituted face with wider
        // glyphs fails here before a caption is cut off on screen.
        EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(QString::fromUtf8(caption)), c->width())
            << name << " " << caption;
    }
}

TEST_F(WindowTest, ControlsStackAsLaidOut) {
    show();
    // childAt() gives the topmost visible child at a point, so it tests the stacking order; hidden
    // controls are passed over.
    EXPECT_EQ(window.childAt(80, 90), w("Command1")) << "the start button hides Label2";
    start(1, 0, 9);
    // No answer has been judged yet, so the hint and the count are still hidden. They are shown by
    // hand to have every overlap present at once.
    for (const char* name : {"Label4", "Label5", "Label6", "Label7", "Label9", "Label10", "Label11",
                             "Label12", "Line1"}) {
        w(name)->show();
    }
    // Some points are a pixel apart to pin down an edge: at y 90, x 303 belongs to Label4 and x
    // 304 to Label5.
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
    // Null means that no child lies at the point, only the window itself.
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
        same.setTextMargins(box->textMargins());
        same.resize(box->size());
        same.show();
        same.setFont(box->font());
        same.setText("12");
        EXPECT_EQ(box->inputMethodQuery(Qt::ImCursorRectangle),
                  same.inputMethodQuery(Qt::ImCursorRectangle));
    }
}

// Tab passes over hidden widgets, so before the start the cycle is only the start button and the
// picture. After it the answer boxes and the judging button join in.
TEST_F(WindowTest, TabOrderSkipsHiddenControls) {
    show();
    EXPECT_EQ(QApplication::focusWidget(), w("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w("Picture1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w("Command1"));

    start(1, 0, 9);
    // In mode 1 the denominator is given, so the focus goes to the numerator's box.
    EXPECT_EQ(QApplication::focusWidget(), w("Text2"));
    // The cycle goes once round from Text2 and one step further, to show that it closes. Text1
    // stays in it although its number is given.
    const char* cycle[] = {"Picture1", "Command2", "Text1", "Text2", "Picture1"};
    for (const char* name : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w(name)) << name;
    }
}

// Every control that takes the focus shows that it has it: the buttons in the style's own way, a
// box by its caret, the figure, which draws nothing of the kind itself, by a black ring inside
// its edge, before the start and with a figure on it; gone when the focus leaves.
TEST_F(WindowTest, TheFigureShowsTheFocus) {
    show();
    const auto ringed = [&] {
        const QImage shot = w("Picture1")->grab().toImage();
        int black = 0;
        for (const QPoint at : {QPoint(0, 0), QPoint(200, 1), QPoint(1, 116), QPoint(399, 116),
                                QPoint(200, shot.height() - 1)}) {
            black += shot.pixel(at) == kBlack;
        }
        return black;
    };
    EXPECT_EQ(ringed(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w("Picture1"));
    EXPECT_EQ(ringed(), 5) << "before the start";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ringed(), 0);
    start(1, 40, 19);
    w("Picture1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ringed(), 5) << "with a figure";
    EXPECT_NE(grabCanvas().pixel(0, 0), kBlack) << "the ring is no part of the figure";
}

TEST_F(WindowTest, SpaceOnTheFocusedStartButtonStarts) {
    show();
    // The draws are queued directly because start() would click with the mouse, and here the key
    // must do the starting.
    random.pushQuestion(1, 40, 19);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(w("Command1")->isVisible());
    // The number now has an ASCII digit, unlike the fullwidth one in the caption before the start.
    EXPECT_EQ(w<QLabel>("Label2")->text(), "第1問");
    // The sector is 150°, and 150/360 reduces to 5/12, so the given denominator is 12.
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

    // On to the first question that may give the numerator.
    for (int n = 2; n <= kGivenUpTo; ++n) {
        random.pushQuestion(2, 0, 19);
        w<QLineEdit>("Text2")->setText("5");
        QTest::mouseClick(w("Command2"), Qt::LeftButton);
    }
    ASSERT_EQ(window.form().questionNo(), kGivenUpTo + 1);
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
    EXPECT_EQ(window.form().questionNo(), kGivenUpTo + 2);
    EXPECT_EQ(window.form().clears(), kGivenUpTo + 1);
    EXPECT_EQ(w<QLabel>("Label5")->text(), QString::number(kGivenUpTo + 1) + "回");
    EXPECT_TRUE(w("Label5")->isVisible());
}

TEST_F(WindowTest, HeldEnterOnTheButtonJudgesOnce) {
    show();
    start(1, 0, 9);
    w<QPushButton>("Command2")->setFocus();
    // Only the press is sent, with no release, as when the key is held down; the event after it is
    // marked as an auto-repeat.
    QTest::sendKeyEvent(QTest::KeyAction::Press, w("Command2"), Qt::Key_Return, '\r',
                        Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(w("Command2"), &repeat);
    // The count of tries starts at 1 and the empty numerator is wrong, so one judgement makes it
    // 2. Judging the repeat as well would make it 3.
    EXPECT_EQ(window.form().tries(), 2);
}

// The second click of a double-click, as the platform counts one (QStyleHints' interval and
// distance, the press Qt delivers as a double-click), is no second press: on 判定 it would judge
// the next question's empty boxes, a miss before the pupil has seen it; on the start button it
// lands on what the button uncovered. A second click after the interval, the keys and a screen
// reader's press each press again. Through the window system's path, as a real mouse's clicks.
TEST(WindowPress, ADoubleClickPressesOnce) {
    enum class Press { DoubleClick, TwoClicks, TwoEnters, TwoSpaces, TwoReaderPresses };
    struct Case {
        const char* what;
        Press press;
        int judgements;
    };
    const Case cases[] = {
        {"a double-click", Press::DoubleClick, 1},
        {"two clicks further apart than a double-click", Press::TwoClicks, 2},
        {"Enter twice", Press::TwoEnters, 2},
        {"the space bar twice", Press::TwoSpaces, 2},
        {"a screen reader's press twice", Press::TwoReaderPresses, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom r;
        Form1Window win(&r);
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        auto* judge = qobject_cast<QPushButton*>(win.control("Command2"));
        auto* numerator = qobject_cast<QLineEdit*>(win.control("Text2"));
        QWindow* handle = win.windowHandle();
        const auto pressTwice = [&](QWidget* button) {
            const QPoint at = button->geometry().center();
            switch (c.press) {
                case Press::DoubleClick:
                    QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
                    break;
                case Press::TwoClicks:
                    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
                    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
                    break;
                case Press::TwoEnters:
                case Press::TwoSpaces:
                    for (int i = 0; i < 2; ++i) {
                        button->setFocus();
                        QTest::keyClick(
                            button, c.press == Press::TwoEnters ? Qt::Key_Return : Qt::Key_Space);
                    }
                    break;
                case Press::TwoReaderPresses:
                    for (int i = 0; i < 2; ++i) {
                        QAccessibleInterface* reader =
                            QAccessible::queryAccessibleInterface(button);
                        ASSERT_NE(reader, nullptr);
                        ASSERT_NE(reader->actionInterface(), nullptr);
                        const auto before = win.form().questionNo();
                        const auto tries = win.form().tries();
                        reader->actionInterface()->doAction(
                            QAccessibleActionInterface::pressAction());
                        // Qt's press animates the button and clicks when the animation ends.
                        ASSERT_TRUE(QTest::qWaitFor([&] {
                            return win.form().questionNo() != before || win.form().tries() != tries;
                        }));
                    }
                    break;
            }
        };

        // The start button: the first press starts, a second lands on the question number that
        // the button uncovered, unless it is pressed again, which it cannot be once gone.
        r.pushQuestion(1, 0, 9);  // 180°: 1/2
        if (c.press == Press::DoubleClick) {
            pressTwice(win.control("Command1"));
            EXPECT_EQ(win.form().questionNo(), 1);
            EXPECT_EQ(win.form().tries(), 1) << "nothing judged";
            EXPECT_EQ(QApplication::focusWidget(), numerator);
            EXPECT_EQ(qobject_cast<QLabel*>(win.control("Label8"))->text(), "？");
            EXPECT_EQ(win.form().verdict(), quiz::Form1::Verdict::None);
        } else {
            QTest::mouseClick(handle, Qt::LeftButton, {},
                              win.control("Command1")->geometry().center());
        }
        ASSERT_EQ(win.form().questionNo(), 1);

        // 判定 with the right answer: the first press judges it and sets question 2; a second
        // judges question 2's empty box.
        numerator->setText("1");
        r.pushQuestion(1, 0, 9);
        pressTwice(judge);
        EXPECT_EQ(win.form().questionNo(), 2);
        EXPECT_EQ(win.form().clears(), 1);
        EXPECT_EQ(QApplication::focusWidget(), numerator) << "the focus in the box to fill";
        if (c.judgements == 1) {
            EXPECT_EQ(qobject_cast<QLabel*>(win.control("Label8"))->text(), "○");
            EXPECT_EQ(win.form().tries(), 1) << "question 2 unjudged";
        } else {
            EXPECT_EQ(qobject_cast<QLabel*>(win.control("Label8"))->text(), "？");
            EXPECT_EQ(win.form().tries(), 2) << "question 2 judged empty";
        }
    }
}

// A press is undone by moving off the button before letting go: nothing is judged.
TEST(WindowPress, APressDraggedOffPressesNothing) {
    ScriptedRandom r;
    Form1Window win(&r);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    r.pushQuestion(1, 0, 9);
    QTest::mouseClick(win.windowHandle(), Qt::LeftButton, {},
                      win.control("Command1")->geometry().center());
    QWidget* judge = win.control("Command2");
    QTest::mousePress(win.windowHandle(), Qt::LeftButton, {}, judge->geometry().center());
    QTest::mouseMove(win.windowHandle(), QPoint(60, 300));
    QTest::mouseRelease(win.windowHandle(), Qt::LeftButton, {}, QPoint(60, 300));
    EXPECT_EQ(win.form().tries(), 1) << "nothing judged";
    EXPECT_EQ(win.form().verdict(), quiz::Form1::Verdict::None);
}

TEST_F(WindowTest, WrongAnswerShowsTheHintGroup) {
    show();
    start(1, 40, 19);
    w<QLineEdit>("Text2")->setText("4");
    QTest::mouseClick(w("Command2"), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>("Label8")->text(), "×");
    // The hint gives the sector's angle, to be set over 360.
    EXPECT_EQ(w<QLabel>("Label9")->text(), "150");
    for (const char* name :
         {"Label6", "Label7", "Label9", "Label10", "Label11", "Label12", "Line1"}) {
        EXPECT_TRUE(w(name)->isVisible()) << name;
    }
    EXPECT_EQ(w<QLineEdit>("Text1")->text(), "12");
    // Only the pupil's own number is cleared after a miss; the given denominator above stays.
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
    // Text still being composed is not yet part of the box's text, so neither the answer nor the
    // count of tries may change.
    EXPECT_EQ(window.form().tries(), 1) << "composing judges nothing";
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("５"));
    QApplication::sendEvent(numerator, &commit);
    // The box keeps the fullwidth digit as committed; it is read as 5 only when the answer is
    // judged.
    EXPECT_EQ(numerator->text(), "５");
    random.pushQuestion(1, 0, 9);
    QTest::mouseClick(w("Command2"), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>("Label8")->text(), "○");
    EXPECT_EQ(window.form().clears(), 1);
}

// Two fullwidth digits, as a Japanese input method commits them in its usual mode, are drawn
// whole in either box, in the box's place and size: both glyphs, each as wide as alone, clear of
// the box's edges, as the pupil sees them on going on with Enter.
TEST_F(WindowTest, FullwidthDigitsDrawnWholeInEitherBox) {
    show();
    start(1, 40, 19);
    for (const char* name : {"Text2", "Text1"}) {
        SCOPED_TRACE(name);
        auto* box = w<QLineEdit>(name);
        box->clear();
        window_test::commitInto(*box, QStringLiteral("３６"));
        ASSERT_EQ(box->text(), "３６");
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_FALSE(box->hasFocus());
        EXPECT_EQ(box->geometry(), quiz_test::layoutBox(name));
        window_test::expectDrawnWhole(*box, {QStringLiteral("３"), QStringLiteral("６")});
    }
    // A longer text, wider than any answer, scrolls as before to keep the caret, and the last
    // digit with it, in view.
    auto* box = w<QLineEdit>("Text2");
    box->clear();
    window_test::commitInto(*box, QStringLiteral("１２３"));
    QTest::keyClick(box, Qt::Key_Return);
    const std::vector<window_test::InkRun> runs = window_test::inkRuns(box->grab().toImage());
    ASSERT_FALSE(runs.empty());
    const double last = window_test::inkAlone(QStringLiteral("３"), box->font(), 1).front().ink;
    EXPECT_NEAR(runs.back().ink, last, 0.05 * last);
}

// Counts the pixels of the canvas near a colour, within a disc of radius 3 around (x, y).
int near(const QImage& image, QPointF at, QRgb colour) {
    // Points are given in logical pixels and scaled to the image's own. The samples stay one
    // logical pixel apart, so their number does not grow with the ratio.
    const qreal ratio = image.devicePixelRatio();
    int count = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint p((at + QPointF(dx, dy)).toPoint() * ratio);
            // Samples off the image are skipped, so a point near the border just has fewer of
            // them.
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            const QColor want(colour);
            // The tolerance of 60 in each channel lets in pixels slightly blended by antialiasing,
            // yet keeps black and red apart, which differ by 255 in red.
            if (std::abs(c.red() - want.red()) < 60 && std::abs(c.green() - want.green()) < 60 &&
                std::abs(c.blue() - want.blue()) < 60) {
                ++count;
            }
        }
    }
    return count;
}

// Turns the figure's units into canvas pixels, with a scale of its own for each axis.
QPointF onCanvas(double x, double y) {
    return {x * window::Canvas::kPixelsPerUnitX, y * window::Canvas::kPixelsPerUnitY};
}

// The point at an angle and radius from the figure's centre, (300, 180) in its units. Angles run
// anticlockwise from three o'clock; as y grows downwards, the sine is subtracted: 90° at radius 60
// is (300, 120), straight above the centre.
QPointF polar(double degrees, double radius) {
    const double a = degrees * M_PI / 180;
    return onCanvas(300 + radius * std::cos(a), 180 - radius * std::sin(a));
}

TEST_F(WindowTest, CanvasDrawsTheWorkedExample) {
    show();
    start(1, 40, 19);
    const QImage image = grabCanvas();
    for (int fifth = 1; fifth < 5; ++fifth) {  // along both radii
        const double t = fifth / 5.0;
        EXPECT_GT(near(image, polar(40, 120 * t), kBlack), 0) << "first radius " << t;
        EXPECT_GT(near(image, polar(190, 120 * t), kBlack), 0) << "second radius " << t;
    }
    for (int a = 50; a < 190; a += 20) {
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
    // The sector runs from 300° through 0° to 180°, and the samples lie on both sides of the
    // crossing. 200° is in the part left out.
    for (double a : {310.0, 350.0, 0.0, 30.0, 80.0}) {
        EXPECT_GT(near(image, polar(a, 24), kRed), 0) << a;
    }
    EXPECT_EQ(near(image, polar(200, 24), kRed), 0);

    random.pushQuestion(1, 0, 7);  // 0° to 90°
    // 240° is 2/3 of the circle, so this answer is right, and the click draws the question queued
    // above.
    w<QLineEdit>("Text2")->setText("2");
    w<QLineEdit>("Text1")->setText("3");
    QTest::mouseClick(w("Command2"), Qt::LeftButton);
    image = grabCanvas();
    // 300° was the old first radius, and 330° below lay on the old arc. Both are outside the new
    // sector, so any trace of them means that the canvas was not cleared.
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
    // The whole picture is compared, so any part of the figure lost while the window was hidden
    // fails the test.
    EXPECT_EQ(w("Picture1")->grab().toImage(), before);
}

// A dark desktop colour scheme, handed to every widget as a platform theme does: light text and
// dark faces in every role.
QPalette darkPalette() {
    QPalette p;
    for (auto role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase}) {
        // Without a colour group, setColor() sets the role for active, inactive and disabled
        // widgets alike.
        p.setColor(role, QColor(0x30, 0x30, 0x30));
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::BrightText, QPalette::PlaceholderText}) {
        p.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    }
    return p;
}

// Holds the dark palette for the life of a test. It is a base class listed before WindowTest, so
// it is built before the window and destroyed after it. The palette belongs to the whole
// application, so the old one is put back for the tests that follow.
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

    for (const Look& e : layoutLooks()) {
        SCOPED_TRACE(e.name);
        QWidget* c = window.control(e.name);
        if (auto* label = qobject_cast<QLabel*>(c); label && e.caption) {
            EXPECT_EQ(label->palette().color(QPalette::Window).rgb(), e.back.value());
            if (e.fore) {
                EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), *e.fore);
            }
        }
        if (auto* box = qobject_cast<QLineEdit*>(c)) {
            EXPECT_EQ(box->palette().color(QPalette::Base).rgb(), e.back.value());
            EXPECT_EQ(box->palette().color(QPalette::Text).rgb(), e.fore.value());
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

// The timers an object and everything under it keep, and every window's, by the class of the
// object that keeps one; but for a box's caret blinking, which limits nothing.
std::string timersUnder(QObject* root) {
    QStringList found;
    QList<QObject*> objects{root};
    objects += root->findChildren<QObject*>();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        objects += widget;
        objects += widget->findChildren<QObject*>();
    }
    for (QObject* object : objects) {
        if (object->inherits("QWidgetLineControl")) continue;
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
            found += QStringLiteral("%1 every %2 ms")
                         .arg(QString::fromLatin1(object->metaObject()->className()))
                         .arg(timer.interval);
        }
    }
    return found.join(", ").toStdString();
}

TEST_F(WindowTest, LastRightAnswerEndsTheProgram) {
    show();
    start(1, 0, 9);
    while (window.form().questionNo() < kLast) {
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
        EXPECT_EQ(box->accessibleDescription(),
                  "正解。１発クリア" + QString::number(kLast) + "回。");
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        textGaps = inkGaps(*box, *text);
        textBoxGaps = {text->x(), box->width() - text->geometry().right() - 1};
        EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
        // Nothing is timed while the message is up: it stays, and the run with it, until the
        // pupil dismisses it.
        EXPECT_TRUE(window.isVisible()) << "the window stays behind the message";
        EXPECT_EQ(timersUnder(qApp), "");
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
    EXPECT_EQ(window.form().questionNo(), kLast);
    EXPECT_EQ(w<QLineEdit>("Text2")->text(), "");
}

// The window icon, each size decoded when asked for, as Qt's own icon of its files.
TEST(ProgramIcon, EverySizeAsQtsOwnIconOfTheFiles) {
    // The icon is asked for directly, without a window, so there is no first frame to wait for.
    window_test::expectLikeQtsOwnIconOfTheFiles(window::programIcon());
}

}  // namespace
