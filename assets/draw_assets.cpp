// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Draws the program's pictures: the window icon (and the same drawing at the sizes of the
// desktop's icon theme, plus an SVG, and at the sizes a web app's manifest offers, plus one
// that may be cut to any shape), the title banner and the credit strip, these two also at twice
// the resolution for screens of twice the density (drawn anew, not scaled up).
// Usage: draw_assets OUTPUT_DIR. Run through redraw.sh; the results are committed.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

// The sector of every picture: 150° from 40° counter-clockwise, in red.
constexpr double kSectorStart = 40;
constexpr double kSectorSpan = 150;
const QColor kSectorRed(0xE5, 0x39, 0x35);
const QColor kDisc(0xFF, 0xF8, 0xC4);
const QColor kInk(0x26, 0x32, 0x38);

// A circle with a red sector in a square of side `size`, drawn for that size: the outline
// thickens with it so the small icons stay crisp and the large ones stay light.
void drawSectorDisc(QPainter& p, QRectF square) {
    const double size = square.width();
    const double stroke = std::max(1.0, std::round(size / 16));
    const QRectF disc = square.adjusted(stroke / 2 + size / 32, stroke / 2 + size / 32,
                                        -stroke / 2 - size / 32, -stroke / 2 - size / 32);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kDisc);
    p.drawEllipse(disc);

    QPainterPath sector;
    sector.moveTo(disc.center());
    sector.arcTo(disc, kSectorStart, kSectorSpan);
    sector.closeSubpath();
    p.setBrush(kSectorRed);
    p.drawPath(sector);

    QPen pen(kInk, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    p.drawPath(sector);
}

QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawSectorDisc(p, QRectF(0, 0, size, size));
    return image;
}

// The icon for launchers that cut it to a circle or a rounded square: the window's light green
// to the edges and the disc within the central circle that every such shape keeps.
QImage maskableIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xC0, 0xFF, 0xC0));
    QPainter p(&image);
    const double disc = size * 0.72;
    drawSectorDisc(p, QRectF((size - disc) / 2, (size - disc) / 2, disc, disc));
    return image;
}

// The same icon as an SVG, written by hand so it needs no SVG library.
QString iconSvg() {
    const double r = 30, c = 32;
    const double a0 = kSectorStart * M_PI / 180, a1 = (kSectorStart + kSectorSpan) * M_PI / 180;
    const auto pt = [&](double a) {
        return QStringLiteral("%1 %2")
            .arg(c + r * std::cos(a), 0, 'f', 3)
            .arg(c - r * std::sin(a), 0, 'f', 3);
    };
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 "
               "64 64\">\n"
               "  <circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"%1\" stroke=\"%3\" "
               "stroke-width=\"3\"/>\n"
               "  <path d=\"M32 32 L%4 A30 30 0 0 0 %5 Z\" fill=\"%2\" stroke=\"%3\" "
               "stroke-width=\"3\" "
               "stroke-linejoin=\"round\"/>\n"
               "</svg>\n")
        .arg(kDisc.name(), kSectorRed.name(), kInk.name(), pt(a0), pt(a1));
}

QFont japanese(int pixels, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The banner and the credit are drawn in their logical pixels, on an image `scale` times as large.
QImage banner(int scale) {
    QImage image(401 * scale, 65 * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(scale, scale);
    QLinearGradient sky(0, 0, 0, 65);
    sky.setColorAt(0, QColor(0x4F, 0xC3, 0xF7));
    sky.setColorAt(1, QColor(0xB3, 0xE5, 0xFC));
    p.fillRect(QRectF(0, 0, 401, 65), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    for (const auto& [x, y, r] :
         {std::tuple{340, 14, 9}, {372, 40, 6}, {20, 50, 7}, {388, 12, 4}}) {
        p.drawEllipse(QPointF(x, y), r, r);
    }
    drawSectorDisc(p, QRectF(10, 6, 53, 53));

    QPainterPath title;
    title.addText(QPointF(76, 47), japanese(38, true), QStringLiteral("割合を当てよう！"));
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEF, 0x6C, 0x00));
    p.drawPath(title);
    return image;
}

QImage credit(int scale) {
    QImage image(277 * scale, 26 * scale, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xFF, 0xC0));
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    drawSectorDisc(p, QRectF(4, 3, 20, 20));
    p.setPen(QColor(0x2E, 0x7D, 0x32));
    p.setFont(japanese(15, false));
    p.drawText(QRectF(30, 0, 243, 26), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("sector-drill  おうぎ形ドリル  2026"));
    return image;
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_assets OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // "@2x" is the name Qt gives a picture of twice the density.
    bool ok = save(icon(32), out.filePath("icon.png")) &&
              save(banner(1), out.filePath("banner.png")) &&
              save(credit(1), out.filePath("credit.png")) &&
              save(banner(2), out.filePath("banner@2x.png")) &&
              save(credit(2), out.filePath("credit@2x.png"));
    QDir().mkpath(out.filePath("hicolor"));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        ok = ok && save(icon(size), out.filePath(QStringLiteral("hicolor/%1.png").arg(size)));
    }
    QDir().mkpath(out.filePath("web"));
    for (int size : {192, 512}) {
        ok = ok && save(icon(size), out.filePath(QStringLiteral("web/icon-%1.png").arg(size)));
    }
    ok = ok && save(maskableIcon(512), out.filePath("web/icon-maskable-512.png"));
    QFile svg(out.filePath("hicolor/scalable.svg"));
    ok = ok && svg.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (ok) QTextStream(&svg) << iconSvg();
    return ok ? 0 : 1;
}
