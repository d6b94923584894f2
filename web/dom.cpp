/*
 * Wraps the DOM calls the page makes and formats the CSS values they take, keeping no state;
 * events come back through one exported function, told apart by an integer code.
 */
#include "dom.h"

#include <cstdio>

namespace web {

val document() { return val::global("document"); }
val window() { return val::global("window"); }

val text(std::string_view utf8) { return val(std::string(utf8)); }

val createElement(const char* tag) { return document().call<val>("createElement", val(tag)); }

void setStyle(const val& element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", val(property), text(value));
}

std::string css(const char* property, const std::string& value) {
    return std::string(property) + ':' + value + ';';
}

void addStyle(const val& element, const std::string& declarations) {
    val style = element["style"];
    // Appends to the declarations already there; a property given again takes the later value.
    style.set("cssText", text(style["cssText"].as<std::string>() + declarations));
}

void setAttribute(const val& element, const char* name, std::string_view value) {
    element.call<void>("setAttribute", val(name), text(value));
}

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

std::string px(double pixels) { return number(pixels) + "px"; }

std::string cssColour(ui::Colour colour) {
    char buffer[8];
    // Red is the lowest byte: 0xFF8000 gives #0080ff, which with its null fills the buffer.
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return buffer;
}

val listener(int event) {
    // The bound code precedes the browser's event; each call makes a new function, so removing a
    // listener needs the same val.
    return val::module_property("onDomEvent").call<val>("bind", val::null(), event);
}

void listen(const val& target, const char* type, int event) {
    target.call<void>("addEventListener", val(type), listener(event));
}

}  // namespace web
