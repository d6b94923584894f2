// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/clock_random_source.h"
#include "web/page/form1_page.h"

int main() {
    static quiz::ClockRandomSource random;
    web::Form1Page::open(random);
    // Returns to the browser's event loop, which keeps the page and delivers its events.
}
