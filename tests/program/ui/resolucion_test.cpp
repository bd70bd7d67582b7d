// The chart and list panels on a screen with more device pixels than
// pixels (a scale of 150 % or 200 %): their drawings hold the screen's device
// pixels, so lines and text are drawn sharp there, not drawn at 1x and
// scaled up. The screen's ratio is QT_SCALE_FACTOR's (1 when unset); the
// suite runs these once more at QT_SCALE_FACTOR=2.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QImage>

#include <algorithm>
#include <cmath>

#include <cstdlib>
#include <string>

#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/surface_window.hpp"

namespace vt::program::prueba {
namespace {

using Resolucion = ProgramaTest;

double razon_pedida() {
    const char* f = std::getenv("QT_SCALE_FACTOR");
    return f && *f ? std::stod(f) : 1.0;
}

// The box of the ink on the image (device pixels): what is not the back colour.
QRect tinta(const QImage& img, QRgb fondo) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((fila[x] & 0xFFFFFF) != (fondo & 0xFFFFFF)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The panel's drawing has `r` device pixels to each of its box's pixels, and
// what is drawn spreads over that whole drawing (a drawing made at 1x would
// fill only its top left part).
void a_la_razon(platform::ui::SurfaceWidget* caja, double r, double hasta, const char* que) {
    ASSERT_NE(caja, nullptr) << que;
    ASSERT_GT(caja->width(), 50) << que;
    const QImage img = caja->surface().area_image();
    EXPECT_DOUBLE_EQ(caja->surface().device_pixel_ratio(), r) << que;
    EXPECT_DOUBLE_EQ(img.devicePixelRatio(), r) << que;
    EXPECT_EQ(img.width(), std::ceil(caja->width() * r)) << que;
    EXPECT_EQ(img.height(), std::ceil(caja->height() * r)) << que;
    const QRect t = tinta(img, img.pixel(0, img.height() - 1));
    ASSERT_FALSE(t.isNull()) << que << ": nothing drawn";
    EXPECT_GT(t.right(), hasta * img.width()) << que << ": ink " << t.left() << ".." << t.right() << " of "
                                              << img.width();
}

TEST_F(Resolucion, WheelAndListingAreDrawnAtTheScreensPixelRatio) {
    const double r = razon_pedida();
    ASSERT_DOUBLE_EQ(principal().devicePixelRatioF(), r);
    pon_pantalla({1280, 800});

    ASSERT_TRUE(abre_calculo());
    auto& k = app::ui::frm_kalculo();
    a_la_razon(dynamic_cast<platform::ui::SurfaceWidget*>(k.Picgraf()), r, 0.75, "calculation wheel");
    a_la_razon(dynamic_cast<platform::ui::SurfaceWidget*>(k.Picture1()), r, 0.5, "calculation listing");

    auto* w = dynamic_cast<platform::ui::SurfaceWindow*>(abre(ventana_programa("radix chart")));
    ASSERT_NE(w, nullptr);
    // The radix wheel stands right of the window's middle.
    a_la_razon(w->canvas(), r, 0.75, "radix chart window");
    foto("resolucion-radix");
}

} // namespace
} // namespace vt::program::prueba
