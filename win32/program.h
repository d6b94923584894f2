// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include "quiz/random_source.h"

namespace win32 {

// What every build of the program does: the common controls of version 6, the window shown with
// Windows' show command, its messages until the run ends, and COM ended if assistive technology
// had it started (win32/ole.h). Returns the exit status.
int runProgram(quiz::RandomSource& random, int show);

}  // namespace win32
