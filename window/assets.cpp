#include "assets.h"

#include <QEvent>
#include <QLabel>
#include <array>
#include <string>

#include "control_table.h"
#include "text.h"

namespace window {
namespace {

QString resource(const QString& file) { return QStringLiteral(":/assets/") + file; }

// The sizes of assets/hicolor/ besides 32, which is the window icon of the control table.
constexpr std::array<int, 5> kThemeSizes = {16, 48, 64, 128, 256};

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
            label_.pixmap().devicePixelRatio() !=
                picture(file_, label_.devicePixelRatio()).devicePixelRatio()) {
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
    const QString name = text(file);
    if (devicePixelRatio > 1) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        QPixmap sharp(resource(name.left(dot) + QStringLiteral("@2x") + name.mid(dot)));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QPixmap(resource(name));
}

void showPicture(QLabel& label, std::string_view file) {
    setPicture(label, file);
    new ScreenFollower(label, file);
}

QIcon programIcon() {
    // From decoded pixmaps: a QIcon made from file names probes every image plugin first.
    QIcon icon(picture(ui::kIcon));
    for (int size : kThemeSizes) {
        icon.addPixmap(QPixmap(resource(QStringLiteral("hicolor/%1.png").arg(size))));
    }
    return icon;
}

}  // namespace window
