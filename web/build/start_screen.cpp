// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/build/start_screen.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "ui/control_table.h"
#include "ui/driver.h"
#include "ui/geometry.h"
#include "web/page/css.h"

namespace web {
namespace {

using ui::kControls;

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string attribute(const char* name, std::string_view value) {
    return std::string(" ") + name + "=\"" + escaped(value) + '"';
}

// The faces the page serves, subsets of IPA Gothic under names of their own, then the same
// faces where installed for characters outside the subsets.
std::string family(ui::Face face) {
    if (face == ui::Face::Gothic) return "\"Drill Gothic\", \"IPAGothic\", monospace";
    return "\"Drill PGothic\", \"IPAPGothic\", sans-serif";
}

// Where a control lies. A line is a bar of its width with round ends.
std::string place(const ui::ControlRow& row) {
    const ui::Rect box = ui::box(row);
    std::string placed = css("left", windowLength(box.left)) + css("top", windowLength(box.top)) +
                         css("width", windowLength(box.width)) +
                         css("height", windowLength(box.height));
    if (row.kind == ui::Kind::Line) {
        placed += css("border-radius", "9999px") + css("background-color", cssColour(ui::kBlack));
    }
    return placed;
}

std::string paint(const ui::ControlRow& row) {
    std::string declarations;
    if (row.kind == ui::Kind::Label) {
        // The caption's line centred on where its first line of one em lies from the box's top,
        // whatever the line height: a taller line, as a reader's text spacing asks, leaves the
        // glyphs where they were and overflows the box evenly, never cut.
        declarations +=
            css("padding-bottom", "max(0px," + windowLength(ui::box(row).height) + " - 1em)");
    }
    if (row.back != ui::kDefault) declarations += css("background-color", cssColour(row.back));
    if (row.kind == ui::Kind::Label || row.kind == ui::Kind::TextBox) {
        // Text defaults to black, the colour the fixed backgrounds were chosen for.
        declarations += css("color", cssColour(row.fore != ui::kDefault ? row.fore : ui::kBlack));
    }
    if (row.kind == ui::Kind::Label || row.kind == ui::Kind::TextBox ||
        row.kind == ui::Kind::CommandButton) {
        declarations += css("font-family", family(row.font.face)) +
                        css("font-size", windowLength(fontPixels(row.font))) +
                        css("font-weight", row.font.bold ? "700" : "400") +
                        css("text-align", row.align == ui::Align::Right ? "right" : "center");
    }
    return declarations;
}

std::string element(const ui::ControlRow& row) {
    const std::string id = attribute("id", row.name);
    const std::string shown = row.visible ? "" : " hidden";
    const std::string heard = row.readAloud ? "" : attribute("aria-hidden", "true");
    const ui::Rect box = ui::box(row);
    switch (row.kind) {
        case ui::Kind::TextBox:
            // The number keyboard on a touch screen, and nothing offered or remembered: a
            // pupil's answers stay with the page. What can be typed is not restricted.
            return "<input" + id + attribute("type", "text") + attribute("inputmode", "numeric") +
                   attribute("autocomplete", "off") + attribute("autocorrect", "off") +
                   attribute("autocapitalize", "off") + attribute("spellcheck", "false") +
                   attribute("enterkeyhint", "next") + attribute("aria-label", row.accessibleName) +
                   shown + heard + ">";
        case ui::Kind::CommandButton:
            // The first control in the keyboard order takes the focus when the page opens on
            // its own. The page's script gives it; autofocus would try inside another site's
            // page too, and take the focus from it or be refused with an error.
            return "<button" + id + attribute("type", "button") + shown + heard + ">" +
                   escaped(row.caption) + "</button>";
        case ui::Kind::Canvas:
            return "<canvas" + id + attribute("width", std::to_string(box.width)) +
                   attribute("height", std::to_string(box.height)) + attribute("tabindex", "0") +
                   attribute("role", "img") + attribute("aria-label", row.accessibleName) + shown +
                   heard + "></canvas>";
        case ui::Kind::Picture:
            return "<img" + id + attribute("src", row.caption) +
                   attribute("srcset", ui::twiceSizeFile(row.caption) + " 2x") +
                   attribute("width", std::to_string(box.width)) +
                   attribute("height", std::to_string(box.height)) +
                   attribute("alt", row.accessibleName) + attribute("draggable", "false") + shown +
                   heard + ">";
        case ui::Kind::Label: {
            // The labels the driver names after what they mean (the verdict mark, the hint) are
            // read by that name alone, as an image is.
            const bool named = ui::Driver::named(ui::rowOf(row.name));
            return "<div" + id +
                   attribute("class", row.align == ui::Align::Right ? "label right" : "label") +
                   (named ? attribute("role", "img") : "") + shown + heard + ">" +
                   escaped(row.caption) + "</div>";
        }
        case ui::Kind::Line:
            return "<div" + id + attribute("class", "line") + shown + heard + "></div>";
    }
    return "";
}

// The code points of UTF-8 text, each once, in order.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (std::find(points.begin(), points.end(), point) == points.end()) points.push_back(point);
        i += length;
    }
    return points;
}

// The proportional face's part for the start screen: the captions shown before the start (the
// question number too, which lies under the start button and is laid out all the same).
std::string startText() {
    std::string text;
    for (const ui::ControlRow& row : kControls) {
        const bool lettered = row.kind == ui::Kind::Label || row.kind == ui::Kind::CommandButton;
        if (row.visible && lettered && row.font.face != ui::Face::Gothic) text += row.caption;
    }
    return text;
}

std::string startFace(std::string_view text) {
    std::string range;
    for (char32_t point : codePoints(text)) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%sU+%X", range.empty() ? "" : ",",
                      static_cast<unsigned>(point));
        range += buffer;
    }
    // Defined after the whole face, so that it is the one asked for these characters.
    return "@font-face{" + css("font-family", "\"Drill PGothic\"") +
           css("src", "url(\"fonts/drill-pgothic-start.woff2\") format(\"woff2\")") +
           css("font-display", "block") + css("unicode-range", range) + "}\n";
}

}  // namespace

StartScreen startScreen() {
    StartScreen screen;
    const std::string background = cssColour(ui::kBackground);

    // The area the window fits into, scaled as a whole and centred: the viewport, unless the
    // program sets --vw, --vh and the area's place --x, --y itself, where the visible part of
    // the page is smaller, as with a touch screen's keyboard up, or larger, as the browser's
    // zoom makes it. A window pixel is never less than --least CSS pixels; --u is one.
    screen.css = ":root{" + css("--vw", "100vw") + css("--vh", "100vh") + css("--x", "0px") +
                 css("--y", "0px") + css("--least", px(leastScale())) +
                 css("--u", windowLength(1)) + "}\n";
    // Where browsers know it, the height of what is visible now, toolbars shown or not.
    screen.css += "@supports (height:100dvh){:root{--vh:100dvh}}\n";
    screen.startText = startText();
    screen.css += startFace(screen.startText);
    screen.css += "html,body{" + css("background-color", background) + "}\n";
    // Where the area is too small for the least scale, the page scrolls, from the window's
    // top-left corner.
    screen.css += "@media (max-width:" + px(ui::kClientWidth * leastScale() - 0.1) +
                  "),(max-height:" + px(ui::kClientHeight * leastScale() - 0.1) +
                  "){html{overflow:auto}}\n";
    screen.css += "#Form1{" +
                  css("left", "calc(var(--x) + max(0px,(var(--vw) - " +
                                  windowLength(ui::kClientWidth) + ")/2))") +
                  css("top", "calc(var(--y) + max(0px,(var(--vh) - " +
                                 windowLength(ui::kClientHeight) + ")/2))") +
                  css("width", windowLength(ui::kClientWidth)) +
                  css("height", windowLength(ui::kClientHeight)) +
                  css("background-color", background) + "}\n";

    screen.html = "<div id=\"Form1\">";
    // The elements in the order a screen reader reads the window, which Tab follows too.
    for (std::size_t i : ui::kReadingOrder) {
        const ui::ControlRow& row = kControls[i];
        screen.html += "\n" + element(row);
        // Higher in the table lies in front; the windowed five head the table.
        screen.css += "#" + std::string(row.name) + "{" + place(row) + paint(row) +
                      css("z-index", std::to_string(kControls.size() - i)) + "}\n";
    }
    // What each event changed, spoken to those who cannot see it.
    screen.html +=
        "\n<div id=\"announcer\" class=\"reader-only\" role=\"status\" aria-live=\"polite\" "
        "aria-atomic=\"true\"></div>\n</div>";
    return screen;
}

}  // namespace web
