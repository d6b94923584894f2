// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <vector>

namespace window_test {

// The columns of an image that hold ink (a pixel darker than mid grey), as runs from left to
// right: one run for each glyph that no other touches.
struct InkRun {
    int left, right;  // both inclusive, in device pixels
    double ink;       // its pixels' cover, summed: 1 for each black one, 0 for the background
};

// The background is the colour of the image's top left pixel.
inline std::vector<InkRun> inkRuns(const QImage& image) {
    std::vector<InkRun> runs;
    const double background = qGray(image.pixel(0, 0));
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        double darkness = 0;
        for (int y = 0; y < image.height(); ++y) {
            const int grey = qGray(image.pixel(x, y));
            ink = ink || grey < 128;
            darkness += std::max(0.0, (background - grey) / background);
        }
        if (!ink) continue;
        if (!runs.empty() && runs.back().right == x - 1) {
            runs.back().right = x;
            runs.back().ink += darkness;
        } else {
            runs.push_back({x, x, darkness});
        }
    }
    return runs;
}

// The ink of a text drawn alone, unclipped, in a font at a device pixel ratio.
inline std::vector<InkRun> inkAlone(const QString& text, const QFont& font, qreal ratio) {
    QImage image(QSize(400, 100) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(50, 70), text);
    painter.end();
    return inkRuns(image);
}

// Types a text into a box as an input method gives it: composed, then committed.
inline void commitInto(QLineEdit& box, const QString& text) {
    box.setFocus(Qt::OtherFocusReason);
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(&box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&box, &commit);
}

// A box's text is drawn whole: each of its glyphs, given in order, apart from the others and
// with as much ink as when drawn alone (but for the smoothing of its edges at another fraction
// of a pixel), none cut by the box's edges.
inline void expectDrawnWhole(QLineEdit& box, const QStringList& glyphs) {
    const QImage shot = box.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const std::vector<InkRun> drawn = inkRuns(shot);
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(glyphs.size()))
        << "ink in " << drawn.size() << " runs for " << glyphs.join("").toStdString();
    for (int i = 0; i < glyphs.size(); ++i) {
        const std::vector<InkRun> alone = inkAlone(glyphs[i], box.font(), ratio);
        ASSERT_EQ(alone.size(), 1u) << glyphs[i].toStdString();
        const InkRun& run = drawn[static_cast<std::size_t>(i)];
        EXPECT_NEAR(run.ink, alone.front().ink, 0.05 * alone.front().ink)
            << glyphs[i].toStdString() << " drawn at device pixels " << run.left << " to "
            << run.right << " of the box's " << shot.width();
    }
}

}  // namespace window_test
