// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "fuzz/slow_reading.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace quiz_fuzz {
namespace {

std::string utf8(char32_t c) {
    std::string s;
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

// Every three-byte sequence that folds to ASCII.
const std::map<std::string, char>& folds() {
    static const std::map<std::string, char> table = [] {
        std::map<std::string, char> t;
        t[utf8(0x3000)] = ' ';
        for (char32_t c = 0xFF01; c <= 0xFF5E; ++c) t[utf8(c)] = static_cast<char>(c - 0xFEE0);
        return t;
    }();
    return table;
}

// The text as ASCII up to the first character that is neither ASCII nor folds to it, without
// blanks, tabs and line feeds.
std::string folded(std::string_view text) {
    std::string ascii;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        char a = 0;
        if (c >= 1 && c < 0x80) {
            a = static_cast<char>(c);
            i += 1;
        } else {
            const auto it = folds().find(std::string(text.substr(i, 3)));
            if (it == folds().end()) break;
            a = it->second;
            i += 3;
        }
        if (a != ' ' && a != '\t' && a != '\n') ascii += a;
    }
    return ascii;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// sign? digits* (. digits*)? with a digit somewhere, then (E sign? digits+)?
bool isDecimal(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool any = false;
    while (i < s.size() && digit(s[i])) ++i, any = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && digit(s[i])) ++i, any = true;
    }
    if (!any) return false;
    if (i == s.size()) return true;
    if (s[i] != 'e' && s[i] != 'E') return false;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == s.size()) return false;
    while (i < s.size() && digit(s[i])) ++i;
    return i == s.size();
}

// An octal number exactly, as base 2^32 limbs, then rounded once by strtod.
double octal(const std::string& digits) {
    std::vector<std::uint32_t> limbs;  // least significant first
    for (char d : digits) {
        std::uint64_t carry = static_cast<std::uint64_t>(d - '0');
        for (auto& limb : limbs) {
            const std::uint64_t v = static_cast<std::uint64_t>(limb) * 8 + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    if (limbs.empty()) return 0;
    std::string hex = "0x";
    char buffer[9];
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        std::snprintf(buffer, sizeof buffer, it == limbs.rbegin() ? "%x" : "%08x", *it);
        hex += buffer;
    }
    return std::strtod(hex.c_str(), nullptr);
}

}  // namespace

double slowLeadingNumber(std::string_view text) {
    const std::string s = folded(text);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        std::size_t n = 2;
        while (n < s.size() && std::isxdigit(static_cast<unsigned char>(s[n]))) ++n;
        return n == 2 ? 0 : std::strtod(("0x" + s.substr(2, n - 2)).c_str(), nullptr);
    }
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o')) {
        std::size_t n = 2;
        while (n < s.size() && s[n] >= '0' && s[n] <= '7') ++n;
        return octal(s.substr(2, n - 2));
    }
    // Only signs, digits, points and exponent letters can be part of a number.
    std::size_t run = 0;
    while (run < s.size() && std::strchr("+-.0123456789eE", s[run]) != nullptr) ++run;
    for (std::size_t n = run; n > 0; --n) {
        const std::string head = s.substr(0, n);
        if (isDecimal(head)) return std::strtod(head.c_str(), nullptr);
    }
    return 0;
}

}  // namespace quiz_fuzz
