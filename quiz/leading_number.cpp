// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "quiz/leading_number.h"

#include <locale.h>  // newlocale, localeconv
#include <stdlib.h>  // strtod_l, strtod

#include <cstdint>
#include <string>

namespace quiz {
namespace {

// Reads the text one character at a time as ASCII, folding fullwidth forms and skipping the
// blanks that never count. Yields 0 at the end or at anything it cannot read as ASCII.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    char peek() {
        if (!ready_) {
            current_ = fetch();
            ready_ = true;
        }
        return current_;
    }

    void advance() {
        peek();
        ready_ = false;
    }

  private:
    char fetch() {
        for (;;) {
            const char c = decode();
            if (c != ' ' && c != '\t' && c != '\n') return c;
        }
    }

    // One UTF-8 character, folded to ASCII; 0 for the end, for anything outside ASCII and its
    // fullwidth forms, and for malformed UTF-8.
    char decode() {
        if (pos_ >= text_.size()) return 0;
        const auto lead = static_cast<unsigned char>(text_[pos_]);
        if (lead < 0x80) {
            ++pos_;
            return lead == 0 ? stop() : static_cast<char>(lead);
        }
        // Only three-byte sequences can be folded: U+3000 is E3 80 80, U+FF01..U+FF5E is
        // EF BC 81..EF BD 9E.
        if (lead != 0xE3 && lead != 0xEF) return stop();
        if (text_.size() - pos_ < 3) return stop();
        const auto b1 = static_cast<unsigned char>(text_[pos_ + 1]);
        const auto b2 = static_cast<unsigned char>(text_[pos_ + 2]);
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return stop();
        const std::uint32_t code = ((lead & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        pos_ += 3;
        if (code == 0x3000) return ' ';
        if (code >= 0xFF01 && code <= 0xFF5E) return static_cast<char>(code - 0xFEE0);
        return stop();
    }

    char stop() {
        pos_ = text_.size();
        return 0;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    char current_ = 0;
    bool ready_ = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A well-formed decimal or 0x hexadecimal number, correctly rounded; beyond the range of a
// double it gives infinity, below it zero or a subnormal. Read in the C locale whatever the
// program's locale is, so the decimal point is always '.'.
#ifdef _WIN32
// Windows' C runtime has no newlocale, and its _strtod_l reads no hexadecimal. mingw-w64's own
// strtod, linked into the program, reads both, correctly rounded, but takes its decimal point
// from the program's locale: the number's point is written as that locale's.
double toDouble(std::string number) {
    const std::size_t point = number.find('.');
    if (point != std::string::npos) number.replace(point, 1, localeconv()->decimal_point);
    return strtod(number.c_str(), nullptr);
}
#else
double toDouble(const std::string& number) {
    // NOLINTNEXTLINE(misc-misplaced-const): the handle is what stays; the locale is the C library's
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(number.c_str(), nullptr, c);
}
#endif

int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// The digits of a &H or &O number as one correctly rounded double: the digits are gathered as
// hexadecimal (octal by way of its bits) and converted at once.
double radixNumber(Reader& in, int base) {
    std::string hex;
    if (base == 16) {
        for (int d; (d = digitValue(in.peek(), 16)) >= 0; in.advance()) {
            if (!hex.empty() || d != 0) hex += in.peek();
        }
    } else {
        std::string bits;
        for (int d; (d = digitValue(in.peek(), 8)) >= 0; in.advance()) {
            for (int b = 2; b >= 0; --b) {
                const bool one = (d >> b) & 1;
                if (!bits.empty() || one) bits += one ? '1' : '0';
            }
        }
        bits.insert(0, (4 - bits.size() % 4) % 4, '0');
        for (std::size_t i = 0; i < bits.size(); i += 4) {
            const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 +
                               (bits[i + 2] - '0') * 2 + (bits[i + 3] - '0');
            hex += "0123456789abcdef"[nibble];
        }
    }
    if (hex.empty()) return 0;
    return toDouble("0x" + hex);
}

// Most boxes hold a few digits and nothing else; up to 15 of them are exact in a double, with
// no need of the general conversion.
bool wholeNumber(const std::string& number) {
    if (number.size() > 15) return false;
    for (char c : number) {
        if (!isDigit(c)) return false;
    }
    return true;
}

double exactWhole(const std::string& digits) {
    double value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

double decimalNumber(Reader& in) {
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.advance();
    }

    std::string number;
    bool anyDigit = false;
    for (; isDigit(in.peek()); in.advance()) {
        number += in.peek();
        anyDigit = true;
    }
    if (in.peek() == '.') {
        number += '.';
        in.advance();
        for (; isDigit(in.peek()); in.advance()) {
            number += in.peek();
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0;

    if (in.peek() == 'E' || in.peek() == 'e') {
        in.advance();
        std::string exponent = "e";
        if (in.peek() == '+' || in.peek() == '-') {
            exponent += in.peek();
            in.advance();
        }
        for (; isDigit(in.peek()); in.advance()) exponent += in.peek();
        if (isDigit(exponent.back())) number += exponent;
    }

    const double value = wholeNumber(number) ? exactWhole(number) : toDouble(number);
    return negative ? -value : value;
}

}  // namespace

double leadingNumber(std::string_view text) {
    Reader in(text);
    if (in.peek() == '&') {
        in.advance();
        const char radix = in.peek();
        if (radix == 'H' || radix == 'h') {
            in.advance();
            return radixNumber(in, 16);
        }
        if (radix == 'O' || radix == 'o') {
            in.advance();
            return radixNumber(in, 8);
        }
        return 0;
    }
    return decimalNumber(in);
}

}  // namespace quiz
