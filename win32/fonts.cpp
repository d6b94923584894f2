// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/fonts.h"

#include <cwchar>
#include <string_view>

#include "ui/faces.h"
#include "ui/geometry.h"
#include "win32/dpi.h"
#include "win32/text.h"

namespace win32 {
namespace {

int CALLBACK found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM seen) {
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
    EnumFontFamiliesExW(screen, &wanted, found, reinterpret_cast<LPARAM>(&seen), 0);
    ReleaseDC(nullptr, screen);
    return seen;
}

// The first family of a face's list that the system has, else the first of the list.
std::wstring firstInstalled(ui::Face face) {
    for (std::string_view family : ui::families(face)) {
        const std::wstring name = wide(family);
        if (installed(name.c_str())) return name;
    }
    return wide(ui::families(face).front());
}

}  // namespace

Fonts::~Fonts() {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
}

const std::wstring& Fonts::familyFor(ui::Face face) {
    // Each is looked for when first asked for, which need not be before the first frame.
    switch (face) {
        case ui::Face::Gothic: {
            static const std::wstring gothic = firstInstalled(face);
            return gothic;
        }
        case ui::Face::PGothic: {
            static const std::wstring pgothic = firstInstalled(face);
            return pgothic;
        }
        case ui::Face::WindowDefault:
            break;
    }
    static const std::wstring none;
    return none;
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
