// The world picture behind the place panels' map, looked at pixel by pixel
// where a coast could go wrong.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "data/panel_lugar.hpp"
#include "data/ui/mapa_mundo.hpp"
#include "platform/ui/image_surface.hpp"

namespace vt::data::ui {
namespace {

// The colour of the map at a place, with the plane scrolled so that the
// place stands at (100, 100) of the viewport.
QColor color_en(double lat, double lon) {
    const double t = platform::ui::screen_twips_per_pixel(), k = 106;
    EstadoMapa m;
    m.visible = true;
    m.vista_w = 7452;
    prepara_mapa(m);
    const PuntoMapa p = punto_mapa(lat, lon, m.plano_w / t, m.plano_h / t, k / t);
    m.plano_x = -(p.x - 100) * t;
    m.plano_y = -(p.y - 100) * t;
    QWidget dueno;
    MapaMundo mapa(&dueno, m, k);
    mapa.refresca();
    return mapa.grab().toImage().pixelColor(100, 100);
}

TEST(MapaMundo, CoastsStayWhereTheyAreAcrossTheDateLineAndRoundInlandSeas) {
    const QColor tierra(222, 214, 170);
    struct Caso {
        const char* lugar;
        double lat, lon;
        bool es_tierra;
    } casos[] = {
        {"the Norwegian Sea", 67.5, -10, false},  // at the latitudes of the Bering Strait
        {"the Beaufort Sea", 72.5, -145, false},
        // The picture runs from 167 degrees west to 193 east: Chukotka east
        // of the date line stands at its right end.
        {"inland Chukotka, east of the date line", 67, 360 - 176, true},
        {"inland Chukotka, west of it", 67, 175, true},
        {"inland Alaska", 66, -155, true},
        // A sea within a coast stays water, the land round it land.
        {"the Caspian Sea", 41.5, 50.8, false},
        {"the steppe north of the Caspian", 49, 50.8, true},
        {"the Iranian plateau south of it", 34, 52, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lugar);
        const QColor k = color_en(c.lat, c.lon);
        EXPECT_EQ(k == tierra, c.es_tierra) << k.red() << "," << k.green() << "," << k.blue();
    }
}

} // namespace
} // namespace vt::data::ui
