// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// The page for the browser tests, whose questions come from its address: with #draws=a,b,c the
// random source gives a, b, c in turn, and again from the start when they run out. Without
// draws it gives 0.
#include <cstdlib>
#include <string>
#include <vector>

#include "quiz/random_source.h"
#include "web/page/dom.h"
#include "web/page/form1_page.h"

namespace {

class AddressRandomSource final : public quiz::RandomSource {
  public:
    void seedFromClock() override {
        const std::string hash = web::window()["location"]["hash"].as<std::string>();
        const std::string prefix = "#draws=";
        if (hash.compare(0, prefix.size(), prefix) != 0) return;
        const char* p = hash.c_str() + prefix.size();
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
    std::vector<float> draws_;
    std::size_t next_ = 0;
};

}  // namespace

int main() {
    static AddressRandomSource random;
    web::Form1Page::open(random);
}
