#pragma once

#include "element.h"

namespace web {

// A picture at its natural size, never stretched.
class Picture final : public Element {
  public:
    Picture(std::string_view file, std::string_view description) : Element(createElement("img")) {
        setAttribute(element_, "src", file);
        setAttribute(element_, "alt", description);
        element_.set("draggable", false);
    }
};

}  // namespace web
