#include "label.h"

namespace window {

void Label::Caption(const std::string& caption) { setText(QString::fromStdString(caption)); }

}  // namespace window
