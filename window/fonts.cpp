// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace window {
namespace {

QString firstInstalled(const QStringList& candidates) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    }
    return candidates.front();
}

}  // namespace

QString familyFor(ui::Face face) {
    static const QString gothic = firstInstalled({
        QStringLiteral("ＭＳ ゴシック"),
        QStringLiteral("MS Gothic"),
        QStringLiteral("IPAGothic"),
        QStringLiteral("IPAexGothic"),
        QStringLiteral("TakaoGothic"),
        QStringLiteral("VL Gothic"),
        QStringLiteral("Noto Sans Mono CJK JP"),
    });
    static const QString pgothic = firstInstalled({
        QStringLiteral("ＭＳ Ｐゴシック"),
        QStringLiteral("MS PGothic"),
        QStringLiteral("IPAPGothic"),
        QStringLiteral("TakaoPGothic"),
        QStringLiteral("VL PGothic"),
        QStringLiteral("Noto Sans CJK JP"),
    });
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
    if (font.face == ui::Face::WindowDefault) return QApplication::font();
    QFont f;
    f.setFamilies({familyFor(font.face)});
    f.setPixelSize(ui::fontPixels(font.points));
    f.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setStyleStrategy(QFont::PreferMatch);
    return f;
}

}  // namespace window
