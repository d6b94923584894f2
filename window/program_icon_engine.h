// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <cstddef>

namespace window {

// The program's icon at every size of the icon theme, 16 to 256 pixels, each file decoded only
// when first asked for: a desktop that draws the icon at one size decodes that file alone. It
// picks and scales sizes as Qt's own icon of pixmaps does, so a caller sees no difference.
class ProgramIconEngine final : public QIconEngine {
  public:
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override { return false; }

  private:
    // The file nearest above `size`, else the largest: the size Qt's icon of pixmaps would pick.
    static std::size_t bestFor(const QSize& size);
};

}  // namespace window
