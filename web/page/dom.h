// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "web/page/css.h"

// Small helpers over the browser's DOM, reached from C++ through embind's val.
namespace web {

using emscripten::val;

val document();
val window();

// A JavaScript string from UTF-8. A const char* handed to val directly is read as Latin-1, so
// every text goes through here.
val text(std::string_view utf8);

val createElement(const char* tag);
// The element of the page's HTML with this id. Without it the page and the program are not of
// one build, and the start fails with an error that says which is missing.
val byId(std::string_view id);
void setStyle(const val& element, const char* property, const std::string& value);
void removeStyle(const val& element, const char* property);
void setAttribute(const val& element, const char* name, std::string_view value);
// The number of a CSS length as the browser writes it, "12.5px" as 12.5.
double pixels(const val& length);

// A listener that hands the DOM's event to Form1Page::handle with this event code.
val listener(int event);
void listen(const val& target, const char* type, int event);

}  // namespace web
