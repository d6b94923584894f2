// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace web {

// The window before the start, as the server sends it: its box with the 19 controls of the
// control table as HTML elements, each with its style rule, and the rules that scale the box as
// a whole to fit the viewport. Written at build time, so that the start screen shows with the
// page's HTML and style sheet before any script has run; the page's program then takes these
// elements over by their ids.
struct StartScreen {
    std::string html;
    std::string css;
    // The characters the start screen shows in the proportional face, which the page serves
    // as a face of their own, a small part of the whole, so that the start screen needs little.
    std::string startText;
};

StartScreen startScreen();

}  // namespace web
