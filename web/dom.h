#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "control_table.h"

// Small helpers over the browser's DOM, reached from C++ through embind's val.
namespace web {

using emscripten::val;

val document();
val window();

// A JavaScript string from UTF-8. A const char* handed to val directly is read as Latin-1, so
// every text goes through here.
val text(std::string_view utf8);

val createElement(const char* tag);
void setStyle(const val& element, const char* property, const std::string& value);
// "property:value;", to be given to addStyle with others at once: one call of the DOM, not one
// for each property.
std::string css(const char* property, const std::string& value);
void addStyle(const val& element, const std::string& declarations);
void setAttribute(const val& element, const char* name, std::string_view value);

// A number as CSS writes it: 1.5, 415, 0.333333.
std::string number(double value);
std::string px(double pixels);
// &H00BBGGRR& as #rrggbb.
std::string cssColour(ui::Colour colour);

// A listener that hands the DOM's event to Form1Page::handle with this event code.
val listener(int event);
void listen(const val& target, const char* type, int event);

}  // namespace web
