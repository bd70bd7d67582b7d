/*
 * Draws the positions table, the aspect grid, the count table and the paper title of a report on a
 * recording surface, then reads the logged primitives back to check their text, place and order.
 * The fixture fills one data set per tested report kind, in the slot given by the kind's integer
 * value, and the tests pass these slots to the drawing calls. The orb, font and profile settings
 * outlive a test, so they are copied before the fixture changes them and put back afterwards.
 * Several paper coordinates are columns of a 640-wide layout stretched to 18000 units, a factor of
 * 28.125.
 */
#include "tables/informe_pagina.hpp"

#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::tables {
namespace {

using platform::Primitive;
using platform::RecordingSurface;

class PaginaInforme : public ::testing::Test {
protected:
    void SetUp() override {
        // These must be references, since the writes below have to reach the shared settings that
        // the drawing code can read. The three saving copies come before the first write, or
        // TearDown would put back the test's own values.
        auto& a = settings::ajustes_orbes();
        auto& fuentes = settings::ajustes_fuentes();
        auto& perfil = settings::ajustes_perfil();
        guardado = a;
        fuentes_guardadas = fuentes;
        perfil_guardado = perfil;
        fuentes.fuente_texto = "Texto";
        fuentes.fuente_simbolos = "Simbolos";
        perfil.texto_con_simbolos = false;
        for (int b = 1; b <= 11; ++b) {
            // The remainder turns bodies 10 and 11 into P0 and P1, so the label P1 stands for both
            // body 1 and body 11.
            a.codigos_cuerpos[b][1] = "P" + std::to_string(b % 10);
            a.tabla_cuerpos[b][0] = 1;
        }
        const int peso[12] = {0, 12, 12, 8, 8, 8, 8, 12, 6, 6, 6, 4};
        for (int b = 1; b <= 11; ++b) a.peso_planetas[b] = peso[b];
        double lon[12] = {0, 15, 45, 75, 105, 135, 165, 195, 225, 255, 285, 10};
        int casa[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
        double cusp[13];
        // Cusps run 20, 50, ... up to 350, so house 12 spans 0 degrees, from 350 to 20, and holds
        // point 11 at 10.
        for (int h = 1; h <= 12; ++h) cusp[h] = std::fmod(20 + 30 * (h - 1), 360);
        for (TipoInforme t : {TipoInforme::Radix, TipoInforme::Nodal, TipoInforme::Casas}) {
            DatosInforme& d = datos[int(t)];
            d.tipo = t;
            d.puntos = puntos_informe(t, lon, casa, cusp);
            d.sistema_casas = "KOCH";
            d.encabezado = "A name longer than twenty-seven letters\r 1/ 2/2000   GMT 12:00:00\rN 47.22.00/E 008.33.00\rlabel";
            d.rejilla = charts::puntos_rejilla(11, a.tabla_cuerpos);
            // A one-sided trine admitted by point 3 towards point 1, 1.23 degrees off, and a
            // two-sided square of points 2 and 4, 0.50 off. The grid test relies on this giving
            // one blue and one red aspect.
            d.lista = {{1, 2, {3, 120, 1, 123, 0, 0, 1}}, {1, 1, {2, 90, 4, 50, 0, 0, 0}}};
        }
    }
    void TearDown() override {
        settings::ajustes_orbes() = guardado;
        settings::ajustes_fuentes() = fuentes_guardadas;
        settings::ajustes_perfil() = perfil_guardado;
    }

    // The scale makes one pixel 15 logical units both ways, so the tests can compare paper
    // coordinates directly.
    static RecordingSurface pagina() {
        RecordingSurface s(1200, 800);
        s.set_scale(0, 0, 18000, 12000);
        return s;
    }
    // Gives the first logged text that contains t, or null, so callers assert before they
    // dereference. The result points into s.log: it must not outlive the surface, and its address
    // can be compared with log entries to find the neighbour drawn next.
    static const Primitive* texto(const RecordingSurface& s, const std::string& t) {
        for (const Primitive& p : s.log)
            if (p.kind == Primitive::Kind::Text && p.text.find(t) != std::string::npos) return &p;
        return nullptr;
    }

    settings::AjustesOrbes guardado;
    settings::AjustesFuentes fuentes_guardadas;
    settings::AjustesPerfil perfil_guardado;
    DatosInforme datos[4];
};

TEST_F(PaginaInforme, PositionsOnPaper) {
    RecordingSurface s = pagina();
    posiciones_informe(s, drawing::Destino::previa, datos[int(TipoInforme::Radix)]);
    const Primitive* h = texto(s, "House  KOCH");
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->y1, 1375);
    EXPECT_EQ(h->font.size, 9);
    const Primitive* r9 = texto(s, " 9   ");
    ASSERT_TRUE(r9);
    // Rows are 225 units apart below the heading at 1375: row 9 lies at 3400 and row 12 at 4075.
    EXPECT_DOUBLE_EQ(r9->y1, 1375 + 225 * 9);
    EXPECT_DOUBLE_EQ(r9->x1, 100 * 18000.0 / 640);
    const Primitive* r12 = texto(s, "12   ");
    ASSERT_TRUE(r12);
    EXPECT_DOUBLE_EQ(r12->y1, 4075);
    // Invert and low point columns.
    int en_200 = 0, en_280 = 0;
    // The degree sign tells values from headings. Columns 200 and 280 of the 640 layout fall at
    // 5625 and 7875 units, and each must hold one value per house.
    for (const Primitive& p : s.log)
        if (p.kind == Primitive::Kind::Text && p.text.find('\xB0') != std::string::npos) {
            if (p.x1 == 5625) ++en_200;
            if (p.x1 == 7875) ++en_280;
        }
    EXPECT_EQ(en_200, 12);
    EXPECT_EQ(en_280, 12);

    RecordingSurface c = pagina();
    posiciones_informe(c, drawing::Destino::previa, datos[int(TipoInforme::Casas)]);
    int bajos = 0, inversos = 0;
    for (const Primitive& p : c.log) {
        if (p.kind != Primitive::Kind::Text) continue;
        // In house space each house measures 30 degrees, so all twelve low points read the same,
        // as do the invert points. The literal is split after \xB0 because the hex escape would
        // otherwise take the digits of the minutes as its own.
        if (p.x1 == 9000 && p.text == " 18\xB0" "32'27 ") ++bajos;
        if (p.text.find("11\xB0" "27'32") != std::string::npos) ++inversos;
    }
    EXPECT_EQ(bajos, 12);
    EXPECT_EQ(inversos, 12);
    EXPECT_TRUE(texto(c, "Sign Start"));
}

TEST_F(PaginaInforme, NodalAscendantLabel) {
    RecordingSurface s(640, 480);
    DatosInforme& d = datos[int(TipoInforme::Nodal)];
    // A mark is set on place 11, which in the nodal report holds the Ascendant instead of the
    // node, to show that it is not printed there.
    d.marcas[11] = "r";
    posiciones_informe(s, drawing::Destino::ventana, d);
    const Primitive* ac = texto(s, "AC  ");
    ASSERT_TRUE(ac);
    const Primitive* pos = nullptr;
    // The value is found as the primitive logged right after its label, so this depends on the
    // table drawing label and position one after the other.
    for (size_t i = 0; i + 1 < s.log.size(); ++i)
        if (&s.log[i] == ac) pos = &s.log[i + 1];
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->text.back(), ' ');  // no motion mark under the Ascendant
    EXPECT_TRUE(texto(s, " Date = "));
    EXPECT_TRUE(texto(s, "Longitude = "));
}

TEST_F(PaginaInforme, GridGeometryOnWindowAndPaper) {
    const struct {
        TipoInforme tipo;
        drawing::Destino destino;
        double W, H, ancho, x0, texto_x, texto_dy, leyenda_x, metas_x;
    } casos[] = {
        // On the window the legend stands clear of the grid's right line
        // (x0 + 12 columns + 0.01 W), not over it at x0 + 0.7 W.
        {TipoInforme::Radix, drawing::Destino::ventana, 640, 480, 0.059, 0.01, 0.013, 0.02, 0.01 + 12 * 0.059 + 0.01, 0.9},
        {TipoInforme::Radix, drawing::Destino::previa, 18000, 12000, 0.065, 0.02, 0.02, 0.02, 0.82, 0.96},
        {TipoInforme::Nodal, drawing::Destino::previa, 18000, 12000, 0.065, 0.02, 0.02, 0.025, 0.82, 0.96},
        {TipoInforme::Casas, drawing::Destino::previa, 18000, 12000, 0.065, 0.025, 0.02, 0.02, 0.825, 0.96},
    };
    for (const auto& c : casos) {
        RecordingSurface s(1200, 800);
        // With the logical size set to W by H, the expected places are plain fractions of the
        // page, whatever the pixel size.
        s.set_scale(0, 0, c.W, c.H);
        const charts::Recuento n = aspectos_informe_rejilla(s, c.destino, datos[int(c.tipo)]);
        EXPECT_EQ(n.azul, 1);
        EXPECT_EQ(n.rojo, 1);
        const auto lineas = s.of_kind(Primitive::Kind::Line);
        ASSERT_GE(lineas.size(), 13u + 12u);  // the frame first, then the glyphs
        EXPECT_NEAR(lineas[0].x1, c.x0 * c.W, 1e-6);
        EXPECT_NEAR(lineas[0].y1, 0.38 * c.H, 1e-6);
        EXPECT_NEAR(lineas[1].x1 - lineas[0].x1, c.ancho * c.W, 1e-6);
        // The first line is the left edge, running down eleven rows of 0.035 H from 0.38 H. In the
        // 480-high window that is from 182.4 to 367.2.
        EXPECT_NEAR(lineas[0].y2, 0.38 * c.H + 11 * 0.035 * c.H, 1e-6);
        // 1-3 trine, one-sided: column of point 1, row of point 3, "#".
        const Primitive* t = texto(s, " 1.23 #");
        ASSERT_TRUE(t);
        // In the window this is 6.4 + 8.32 + 37.76 = 52.48 across and, below, 182.4 - 9.6 + 50.4 =
        // 223.2 down.
        EXPECT_NEAR(t->x1, c.x0 * c.W + c.texto_x * c.W + c.ancho * c.W, 1e-6);
        EXPECT_NEAR(t->y1, 0.38 * c.H - c.texto_dy * c.H + 3 * 0.035 * c.H, 1e-6);
        EXPECT_TRUE(texto(s, " .5  "));
        const Primitive* verde = texto(s, "Green     = ");
        ASSERT_TRUE(verde);
        EXPECT_NEAR(verde->x1, c.leyenda_x * c.W, 1e-6);
        const Primitive* meta = nullptr;
        for (size_t i = 0; i + 1 < s.log.size(); ++i)
            if (&s.log[i] == verde) meta = &s.log[i + 1];
        ASSERT_TRUE(meta);
        EXPECT_NEAR(meta->x1, c.metas_x * c.W, 1e-6);
        EXPECT_EQ(meta->text, " 0 ");  // T = 2: green 0, red 0, blue 1 + 1
    }
}

TEST_F(PaginaInforme, CountTableAndTitle) {
    RecordingSurface s = pagina();
    conteo_informe_tabla(s, drawing::Destino::previa, datos[int(TipoInforme::Radix)]);
    const auto lineas = s.of_kind(Primitive::Kind::Line);
    ASSERT_EQ(lineas.size(), 15u);  // no glyphs in this table
    const double w = 62 * 18000.0 / 640;
    EXPECT_DOUBLE_EQ(lineas[0].x1, 250);
    EXPECT_DOUBLE_EQ(lineas[0].y1, 9500);
    EXPECT_DOUBLE_EQ(lineas[0].y2, 11100);
    EXPECT_DOUBLE_EQ(lineas[14].x2, 250 + 9 * w);
    // Five text rows 400 apart, from 9225 to 10825. The first lies above the frame, which starts
    // at 9500 and is four rows high.
    for (int r = 0; r <= 4; ++r) {
        bool hay = false;
        for (const Primitive& p : s.log)
            if (p.kind == Primitive::Kind::Text && p.y1 == 9225 + 400 * r) hay = true;
        EXPECT_TRUE(hay) << r;
    }
    EXPECT_FALSE(s.font_bold());

    // The window table shows the same numbers.
    RecordingSurface v(640, 480);
    conteo_informe_tabla(v, drawing::Destino::ventana, datos[int(TipoInforme::Radix)]);
    // Only the texts are compared, in drawing order and without their places, so both destinations
    // must write the cells in the same sequence.
    std::vector<std::string> a, b;
    for (const Primitive& p : s.log)
        if (p.kind == Primitive::Kind::Text) a.push_back(p.text);
    for (const Primitive& p : v.log)
        if (p.kind == Primitive::Kind::Text) b.push_back(p.text);
    EXPECT_EQ(a, b);

    RecordingSurface t = pagina();
    titulo_informe_papel(t, datos[int(TipoInforme::Casas)]);
    const Primitive* titulo = texto(t, "House Report");
    ASSERT_TRUE(titulo);
    EXPECT_DOUBLE_EQ(titulo->x1, 250);
    EXPECT_DOUBLE_EQ(titulo->y1, 250);
    const Primitive* nombre = texto(t, "A name longer");
    ASSERT_TRUE(nombre);
    EXPECT_DOUBLE_EQ(nombre->x1, 6250);
    // 39 is the length of the heading up to its first \r: the name is neither cut at twenty-seven
    // letters nor joined to the line after it.
    EXPECT_EQ(nombre->text.size(), 39u);  // whole
}

} // namespace
} // namespace vt::tables
