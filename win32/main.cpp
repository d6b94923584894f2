// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/clock_random_source.h"
#include "win32/program.h"
#include "win32/windows_api.h"

// The program reads no command line, environment or file: the random source is the clock's.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    quiz::ClockRandomSource random;
    return win32::runProgram(random, show);
}
