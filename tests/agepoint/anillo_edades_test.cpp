// The rotated vector text and the age ring it labels.
#include <gtest/gtest.h>

#include "agepoint/anillo_edades.hpp"
#include "agepoint/texto_girado.hpp"
#include "drawing/glifos.hpp"
#include "platform/recording_surface.hpp"
#include "support/rutas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vt::agepoint {
namespace {

using platform::Primitive;
constexpr double kGpr = 180 / 3.141597;

class TextoGirado : public ::testing::Test {
protected:
    void SetUp() override {
        // Glyphs 1 and 2: from the origin a stroke up two units, a move, then one across.
        auto& m = drawing::glifos();
        m = drawing::MapasGlifos{};
        for (int g : {1, 2}) {
            const double p[4][2] = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
            for (int k = 0; k < 4; ++k) {
                m.glifos_numeros[g][k][1] = p[k][0] + (g == 2 ? 0.5 : 0);
                m.glifos_numeros[g][k][2] = p[k][1];
            }
            m.puntos_numeros[g] = 3;
            m.codigos_numeros[g] = 2;
        }
        m.puntos_numeros[11] = 1;  // the blank: no stroke
    }
    void TearDown() override { drawing::glifos() = drawing::MapasGlifos{}; }
    static std::vector<Primitive> trazos(const platform::RecordingSurface& s) {
        return s.of_kind(Primitive::Kind::Line);
    }
};

TEST_F(TextoGirado, CodigoATALaIzquierdaYDebajo) {
    platform::RecordingSurface s;
    const double a = 2, b = 3;
    texto_girado(s, 100, 100, "12", "AT", 0, 77, a, b, kGpr);
    const auto l = trazos(s);
    ASSERT_EQ(l.size(), 2u);  // one stroke a glyph; the step after point 2 is a move
    // Glyph 1's origin 15.3 a left of the anchor and 5.5 b below it; glyph 2's
    // 10.2 a further right, i.e. 5.1 a left of the anchor.
    EXPECT_NEAR(l[0].x1, 100 - 15.3 * a + 1 * a, 1e-9);
    EXPECT_NEAR(l[0].y1, 100 + 5.5 * b, 1e-9);
    EXPECT_NEAR(l[0].y2, 100 + 5.5 * b - 2 * b, 1e-9);
    EXPECT_NEAR(l[1].x1, 100 - 5.1 * a + 1 * a, 1e-9);  // glyph 2's x offsets from its own point 0
    EXPECT_EQ(l[0].pen.color, 77);
    // Moves are white points; the pen ends one advance past the last glyph.
    for (const auto& p : s.of_kind(Primitive::Kind::Point)) EXPECT_EQ(p.pen.color, platform::rgb(255, 255, 255));
    EXPECT_NEAR(s.current_x(), 100 - 15.3 * a + 2 * 10.2 * a, 1e-9);
}

TEST_F(TextoGirado, AnguloCodigosYCasosLimite) {
    struct Caso {
        std::string codigo;
        double angulo;
        double dx, dy;  // origin of the first glyph from the anchor, a = b = 1
    } casos[] = {
        {"MD", 0, 5.1, 0},      {"BD", 0, 5.1, -5.5},   {"MM", 0, -5.1, 0},
        {"AD", 90, 5.5, -5.1},  {"BT", 90, -5.5, 5.1},  {"AT", 360, -5.1, 5.5},
        {"XX", 0, 0, 0},
    };
    for (const auto& k : casos) {
        platform::RecordingSurface s;
        texto_girado(s, 0, 0, "1", k.codigo, k.angulo, 1, 1, 1, kGpr);
        const auto puntos = s.of_kind(Primitive::Kind::Point);
        ASSERT_GE(puntos.size(), 2u);
        EXPECT_NEAR(puntos[1].x1, k.dx, 1e-4) << k.codigo << " " << k.angulo;
        EXPECT_NEAR(puntos[1].y1, k.dy, 1e-4) << k.codigo << " " << k.angulo;
    }
    // Upwards at 90: the stroke runs to the left of its start (the glyph's up is the text's left).
    platform::RecordingSurface s;
    texto_girado(s, 0, 0, "1", "MD", 90, 1, 1, 1, kGpr);
    ASSERT_EQ(trazos(s).size(), 1u);
    EXPECT_LT(trazos(s)[0].x2, trazos(s)[0].x1);
    // Empty text: the two start moves only. A blank: no stroke, one advance.
    platform::RecordingSurface v;
    texto_girado(v, 0, 0, "", "AT", 0, 1, 1, 1, kGpr);
    EXPECT_EQ(v.log.size(), 2u);
    platform::RecordingSurface w;
    texto_girado(w, 0, 0, " ", "MD", 0, 1, 1, 1, kGpr);
    EXPECT_TRUE(trazos(w).empty());
    EXPECT_NEAR(w.current_x(), 5.1 + 10.2, 1e-9);
    EXPECT_EQ(glifo_numero('a'), glifo_numero('A'));
    EXPECT_EQ(glifo_numero('o'), 28);
    EXPECT_EQ(glifo_numero(char(165)), 27);
}

// The ring of a wheel at (320, 240), R 100, cusp 1 on the left, its labels
// small enough to stand apart on houses of 30 degrees. The wheels take pi
// as 3.141597, so angles are a few millionths off.
drawing::GeometriaCarta rueda(double cusp1) {
    drawing::GeometriaCarta g;
    g.centro_x = 320;
    g.centro_y = 240;
    g.radio_carta = 100;
    g.escala_x = g.escala_y = 0.5;
    g.giro_carta = -cusp1;
    return g;
}

TEST(AnilloEdades, RotulosDeCuspidesYAniosPorCiclo) {
    double c[13], t[13];
    for (int h = 1; h <= 12; ++h) {
        c[h] = 30.0 * (h - 1) + 10;
        t[h] = 30;
    }
    DatosEdades d{c, t, 1950, 0, 0, 1, 2, 3};
    auto r = rotulos_edades(rueda(c[1]), edades_progresion, d);
    ASSERT_EQ(r.size(), 24u + 60u);
    auto cuspide = [&](int i, int k) { return r[2 * (i - 1) + k].texto; };
    EXPECT_EQ(cuspide(1, 0), "50");
    EXPECT_EQ(cuspide(1, 1), "0");
    EXPECT_EQ(cuspide(2, 0), "56");
    EXPECT_EQ(cuspide(12, 0), "16");
    EXPECT_EQ(cuspide(12, 1), "66");
    EXPECT_EQ(r[0].codigo, "AT");
    EXPECT_EQ(r[2 * 4].codigo, "AD");   // cusp 5
    EXPECT_EQ(r[2 * 10 + 1].codigo, "BT");  // cusp 11
    // Cusp 1 on the left, an axis: its anchor R + 18 + 14 left of the centre,
    // past the axis' terminal, text at 0 degrees; cusp 2 keeps R + 18.
    EXPECT_NEAR(r[0].x, 320 - 132, 1e-6);
    for (int i : {1, 2, 4, 7, 10, 11}) {
        const double radio = std::hypot(r[2 * (i - 1)].x - 320, r[2 * (i - 1)].y - rueda(c[1]).centro_y);
        EXPECT_NEAR(radio, (i == 1 || i == 4 || i == 7 || i == 10) ? 132 : 118, 1e-3) << "cusp " << i;
    }
    {
        // On a page (unit 25) the axes keep the radius of the other cusps.
        drawing::GeometriaCarta pagina = rueda(c[1]);
        pagina.unidad = 25;
        const auto rp = rotulos_edades(pagina, edades_progresion, d);
        EXPECT_NEAR(std::hypot(rp[0].x - 320, rp[0].y - 240), 100 + 18 * 25, 1e-3);
    }
    EXPECT_NEAR(r[0].angulo, 0, 1e-9);
    EXPECT_EQ(r[0].color, 3);
    // House 1's ticks 1..5, house 4 reads outwards ("MD"), house 10 inwards.
    EXPECT_EQ(r[24].texto, "1");
    EXPECT_EQ(r[24 + 4].texto, "5");
    EXPECT_EQ(r[24].codigo, "MT");
    EXPECT_EQ(r[24 + 15].codigo, "MD");
    EXPECT_EQ(r[24 + 45].codigo, "MT");
    EXPECT_EQ(r.back().texto, "71");
    EXPECT_EQ(r[24].color, 2);

    // From 26298 days the second cycle: ages 72..143, years from 2022.
    for (double dias : {26298.0, 52596.0}) {
        d.edad_dias = dias;
        r = rotulos_edades(rueda(c[1]), edades_progresion, d);
        EXPECT_EQ(cuspide(1, 0), "22");
        EXPECT_EQ(cuspide(1, 1), "72");
        EXPECT_EQ(r.back().texto, "143");
    }
    for (double dias : {26297.0, -5.0}) {
        d.edad_dias = dias;
        EXPECT_EQ(rotulos_edades(rueda(c[1]), edades_progresion, d)[1].texto, "0");
    }
    // Short years: a three-digit year shows one digit, below 100 none.
    EXPECT_EQ(texto_anio(850), "0");
    EXPECT_EQ(texto_anio(50), "");
    EXPECT_EQ(texto_anio(2005), "05");
}

// A label's ink as drawn: its strokes' points in the label's own frame
// (along the reading direction, towards the glyphs' foot) and its box there.
struct Tinta {
    std::vector<std::pair<double, double>> puntos;  // on the surface
    double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
    double x = 0, y = 0, t = 0;
    std::pair<double, double> propio(double px, double py) const {
        const double dx = px - x, dy = py - y;
        return {dx * std::cos(t) - dy * std::sin(t), dx * std::sin(t) + dy * std::cos(t)};
    }
    bool dentro(double px, double py) const {
        const auto [u, v] = propio(px, py);
        return u > u0 && u < u1 && v > v0 && v < v1;
    }
};
Tinta tinta(const RotuloEdad& l, double a, double b) {
    platform::RecordingSurface s;
    texto_girado(s, l.x, l.y, l.texto, l.codigo, l.angulo, 1, a, b, kGpr);
    Tinta t;
    t.x = l.x, t.y = l.y, t.t = l.angulo / kGpr;
    for (const auto& p : s.of_kind(Primitive::Kind::Line))
        for (int k = 0; k <= 4; ++k)
            t.puntos.push_back({p.x1 + (p.x2 - p.x1) * k / 4, p.y1 + (p.y2 - p.y1) * k / 4});
    for (const auto& [px, py] : t.puntos) {
        const auto [u, v] = t.propio(px, py);
        t.u0 = std::min(t.u0, u), t.u1 = std::max(t.u1, u), t.v0 = std::min(t.v0, v), t.v1 = std::max(t.v1, v);
    }
    return t;
}

// Small houses about the Ascendant bring the ticks' ages beside the cusps'
// years and ages: those move out along their cusps' lines, clear of every
// age, the other cusps' labels keep their radius.
TEST(AnilloEdades, CuspLabelsStandClearOfTheTicksAgesInSmallHouses) {
    drawing::glifos() = drawing::MapasGlifos{};
    drawing::carga_glifos_de(::vt::test::supplied_dir() + "/", "std");
    const double c[13] = {0, 100, 114, 140, 230, 255, 270, 280, 294, 320, 50, 75, 90};
    double t[13];
    for (int h = 1; h <= 12; ++h) t[h] = std::fmod(c[h % 12 + 1] - c[h] + 360, 360);
    drawing::GeometriaCarta g;
    g.centro_x = 640;
    g.centro_y = 400;
    g.radio_carta = 300;
    g.escala_x = 2;
    g.escala_y = 1.6;
    g.giro_carta = -c[1];
    g.grados_por_radian = kGpr;
    const DatosEdades d{c, t, 2004, 0, 0, 1, 2, 3};
    const auto r = rotulos_edades(g, edades_progresion, d);
    ASSERT_EQ(r.size(), 24u + 60u);
    const double a = edades_progresion.escala_a * g.escala_x, b = edades_progresion.escala_b * g.escala_y;
    std::vector<Tinta> tintas;
    for (const auto& l : r) tintas.push_back(tinta(l, a, b));
    int tocan = 0;
    for (size_t i = 0; i < 24; ++i)
        for (size_t j = 0; j < r.size(); ++j) {
            if (j == i || (j < 24 && j / 2 == i / 2)) continue;  // a cusp's own pair stands apart by its code
            for (const auto& [px, py] : tintas[j].puntos)
                if (tintas[i].dentro(px, py)) {
                    ADD_FAILURE() << "cusp " << i / 2 + 1 << "'s \"" << r[i].texto << "\" under \"" << r[j].texto << "\"";
                    ++tocan;
                    break;
                }
        }
    EXPECT_EQ(tocan, 0);
    // Cusp 1's age 0 and the year 04 moved out; a roomy cusp keeps R + 18.
    const auto radio = [&](size_t k) { return std::hypot(r[k].x - g.centro_x, r[k].y - g.centro_y); };
    EXPECT_GT(radio(0), 300 + 18 + 14 + 0.5);
    EXPECT_EQ(r[0].texto, "04");
    EXPECT_EQ(r[1].texto, "0");
    EXPECT_NEAR(radio(2 * 8), 300 + 18, 1e-6);  // cusp 9, between houses of 26 and 90 degrees
    drawing::glifos() = drawing::MapasGlifos{};
}

TEST(AnilloEdades, CicloPorAnioDeInteresSoloAnios) {
    double c[13], t[13];
    for (int h = 1; h <= 12; ++h) {
        c[h] = 30.0 * (h - 1);
        t[h] = 30;
    }
    ParametrosEdades p = edades_rectificacion;
    p.ciclo = CicloEdades::anio_interes;
    struct Caso {
        double nac, interes, inicio;
    } casos[] = {{1930, 2005, 2002}, {1930, 2002, 1930}, {1900, 2050, 2044}};
    for (const auto& k : casos) {
        DatosEdades d{c, t, k.nac, 0, k.interes, 1, 2, 3};
        EXPECT_EQ(ciclo_edades(p, d), k.inicio) << k.interes;
    }
    DatosEdades d{c, t, 1930, 0, 2005, 1, 2, 3};
    const auto r = rotulos_edades(rueda(0), p, d);
    ASSERT_EQ(r.size(), 12u + 60u);  // years only
    EXPECT_EQ(r[0].texto, "02");
    EXPECT_EQ(r[1].texto, "08");
    EXPECT_EQ(r[12].texto, "03");
    EXPECT_EQ(r[16].texto, "07");
}

TEST(AnilloEdades, MarcasYEscalasEnElLienzo) {
    double c[13], t[13];
    for (int h = 1; h <= 12; ++h) {
        c[h] = 30.0 * (h - 1);
        t[h] = 30;
    }
    t[3] = 0;  // a house of size 0: its ticks on its own cusp
    platform::RecordingSurface s(1800, 1200);
    s.set_scale(0, 0, 18000, 12000);
    drawing::GeometriaCarta g = rueda(0);
    g.escala_x = 18000 / 640.0;
    g.escala_y = 12000 / 480.0;
    g.unidad = 25;
    drawing::glifos() = drawing::MapasGlifos{};
    graf_edades(s, g, edades_progresion, {c, t, 1950, 0, 0, 9, 2, 3});
    std::vector<Primitive> marcas;
    for (const auto& p : s.of_kind(Primitive::Kind::Line))
        if (p.pen.color == 9) marcas.push_back(p);
    ASSERT_EQ(marcas.size(), 72u);
    // Ticks from R to R + 250 on paper.
    EXPECT_NEAR(std::hypot(marcas[0].x2 - 320, marcas[0].y2 - 240), 100 + 250, 1e-6);
    for (int k = 12; k < 18; ++k) EXPECT_NEAR(marcas[k].x1, marcas[12].x1, 1e-9);
    // The canvas glyph scales: 16.875 and 20; a character advances 172.125.
    EXPECT_DOUBLE_EQ(edades_progresion.escala_a * g.escala_x, 16.875);
    EXPECT_DOUBLE_EQ(edades_progresion.escala_b * g.escala_y, 20);
    EXPECT_DOUBLE_EQ(avance_celda * 16.875, 172.125);
}

} // namespace
} // namespace vt::agepoint
