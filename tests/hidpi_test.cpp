// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "tests/fake_controls.h"
#include "tests/glyph_ink.h"
#include "tests/layout_boxes.h"
#include "tests/program_icon_check.h"
#include "window/assets.h"
#include "window/canvas.h"
#include "window/form1_window.h"

namespace {

using window::Form1Window;

int darkRows(const QImage& image, int x, int fromY, int toY) {
    int rows = 0;
    for (int y = fromY; y <= toY; ++y) {
        if (qGray(image.pixel(x, y)) < 128) ++rows;
    }
    return rows;
}

// At twice the pixel density the window doubles on the screen, and the figure is drawn at the
// screen's resolution rather than scaled up from a small image.
TEST(HiDpi, WindowAndFigureAtTwiceTheDensity) {
    quiz_test::ScriptedRandom random;
    Form1Window window(&random);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    random.pushQuestion(1, 0, 7);  // radii to the right and straight up
    QTest::mouseClick(window.control("Command1"), Qt::LeftButton);

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.devicePixelRatio(), 2);
    EXPECT_EQ(shot.size(), QSize(830, 936));
    EXPECT_EQ(shot.pixel(2 * 12, 2 * 108), 0xFFFF0000u) << "Label2 at twice its place";
    EXPECT_EQ(shot.pixel(2 * 150, 2 * 362), 0xFFFFFF00u) << "Text2 at twice its place";
    EXPECT_EQ(shot.pixel(2 * 60, 2 * 380), 0xFFC0FFC0u);

    const QImage canvas = window.canvas().image();
    EXPECT_EQ(canvas.size(), QSize(800, 466));
    // The horizontal radius: 4 whole device pixels, with clean background on both sides.
    const int x = static_cast<int>(2 * 360 * window::Canvas::kPixelsPerUnitX);
    const int y = static_cast<int>(2 * 180 * window::Canvas::kPixelsPerUnitY);
    EXPECT_EQ(darkRows(canvas, x, y - 8, y + 8), 4);
    for (int dy : {-8, -4, 4, 8}) {
        const QRgb p = canvas.pixel(x, y + dy);
        if (qGray(p) >= 128) {
            EXPECT_EQ(p, 0xFFFFFFC0u) << "soft edge at " << dy;
        }
    }
}

// At twice the density, two fullwidth digits committed by an input method are drawn whole in
// either box, in the box's place and size, as at plain density (window_test.cpp).
TEST(HiDpi, FullwidthDigitsDrawnWholeInEitherBox) {
    quiz_test::ScriptedRandom random;
    Form1Window window(&random);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    random.pushQuestion(1, 40, 19);
    QTest::mouseClick(window.control("Command1"), Qt::LeftButton);
    for (const char* name : {"Text2", "Text1"}) {
        SCOPED_TRACE(name);
        auto* box = qobject_cast<QLineEdit*>(window.control(name));
        ASSERT_NE(box, nullptr);
        box->clear();
        window_test::commitInto(*box, QStringLiteral("３６"));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->grab().devicePixelRatio(), 2);
        EXPECT_EQ(box->geometry(), quiz_test::layoutBox(name));
        window_test::expectDrawnWhole(*box, {QStringLiteral("３"), QStringLiteral("６")});
    }
}

// The pictures of assets/ for a screen's pixel ratio: above 1 the file of twice the resolution
// where there is one, which Qt draws in the picture's logical size; the plain one elsewhere.
TEST(HiDpi, PictureForThePixelRatio) {
    struct Case {
        const char* file;
        qreal ratio;
        QSize pixels;
        qreal pictureRatio;
    };
    for (const Case& c :
         {Case{"banner.png", 1, {401, 65}, 1}, Case{"banner.png", 2, {802, 130}, 2},
          Case{"credit.png", 1, {277, 26}, 1}, Case{"credit.png", 2, {554, 52}, 2},
          Case{"credit.png", 1.5, {554, 52}, 2}, Case{"icon.png", 2, {32, 32}, 1}}) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.ratio));
        const QPixmap pixmap = window::picture(c.file, c.ratio);
        EXPECT_EQ(pixmap.size(), c.pixels);
        EXPECT_EQ(pixmap.devicePixelRatio(), c.pictureRatio);
    }
}

struct Shown {
    const char* file;
    const char* sharpFile;
    QSize box;
};
constexpr Shown kShown[] = {{"banner.png", ":/assets/banner@2x.png", {401, 65}},
                            {"credit.png", ":/assets/credit@2x.png", {277, 26}}};

// On a 2x screen a picture shows the file of twice the resolution pixel for pixel, in the box of
// its logical size; the small picture scaled up would be blurred.
TEST(HiDpi, PicturesAtTwiceTheResolution) {
    for (const Shown& c : kShown) {
        SCOPED_TRACE(c.file);
        QLabel label;
        window::showPicture(label, c.file);
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
        EXPECT_EQ(label.size(), c.box);
        EXPECT_EQ(label.pixmap().devicePixelRatio(), 2);

        const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage sharp =
            QImage(QString::fromLatin1(c.sharpFile)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(sharp.size(), c.box * 2);
        ASSERT_EQ(shown.size(), c.box * 2);
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != sharp.pixel(x, y)) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "of " << shown.width() * shown.height() << " device pixels";
    }
}

// The window's banner and credit at their places, from the files of twice the resolution.
TEST(HiDpi, WindowPicturesAtTwiceTheResolution) {
    quiz_test::ScriptedRandom random;
    Form1Window window(&random);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const struct {
        const char* name;
        QPoint place;
        const Shown& picture;
    } cases[] = {{"Image2", {8, 8}, kShown[0]}, {"Image1", {132, 438}, kShown[1]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* label = qobject_cast<const QLabel*>(window.control(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), QRect(c.place, c.picture.box));
        const QImage sharp =
            QImage(QString::fromLatin1(c.picture.sharpFile)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.copy(QRect(2 * c.place, 2 * c.picture.box)), sharp);
    }
}

// A label keeps the pixmap it was given: moved to a screen of plain density, it shows the
// picture of plain resolution in the same box, and the sharp one again when it comes back.
TEST(HiDpi, PicturesFollowTheScreen) {
    QScreen* twice = QGuiApplication::primaryScreen();
    QScreen* once = QGuiApplication::screens().back();
    ASSERT_EQ(twice->devicePixelRatio(), 2);
    ASSERT_EQ(once->devicePixelRatio(), 1);
    for (const Shown& c : kShown) {
        SCOPED_TRACE(c.file);
        QLabel label;
        window::showPicture(label, c.file);
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
        for (QScreen* screen : {once, twice}) {
            label.windowHandle()->setScreen(screen);
            QCoreApplication::processEvents();
            const qreal ratio = screen->devicePixelRatio();
            SCOPED_TRACE(ratio);
            EXPECT_EQ(label.pixmap().devicePixelRatio(), ratio);
            EXPECT_EQ(label.pixmap().size(), c.box * ratio);
            EXPECT_EQ(label.size(), c.box);
        }
    }
}

// At twice the density each size of the icon comes from the file of twice its pixels, as from
// Qt's own icon of the files.
TEST(HiDpi, ProgramIconAtTwiceTheDensity) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2);
    const QPixmap pixmap = window::programIcon().pixmap(QSize(32, 32));
    EXPECT_EQ(pixmap.size(), QSize(64, 64));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2);
    window_test::expectLikeQtsOwnIconOfTheFiles(window::programIcon());
}

}  // namespace

int main(int argc, char** argv) {
    // Two screens: the first, where windows open, at twice the density of the second. The
    // offscreen platform makes the screen first in name order the primary one.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [
        {"name": "a-twice", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96},
        {"name": "b-once", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "a-twice=2;b-once=1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
