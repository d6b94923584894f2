// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "win32/program.h"

#include "win32/form1_window.h"
#include "win32/ole.h"
#include "win32/windows_api.h"

namespace win32 {

int runProgram(quiz::RandomSource& random, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int status = 0;
    {
        Form1Window form1(random);
        status = form1.run(show);
    }
    // COM, where assistive technology had it started.
    ole::stop();
    return status;
}

}  // namespace win32
