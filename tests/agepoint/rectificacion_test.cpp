// The rectification chart's events: their ages, marks and list lines.
#include <gtest/gtest.h>

#include "agepoint/rectificacion.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/reinicio.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace vt::agepoint {
namespace {

using platform::Primitive;

// A house takes 2191.5 days, so 1095.75 is half of one: from cusps 100 and 130 the point comes out
// at 115. Age 25202.25 is 11.5 houses, halfway between cusp 12 at 340 and cusp 1 at 10, and must
// cross 0 Aries to reach 355. Ages 0 and 26298, twelve full houses, both stand on cusp 1.
TEST(Rectificacion, PuntoDeEdadDeLaRegla) {
    double c[13];
    for (int h = 1; h <= 12; ++h) c[h] = 30.0 * (h - 1);
    c[1] = 100;
    c[2] = 130;
    EXPECT_NEAR(pe_natal(c, 1095.75), 115, 1e-9);
    c[12] = 340;
    c[1] = 10;
    EXPECT_NEAR(pe_natal(c, 25202.25), 355, 1e-9);
    c[1] = 350;
    c[2] = 20;
    EXPECT_NEAR(pe_natal(c, 1095.75), 5, 1e-9);
    EXPECT_DOUBLE_EQ(pe_natal(c, 0), 350);
    EXPECT_DOUBLE_EQ(pe_natal(c, 26298), 350);
}

// Ages are whole days between calendar dates: the 21:52 birth time takes nothing off, and the day
// before birth stays at -1 here.
TEST(Rectificacion, EdadDeCadaEvento) {
    const MomentoPe nac{21, 1, 1980, 21, 52, 'G'};
    struct Caso {
        const char* fecha;
        double edad;
    } casos[] = {
        {"21/01/1980", 0}, {"22/01/1980", 1}, {"20/01/1980", -1},
    };
    for (const auto& k : casos) EXPECT_EQ(edad_evento(nac, k.fecha).value(), k.edad) << k.fecha;
    // 26298 days stays, one day more starts again at 1.
    const double ciclo = edad_en_dias({21, 1, 1980}, {21, 1, 2052});
    // Pins the cycle length first: 72 * 365 plus the 18 leap days from 1980 to 2048.
    ASSERT_EQ(ciclo, 26298);
    EXPECT_EQ(edad_evento(nac, "21/01/2052").value(), 26298);
    EXPECT_EQ(edad_evento(nac, "22/01/2052").value(), 1);
    // 2100 has no leap day, so the span is 52601 days; less 2 * 26298 that leaves 5.
    EXPECT_EQ(edad_evento(nac, "27/01/2124").value(), 5);  // two cycles on
    for (const char* mala : {"", "sin fecha", "99/99/2000"}) EXPECT_FALSE(edad_evento(nac, mala)) << mala;
    EXPECT_EQ(edad_evento(nac, "22/01/ 1980").value(), 1);  // as the store may keep it
    // A Julian birth after 1582 counts against a Gregorian event in one calendar.
    const MomentoPe juliano{1, 1, 1700, 12, 0, 'J'};
    // 1 January 1700 Julian is 11 January Gregorian, one day before the event.
    EXPECT_EQ(edad_evento(juliano, "12/01/1700").value(), 1);
}

// 125.7625 lies 5.7625 degrees into the fifth sign, and its 45.75 minutes are written 45.7, not
// 45.8. Numbers fill two places, so 123 keeps just its first two digits.
TEST(Rectificacion, LineaDeLaListaYNumero) {
    const LineaPe l = texto_lista_pe(3, "AP", 125.7625);
    EXPECT_EQ(l.texto, " 3 AP  5 45.7 ");
    EXPECT_EQ(l.signo, 5);
    EXPECT_EQ(numero_evento(7), " 7");
    EXPECT_EQ(numero_evento(12), "12");
    EXPECT_EQ(numero_evento(123), "12");
    EXPECT_EQ(texto_lista_pe(1, "AP", 30 + 12 + 3 / 3600.0).texto, " 1 AP 12  0.0 ");
}

// Age 1095 is a little under half of the first house, so the point falls just short of 15 degrees.
// The orb window around it is not symmetric, which is why each side has its own check.
TEST(Rectificacion, MarcaDelEventoYVentanaDeOrbe) {
    settings::reinicia_estado();
    settings::ajustes_colores().color_tierra = 0x00FF00;
    double c[13];
    for (int h = 1; h <= 12; ++h) c[h] = 30.0 * (h - 1);
    drawing::GeometriaCarta g;
    g.centro_x = 320;
    g.centro_y = 240;
    g.radio_carta = 160;
    g.radio_planetas = 100;
    g.escala_x = g.escala_y = 1;
    EventoPe e;
    e.numero = 4;
    e.edad = 1095;
    e.aspectos = false;
    e.cuspides = c;
    platform::RecordingSurface s;
    const VentanaPe v = marca_pe_evento(s, g, marca_evento_ventana, e);
    EXPECT_NEAR(v.punto - v.bajo, 1.42, 0.01);
    EXPECT_NEAR(v.alto - v.punto, 2.26, 0.01);
    const auto l = s.of_kind(Primitive::Kind::Line);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0].pen.color, 15);
    // The first line ends 30 beyond the chart radius of 160.
    EXPECT_NEAR(std::hypot(l[0].x2 - 320, l[0].y2 - 240), 190, 1e-9);
    const auto circ = s.of_kind(Primitive::Kind::Ellipse);
    ASSERT_EQ(circ.size(), 1u);
    EXPECT_DOUBLE_EQ(circ[0].r, 8);
    // Before birth: raised by one cycle.
    e.edad = -1;
    platform::RecordingSurface t;
    // -1 + 26298 = 26297, one day short of the full circle, and a day in a 30 degree house is 30 /
    // 2191.5 degrees.
    EXPECT_NEAR(marca_pe_evento(t, g, marca_evento_papel, e).punto, 360 - 30 / 2191.5, 1e-9);
    EXPECT_DOUBLE_EQ(t.of_kind(Primitive::Kind::Ellipse)[0].r, 10);
}

} // namespace
} // namespace vt::agepoint
