// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Run at build time: writes to the file it is given, as one JSON object, what the page's shell
// takes from the control table: the window's caption and background colour, and the start
// screen's HTML, style and characters.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "ui/control_table.h"
#include "web/build/start_screen.h"
#include "web/page/css.h"

namespace {

std::string json(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write-start-screen OUTPUT.json\n", stderr);
        return 2;
    }
    const web::StartScreen screen = web::startScreen();
    std::ofstream out(argv[1]);
    out << "{\"caption\":" << json(ui::kCaption)
        << ",\"background\":" << json(web::cssColour(ui::kBackground))
        << ",\"html\":" << json(screen.html) << ",\"css\":" << json(screen.css)
        << ",\"startText\":" << json(screen.startText) << "}\n";
    return out ? 0 : 1;
}
