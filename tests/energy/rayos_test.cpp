// The personal rays: the personality table and its 1 and 28 degree rule,
// the body rays with the axis signs, the table's texts, the wheel rows.
#include <gtest/gtest.h>

#include "drawing/rueda.hpp"
#include "energy/rayos.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/reinicio.hpp"

#include <algorithm>

using namespace vt::energy;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;

namespace {

// Mid-sign longitude of sign s.
double en(int s, double grados = 15) { return 30.0 * (s - 1) + grados; }

TEST(Rayos, Personality) {
    double lon[11] = {};
    struct Caso {
        double asc, mc;
        int rayo;
    };
    const Caso casos[] = {
        {en(5, 0.5), en(2), 7},           // Ascendant at 0°30'
        {en(1), en(10, 29), 7},           // Midheaven at 29° Capricorn
        {en(1, 28), en(10), 1},           // exactly 28: the table
        {en(1, 1), en(10), 1},            // exactly 1: the table
        {en(1), en(10), 1},               // Aries with Capricorn
        {en(5), en(4), 0},                // Leo with Cancer: none
        {en(2), en(12), 5},  {en(3), en(12), 2}, {en(12), en(8), 5}, {en(9), en(7), 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.asc);
        EXPECT_EQ(calcula_rayos(c.asc, c.mc, lon).personalidad, c.rayo);
    }
    // The names as the counsellor reads them, none cut short.
    const char* const nombres[8] = {"", "Will and Power", "Love and Wisdom", "Active Intelligence",
                                    "Harmony Through the Conflict", "Concrete Knowledge", "Idealism and Devotion",
                                    "Magic Ceremonial, Ritual and Order"};
    for (int r = 0; r <= 7; ++r) EXPECT_STREQ(nombre_rayo[r], nombres[r]) << r;
}

TEST(Rayos, BodiesAndTheAxisSigns) {
    double lon[11] = {};
    for (int b = 1; b <= 10; ++b) lon[b] = en(8);  // Scorpio, off every axis below
    lon[1] = en(7);  // Sun in Libra, Aries rising: the Descendant
    Rayos r = calcula_rayos(en(1), en(11), lon);
    EXPECT_EQ(r.cuerpo[1], 1);
    EXPECT_EQ(r.cuerpo[10], 4);
    lon[2] = en(5);  // Moon in Leo, Taurus rising, MC Aquarius: the IC
    r = calcula_rayos(en(2), en(11), lon);
    EXPECT_EQ(r.cuerpo[2], 3);
    lon[7] = en(12);  // Saturn in Pisces, Virgo rising
    lon[9] = en(6);   // Neptune in Virgo: the Ascendant's own sign
    r = calcula_rayos(en(6), en(3), lon);
    EXPECT_EQ(r.cuerpo[7], 2);
    EXPECT_EQ(r.cuerpo[9], 2);
}

std::vector<std::string> textos_rayos(const RecordingSurface& s) {
    std::vector<std::string> t;
    for (const auto& p : s.of_kind(Primitive::Kind::Text)) t.push_back(p.text);
    return t;
}

bool hay(const std::vector<std::string>& t, const std::string& x) { return std::find(t.begin(), t.end(), x) != t.end(); }

TEST(Rayos, TableTextsOnWindowAndPaper) {
    double lon[11] = {};
    for (int b = 1; b <= 10; ++b) lon[b] = en(8);
    const Rayos sin = calcula_rayos(en(5), en(4), lon);
    RecordingSurface v;
    tabla_rayos(v, sin, false);
    auto t = textos_rayos(v);
    EXPECT_TRUE(hay(t, " Etheric  Manas"));
    EXPECT_TRUE(hay(t, " Ray  "));  // no personality ray
    EXPECT_TRUE(hay(t, " "));
    EXPECT_TRUE(hay(t, " Ray  4 "));
    RecordingSurface p;
    p.set_scale(0, 0, 18000, 12000);
    tabla_rayos(p, calcula_rayos(en(1), en(10), lon), true);
    t = textos_rayos(p);
    EXPECT_TRUE(hay(t, " Etheric Manas"));
    EXPECT_TRUE(hay(t, " Ray   1 "));  // the label, then the number with its blanks
    EXPECT_TRUE(hay(t, " Will and Power"));
    // The first (empty) line stands at (250, 2500); the labels then at the left edge.
    EXPECT_EQ(p.of_kind(Primitive::Kind::Text).front().x1, 0);
}

// Every ray's name stands whole left of the wheel and its labels, on
// windows from the smallest to the widest and on the page: the table is
// written first and the wheel over it would cut a long name short.
TEST(Rayos, TableTextsStandClearOfTheWheel) {
    using namespace vt::drawing;
    vt::settings::reinicia_estado();
    struct Lugar {
        const char* nombre;
        double ancho, alto;
        bool papel;
    };
    const Lugar lugares[] = {{"800x600", 800, 600, false},     {"1000x600", 1000, 600, false},
                             {"1280x700", 1280, 700, false}, {"1900x600", 1900, 600, false},
                             {"1900x1000", 1900, 1000, false}, {"page", 18000, 12000, true}};
    double lon[11] = {};
    for (const Lugar& l : lugares)
        for (int rayo = 1; rayo <= 7; ++rayo) {
            SCOPED_TRACE(std::string(l.nombre) + ", ray " + std::to_string(rayo));
            RecordingSurface s(l.papel ? 1200 : int(l.ancho), l.papel ? 800 : int(l.alto));
            if (l.papel) s.set_scale(0, 0, 18000, 12000);
            Rayos r = calcula_rayos(en(1), en(10), lon);
            r.personalidad = rayo;
            for (int& c : r.cuerpo) c = rayo;
            tabla_rayos(s, r, l.papel);
            const GeometriaCarta g =
                geometria_rueda(l.papel ? rueda_rayos_papel : rueda_rayos_ventana, l.ancho, l.alto, 0);
            // The AC label stands outside the ring: keep a label's width more clear.
            const double borde = g.centro_x - 1.15 * g.radio_carta;
            bool nombre = false;
            for (const Primitive& p : s.of_kind(Primitive::Kind::Text)) {
                s.set_font_size(p.font.size);
                s.set_font_bold(p.font.bold);
                const double fin = p.x1 + s.text_width(p.text);
                EXPECT_LT(fin, borde) << '"' << p.text << "\" ends at " << fin;
                nombre |= p.text == std::string(" ") + nombre_rayo[rayo];
            }
            EXPECT_TRUE(nombre);
        }
}

TEST(Rayos, WheelRows) {
    using namespace vt::drawing;
    vt::settings::reinicia_estado();
    auto& a = vt::settings::ajustes_perfil();
    a.razon_aspectos = 0.615, a.razon_planetas = 0.655, a.razon_signos = 0.83;
    const GeometriaCarta p = geometria_rueda(rueda_rayos_papel, 18000, 12000, 0);
    EXPECT_DOUBLE_EQ(p.centro_x, 11250);
    EXPECT_NEAR(p.centro_y, 5769.23, 0.01);
    EXPECT_DOUBLE_EQ(p.radio_carta, 4860);
    const GeometriaCarta w = geometria_rueda(rueda_rayos_ventana, 640, 480, 0);
    EXPECT_NEAR(w.centro_x, 407.64, 0.01);
    EXPECT_NEAR(w.centro_y, 234.15, 0.01);
    EXPECT_DOUBLE_EQ(w.radio_carta, 176);
    EXPECT_EQ(rueda_rayos_papel.circulos.orden[0], Circulo::carta);
    EXPECT_EQ(rueda_rayos_papel.circulos.orden[3], Circulo::centro);
}

} // namespace
