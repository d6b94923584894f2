// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <string>

namespace window_test {

// Checks an icon against Qt's own icon of the program's icon files: the same sizes, and in every
// mode, at the files' sizes and between them, the same pixmaps, sizes and painting, at the
// application's pixel ratio.
inline void expectLikeQtsOwnIconOfTheFiles(const QIcon& icon) {
    QIcon own;
    for (const char* file : {"icon.png", "hicolor/16.png", "hicolor/48.png", "hicolor/64.png",
                             "hicolor/128.png", "hicolor/256.png"}) {
        own.addPixmap(QPixmap(QStringLiteral(":/assets/") + QLatin1String(file)));
    }
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), own.availableSizes());
    EXPECT_EQ(icon.availableSizes(QIcon::Disabled), own.availableSizes(QIcon::Disabled));
    for (int size : {16, 32, 48, 64, 128, 256, 8, 22, 24, 40, 96, 200, 300}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE("size " + std::to_string(size) + ", mode " + std::to_string(mode));
            const QSize box(size, size);
            EXPECT_EQ(icon.actualSize(box, mode), own.actualSize(box, mode));
            const QPixmap pixmap = icon.pixmap(box, mode);
            EXPECT_EQ(pixmap.devicePixelRatio(), own.pixmap(box, mode).devicePixelRatio());
            EXPECT_EQ(pixmap.toImage(), own.pixmap(box, mode).toImage());
        }
    }
    const auto painted = [](const QIcon& drawn) {
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawn.paint(&painter, QRect(4, 4, 24, 24));
        return image;
    };
    EXPECT_EQ(painted(icon), painted(own));
}

}  // namespace window_test
