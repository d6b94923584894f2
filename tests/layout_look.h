// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz_test {

// How a control looks when the window is first shown, as tests/layout_look.txt gives it beside
// tests/layout_boxes.txt: the one fixture of the controls' colours, faces and captions that the
// tests of every front-end read. Where the fixture has "-", the platform decides or the control
// has nothing of the kind, and the field is empty.
struct Look {
    enum class Face { None, Gothic, PGothic, Default };
    enum class Align { None, Centre, Right };

    std::string name;
    std::optional<QRgb> back;
    std::optional<QRgb> fore;
    Face face = Face::None;
    int pixels = 0;  // the face's height at 96 dots per inch
    bool bold = false;
    Align align = Align::None;
    bool shown = false;
    std::optional<QString> caption;
};

namespace look_detail {

inline std::optional<QRgb> colour(const std::string& field) {
    if (field == "-") return std::nullopt;
    return 0xFF000000u | static_cast<QRgb>(std::stoul(field, nullptr, 16));
}

inline Look row(const std::string& line) {
    std::istringstream fields(line);
    std::string back, fore, face, px, weight, align, shown;
    Look look;
    fields >> look.name >> back >> fore >> face >> px >> weight >> align >> shown;
    if (!fields) throw std::runtime_error("a short row in the look fixture: " + line);
    look.back = colour(back);
    look.fore = colour(fore);
    look.face = face == "Gothic"    ? Look::Face::Gothic
                : face == "PGothic" ? Look::Face::PGothic
                : face == "default" ? Look::Face::Default
                                    : Look::Face::None;
    look.pixels = px == "-" ? 0 : std::stoi(px);
    look.bold = weight == "700";
    look.align = align == "centre"  ? Look::Align::Centre
                 : align == "right" ? Look::Align::Right
                                    : Look::Align::None;
    look.shown = shown == "yes";
    // The caption is the rest of the line: "-", or a text in double quotes, blanks kept.
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (open != std::string::npos && close > open) {
        look.caption = QString::fromStdString(line.substr(open + 1, close - open - 1));
    }
    return look;
}

}  // namespace look_detail

// Every row of the fixture, front to back.
inline const std::vector<Look>& layoutLooks() {
    static const std::vector<Look> looks = [] {
        std::ifstream file(LAYOUT_LOOK_FILE);
        if (!file) throw std::runtime_error("cannot read " LAYOUT_LOOK_FILE);
        std::vector<Look> read;
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line[0] == '#') continue;
            read.push_back(look_detail::row(line));
        }
        return read;
    }();
    return looks;
}

}  // namespace quiz_test
