#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "canvas.h"
#include "fake_controls.h"
#include "form1_window.h"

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
        if (qGray(p) >= 128) EXPECT_EQ(p, 0xFFFFFFC0u) << "soft edge at " << dy;
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
