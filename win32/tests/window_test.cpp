// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The window in the test's own process under Wine's display-less driver, for what Wine on a real
// X server never does: a move to a screen of another DPI, and an input method's composition with
// its Enter, through Windows' own input method interface.
#include <gtest/gtest.h>

#include <string>

#include "tests/fake_controls.h"
#include "ui/control_table.h"
#include "ui/geometry.h"
#include "win32/dpi.h"
#include "win32/form1_window.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace {

using quiz_test::ScriptedRandom;

class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        random.pushQuestion(1, 40, 19);  // 150°: 5/12, the denominator given
        ShowWindow(window.window(), SW_SHOW);
        ASSERT_EQ(GetFocus(), control("Command1"));
    }

    HWND control(const char* name) const { return window.windowOf(ui::rowOf(name)); }

    void runMessages() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void start() {
        SendMessageW(control("Command1"), WM_KEYDOWN, VK_RETURN, 1);
        runMessages();
        ASSERT_EQ(window.form().questionNo(), 1);
        ASSERT_EQ(GetFocus(), control("Text2"));
    }

    std::wstring text(const char* name) const {
        wchar_t buffer[64] = {};
        GetWindowTextW(control(name), buffer, 64);
        return buffer;
    }

    RECT clientBox(const char* name) const {
        RECT r;
        GetWindowRect(control(name), &r);
        MapWindowPoints(nullptr, window.window(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    ScriptedRandom random;
    win32::Form1Window window{random};
};

// The font a windowed control has: its height in pixels, or 0 for none.
LONG fontHeight(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    return handle && GetObjectW(handle, sizeof font, &font) ? font.lfHeight : 0;
}

// Moved to a screen of 144 dpi, the window takes the client size, boxes and fonts of that scale,
// where Windows suggests: the shown controls at once, a hidden one when it is first shown, and
// one that has had a font at every later move.
TEST_F(WindowTest, MovesToAScreenOfAnotherDpi) {
    RECT suggested{100, 50, 100 + 700, 50 + 800};
    SendMessageW(window.window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT client;
    GetClientRect(window.window(), &client);
    EXPECT_EQ(client.right, ui::pixels(ui::kClientWidthTwips, 1.5));
    EXPECT_EQ(client.bottom, ui::pixels(ui::kClientHeightTwips, 1.5));
    RECT frame;
    GetWindowRect(window.window(), &frame);
    EXPECT_EQ(frame.left, 100);
    EXPECT_EQ(frame.top, 50);
    for (const char* name : {"Text1", "Text2", "Command1", "Command2", "Picture1"}) {
        const ui::Rect want = ui::box(ui::kControls[ui::rowOf(name)], 1.5);
        const RECT got = clientBox(name);
        EXPECT_EQ(got.left, want.left) << name;
        EXPECT_EQ(got.top, want.top) << name;
        EXPECT_EQ(got.right - got.left, want.width) << name;
        EXPECT_EQ(got.bottom - got.top, want.height) << name;
    }
    EXPECT_EQ(fontHeight(control("Command1")), win32::Dpi::messageFont(144).lfHeight);
    start();
    EXPECT_EQ(fontHeight(control("Text2")), -ui::fontPixels(21.75, 1.5));
    EXPECT_EQ(fontHeight(control("Command2")), -ui::fontPixels(20.25, 1.5));

    SendMessageW(window.window(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(fontHeight(control("Text2")), -ui::fontPixels(21.75, 2));
    EXPECT_EQ(fontHeight(control("Command1")), win32::Dpi::messageFont(192).lfHeight)
        << "hidden now, it had a font";
}

// An Enter while a composition is open belongs to the input method, which commits the
// composition with it: it moves nothing on. Wine gives no input context without a display, so the
// composition is what Windows tells the box of one: its start, the committed character, its end.
// The committed fullwidth digit is read as 5.
TEST_F(WindowTest, EnterCommittingACompositionStaysWithTheInputMethod) {
    start();
    HWND numerator = control("Text2");
    SendMessageW(numerator, WM_IME_STARTCOMPOSITION, 0, 0);
    SendMessageW(numerator, WM_CHAR, '\r', 1);
    runMessages();
    EXPECT_EQ(GetFocus(), numerator) << "the composing Enter moved the focus on";
    SendMessageW(numerator, WM_IME_CHAR, 0xFF15, 1);  // ５
    SendMessageW(numerator, WM_IME_ENDCOMPOSITION, 0, 0);
    runMessages();
    EXPECT_EQ(text("Text2"), L"\uFF15");
    EXPECT_EQ(window.form().tries(), 1) << "nothing was judged";

    // Once the composition is over, Enter moves on to 判定, and 判定 judges ５ right.
    SendMessageW(numerator, WM_CHAR, '\r', 1);
    runMessages();
    EXPECT_EQ(GetFocus(), control("Command2"));
    random.pushQuestion(1, 0, 7);
    SendMessageW(control("Command2"), WM_KEYDOWN, VK_RETURN, 1);
    runMessages();
    EXPECT_EQ(window.form().verdict(), quiz::Form1::Verdict::Right);
    EXPECT_EQ(window.form().clears(), 1);
}

// A repeat of a held Enter, which Windows marks as a key already down, presses no button.
TEST_F(WindowTest, HeldEnterPressesAButtonOnce) {
    start();
    SendMessageW(control("Text2"), WM_CHAR, '\r', 1);
    ASSERT_EQ(GetFocus(), control("Command2"));
    constexpr LPARAM kRepeat = 1 << 30;
    for (int i = 0; i < 5; ++i)
        SendMessageW(control("Command2"), WM_KEYDOWN, VK_RETURN, kRepeat | 1);
    runMessages();
    EXPECT_EQ(window.form().tries(), 1) << "a repeat judged";
    SendMessageW(control("Command2"), WM_KEYDOWN, VK_RETURN, 1);
    runMessages();
    EXPECT_EQ(window.form().tries(), 2);
    EXPECT_EQ(window.form().verdict(), quiz::Form1::Verdict::Empty);
}

}  // namespace
