// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/program_icon_engine.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <string_view>

#include "ui/control_table.h"
#include "window/assets.h"

namespace window {
namespace {

// Serves an icon from a fixed table of square image files. bestFor() chooses an entry by area,
// actualSize() shrinks that entry's size to fit the request, and pixmap() loads the file, scales
// it and adapts it to the mode. paint() asks for its pixmap in device pixels. The engine has no
// fields, so a clone is a plain copy.
struct IconFile {
    int pixels;
    std::string_view file;
};

// The window icon of the control table first, as the icon's first size, then assets/hicolor/.
constexpr std::array<IconFile, 6> kFiles = {{
    {32, ui::kIcon},
    {16, "hicolor/16.png"},
    {48, "hicolor/48.png"},
    {64, "hicolor/64.png"},
    {128, "hicolor/128.png"},
    {256, "hicolor/256.png"},
}};

int area(int pixels) { return pixels * pixels; }

}  // namespace

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    QList<QSize> sizes;
    // Only the normal, off icon has files; pixmap() derives other modes from it.
    if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
    for (const IconFile& f : kFiles) sizes.append(QSize(f.pixels, f.pixels));
    return sizes;
}

std::size_t ProgramIconEngine::bestFor(const QSize& size) {
    const int wanted = size.width() * size.height();
    std::size_t best = 0;
    for (std::size_t i = 1; i < kFiles.size(); ++i) {
        const int a = area(kFiles[best].pixels);
        const int b = area(kFiles[i].pixels);
        // Of two areas that both cover the request the smaller wins, otherwise the larger. For
        // 40x40, 1600 in area, 32 beats 16, 48 (2304) beats 32, and 64 and up lose to 48.
        const int pick = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
        if (pick == b) best = i;
    }
    return best;
}

QSize ProgramIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int pixels = kFiles[bestFor(size)].pixels;
    QSize actual(pixels, pixels);
    // Sizes only shrink: a 300x300 request gets 256x256, while 40x20 picks 32 and gets 20x20.
    if (actual.width() > size.width() || actual.height() > size.height()) {
        actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
}

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap pm = picture(kFiles[bestFor(size)].file);
    const QSize actual = actualSize(size, mode, state);
    // An empty size leaves the picture unscaled.
    if (!actual.isEmpty() && actual != pm.size()) {
        pm = pm.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        if (!generated.isNull()) pm = generated;
    }
    return pm;
}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    // At ratio 2 a 16x16 rect asks for 32x32 pixels, so the icon stays sharp.
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

QIconEngine* ProgramIconEngine::clone() const { return new ProgramIconEngine(*this); }

QString ProgramIconEngine::key() const { return QStringLiteral("ProgramIconEngine"); }

}  // namespace window
