// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The program for the tests, whose questions come from its environment: with
// SECTOR_DRILL_DRAWS=a,b,c the random source gives a, b, c in turn, and again from the start when
// they run out; without it, 0. It is a console program, so that it can say on its standard output
// which faces stand for the table's, for the tests to read.
#include <cstdio>
#include <string>

#include "tests/listed_random_source.h"
#include "win32/fonts.h"
#include "win32/program.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace {

std::string drawsInEnvironment() {
    wchar_t value[4096] = {};
    if (!GetEnvironmentVariableW(L"SECTOR_DRILL_DRAWS", value, 4096)) return "";
    return win32::utf8(value);
}

// The face the system made a font of the table's in, which may differ from the one asked for.
void tellFace(const char* name, const ui::Font& font) {
    win32::Fonts fonts;
    const std::string asked = win32::utf8(win32::Fonts::familyFor(font.face));
    const std::string made = win32::utf8(win32::Fonts::faceOf(fonts.font(font, 96)));
    std::printf("face %s: %s (made in %s)\n", name, asked.c_str(), made.c_str());
}

}  // namespace

int wmain() {
    tellFace("Gothic", ui::kGothic);
    tellFace("PGothic", ui::kPGothic);
    std::fflush(stdout);
    tests::ListedRandomSource random(drawsInEnvironment);
    const int status = win32::runProgram(random, SW_SHOWDEFAULT);
    std::printf("exit %d\n", status);
    std::fflush(stdout);
    return status;
}
