// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page for the browser tests, whose questions come from its address: with #draws=a,b,c the
// random source gives a, b, c in turn, and again from the start when they run out. Without
// draws it gives 0.
#include <string>

#include "tests/listed_random_source.h"
#include "web/page/dom.h"
#include "web/page/form1_page.h"

namespace {

std::string drawsInAddress() {
    const std::string hash = web::window()["location"]["hash"].as<std::string>();
    const std::string prefix = "#draws=";
    return hash.compare(0, prefix.size(), prefix) == 0 ? hash.substr(prefix.size()) : "";
}

}  // namespace

int main() {
    static tests::ListedRandomSource random(drawsInAddress);
    web::Form1Page::open(random);
}
