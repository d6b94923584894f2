// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/fonts.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string_view>
#include <vector>

#include "ui/faces.h"
#include "ui/geometry.h"
#include "win32/dpi.h"
#include "win32/text.h"

namespace win32 {
namespace {

int CALLBACK seenOne(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM seen) {
    *reinterpret_cast<bool*>(seen) = true;
    return 0;
}

// Whether a face of this name is installed with Japanese glyphs: asked of the system rather than
// left to the font mapper, which answers a missing face with whatever it likes best.
bool installed(const wchar_t* family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    wcsncpy(wanted.lfFaceName, family, LF_FACESIZE - 1);
    bool seen = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, seenOne, reinterpret_cast<LPARAM>(&seen), 0);
    ReleaseDC(nullptr, screen);
    return seen;
}

// The Japanese faces of every Windows 10 and 11, each face's own first: Yu Gothic (游ゴシック)
// and Yu Gothic UI. Microsoft lists MS Gothic, MS PGothic, MS UI Gothic, Meiryo and Meiryo UI
// among the Japanese Supplemental Fonts, an optional feature that a Windows of another language
// installs only when asked; Yu Gothic and Yu Gothic UI are not optional.
constexpr std::array<std::string_view, 3> kWindowsGothic = {"游ゴシック", "Yu Gothic",
                                                            "Yu Gothic UI"};
constexpr std::array<std::string_view, 3> kWindowsPGothic = {"Yu Gothic UI", "游ゴシック",
                                                             "Yu Gothic"};
// How many of the first names of ui/faces.h's lists are the table's face itself, in Japanese and
// in English.
constexpr std::size_t kNamed = 2;

// The families looked for to stand for a face of the table, best first, each once.
std::vector<std::wstring> candidates(ui::Face face) {
    const auto& listed = ui::families(face);
    std::vector<std::wstring> names;
    const auto add = [&names](std::string_view family) {
        std::wstring name = wide(family);
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    };
    for (std::size_t i = 0; i < kNamed; ++i) add(listed[i]);
    for (std::string_view family : face == ui::Face::PGothic ? kWindowsPGothic : kWindowsGothic) {
        add(family);
    }
    for (std::size_t i = kNamed; i < listed.size(); ++i) add(listed[i]);
    return names;
}

struct Found {
    std::wstring family;
    bool installed;
};

// The first candidate the system has, else the first candidate.
Found firstInstalled(ui::Face face) {
    const std::vector<std::wstring> names = candidates(face);
    for (const std::wstring& name : names) {
        if (installed(name.c_str())) return {name, true};
    }
    return {names.front(), false};
}

const Found& found(ui::Face face) {
    // Each is looked for when first asked for, which need not be before the first frame.
    if (face == ui::Face::PGothic) {
        static const Found pgothic = firstInstalled(face);
        return pgothic;
    }
    static const Found gothic = firstInstalled(ui::Face::Gothic);
    return gothic;
}

}  // namespace

Fonts::~Fonts() {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
}

const std::wstring& Fonts::familyFor(ui::Face face) {
    if (face == ui::Face::WindowDefault) {
        static const std::wstring none;
        return none;
    }
    return found(face).family;
}

bool Fonts::japaneseFound() {
    return found(ui::Face::Gothic).installed || found(ui::Face::PGothic).installed;
}

std::wstring Fonts::faceOf(HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ before = SelectObject(screen, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    return face;
}

HFONT Fonts::font(const ui::Font& font, UINT dpi) {
    const auto key = std::make_tuple(static_cast<int>(font.face), font.points, font.bold, dpi);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    LOGFONTW wanted{};
    if (font.face == ui::Face::WindowDefault) {
        wanted = Dpi::messageFont(dpi);
    } else {
        wanted.lfHeight = -ui::fontPixels(font.points, Dpi::scale(dpi));
        wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        wanted.lfCharSet = SHIFTJIS_CHARSET;
        wanted.lfPitchAndFamily = static_cast<BYTE>(
            font.face == ui::Face::Gothic ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS);
        wcsncpy(wanted.lfFaceName, familyFor(font.face).c_str(), LF_FACESIZE - 1);
    }
    HFONT made = CreateFontIndirectW(&wanted);
    fonts_.emplace(key, made);
    return made;
}

void Fonts::keepOnly(UINT dpi) {
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (std::get<3>(it->first) == dpi) {
            ++it;
        } else {
            DeleteObject(it->second);
            it = fonts_.erase(it);
        }
    }
}

}  // namespace win32
