// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "quiz/random_source.h"

namespace tests {

// A random source for the programs the tests drive from outside, which pass it the draws they
// want as a list "a,b,c": it gives a, b, c in turn, and again from the start when they run out;
// with an empty list, 0. Where the list comes from (the page's address, the environment) is the
// program's affair, read when the form loads.
class ListedRandomSource final : public quiz::RandomSource {
  public:
    using ReadList = std::string (*)();
    explicit ListedRandomSource(ReadList readList) : readList_(readList) {}

    void seedFromClock() override {
        const std::string list = readList_();
        const char* p = list.c_str();
        while (*p) {
            char* end = nullptr;
            draws_.push_back(std::strtof(p, &end));
            if (end == p) break;
            p = *end == ',' ? end + 1 : end;
        }
    }

    float next() override {
        if (draws_.empty()) return 0;
        const float draw = draws_[next_ % draws_.size()];
        ++next_;
        return draw;
    }

  private:
    ReadList readList_;
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

}  // namespace tests
