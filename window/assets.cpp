// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "window/assets.h"

#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>
#include <string>

#include "ui/geometry.h"
#include "window/program_icon_engine.h"
#include "window/text.h"

namespace window {
namespace {

QString resource(const QString& file) { return QStringLiteral(":/assets/") + file; }

// Decoded once, and kept in Qt's pixmap cache under its resource path. Read as PNG by name: left
// to guess the format, Qt's reader asks every image plugin installed first, loading each with its
// libraries (JPEG, SVG) before it ever decodes a byte.
QPixmap decode(const QString& path, qreal ratio) {
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap)) return pixmap;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImageReader(&reader);
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

// The file picture() decodes for a screen of this device pixel ratio, found without decoding
// anything: the one at twice the resolution where there is one.
QString pictureFor(std::string_view file, qreal devicePixelRatio) {
    const QString chosen = text(ui::pictureFile(file, devicePixelRatio));
    return QFile::exists(resource(chosen)) ? chosen : text(file);
}

qreal pictureRatio(std::string_view file, qreal devicePixelRatio) {
    return pictureFor(file, devicePixelRatio) == text(file) ? 1 : 2;
}

void setPicture(QLabel& label, std::string_view file) {
    const QPixmap pixmap = picture(file, label.devicePixelRatio());
    label.setPixmap(pixmap);
    label.setFixedSize(pixmap.deviceIndependentSize().toSize());
}

// A QLabel keeps the pixmap it was given, so on a move to another screen the picture is chosen
// again for that screen's pixel ratio.
class ScreenFollower final : public QObject {
  public:
    ScreenFollower(QLabel& label, std::string_view file)
        : QObject(&label), label_(label), file_(file) {
        label.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ScreenChangeInternal &&
            label_.pixmap().devicePixelRatio() != pictureRatio(file_, label_.devicePixelRatio())) {
            setPicture(label_, file_);
        }
        return false;
    }

  private:
    QLabel& label_;
    std::string file_;
};

}  // namespace

QPixmap picture(std::string_view file, qreal devicePixelRatio) {
    return decode(resource(pictureFor(file, devicePixelRatio)),
                  pictureRatio(file, devicePixelRatio));
}

void showPicture(QLabel& label, std::string_view file) {
    setPicture(label, file);
    new ScreenFollower(label, file);
}

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace window
