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
// A face of the table is the first family of ui/faces.h's list for it that the system has: the
// named MS Gothic face where it is installed, else a Japanese Gothic face of the same pitch (BIZ
// UD, the IPA faces that Wine finds through fontconfig, Meiryo UI or Yu Gothic UI); every font is
// in the Japanese character set, sized by its pixel height at the window's scale. The window
// default is the system's message font.
class Fonts {
  public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The family that stands for a face of the table on this system.
    static const std::wstring& familyFor(ui::Face face);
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
