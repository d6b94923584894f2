// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The shipped page with one more call between its script and its WebAssembly: a second build
// of the same tree, for the tests of an update. It marks the page as build b.
#include <emscripten.h>

#include "quiz/clock_random_source.h"
#include "web/page/form1_page.h"

EM_JS(void, markSecondBuild, (), { document.documentElement.dataset.build = 'b'; });

int main() {
    static quiz::ClockRandomSource random;
    markSecondBuild();
    web::Form1Page::open(random);
}
