// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "ui/control_table.h"
#include "win32/windows_api.h"

namespace win32 {

// The fonts of the controls at the window's DPI, made once each and kept until the DPI changes.
// A face of the table is the first family that the system has with Japanese glyphs, of these:
// the named MS Gothic face; then the Japanese faces that every Windows 10 and 11 has, whatever
// its language (MS Gothic and MS PGothic come only with Japanese Windows or its optional
// Japanese Supplemental Fonts): Yu Gothic, whose kana are fullwidth as MS Gothic's are, and Yu
// Gothic UI, the face Windows links to its own interface font for Japanese, whose kana are
// proportional as MS PGothic's are; then the rest of ui/faces.h's list for it (BIZ UD, the IPA
// faces that Wine finds through fontconfig, and others). Every font is in the Japanese character
// set, sized by its pixel height at the window's scale. The window default is the system's
// message font.
class Fonts {
  public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The family that stands for a face of the table on this system: the first of the families
    // looked for that it has (the table's first, Windows' own Japanese faces, then the rest of
    // the table's), else the first of them, for the font mapper to answer.
    static const std::wstring& familyFor(ui::Face face);
    // Whether the system has any candidate of either face: where it has none, Japanese text
    // shows as boxes.
    static bool japaneseFound();
    // The face a font was made in, as the system chose it.
    static std::wstring faceOf(HFONT font);

    HFONT font(const ui::Font& font, UINT dpi);
    // Lets go of the fonts of every other DPI, once the window's controls have been given those
    // of this one.
    void keepOnly(UINT dpi);

  private:
    std::map<std::tuple<int, double, bool, UINT>, HFONT> fonts_;
};

}  // namespace win32
