// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/page/dom.h"

namespace web {

val document() { return val::global("document"); }
val window() { return val::global("window"); }

val text(std::string_view utf8) { return val(std::string(utf8)); }

val createElement(const char* tag) { return document().call<val>("createElement", val(tag)); }

val byId(std::string_view id) {
    val element = document().call<val>("getElementById", text(id));
    if (element.isNull()) {
        // Raises a JavaScript exception, so callers never receive a null element.
        val::global("Error").new_(text("the page has no element " + std::string(id))).throw_();
    }
    return element;
}

void setStyle(const val& element, const char* property, const std::string& value) {
    // setProperty also accepts custom properties such as --vw, which layout() sets through here.
    element["style"].call<void>("setProperty", val(property), text(value));
}

void removeStyle(const val& element, const char* property) {
    // With the inline value gone, the style sheet's own applies again.
    element["style"].call<void>("removeProperty", val(property));
}

void setAttribute(const val& element, const char* name, std::string_view value) {
    element.call<void>("setAttribute", val(name), text(value));
}

// parseFloat ignores the unit after the number; text that starts with no number gives NaN.
double pixels(const val& length) { return val::global("parseFloat")(length).as<double>(); }

val listener(int event) {
    // bind fixes the code as onDomEvent's first argument, so the browser's event arrives as the
    // second. Each call makes a new function: to remove a listener, keep the one that was added,
    // as resizeListener_ does.
    return val::module_property("onDomEvent").call<val>("bind", val::null(), event);
}

void listen(const val& target, const char* type, int event) {
    target.call<void>("addEventListener", val(type), listener(event));
}

}  // namespace web
