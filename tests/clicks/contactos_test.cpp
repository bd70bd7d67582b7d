/*
 * Checks how contacts between two people's eleven points are found, stored in a file and drawn.
 * Tests set positions and change the shared settings tables, which SetUp has first filled with
 * three aspects and 5-degree orbs, and then call the search or the drawing code. Search tests look
 * a contact up by its two points and angle; drawing tests count and measure the strokes a
 * recording surface kept. Stroke colour tells the aspects apart, since rows 1, 2 and 3 draw in
 * 1000, 2000 and 3000. A last table covers the filter on pairs.
 */
#include "clicks/entorno.hpp"

#include "clicks/contactos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::clicks::prueba {
namespace {

using drawing::Contacto;

class ContactosClicks : public EntornoClicks {
protected:
    // The orb and aspect tables are read from the settings at each call, so a test has to change
    // them before it searches.
    std::vector<Contacto> busca(double factor = 1) {
        const auto& a = settings::ajustes_orbes();
        double orbe = 0;
        return drawing::busca_contactos(busqueda_clicks(p1, p2, 11, factor),
                                        {a.tabla_aspectos, a.tabla_cuerpos, a.tabla_orbes, a.n_aspectos}, &orbe);
    }
    // Person I's point 1 at x, person O's at y; every other point far away.
    void par(double x, double y) {
        // The fillers sit near 200 and 20 degrees, so they are in opposition to one another and a
        // search returns them too. Tests using this layout must therefore pick out their pair with
        // de rather than count the results.
        for (int i = 1; i <= 11; ++i) {
            p1[i] = 200 + 0.01 * i;
            p2[i] = 20 + 0.01 * i;
        }
        p1[1] = x;
        p2[1] = y;
    }
    // The pointer refers into v, so the vector must outlive it and needs a name when the contact
    // is read; a temporary serves only for a comparison with nullptr in the same expression. Exact
    // comparison of angles works because 0, 90 and 180 are held exactly by a double.
    static const Contacto* de(const std::vector<Contacto>& v, int i, double A, int j) {
        for (const auto& r : v)
            if (r.punto_1 == i && r.angulo == A && r.punto_2 == j) return &r;
        return nullptr;
    }
    drawing::GeometriaCarta rueda() const {
        drawing::GeometriaCarta g;
        g.centro_x = g.centro_y = 300;
        g.radio_aspectos = 100;
        g.radio_centro = 20;
        return g;
    }
    static std::vector<Primitive> lineas(const platform::RecordingSurface& s, platform::Color c) {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(Primitive::Kind::Line))
            if (p.pen.color == c) v.push_back(p);
        return v;
    }
    double p1[61] = {}, p2[61] = {};
};

TEST_F(ContactosClicks, FuerzaYDesviacionDeCadaPar) {
    struct Caso {
        const char* que;
        double x, y, angulo;
        long long desviacion, fuerza;
    };
    // Strength is the unused share of the orb: across 0 the points are 3 degrees apart, so 100 *
    // (5 - 3) / 5 gives 40, and the deviation is 300 hundredths of a degree. A gap equal to the
    // orb still counts, with strength 0.
    const Caso casos[] = {
        {"equal positions", 42.5, 42.5, 0, 0, 100},
        {"across 0", 358, 1, 0, 300, 40},
        {"opposition at the orb's edge", 10, 195, 180, 500, 0},
        {"opposition 1.5 short", 10, 188.5, 180, 150, 70},
        {"square", 0, 92.25, 90, 225, 55},
    };
    for (const Caso& c : casos) {
        par(c.x, c.y);
        const auto v = busca();
        const Contacto* r = de(v, 1, c.angulo, 1);
        ASSERT_NE(r, nullptr) << c.que;
        EXPECT_EQ(r->desviacion, c.desviacion) << c.que;
        EXPECT_EQ(r->fuerza, c.fuerza) << c.que;
        EXPECT_EQ(r->pos_1, (long long)std::floor(10000 * c.x)) << c.que;
        EXPECT_EQ(r->pos_2, (long long)std::floor(10000 * c.y)) << c.que;
    }
}

TEST_F(ContactosClicks, OrbeDelMayorDeLosDosYGoodWill) {
    par(100, 106);
    EXPECT_EQ(de(busca(), 1, 0, 1), nullptr);
    settings::ajustes_orbes().tabla_orbes[1][1] = 7;  // person O's Sun would do it as well
    const Contacto* r = nullptr;
    auto v = busca();
    ASSERT_NE(r = de(v, 1, 0, 1), nullptr);
    EXPECT_EQ(r->fuerza, 14);  // Int(100 (7 - 6) / 7)
    settings::ajustes_orbes().tabla_orbes[1][1] = 5;
    par(100, 105.4);
    EXPECT_EQ(de(busca(1), 1, 0, 1), nullptr);
    v = busca(1.1);  // 5.5: every orb ten per cent wider
    ASSERT_NE(r = de(v, 1, 0, 1), nullptr);
    EXPECT_EQ(r->fuerza, 1);
    par(100, 185.4);
    v = busca(1.1);
    EXPECT_NE(de(v, 1, 90, 1), nullptr);
    // Orbs of 8 and 6 for the two points: 8.8 with Good Will, for every aspect.
    for (int k = 1; k <= 3; ++k) {
        settings::ajustes_orbes().tabla_orbes[1][k] = 8;
        settings::ajustes_orbes().tabla_orbes[2][k] = 6;
    }
    // The two deviations straddle 8 * 1.1 = 8.8; the smaller orb would give only 6.6 and reject
    // both.
    for (double angulo : {0, 180, 90})
        for (double desvio : {8.79, 8.81}) {
            par(100, 300);
            p2[2] = 100 + angulo + desvio;
            EXPECT_EQ(de(busca(1.1), 1, angulo, 2) != nullptr, desvio < 8.8) << angulo << " " << desvio;
        }
}

TEST_F(ContactosClicks, UnContactoExactoEsFuerza100ParaTodoOrbe) {
    // Good Will makes orbs such as 1.65 and 10.45, where 100 * orb / orb is a
    // hair under 100; the whole orb away is strength 0, not -1.
    auto& a = settings::ajustes_orbes();
    for (double factor : {1.0, 1.1}) {
        for (double o : {0.5, 1.0, 1.5, 2.0, 3.0, 4.5, 6.0, 8.0, 9.5, 10.0, 12.0}) {
            SCOPED_TRACE(testing::Message() << "orb " << o << " factor " << factor);
            for (int b = 1; b <= 19; ++b)
                for (int k = 1; k <= 3; ++k) a.tabla_orbes[b][k] = o;
            struct Caso { double x, y, angulo; long long fuerza; };
            // The gap is built with the same product the orb is expected to have, so 1.1 * 1.5
            // puts the points right on the limit. It is tried in both directions, as the sign of
            // the difference must not matter.
            const double borde = factor * o;
            for (const Caso c : {Caso{42.5, 42.5, 0, 100}, Caso{10, 190, 180, 100}, Caso{33.25, 213.25, 180, 100},
                                 Caso{0, borde, 0, 0}, Caso{borde, 0, 0, 0}}) {
                par(c.x, c.y);
                const auto v = busca(factor);
                const Contacto* r = de(v, 1, c.angulo, 1);
                ASSERT_NE(r, nullptr) << c.x << " " << c.y;
                EXPECT_EQ(r->fuerza, c.fuerza) << c.x << " " << c.y;
            }
        }
    }
}

// With a zero orb the usual 100 * (orb - gap) / orb would be zero over zero, so the exact aspect
// needs a result of its own, 100, while a gap of only 0.001 has to yield nothing.
TEST_F(ContactosClicks, UnOrbeCeroAdmiteSoloElAspectoExacto) {
    auto& a = settings::ajustes_orbes();
    for (int b = 1; b <= 19; ++b)
        for (int k = 1; k <= 3; ++k) a.tabla_orbes[b][k] = 0;
    struct Caso {
        double x, y, angulo;
        bool hay;
    };
    const Caso casos[] = {{50, 50, 0, true}, {50, 50.001, 0, false}, {50, 230, 180, true}, {50, 140, 90, true},
                          {50, 140.01, 90, false}};
    for (const Caso& c : casos) {
        par(c.x, c.y);
        const auto v = busca();
        const Contacto* r = de(v, 1, c.angulo, 1);
        EXPECT_EQ(r != nullptr, c.hay) << c.x << " " << c.y;
        if (r) {
            EXPECT_EQ(r->fuerza, 100);
        }
    }
    // Drawn like any full-strength click, on the window and on paper.
    par(50, 230);
    const auto v = busca();
    for (const FilaClicks* f : {&clicks_ventana, &clicks_papel}) {
        platform::RecordingSurface s;
        // Only the one contact is copied into the list, because par's fillers also face each other
        // and could add strokes to the count.
        dibuja_clicks(s, rueda(), {*de(v, 1, 180, 1)}, *f, false);
        for (const auto& l : lineas(s, 2000)) {
            EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
        }
        EXPECT_EQ(lineas(s, 2000).size(), 27u);
    }
}

TEST_F(ContactosClicks, PersonasIntercambiadasDanLosMismosAspectos) {
    const double a[12] = {0, 10, 40, 100, 170, 190, 250, 300, 355, 12, 130, 275};
    const double b[12] = {0, 192, 8, 98, 350, 44, 70, 121, 185, 310, 260, 3};
    for (int i = 1; i <= 11; ++i) {
        p1[i] = a[i];
        p2[i] = b[i];
    }
    // An orb that only body 4 has, and only for oppositions, makes the table uneven, so the swap
    // also proves that the larger orb wins whichever person owns the point.
    settings::ajustes_orbes().tabla_orbes[4][2] = 9;
    const auto ida = busca();
    std::swap(p1, p2);
    const auto vuelta = busca();
    ASSERT_EQ(ida.size(), vuelta.size());
    ASSERT_FALSE(ida.empty());
    for (const auto& r : ida) {
        const Contacto* q = de(vuelta, r.punto_2, r.angulo, r.punto_1);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->fuerza, r.fuerza);
        EXPECT_EQ(q->desviacion, r.desviacion);
    }
    // By I's point, then aspect row, then O's point.
    for (size_t k = 1; k < ida.size(); ++k) {
        const auto& x = ida[k - 1];
        const auto& y = ida[k];
        // Angles are mapped to their table rows, 0 to 1, 180 to 2 and 90 to 3, so oppositions come
        // before squares. The strict comparison also rules out the same contact appearing twice.
        const int fx = x.angulo == 0 ? 1 : (x.angulo == 180 ? 2 : 3), fy = y.angulo == 0 ? 1 : (y.angulo == 180 ? 2 : 3);
        EXPECT_TRUE(x.punto_1 < y.punto_1 || (x.punto_1 == y.punto_1 && (fx < fy || (fx == fy && x.punto_2 < y.punto_2))))
            << k;
    }
}

TEST_F(ContactosClicks, ElArchivoSeReescribeYSeLeeEnAmbasFormas) {
    par(42.5, 42.5);
    platform::RecordingSurface s;
    aspectos_cli(s, rueda(), p1, p2, clicks_ventana, false);
    // Point 1 with point 1 at angle 0 sorts ahead of the rest, so the first line is this contact:
    // point, angle, point, deviation, both positions, strength.
    const std::string bytes = text::read_file(carpeta + "salida_cli.d");
    // A number to every 14 columns, like the other aspect lists.
    EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1),
              " 1             0             1             0             425000        425000        100 \r\n");
    // Lines with single blanks between their numbers read the same.
    escribe("otro.d", {" 1  180  3  12  1000  1801200  97 "});
    const auto v = drawing::lee_contactos(carpeta + "otro.d", drawing::FormaContactos::clicks);
    ASSERT_EQ(v.size(), 1u);
    // The line has seven numbers and Contacto eight values: the 0 before the strength is not in
    // the file.
    EXPECT_EQ(v[0], (Contacto{1, 180, 3, 12, 1000, 1801200, 0, 97}));
    // A second call replaces the records.
    par(10, 100);
    aspectos_cli(s, rueda(), p1, p2, clicks_ventana, false);
    const auto w = drawing::lee_contactos(carpeta + "salida_cli.d", drawing::FormaContactos::clicks);
    EXPECT_EQ(de(w, 1, 0, 1), nullptr);
    EXPECT_NE(de(w, 1, 90, 1), nullptr);
}

TEST_F(ContactosClicks, SoloSeDibujanConjuncionesYOposicionesDeCuerposVisibles) {
    std::string rotulo = "?";
    drawing::aspectos().rotulo_good_will = [&](const std::string& t) { rotulo = t; };
    auto& a = settings::ajustes_orbes();
    a.tabla_cuerpos[3][0] = 0;
    // Steps of 17 degrees exceed the orb of 5, so a point is conjunct only with its own twin.
    // Moving O's points 1 and 10 takes those two pairs away.
    for (int i = 1; i <= 11; ++i) p1[i] = p2[i] = 17 * i;
    p2[1] = 107.5;  // square to I's Sun
    p2[10] = 231;   // opposite I's hidden point 3 (51)
    platform::RecordingSurface s;
    aspectos_cli(s, rueda(), p1, p2, clicks_ventana, false);
    EXPECT_EQ(rotulo, std::string(17, ' '));
    const auto v = drawing::lee_contactos(carpeta + "salida_cli.d", drawing::FormaContactos::clicks);
    // Squares and contacts of the hidden body 3 still reach the file; they are left out only when
    // drawing.
    EXPECT_NE(de(v, 1, 90, 1), nullptr);
    EXPECT_NE(de(v, 3, 180, 10), nullptr);
    EXPECT_NE(de(v, 3, 0, 3), nullptr);
    EXPECT_TRUE(lineas(s, 3000).empty());   // no square is drawn
    EXPECT_TRUE(lineas(s, 2000).empty());   // the only opposition has a hidden end
    // Conjunctions of the shown points 2, 4..9 and 11: ten chords each.
    EXPECT_EQ(lineas(s, 1000).size(), 8u * 10);
    a.factor_orbe = 1.1;
    aspectos_cli(s, rueda(), p1, p2, clicks_ventana, false);
    EXPECT_EQ(rotulo, "Good Will Aspects");
    rotulo = "?";
    aspectos_cli(s, rueda(), p1, p2, clicks_papel, false);
    EXPECT_EQ(rotulo, "?");  // paper leaves the window's label alone
}

TEST_F(ContactosClicks, LaConjuncionEsUnaBandaDeCuerdasConMarcasNegras) {
    const std::vector<Contacto> r = {{1, 0, 1, 0, 300000, 300000, 0, 100}, {2, 0, 2, 0, 0, 100000, 0, 90}};
    platform::RecordingSurface s;
    dibuja_clicks(s, rueda(), r, clicks_ventana, false);
    const auto banda = lineas(s, 1000);
    ASSERT_EQ(banda.size(), 20u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(banda[k].x1, banda[k].x2, 1e-9);  // equal positions: chords of no length
        EXPECT_NEAR(banda[k].y1, banda[k].y2, 1e-9);
        EXPECT_EQ(banda[k].pen.width, 2);
        // Chord k at radius 100 - k.
        EXPECT_NEAR(std::hypot(banda[10 + k].x1 - 300, banda[10 + k].y1 - 300), 99 - k, 1e-6);
    }
    const auto marcas = lineas(s, 0);
    ASSERT_GE(marcas.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(std::hypot(marcas[k].x2 - marcas[k].x1, marcas[k].y2 - marcas[k].y1), 10, 1e-6);
    // The band was drawn with pen width 2, so a width of 1 afterwards shows that the pen is not
    // left wide for whatever is drawn next.
    EXPECT_EQ(s.draw_width(), 1);
    EXPECT_EQ(s.fill_style(), platform::FillStyle::Transparent);
    const auto discos = s.of_kind(Primitive::Kind::Ellipse);
    ASSERT_EQ(discos.size(), 1u);
    EXPECT_EQ(discos[0].r, 20);
    EXPECT_EQ(discos[0].pen.fill_color, platform::rgb(255, 255, 255));
}

TEST_F(ContactosClicks, UnColorFueraDeLaPaletaConservaElAnterior) {
    // Row 2 (the opposition) carries a colour number the palette lacks: its
    // click keeps the conjunction's colour drawn before it; first in the
    // list, black.
    auto& a = settings::ajustes_orbes();
    // Entry 0 gets a colour of its own, so a fallback to it could not pass for black or for the
    // conjunction's 1000.
    settings::ajustes_colores().paleta_colores[0] = 555;
    a.tabla_aspectos[2][2] = 99;
    const Contacto conj{1, 0, 1, 0, 300000, 300000, 0, 100}, opos{2, 180, 2, 0, 0, 1800000, 0, 100};
    platform::RecordingSurface s;
    dibuja_clicks(s, rueda(), {conj, opos}, clicks_ventana, false);
    EXPECT_EQ(lineas(s, 1000).size(), 10u + 27u);  // 10 strokes, then the band's 9 lines of 3
    platform::RecordingSurface t;
    dibuja_clicks(t, rueda(), {opos, conj}, clicks_ventana, false);
    EXPECT_EQ(lineas(t, 1000).size(), 10u);
    EXPECT_EQ(lineas(t, 0).size(), 27u + 4u);  // the band in black, and the four ticks
    // Colour number 0 is the palette's entry 0.
    a.tabla_aspectos[2][2] = 0;
    platform::RecordingSurface u;
    dibuja_clicks(u, rueda(), {opos}, clicks_ventana, false);
    EXPECT_EQ(lineas(u, 555).size(), 27u);
}

TEST_F(ContactosClicks, LaOposicionEsUnHusoAnchoSegunSuFuerza) {
    struct Caso {
        long long fuerza;
        double ventana, previa;  // half-widths over ancho_fuerte
    };
    // Strength falls into four steps with limits at 80, 50 and 20, each tested on both sides. They
    // scale the full half-width by 1, 0.8, 0.5 and 0.2: 0.8 * 0.5 = 0.4 in the window, 14.0625 *
    // 0.5 = 7.03125 on paper.
    const Caso casos[] = {{100, 0.8, 14.0625}, {80, 0.8, 14.0625}, {79, 0.64, 11.25}, {50, 0.64, 11.25},
                          {49, 0.4, 7.03125}, {20, 0.4, 7.03125}, {19, 0.16, 2.8125}, {0, 0.16, 2.8125}};
    const double af = settings::ajustes_colores().ancho_fuerte;
    for (const Caso& c : casos) {
        for (bool papel : {false, true}) {
            drawing::GeometriaCarta g = rueda();
            if (papel) {
                g.escala_x = 28.125;
                g.radio_aspectos = 3000;
            }
            platform::RecordingSurface s;
            dibuja_clicks(s, g, {{5, 180, 6, 0, 0, 1800000, 0, c.fuerza}}, papel ? clicks_papel : clicks_ventana, false);
            const auto huso = lineas(s, 2000);
            ASSERT_EQ(huso.size(), 27u);
            double w = 0;
            const double y0 = huso[0].y1;
            // The ends at 0 and 180 degrees make the axis horizontal, so the largest vertical
            // distance from the first stroke's start is the half-width.
            for (const auto& l : huso) w = std::max({w, std::fabs(l.y1 - y0), std::fabs(l.y2 - y0)});
            // (The rounded pi of the wheels tilts the chord a little on paper.)
            EXPECT_NEAR(w, (papel ? c.previa : c.ventana) * af, papel ? 0.02 : 1e-3) << c.fuerza << " " << papel;
            // Its ends lie the inset inside the aspect circle.
            const double inset = papel ? 281.25 : 10;
            EXPECT_NEAR(huso[0].x1, 300 - (g.radio_aspectos - inset), 1e-2);
        }
    }
}

TEST_F(ContactosClicks, EnPapelLasLongitudesSiguenLaEscala) {
    drawing::GeometriaCarta g = rueda();
    g.escala_x = 28.125;
    g.radio_aspectos = 3000;
    platform::RecordingSurface s;
    dibuja_clicks(s, g, {{1, 0, 1, 0, 100000, 200000, 0, 100}}, clicks_papel, false);
    // The window's length of 10 grows to 10 * 28.125 = 281.25 with the scale; the ticks keep the
    // fraction, while the count of chords drops it.
    EXPECT_EQ(lineas(s, 1000).size(), 281u);
    const auto marcas = lineas(s, 0);
    ASSERT_EQ(marcas.size(), 2u);
    EXPECT_NEAR(std::hypot(marcas[0].x2 - marcas[0].x1, marcas[0].y2 - marcas[0].y1), 281.25, 1e-3);
}

TEST_F(ContactosClicks, UnHusoVerticalSeDibuja) {
    platform::RecordingSurface s;
    // Ends at 90 and 270 degrees share one x, where a slope taken as dy / dx would divide by zero;
    // the strokes must stay finite, and the width now shows in x.
    dibuja_clicks(s, rueda(), {{1, 180, 2, 0, 900000, 2700000, 0, 100}}, clicks_ventana, false);
    const auto huso = lineas(s, 2000);
    ASSERT_EQ(huso.size(), 27u);
    double ancho = 0;
    for (const auto& l : huso) {
        ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
        ancho = std::max(ancho, std::fabs(l.x2 - 300));
    }
    EXPECT_NEAR(ancho, 0.8 * 2, 1e-3);
}

TEST_F(ContactosClicks, FiltrosDeLosPlanetasDelEgo) {
    struct Caso {
        FiltroEgo f;
        int a, b;
        double angulo;
        bool pasa;
    };
    // Order and angle both matter: S1 accepts 7 with 9 but not 9 with 7, and S4 accepts 3 with 8
    // at 0 degrees but not at 90.
    const Caso casos[] = {
        {FiltroEgo::ninguno, 4, 9, 180, true}, {FiltroEgo::S1, 7, 9, 180, true}, {FiltroEgo::S1, 9, 7, 180, false},
        {FiltroEgo::S2, 1, 2, 0, true},        {FiltroEgo::S2, 1, 11, 0, false}, {FiltroEgo::S3, 11, 7, 0, true},
        {FiltroEgo::S3, 3, 7, 0, false},       {FiltroEgo::S4, 3, 8, 0, true},   {FiltroEgo::S4, 3, 8, 90, false},
        {FiltroEgo::S4, 11, 2, 120, true},
    };
    for (const Caso& c : casos) EXPECT_EQ(pasa_filtro(c.f, c.a, c.b, c.angulo), c.pasa) << c.a << " " << c.b;
}

} // namespace
} // namespace vt::clicks::prueba
