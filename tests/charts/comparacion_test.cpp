// The midpoint composite with its equal houses, the draconic form of a
// radix for the radix-draconic comparison, the composite values' texts, the
// lateral presentation's wheel and the comparison pages' headings.
#include "charts/entorno.hpp"

#include "charts/comparacion.hpp"
#include "charts/multiple.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>
#include <filesystem>
#include <set>

using namespace vt::charts;

namespace {

// The interior midpoint halves the shorter arc and the exterior one lies opposite. For 300 and 50
// the plain mean is 175, but the arc across 0 is the shorter (110 degrees), so 355 is interior and
// 175 exterior. Points 180 apart have no shorter arc: the plain mean is then the interior one, in
// either order. A midpoint on 0 Aries is held as 360.
TEST(Compuesta, Midpoints) {
    struct Caso {
        double a, c, interior, exterior;
    };
    const Caso casos[] = {{100, 200, 150, 330}, {0, 180, 90, 270}, {180, 0, 90, 270}, {300, 50, 355, 175},
                          {350, 10, 360, 180},  {90, 270, 180, 360}, {40, 40, 40, 220}};
    for (const auto& k : casos) {
        double i = 0, e = 0;
        punto_medio(k.a, k.c, i, e);
        EXPECT_DOUBLE_EQ(i, k.interior) << k.a << " " << k.c;
        EXPECT_DOUBLE_EQ(e, k.exterior) << k.a << " " << k.c;
    }
    // Turns the 360 that punto_medio can give into 0 and leaves smaller values alone.
    EXPECT_DOUBLE_EQ(en_pantalla(360), 0);
    EXPECT_DOUBLE_EQ(en_pantalla(359.5), 359.5);
}

// The houses come from the Midheavens alone: 280 and 300 give 290, and each following cusp adds
// 30, so cusp 11 is 320, cusp 12 is 350 and cusp 1 is 20. The exterior set starts from 110 in the
// same way, giving 200 for cusp 1 and 80 for cusp 9. Cusps left unset in the two charts do not
// matter.
TEST(Compuesta, EqualHousesFromTheCompositeMidheaven) {
    CartaGuardada c1, c2;
    c1.cuspides[10] = 280;
    c2.cuspides[10] = 300;
    c1.planetas[1] = 100;
    c2.planetas[1] = 200;
    const Compuesta r = calcula_compuesta(c1, c2, 19);
    const double interior[13] = {0, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 350};
    for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(r.cuspides_interior[k], interior[k]) << k;
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[10], 110);
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[11], 140);
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[12], 170);
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[1], 200);
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[9], 80);
    EXPECT_DOUBLE_EQ(r.planetas_interior[1], 150);
    EXPECT_DOUBLE_EQ(r.planetas_exterior[1], 330);
    double c[13] = {};
    // An exact 360 is treated by house: cusp 12 is the Midheaven plus 60 and keeps 360 here, while
    // cusp 1, the Midheaven plus 90, comes out as 0 for a Midheaven of 270.
    casas_iguales(300, c);
    EXPECT_DOUBLE_EQ(c[12], 360);  // kept
    casas_iguales(270, c);
    EXPECT_DOUBLE_EQ(c[1], 0);
}

// Every point and cusp counted from the node; the node's own point marks
// 0 Aries of the radix (360 - N), not 0, and a cusp on the node gives 0.
TEST(ComparacionDraconica, MeasuredFromTheNode) {
    struct Caso {
        double nodo, sur;
        double planeta_1, planeta_2, nodo_dibujado, cuspide_1;
    };
    // With the node at 100, the point at 50 gives 50 - 100 + 360 = 310, the one at 130 gives 30,
    // and cusp 1 at 0 gives 260. The second case puts the node at 0, where the longitudes stay as
    // they are and the node's own 360 - 0 is kept as 360.
    for (const Caso& c : {Caso{100, 280, 310, 30, 260, 260}, Caso{0, 180, 50, 130, 360, 0}}) {
        double lon[20] = {}, cusp[13] = {};
        lon[1] = 50, lon[2] = 130, lon[11] = c.nodo, lon[12] = c.sur;
        for (int k = 1; k <= 12; ++k) cusp[k] = 30.0 * (k - 1);
        // Cusp 4 would be 90; it is laid on the node to reach a difference of exactly zero.
        cusp[4] = c.nodo;
        const Draconica d = calcula_draconica(lon, cusp, 19, c.nodo);
        EXPECT_DOUBLE_EQ(d.planetas[1], c.planeta_1) << c.nodo;
        EXPECT_DOUBLE_EQ(d.planetas[2], c.planeta_2) << c.nodo;
        EXPECT_DOUBLE_EQ(d.planetas[11], c.nodo_dibujado) << c.nodo;
        // Point 12 is measured like an ordinary point, 280 - 100 or 180 - 0; the special rule
        // belongs to point 11.
        EXPECT_DOUBLE_EQ(d.planetas[12], 180) << c.nodo;
        EXPECT_DOUBLE_EQ(d.cuspides[1], c.cuspide_1) << c.nodo;
        EXPECT_DOUBLE_EQ(d.cuspides[4], 0) << c.nodo;  // on the node: 0, not 360
    }
}

TEST(Compuesta, ValueTexts) {
    // Builds decimal degrees from degrees, minutes and seconds, so that each expected text can be
    // checked by hand: 42 seconds are 0.7 of a minute.
    const auto grados = [](double g, double m, double s) { return g + m / 60 + s / 3600; };
    EXPECT_EQ(texto_decimas(grados(17, 5, 42)), "17  5.7");
    EXPECT_EQ(texto_decimas(grados(12, 30, 0)), "12 30.0");
    // 59 seconds are 0.98 of a minute and read 0.9, so the tenths are cut, not rounded up into the
    // next minute.
    EXPECT_EQ(texto_decimas(grados(5, 0, 59)), " 5  0.9");
    EXPECT_EQ(texto_decimas(grados(0, 7, 3)), " 0  7.0");
    EXPECT_EQ(texto_decimas(30 * 7 + grados(17, 5, 42)), "17  5.7");  // within its sign
    EXPECT_EQ(texto_decimas(360), " 0  0.0");                        // 0 Aries, not sign 13
}

using vt::drawing::GeometriaCarta;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;
using K = Primitive::Kind;

// Draws one wheel of the lateral pair on a window or on paper and measures the recorded lines. The
// chart's arrays are filled directly, without loading a record, so the wheels rest on the
// longitudes set here.
class Lateral : public prueba::EntornoVentana {
protected:
    void SetUp() override {
        // The base setup resets the shared state, so it has to run before the colours and chart
        // arrays are set.
        EntornoVentana::SetUp();
        auto& a = vt::settings::ajustes_colores();
        a.color_fuego = 0x0000FF;
        a.color_negro = 0;
        auto& c = vt::drawing::carta();
        const double cusp[13] = {0, 350, 30, 55, 80, 100, 130, 170, 210, 235, 260, 280, 310};
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = cusp[h];
        // Steps of 23 degrees keep the 19 points apart after wrapping: point 15 is at 345 and
        // point 16 at 368 - 360 = 8.
        for (int b = 1; b <= 19; ++b) c.pos_planetas[b] = std::fmod(23.0 * b, 360);
        papel.set_scale(0, 0, 18000, 12000);
    }
    // The centre lies at 0.251 of the surface's width, and cusp 1 is passed as the angle the wheel
    // is turned by. Sizes are read from the surface's scale, so the same steps serve window and
    // paper. The geometry is returned because the checks measure from its centre and radii.
    GeometriaCarta dibuja(RecordingSurface& s, bool en_papel, bool fuera = false) {
        const vt::drawing::ParametrosRueda& f = rueda_lateral(en_papel, fuera);
        const GeometriaCarta g =
            coloca_rueda(f, 0.251, s.scale_width(), s.scale_height(), vt::drawing::carta().cuspides[1]);
        vt::drawing::DatosRueda d = vt::drawing::datos_carta(vt::drawing::carta(), 19, vt::settings::ajustes_orbes().tabla_cuerpos);
        d.zonas = d.varias_ruedas = true;
        vt::drawing::dibuja_rueda(s, en_papel ? vt::drawing::Destino::previa : vt::drawing::Destino::ventana, g, f, d);
        return g;
    }
    // Counts lines by the distance of their ends from the centre, start at r1 and finish at r2. A
    // line drawn the other way round is not counted, and the angle is not looked at, so the number
    // expected has to come from the figure itself.
    static size_t radiales(const RecordingSurface& s, const GeometriaCarta& g, double r1, double r2) {
        size_t n = 0;
        for (const auto& p : s.of_kind(K::Line)) {
            const double a = std::hypot(p.x1 - g.centro_x, p.y1 - g.centro_y);
            const double b = std::hypot(p.x2 - g.centro_x, p.y2 - g.centro_y);
            n += std::fabs(a - r1) < 1e-6 && std::fabs(b - r2) < 1e-6;
        }
        return n;
    }
    RecordingSurface pantalla{1280, 960};
    RecordingSurface papel{1200, 800};
};

// With every drawing option off a wheel keeps its centre circle, sign limits
// and glyphs, cusp lines and labels, zones, aspects and points.
TEST_F(Lateral, EveryOptionOff) {
    auto& a = vt::settings::ajustes_perfil();
    // The seven drawing options, 0 to 6, are switched off before the wheel is drawn.
    for (int i = 0; i <= 6; ++i) a.opciones_dibujo[i] = 0;
    for (bool en_papel : {false, true}) {
        SCOPED_TRACE(en_papel);
        RecordingSurface& s = en_papel ? papel : pantalla;
        s.log.clear();
        const GeometriaCarta g = dibuja(s, en_papel);
        const double W = s.scale_width(), H = s.scale_height(), R = g.radio_carta;
        EXPECT_DOUBLE_EQ(g.centro_x, 0.251 * W);
        // The centre is at half the height on paper but lower on the window: 960 / 1.8 would be
        // 533 rather than 480.
        EXPECT_NEAR(g.centro_y, H / (en_papel ? 2 : 1.8), 1e-9);
        // On paper R is 18000 / 4 x 0.85 = 3825. The inner radii are cut to whole units: 0.62 R =
        // 2371.5 gives 2371 and 0.85 R = 3251.25 gives 3251.
        EXPECT_NEAR(R, W / 4 * 0.85, 1e-9);
        EXPECT_EQ(g.radio_aspectos, std::floor(0.62 * R));
        EXPECT_EQ(g.radio_planetas, std::floor(0.68 * R));
        EXPECT_EQ(g.radio_signos, std::floor(0.85 * R));
        EXPECT_EQ(g.radio_centro, std::floor(0.09 * R));
        // A set of radii, so a circle drawn twice counts once. Partial arcs, circles with another
        // centre and dots of radius 2 or less are left out.
        std::set<double> circulos;
        for (const auto& e : s.of_kind(K::Ellipse))
            if (e.full && e.x1 == g.centro_x && e.y1 == g.centro_y && e.r > 2) circulos.insert(e.r);
        EXPECT_EQ(circulos, std::set<double>{g.radio_centro});
        EXPECT_EQ(radiales(s, g, g.radio_signos, R), 12u);
        // The sign glyphs are recorded as TextPixels and not as Text, which keeps them apart from
        // the cusp labels counted below.
        EXPECT_EQ(s.of_kind(K::TextPixels).size(), 12u);
        EXPECT_EQ(radiales(s, g, R, R + (en_papel ? 18 * g.escala_x : 20)), 12u);  // cusp lines
        // Lengths on paper are multiples of escala_x, on the window plain units.
        const double u = en_papel ? g.escala_x : 1;
        EXPECT_EQ(radiales(s, g, g.radio_signos - 1 * u, g.radio_signos + 3 * u), 0u);  // no graduation
        // The four angles carry letters in place of the numbers 1, 4, 7 and 10; the other cusps
        // are numbered.
        for (const char* t : {"AC", "IC", "DC", "MC", "2", "12"})
            EXPECT_EQ(vt::drawing::prueba::textos(s, t).size(), 1u) << t;
        const auto& c = vt::drawing::carta();
        EXPECT_GT(c.punto_bajo[1], 0);          // the zones
        EXPECT_GT(c.lugares_glifos.radio[19], 0);       // all 19 points placed
        EXPECT_TRUE(std::filesystem::exists(carpeta + "salida.d"));  // the chart's own aspects
    }
}

// The ten-degree tick of the signs circle starts on it on the window and
// 2 escala_x inside it on paper; the glyphs stand further out for the
// composite and harmonic comparisons.
TEST_F(Lateral, TicksAndGlyphRing) {
    auto& a = vt::settings::ajustes_perfil();
    for (int i = 0; i <= 6; ++i) a.opciones_dibujo[i] = 1;
    const GeometriaCarta g = dibuja(pantalla, false);
    // One tick each ten degrees makes 360 / 10 = 36. Shorter or longer ticks end at another radius
    // and do not enter the count.
    EXPECT_EQ(radiales(pantalla, g, g.radio_signos, g.radio_signos + 4), 36u);
    const GeometriaCarta p = dibuja(papel, true);
    const double u = p.escala_x;
    EXPECT_EQ(radiales(papel, p, p.radio_signos - 2 * u, p.radio_signos + 4 * u), 36u);
    for (bool en_papel : {false, true}) {
        // The second argument moves the glyphs out by 0.01, from 0.09 to 0.10 on paper and from
        // 0.11 to 0.12 on the window.
        EXPECT_NEAR(rueda_lateral(en_papel, false).signos.rho, en_papel ? 0.09 : 0.11, 1e-12);
        EXPECT_NEAR(rueda_lateral(en_papel, true).signos.rho, en_papel ? 0.10 : 0.12, 1e-12);
    }
}

// A composite's midpoints have no latitudes: its aspects carry no parallels.
TEST_F(Lateral, CompositeHasNoParallels) {
    // Equal latitudes are exact parallels, so a radix must report them. The same zeros given to a
    // composite then show that the chart type alone suppresses them.
    const double lat_vel[61][4] = {};
    auto paralelos = [&](vt::drawing::TipoCarta tipo) {
        vt::drawing::traza_aspectos(pantalla, vt::drawing::Destino::ventana, GeometriaCarta{},
                                    vt::drawing::carta().pos_planetas, lat_vel, tipo, false);
        for (const auto& p : vt::drawing::lee_contactos(carpeta + "salid.d", vt::drawing::FormaContactos::pares))
            if (p.angulo == vt::drawing::kCodigoLatitud) return true;
        return false;
    };
    // The radix goes first on purpose of the check: both calls read the same file, so parallels
    // left over from this one would make the composite's check fail.
    EXPECT_TRUE(paralelos(vt::drawing::TipoCarta::Radix));
    EXPECT_FALSE(paralelos(vt::drawing::TipoCarta::Compuesta));
}

// Beside the wheel a caption's name breaks onto more lines: the caption
// below it, and the orb line below that, move down rather than print over
// it; short captions keep their places.
TEST_F(Lateral, SuperpositionCaptionsFollowALongName) {
    const double ex = 18000.0 / 640, ey = 12000.0 / 480;
    // The wheel reaches left to 6000 - 4500 = 1500, which bounds the room a caption has beside it.
    GeometriaCarta g;
    g.centro_x = 6000;
    g.centro_y = 6000;
    g.radio_carta = 4500;
    g.unidad = 25;
    const std::string largo = "DFY (17/12/2026G)-D FUENTE Y MONTALVO DE LARA, MARIA JOSEFA CONSUELO DE LA SANTISIMA "
                              "TRINIDAD Y ORTEGA DEL CASTILLO";
    struct Caso {
        std::string nombre_1, nombre_2;
        bool baja_2, baja_orbe;  // the second caption, the orb line below their own lines
    };
    // A long name pushes what stands directly below it: a long first name lowers the second
    // caption but leaves the orb line at its place, and a long second name lowers the orb line.
    const Caso casos[] = {{"(O)-ONE", "(I)-TWO", false, false}, {"(O)-" + largo, "(I)-TWO", true, false},
                          {"(O)-ONE", "(I)-" + largo, false, true}, {"(O)-" + largo, "(I)-" + largo, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre_1.substr(0, 7) + " / " + c.nombre_2.substr(0, 7));
        papel.log.clear();
        // A carriage return ends a line within a caption, so each caption holds a name and three
        // short lines.
        pr_titulo_superpuesta(papel, titulo_superpuesta_comparar, c.nombre_1 + "\rdate 1\rplace 1\rlabel 1",
                              c.nombre_2 + "\rdate 2\rplace 2\rlabel 2", 2, ex, ey, 25, &g);
        std::vector<const Primitive*> t;
        // The size limit drops the larger heading and keeps captions and orb line. The pointers
        // refer to papel.log and hold until it is cleared for the next case.
        for (const auto& p : papel.log)
            if (p.kind == K::Text && p.font.size < 12) t.push_back(&p);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.back()->text, "Orb =  2  Degrees");
        // Printed from top to bottom, each line below the one before it.
        papel.set_font_size(10);
        // Text height is measured at size 10, set just above, since it depends on the current
        // font. The small allowance absorbs rounding.
        for (std::size_t k = 1; k < t.size(); ++k)
            EXPECT_GE(t[k]->y1, t[k - 1]->y1 + papel.text_height() - 1e-6) << t[k]->text << " over " << t[k - 1]->text;
        // Finds a line by its beginning, because a long name is broken and its full text is no
        // longer one entry. Seven characters cover "(O)-DFY" or "(I)-TWO" and tell the captions
        // apart. A missing line gives -1, which fails either comparison below.
        const auto y_de = [&](const std::string& x) {
            for (const Primitive* p : t)
                if (p->text.rfind(x, 0) == 0) return p->y1;
            return -1.0;
        };
        const double y_2 = y_de(c.nombre_2.substr(0, 7)), y_orbe = y_de("Orb =  2  Degrees");
        if (c.baja_2) EXPECT_GT(y_2, 100 * ey);
        else EXPECT_DOUBLE_EQ(y_2, 100 * ey);
        if (c.baja_orbe) EXPECT_GT(y_orbe, 150 * ey);
        else EXPECT_DOUBLE_EQ(y_orbe, 150 * ey);
    }
}

TEST_F(Lateral, PageHeadings) {
    // Returns the first entry with exactly this text, or null, hence the ASSERT_TRUE before each
    // use. The pointer is good until the log changes.
    auto texto = [&](const std::string& t) -> const Primitive* {
        for (const auto& p : papel.log)
            if (p.kind == K::Text && p.text == t) return &p;
        return nullptr;
    };
    const double ex = 18000.0 / 640, ey = 12000.0 / 480;
    // Vertical places are multiples of ey = 25: the heading at 20, the first caption at 40, the
    // second at 100 and the orb line at 150, which gives 3750.
    pr_titulo_superpuesta(papel, titulo_superpuesta_armonica, "CLIENT", "Harmonic 2", 2, ex, ey, 25);
    const Primitive* t = texto("Harmonic - Radix Comparison");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->x1, 250);
    EXPECT_DOUBLE_EQ(t->y1, 500);
    ASSERT_TRUE(texto("CLIENT"));
    EXPECT_DOUBLE_EQ(texto("CLIENT")->y1, 1000);
    ASSERT_TRUE(texto("Harmonic 2"));
    EXPECT_DOUBLE_EQ(texto("Harmonic 2")->y1, 2500);
    ASSERT_TRUE(texto("Orb =  2  Degrees"));
    EXPECT_DOUBLE_EQ(texto("Orb =  2  Degrees")->y1, 3750);

    // Cleared so that texto cannot find a line of the previous heading.
    papel.log.clear();
    vt::settings::ajustes_orbes().factor_orbe = 1.1;
    // The lateral page counts its width in 2560 steps of 7.03125, so the second caption at 1800
    // steps stands at 12656.25. The other heading, below, puts its second caption at 2000 steps.
    const double lx = 18000.0 / 2560;
    pr_titulo_lateral(papel, titulo_lateral_comparar, "FIRST\rdate", "SECOND\rdate", lx, ey);
    ASSERT_TRUE(texto("Lateral Charts"));
    ASSERT_TRUE(texto("FIRST"));
    EXPECT_DOUBLE_EQ(texto("FIRST")->x1, 500 * lx);
    ASSERT_TRUE(texto("SECOND"));
    EXPECT_DOUBLE_EQ(texto("SECOND")->x1, 1800 * lx);
    ASSERT_TRUE(texto("Good Will Aspects"));
    EXPECT_DOUBLE_EQ(texto("Good Will Aspects")->y1, 60 * ey);
    papel.log.clear();
    // Back to 1 before the next heading, so the absence of the good will line is tested on an
    // empty log.
    vt::settings::ajustes_orbes().factor_orbe = 1;
    pr_titulo_lateral(papel, titulo_lateral_cn, "FIRST", "INNER COMPOSITE", lx, ey);
    EXPECT_FALSE(texto("Good Will Aspects"));
    ASSERT_TRUE(texto("INNER COMPOSITE"));
    EXPECT_DOUBLE_EQ(texto("INNER COMPOSITE")->x1, 2000 * lx);
}

} // namespace
