// The window layer on screen: a main window with one child
// window and its drawing. With VT_CAPTURAS set to a folder the picture is
// kept there (screenshot.png).
#include "platform/ui/demo.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>

TEST(Screenshot, MainWindowWithOneChildWindow) {
    const char* wanted = std::getenv("VT_CAPTURAS");
    std::string carpeta;
    if (!(wanted && *wanted)) {
        carpeta = (std::filesystem::temp_directory_path() / "vt-screenshot-XXXXXX").string();
        ASSERT_NE(mkdtemp(carpeta.data()), nullptr);
    }
    const std::string png = (wanted && *wanted ? std::string(wanted) : carpeta) + "/screenshot.png";
    ASSERT_TRUE(vt::platform::ui::save_demo_screenshot(png));
    const QImage img(QString::fromStdString(png));
    ASSERT_FALSE(img.isNull());
    EXPECT_GE(img.width(), 1000);
    // The wheel's centre disc is white with a black outline in the middle of
    // the picture; the workspace around the child is grey.
    int dark = 0;
    for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, img.height() / 2)) < 80;
    EXPECT_GT(dark, 4);
    if (!carpeta.empty()) std::filesystem::remove_all(carpeta);
}
