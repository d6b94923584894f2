// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quiz_test {

// A control's box at 96 dots per inch, as tests/layout_boxes.txt gives it: the one fixture of
// the layout that the tests of every front-end read.
inline QRect layoutBox(const std::string& name) {
    static const std::map<std::string, QRect> boxes = [] {
        std::ifstream file(LAYOUT_BOXES_FILE);
        if (!file) throw std::runtime_error("cannot read " LAYOUT_BOXES_FILE);
        std::map<std::string, QRect> read;
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream row(line);
            std::string control;
            int left = 0, top = 0, width = 0, height = 0;
            row >> control >> left >> top >> width >> height;
            read[control] = QRect(left, top, width, height);
        }
        return read;
    }();
    const auto found = boxes.find(name);
    if (found == boxes.end()) throw std::runtime_error("no box for " + name + " in the fixture");
    return found->second;
}

}  // namespace quiz_test
