#include "text_box.h"

namespace web {

TextBox::TextBox() : Element(createElement("input")) {
    setAttribute(element_, "type", "text");
    // The browser must not offer or remember anything: a pupil's answers stay with the page.
    setAttribute(element_, "autocomplete", "off");
    setAttribute(element_, "autocorrect", "off");
    setAttribute(element_, "autocapitalize", "off");
    setAttribute(element_, "spellcheck", "false");
    setAttribute(element_, "enterkeyhint", "next");
}

}  // namespace web
