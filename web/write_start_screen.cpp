// Run at build time: prints, as one JSON object, what the page's shell takes from the control
// table: the window's caption and background colour, and the start screen's HTML and style.
#include <cstdio>
#include <string>
#include <string_view>

#include "control_table.h"
#include "css.h"
#include "start_screen.h"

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

int main() {
    const web::StartScreen screen = web::startScreen();
    const std::string object = "{\"caption\":" + json(ui::kCaption) +
                               ",\"background\":" + json(web::cssColour(ui::kBackground)) +
                               ",\"html\":" + json(screen.html) + ",\"css\":" + json(screen.css) +
                               "}\n";
    std::fwrite(object.data(), 1, object.size(), stdout);
}
