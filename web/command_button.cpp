/*
 * Makes a push button whose caption is plain text, never parsed as markup.
 */
#include "command_button.h"

namespace web {

CommandButton::CommandButton(std::string_view caption) : Element(createElement("button")) {
    setAttribute(element_, "type", "button");
    element_.set("textContent", text(caption));
}

}  // namespace web
