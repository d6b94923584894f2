// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include "ui/faces.h"
#include "window/text.h"

namespace window {
namespace {

// The first of the face's families that is installed, else the first.
QString firstInstalled(ui::Face face) {
    const QStringList installed = QFontDatabase::families();
    for (std::string_view family : ui::families(face)) {
        if (installed.contains(text(family), Qt::CaseInsensitive)) return text(family);
    }
    // With none installed the first name still goes to Qt, whose font matching finds a substitute;
    // the list must not be empty.
    return text(ui::families(face).front());
}

}  // namespace

QString familyFor(ui::Face face) {
    // Both faces are looked up on the first call, whichever is asked for, and kept, so the list of
    // installed families is read only twice.
    static const QString gothic = firstInstalled(ui::Face::Gothic);
    static const QString pgothic = firstInstalled(ui::Face::PGothic);
    switch (face) {
        case ui::Face::Gothic:
            return gothic;
        case ui::Face::PGothic:
            return pgothic;
        case ui::Face::WindowDefault:
            break;
    }
    return QApplication::font().family();
}

QFont fontFor(const ui::Font& font) {
    // Returns before familyFor(), so the default face alone does not trigger the search of
    // installed families.
    if (font.face == ui::Face::WindowDefault) return QApplication::font();
    QFont f;
    f.setFamilies({familyFor(font.face)});
    f.setPixelSize(ui::fontPixels(font.points));
    f.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setStyleStrategy(QFont::PreferMatch);
    return f;
}

}  // namespace window
