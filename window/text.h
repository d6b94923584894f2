// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace window {

// A text of the control table, which holds UTF-8, as Qt's string.
inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace window
