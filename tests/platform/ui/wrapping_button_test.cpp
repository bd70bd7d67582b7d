// Buttons whose caption is wider than they are wrap it instead of cutting it.
#include "platform/ui/wrapping_button.hpp"

#include <gtest/gtest.h>

#include <QImage>

using vt::platform::ui::WrappingButton;

namespace {

// The ink of a painted button: the columns holding any pixel darker than
// the button face, left and right of the middle.
std::pair<int, int> tinta(const QImage& i) {
    const QRgb cara = i.pixel(i.width() / 2, 3);
    int izquierda = i.width(), derecha = -1;
    for (int y = 4; y < i.height() - 4; ++y)
        for (int x = 4; x < i.width() - 4; ++x)
            if (qGray(i.pixel(x, y)) + 60 < qGray(cara)) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
            }
    return {izquierda, derecha};
}

TEST(WrappingButton, ALongCaptionTakesTwoLinesInsideTheButton) {
    WrappingButton b("Activate &Group Analysis");
    b.resize(133, 67);
    const QRect r = b.caption_rect();
    EXPECT_LE(r.width(), 133);
    EXPECT_GE(r.height(), 2 * b.fontMetrics().height()) << "wrapped onto a second line";
    EXPECT_LE(r.height(), 67);
    EXPECT_EQ(b.text(), "Activate &Group Analysis");

    const auto [izquierda, derecha] = tinta(b.grab().toImage());
    ASSERT_GE(derecha, izquierda) << "the caption is painted";
    EXPECT_GT(izquierda, 4);
    EXPECT_LT(derecha, 133 - 4);
}

TEST(WrappingButton, AShortCaptionStaysOnOneLine) {
    WrappingButton b("Data Editor");
    b.resize(133, 67);
    EXPECT_LT(b.caption_rect().height(), 2 * b.fontMetrics().height());
}

} // namespace
