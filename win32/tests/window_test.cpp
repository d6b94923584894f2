// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The window in the test's own process under Wine's display-less driver, for what Wine on a real
// X server never does: a move to a screen of another DPI, and an input method's composition with
// its Enter, through Windows' own input method interface; and what is read back from each control
// in-process: the font each one shown has, and what a box draws, from its own painting.
#include <gtest/gtest.h>

#include <cstddef>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/fake_controls.h"
#include "ui/control_table.h"
#include "ui/geometry.h"
#include "win32/dpi.h"
#include "win32/fonts.h"
#include "win32/form1_window.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace {

using quiz_test::ScriptedRandom;

// The columns of a box's own painting that hold ink, as runs from first to last column: what a
// pupil sees of its text, without the caret, which the box does not paint.
std::vector<std::pair<int, int>> inkRuns(HWND box, int& width) {
    RECT client;
    GetClientRect(box, &client);
    width = client.right;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ before = SelectObject(dc, bitmap);
    SendMessageW(box, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    const auto* pixels = static_cast<const unsigned char*>(bits);
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < client.right; ++x) {
        bool ink = false;
        for (int y = 0; y < client.bottom && !ink; ++y) {
            const unsigned char* p = pixels + static_cast<std::ptrdiff_t>(y * client.right + x) * 4;
            ink = p[0] + p[1] + p[2] < 3 * 100;
        }
        if (!ink) continue;
        if (!runs.empty() && runs.back().second == x - 1) {
            runs.back().second = x;
        } else {
            runs.emplace_back(x, x);
        }
    }
    SelectObject(dc, before);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return runs;
}

// The font a windowed control has, as it was made; false where it has none.
bool fontOf(HWND control, LOGFONTW& font) {
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    return handle && GetObjectW(handle, sizeof font, &font) == sizeof font;
}

// What is wrong with the font a shown control has, against the one its row of the table gives it
// at this DPI (the start button's: the system's message font, a dialog's), or empty: the face,
// the pixel height, the weight and the character set. A box's text may be condensed across.
std::string wrongFont(std::size_t row, UINT dpi, HWND control) {
    const ui::ControlRow& r = ui::kControls[row];
    LOGFONTW got{};
    if (!fontOf(control, got)) return "no font of its own (the system font)";
    LOGFONTW wanted{};
    if (r.font.face == ui::Face::WindowDefault) {
        wanted = win32::Dpi::messageFont(dpi);
    } else {
        wanted.lfHeight = -ui::fontPixels(r.font.points, win32::Dpi::scale(dpi));
        wanted.lfWeight = r.font.bold ? FW_BOLD : FW_NORMAL;
        wanted.lfCharSet = SHIFTJIS_CHARSET;
        wcsncpy(wanted.lfFaceName, win32::Fonts::familyFor(r.font.face).c_str(), LF_FACESIZE - 1);
    }
    std::string wrong;
    if (_wcsicmp(got.lfFaceName, wanted.lfFaceName) != 0) {
        wrong += " face " + win32::utf8(got.lfFaceName) + ", not " +
                 win32::utf8(wanted.lfFaceName) + ";";
    }
    if (got.lfHeight != wanted.lfHeight) {
        wrong += " height " + std::to_string(got.lfHeight) + ", not " +
                 std::to_string(wanted.lfHeight) + ";";
    }
    if (got.lfWeight != wanted.lfWeight) wrong += " weight " + std::to_string(got.lfWeight) + ";";
    if (got.lfCharSet != wanted.lfCharSet)
        wrong += " character set " + std::to_string(got.lfCharSet) + ";";
    return wrong;
}

class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // Run again where the screen has more dots per inch (SECTOR_DRILL_WINE_DPI): the window
        // opens at that scale.
        wchar_t dpi[8] = {};
        if (GetEnvironmentVariableW(L"SECTOR_DRILL_WINE_DPI", dpi, 8)) {
            ASSERT_EQ(win32::Dpi::ofWindow(window.window()), std::wcstoul(dpi, nullptr, 10));
        }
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

    // Windows' suggestion for a window moved to a screen of this DPI, taken.
    void moveTo(UINT dpi) {
        RECT frame;
        GetWindowRect(window.window(), &frame);
        SendMessageW(window.window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&frame));
        runMessages();
    }

    // Every shown control of the table has the font its row gives it at this DPI.
    void expectShownHaveTheirFonts(const std::string& step, UINT dpi) const {
        for (std::size_t row = 0; row < ui::kControls.size(); ++row) {
            HWND shown = window.windowOf(row);
            if (!shown || !IsWindowVisible(shown) || ui::kControls[row].kind == ui::Kind::Canvas) {
                continue;
            }
            EXPECT_EQ(wrongFont(row, dpi, shown), "")
                << ui::kControls[row].name << " " << step << " at " << dpi << " dpi";
        }
    }

    // A click as the mouse gives it, at the middle of a control: its button down and up; and a
    // double-click: a click, then the second press as Windows sends it to a window whose class
    // asks for double-clicks, and its release.
    void click(HWND control, bool twice = false) {
        RECT r;
        GetClientRect(control, &r);
        const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
        SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(control, WM_LBUTTONUP, 0, at);
        if (twice) {
            SendMessageW(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            SendMessageW(control, WM_LBUTTONUP, 0, at);
        }
        runMessages();
    }

    // A text committed by an input method into the box with the focus, as Windows hands it to
    // the box: the composition's start, each character of its result, its end.
    void commit(HWND box, const std::wstring& text) {
        SendMessageW(box, WM_IME_STARTCOMPOSITION, 0, 0);
        for (wchar_t c : text) SendMessageW(box, WM_IME_CHAR, c, 1);
        SendMessageW(box, WM_IME_ENDCOMPOSITION, 0, 0);
        runMessages();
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
    return fontOf(control, font) ? font.lfHeight : 0;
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

namespace {

// Every control shown has the font its row gives it, read back from the control itself: on the
// start screen (the start button is laid out before the window is shown, and keeps that font),
// after the start, and after each move to a screen of another DPI and back.
TEST_F(WindowTest, ShownControlsHaveTheirRowsFonts) {
    const UINT opened = win32::Dpi::ofWindow(window.window());
    expectShownHaveTheirFonts("on the start screen", opened);
    for (const UINT dpi : {144u, 192u, opened}) {
        moveTo(dpi);
        expectShownHaveTheirFonts("on the start screen, moved", dpi);
    }
    start();
    expectShownHaveTheirFonts("on question 1", opened);
    for (const UINT dpi : {120u, 144u, 192u, opened}) {
        moveTo(dpi);
        expectShownHaveTheirFonts("on question 1, moved", dpi);
    }
}

// Two fullwidth digits, as an input method commits them, show whole in either box at every DPI,
// seen in the box's own painting: two runs of ink, each clear of the box's edges. The box keeps
// its place, its size and its font's face, height and weight; two halfwidth digits keep the font
// as it is.
TEST_F(WindowTest, TwoFullwidthDigitsShowWhole) {
    start();
    const std::pair<const char*, std::wstring> typed[] = {{"Text2", L"\uFF13\uFF16"},
                                                          {"Text1", L"\uFF11\uFF12"}};
    for (const UINT dpi : {96u, 120u, 144u, 192u}) {
        moveTo(dpi);
        for (const auto& [name, text] : typed) {
            HWND box = control(name);
            SetFocus(box);
            SendMessageW(box, EM_SETSEL, 0, -1);
            commit(box, text);
            const std::string where = std::string(name) + " at " + std::to_string(dpi) + " dpi";
            ASSERT_EQ(this->text(name), text) << where;
            EXPECT_EQ(wrongFont(ui::rowOf(name), dpi, box), "") << where;
            const ui::Rect want = ui::box(ui::kControls[ui::rowOf(name)], win32::Dpi::scale(dpi));
            const RECT got = clientBox(name);
            EXPECT_EQ(got.left, want.left) << where;
            EXPECT_EQ(got.right - got.left, want.width) << where;
            int width = 0;
            const auto runs = inkRuns(box, width);
            ASSERT_EQ(runs.size(), 2u) << where << ": not two digits apart";
            EXPECT_GT(runs.front().first, 0) << where << ": the first digit is cut";
            EXPECT_LT(runs.back().second, width - 1) << where << ": the second digit is cut";
        }
        HWND numerator = control("Text2");
        SendMessageW(numerator, EM_SETSEL, 0, -1);
        commit(numerator, L"36");
        LOGFONTW font{};
        ASSERT_TRUE(fontOf(numerator, font));
        EXPECT_EQ(font.lfWidth, 0) << "36, which fits, condensed at " << dpi << " dpi";
    }
}

// The second click of a double-click presses no button: 判定 judges a right answer once, so the
// next question has no miss; the start button starts once. A click after it, Enter, and a screen
// reader's press (BM_CLICK, which the standard object's default action sends) each press it as
// before, however close together.
TEST_F(WindowTest, ADoubleClickPressesAButtonOnce) {
    click(control("Command1"), true);
    ASSERT_EQ(window.form().questionNo(), 1);
    SendMessageW(control("Text2"), WM_CHAR, '5', 1);
    random.pushQuestion(1, 0, 7);
    click(control("Command2"), true);
    EXPECT_EQ(window.form().verdict(), quiz::Form1::Verdict::Right);
    EXPECT_EQ(window.form().questionNo(), 2);
    EXPECT_EQ(window.form().tries(), 1) << "the second click judged the next question";
    EXPECT_EQ(window.form().clears(), 1);

    click(control("Command2"));
    EXPECT_EQ(window.form().verdict(), quiz::Form1::Verdict::Empty);
    EXPECT_EQ(window.form().tries(), 2);
    SendMessageW(control("Command2"), WM_KEYDOWN, VK_RETURN, 1);
    runMessages();
    EXPECT_EQ(window.form().tries(), 3);
    SendMessageW(control("Command2"), BM_CLICK, 0, 0);
    SendMessageW(control("Command2"), BM_CLICK, 0, 0);
    runMessages();
    EXPECT_EQ(window.form().tries(), 5);
}

// A press is taken back by letting the button go elsewhere: a button acts when it is let go over
// it, not when it is pressed, as Windows' buttons do.
TEST_F(WindowTest, APressLetGoOutsidePressesNothing) {
    HWND button = control("Command1");
    RECT r;
    GetClientRect(button, &r);
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, r.bottom / 2));
    runMessages();
    EXPECT_EQ(window.form().questionNo(), 0) << "started when pressed";
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, r.bottom + 40));
    runMessages();
    EXPECT_EQ(window.form().questionNo(), 0) << "started when let go outside";
    EXPECT_TRUE(IsWindowVisible(button));
}

}  // namespace
