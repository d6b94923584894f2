// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

class QLabel;

// The pictures of assets/, compiled in as resources.
namespace window {

// assets/<file> for a screen of the given device pixel ratio: above 1, its version of twice the
// resolution ("name@2x.png") where there is one, which Qt then draws in the same logical size.
// Each file is decoded when first asked for and kept in QPixmapCache under ":/assets/<file>".
QPixmap picture(std::string_view file, qreal devicePixelRatio = 1);

// Shows assets/<file> on `label` in the picture's logical size, drawn for the label's screen,
// and picks it anew when the window moves to a screen of another pixel ratio.
void showPicture(QLabel& label, std::string_view file);

// The program's icon at every size of the desktop's icon theme, 16 to 256 pixels, each decoded
// when first asked for, for the window icon (a name apart from QWidget::windowIcon, which a call
// in a widget would find first).
QIcon programIcon();

}  // namespace window
