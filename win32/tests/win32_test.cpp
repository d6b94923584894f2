// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The Win32 front-end's pieces in its own process under Wine, without a display: the texts across
// the UTF-8 and UTF-16 boundary, the core's reading of a box in a locale of another decimal
// point, and the faces that stand for MS Gothic with every caption fitting its box.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <utility>

#include "quiz/leading_number.h"
#include "tests/widest_captions.h"
#include "ui/accessible_text.h"
#include "ui/control_table.h"
#include "ui/geometry.h"
#include "win32/dpi.h"
#include "win32/fonts.h"
#include "win32/system_function.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace {

TEST(Text, CrossesBetweenUtf8AndUtf16) {
    const std::pair<std::string, std::wstring> texts[] = {
        {"", L""},
        {"12", L"12"},
        {"１２", L"\uFF11\uFF12"},
        {"ミルポコ…割合を当てよう！", L"ミルポコ…割合を当てよう！"},
        {"\xF0\x9F\x98\x80", L"\U0001F600"},  // beyond the BMP: a surrogate pair in UTF-16
    };
    for (const auto& [utf8, utf16] : texts) {
        EXPECT_EQ(win32::wide(utf8), utf16) << utf8;
        EXPECT_EQ(win32::utf8(utf16), utf8) << utf8;
    }
    // A box can hold half a surrogate pair, pasted or typed; it reaches the quiz as U+FFFD.
    EXPECT_EQ(win32::utf8(std::wstring(1, static_cast<wchar_t>(0xD800)) + L"5"),
              "\xEF\xBF\xBD"
              "5");
}

// What a pupil types reaches the quiz as the quiz reads it: fullwidth digits from an input method
// read as their halfwidth ones.
TEST(Text, FullwidthDigitsReadAsTheCoreReadsThem) {
    EXPECT_EQ(quiz::leadingNumber(win32::utf8(L"\uFF11\uFF12")), 12);
    EXPECT_EQ(quiz::leadingNumber(win32::utf8(L"\u3000\uFF15")), 5);
}

// A locale whose decimal point is a comma, as a program's C runtime can be switched to.
class CommaLocale : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, BoxesReadWithThePoint) {
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5},        {"12.0", 12}, {"12,5", 12},
        {"125E-1", 12.5},    {"&H1F", 31}, {"&H20000000000001", 9007199254740992},
        {"1E400", HUGE_VAL}, {".5", 0.5},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(quiz::leadingNumber(text), value) << text;
}

TEST_F(CommaLocale, SpokenNumbersKeepTheirDigits) {
    EXPECT_EQ(ui::hintName(150), "150°/360°");
    EXPECT_EQ(ui::figureDescription(300), "中心角300°のおうぎ形");
}

// Wine has no MS Gothic: IPA Gothic and IPA PGothic, which Debian installs and Wine finds through
// fontconfig, stand for them, asked for by name and made in that face.
TEST(Fonts, IpaFacesStandForMsGothic) {
    EXPECT_EQ(win32::Fonts::familyFor(ui::Face::Gothic), L"IPAGothic");
    EXPECT_EQ(win32::Fonts::familyFor(ui::Face::PGothic), L"IPAPGothic");
    win32::Fonts fonts;
    EXPECT_EQ(win32::Fonts::faceOf(fonts.font(ui::kGothic, 96)), L"IPAGothic");
    EXPECT_EQ(win32::Fonts::faceOf(fonts.font(ui::kPGothic, 96)), L"IPAPGothic");
}

// The widest caption each control can show, in its font at 96 and 144 dpi, fits its box.
TEST(Fonts, CaptionsFitTheirBoxes) {
    win32::Fonts fonts;
    HDC screen = GetDC(nullptr);
    for (const UINT dpi : {96u, 144u}) {
        for (const auto& [name, caption] : tests::kWidestCaptions) {
            const ui::ControlRow& row = ui::kControls[ui::rowOf(name)];
            HGDIOBJ before = SelectObject(screen, fonts.font(row.font, dpi));
            const std::wstring text = win32::wide(caption);
            SIZE size{};
            GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
            SelectObject(screen, before);
            const ui::Rect box = ui::box(row, win32::Dpi::scale(dpi));
            EXPECT_LE(size.cx, box.width) << name << " " << caption << " at " << dpi << " dpi";
            EXPECT_LE(size.cy, box.height + box.height / 4) << name << " " << caption;
        }
    }
    ReleaseDC(nullptr, screen);
}

// The fonts follow the DPI: 21.75 pt is 29 pixels at 96 dpi and 44 at 144.
TEST(Fonts, SizedInPixelsAtTheDpi) {
    win32::Fonts fonts;
    for (const auto& [dpi, pixels] : {std::pair<UINT, LONG>{96, 29}, {144, 44}}) {
        LOGFONTW made{};
        GetObjectW(fonts.font(ui::kGothic, dpi), sizeof made, &made);
        EXPECT_EQ(made.lfHeight, -pixels) << dpi;
        EXPECT_EQ(made.lfCharSet, SHIFTJIS_CHARSET);
    }
}

// Where Windows has not LOAD_LIBRARY_SEARCH_SYSTEM32 (Windows 7 without its update), the DLLs
// loaded when a screen reader first asks are loaded by their full path: the system folder's, and
// none where the system folder has not the DLL, wherever else one of its name may lie.
TEST(SystemLibrary, ByPathFromTheSystemFolderOnly) {
    for (const wchar_t* dll : {L"oleacc.dll", L"oleaut32.dll", L"uiautomationcore.dll"}) {
        HMODULE module = win32::systemLibraryByPath(dll);
        ASSERT_NE(module, nullptr) << win32::utf8(dll);
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(module, path, MAX_PATH);
        EXPECT_EQ(_wcsicmp(path, win32::systemFolderPath(dll).c_str()), 0) << win32::utf8(path);
    }
    EXPECT_EQ(win32::systemLibraryByPath(L"win32_tests.exe"), nullptr) << "not a system file";
}

}  // namespace
