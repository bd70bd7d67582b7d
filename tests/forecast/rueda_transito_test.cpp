// The transit wheel on the recording surface: the two rows of the wheel
// composer, both rings' crowding, the aspect lines and the page's column.
#include "drawing/carta_comun.hpp"

#include "drawing/anillo_planetas.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/casas.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/estado.hpp"
#include "forecast/rueda_transito.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>
#include <filesystem>

namespace vt::forecast {
namespace {

using platform::Primitive;
using K = Primitive::Kind;

// Holds a chart of its own with equal houses from 0 Aries and bodies 19 degrees apart, so houses
// and gaps can be worked out by hand. The routines get this chart as an argument;
// drawing::carta(), the one on display, is a separate object that a test can fill with something
// else.
class RuedaTransito : public drawing::prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        drawing::prueba::enciende_cuerpos();
        auto& e = carta;
        for (int h = 1; h <= 12; ++h) e.cuspides[h] = 30 * (h - 1);
        for (int b = 1; b <= 19; ++b) e.pos_planetas[b] = 19.0 * b;
        e.encabezado_carta = "ANA PRUEBA\r5/3/1990 12:00\rZURICH\r[LT]";
    }
    // Window geometry at 640 by 480, turned to cusp 1 of the handed chart.
    drawing::GeometriaCarta ventana() const {
        return drawing::geometria_rueda(rueda_transito_ventana, 640, 480, carta.cuspides[1]);
    }
    // Page geometry on 18000 by 12000 units. pagina_sin_aspectos() sets the surface to the same
    // size, so positions recorded there can be compared with this geometry; change both together.
    drawing::GeometriaCarta pagina() const {
        return drawing::geometria_rueda(rueda_transito_papel, 18000, 12000, carta.cuspides[1]);
    }
    // The preview page of 5/3/2004, orb 12, aspects off, on the lienzo.
    platform::RecordingSurface& pagina_sin_aspectos() {
        lienzo.set_scale(0, 0, 18000, 12000);
        OpcionesTransito o;
        o.aspectos = false;
        // Kept inside the test's folder, where archivos() counts the files.
        o.archivo_aspectos = carpeta + "salida-t.d";
        pagina_transito(lienzo, drawing::Destino::previa, carta, false, {5, 3, 2004}, 12, nullptr, o);
        return lienzo;
    }
    // Circles about the wheel's centre.
    static std::vector<Primitive> circulos(const platform::RecordingSurface& s, const drawing::GeometriaCarta& g) {
        // Matched by centre, so circles that belong to glyphs or other marks elsewhere are left
        // out.
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(K::Ellipse))
            if (std::fabs(p.x1 - g.centro_x) < 1e-6 && std::fabs(p.y1 - g.centro_y) < 1e-6) v.push_back(p);
        return v;
    }
    static double largo(const Primitive& p) { return std::hypot(p.x2 - p.x1, p.y2 - p.y1); }
    // Tells whether a drawing call left an aspect file behind; the tests compare the count with 0.
    size_t archivos() const {
        size_t n = 0;
        for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(carpeta)) ++n;
        return n;
    }
    // The radix the routines are handed.
    drawing::EstadoCarta carta;
};

// Each row gives the expected clearance between glyphs and the outer limit of a ring as fractions
// of the chart radius, for window and page.
TEST_F(RuedaTransito, RingBoundsAreFractionsOfR) {
    struct Caso {
        const drawing::MiembroAnillo* m;
        bool papel, exterior;
        double hueco, limite;
    } casos[] = {{&drawing::anillo_transito, false, true, 0.053, 0.845},
                 {&drawing::anillo_transito_papel, true, true, 0.057, 0.845},
                 {&drawing::anillo_transito_radix, false, false, 0.067, 0.683},
                 {&drawing::anillo_transito_radix_papel, true, false, 0.067, 0.683}};
    for (const auto& c : casos) {
        const auto g = c.papel ? pagina() : ventana();
        const double R = g.radio_carta;
        // The radii are cut to whole units, which is why the fractions below are compared with a
        // tolerance.
        EXPECT_EQ(g.radio_medio, std::floor(0.7 * R));
        EXPECT_EQ(g.radio_planetas_2, std::floor(0.745 * R));
        // The outer ring runs from the middle circle to the signs, with its glyphs starting at
        // radio_planetas_2; the inner one runs from the aspect circle to the middle, starting at
        // radio_planetas.
        const auto l = c.exterior ? drawing::limites_anillo(*c.m, g.radio_medio, g.radio_signos, g.radio_planetas_2)
                                  : drawing::limites_anillo(*c.m, g.radio_aspectos, g.radio_medio, g.radio_planetas);
        EXPECT_NEAR(l.hueco / R, c.hueco, 0.001);
        EXPECT_NEAR(l.limite / R, c.limite, 0.003);
    }
    // The page is laid out in 640 by 480 steps: 18000 / 640 = 28.125 and 12000 / 480 = 25.
    // Positions further down written as a number times 25 are in these vertical steps.
    EXPECT_DOUBLE_EQ(pagina().escala_x, 28.125);
    EXPECT_DOUBLE_EQ(pagina().escala_y, 25);
}

TEST_F(RuedaTransito, TransitingGlyphsCrowdOutwardsAndAlongTheShorterArc) {
    auto& e = carta;
    platform::RecordingSurface s;
    const auto g = ventana();
    // Places body k against the glyphs already put in lugares_glifos and returns how many overlaps
    // it met. The order of calls matters: 1 has to be placed before 2, and 2 before 3.
    auto coloca = [&](int k) {
        return drawing::coloca_punto(drawing::anillo_transito, s, drawing::Destino::ventana, g, e.planetas_2,
                                     e.lugares_glifos, g.radio_medio, g.radio_signos, g.radio_planetas_2, k, 1);
    };
    // The first body never moves; on one longitude the later glyphs only
    // climb, and the one with no room left gives up after 2000 overlaps.
    e.planetas_2[1] = e.planetas_2[2] = e.planetas_2[3] = 100;
    EXPECT_EQ(coloca(1), 0);
    EXPECT_EQ(e.lugares_glifos.radio[1], g.radio_planetas_2);
    EXPECT_EQ(e.lugares_glifos.longitud[1], 100);
    EXPECT_GT(coloca(2), 0);
    EXPECT_EQ(e.lugares_glifos.longitud[2], 100);
    EXPECT_GT(e.lugares_glifos.radio[2], g.radio_planetas_2);
    EXPECT_GT(coloca(3), 2000);
    EXPECT_EQ(e.lugares_glifos.longitud[3], 100);
    // Even after giving up, the glyph stays within the ring's limit of 0.845 R, with a little
    // slack for rounding.
    EXPECT_LE(e.lugares_glifos.radio[3], 0.846 * g.radio_carta);

    // A glyph at 1 degree crowded by two at 359 steps away from them, not through them.
    e.planetas_2[1] = e.planetas_2[2] = 359;
    e.planetas_2[3] = 1;
    for (int k = 1; k <= 3; ++k) coloca(k);
    EXPECT_GT(e.lugares_glifos.longitud[3], 1);
    EXPECT_LT(e.lugares_glifos.longitud[3], 12);

    // One tick across the dotted circle, 2 each side.
    s.log.clear();
    e.planetas_2[4] = 200;
    coloca(4);
    const auto l = s.of_kind(K::Line);
    ASSERT_FALSE(l.empty());
    // The tick is the first line drawn; it starts 2 inside the middle circle and ends 2 outside, 4
    // in length.
    EXPECT_NEAR(largo(l[0]), 4, 1e-9);
    EXPECT_NEAR(std::hypot(l[0].x1 - g.centro_x, l[0].y1 - g.centro_y), g.radio_medio - 2, 1e-9);
}

TEST_F(RuedaTransito, RadixPointsFifteenAndSixteenKeepTheirPlaceWithoutAGlyph) {
    auto& e = carta;
    auto& a = settings::ajustes_orbes();
    // Makes body 1 a point of code 15, which gets ticks but no glyph, while body 2 on the same
    // longitude remains an ordinary one.
    a.tabla_cuerpos[1][1] = 15;
    e.pos_planetas[1] = e.pos_planetas[2] = 50;
    const auto g = pagina();
    platform::RecordingSurface s(18000, 12000);
    auto coloca = [&](int k) {
        return drawing::coloca_punto(drawing::anillo_transito_radix_papel, s, drawing::Destino::impresora, g,
                                     e.pos_planetas, e.lugares_glifos, g.radio_aspectos, g.radio_medio,
                                     g.radio_planetas, k, 1);
    };
    coloca(1);
    // Only the three ticks, in print units: 4u across the signs and outer
    // circles, 10u inwards from the aspect circle.
    ASSERT_EQ(s.log.size(), 3u) << s.describe_all();
    // With a print unit of 25, 4 units on each side of a circle make 8 x 25 = 200, and the 10
    // inwards make 250.
    EXPECT_NEAR(largo(s.log[0]), 200, 1e-6);
    EXPECT_NEAR(largo(s.log[1]), 200, 1e-6);
    EXPECT_NEAR(largo(s.log[2]), 250, 1e-6);
    s.log.clear();
    EXPECT_GT(coloca(2), 0);  // pushed by the point with no glyph
    // An ordinary body draws more than its three ticks, so the glyph is there.
    EXPECT_GT(s.log.size(), 3u);
}

TEST_F(RuedaTransito, WithEveryOptionOffTheSkeletonStays) {
    for (int i = 0; i < 9; ++i) settings::ajustes_perfil().opciones_dibujo[i] = 0;
    platform::RecordingSurface s;
    const auto g = ventana();
    // The last argument asks for the radix aspects. It is off here and on in the second drawing
    // below, which is what brings the aspect file.
    rueda_transito(s, drawing::Destino::ventana, g, carta, false);
    const auto c = circulos(s, g);
    ASSERT_EQ(c.size(), 2u) << s.describe_all();
    // The order of drawing counts: the centre circle comes first, then the dotted middle circle
    // that parts the two rings.
    EXPECT_EQ(c[0].r, g.radio_centro);
    EXPECT_EQ(c[1].r, g.radio_medio);
    EXPECT_EQ(c[1].pen.style, platform::DrawStyle::Dot);
    // Twelve sign boundaries from the signs circle to R.
    int bordes = 0;
    // A sign boundary is known by its length, the width of the sign band, and by starting on the
    // signs circle; other lines fail one of the two tests.
    for (const auto& l : s.of_kind(K::Line))
        if (std::fabs(largo(l) - (g.radio_carta - g.radio_signos)) < 1e-6 &&
            std::fabs(std::hypot(l.x1 - g.centro_x, l.y1 - g.centro_y) - g.radio_signos) < 1e-6)
            ++bordes;
    EXPECT_EQ(bordes, 12);
    // The four angles carry letters in place of the numbers 1, 4, 7 and 10; the other houses show
    // their number, and each label appears once.
    for (const char* t : {"AC", "IC", "DC", "MC", "2", "12"})
        EXPECT_EQ(drawing::prueba::textos(s, t).size(), 1u) << t;
    // Cusp 1 at 0 degrees: "AC" stands 4 degrees past it, below the horizontal.
    const auto ac = drawing::prueba::textos(s, "AC")[0];
    // Text is placed by its corner, so half the font size is added to reach the middle of the
    // label. Screen y grows downwards, so a positive angle lies below the horizontal: cusp 1 is at
    // 180 on the left, and 4 degrees past it is 176.
    const double k = 0.5 * ac.font.size * g.escala_x;
    const double ang = std::atan2(ac.y1 + k - g.centro_y, ac.x1 + k - g.centro_x) * 180 / M_PI;
    EXPECT_NEAR(ang, 176, 0.01);
    // No radix aspects: no aspect file written.
    EXPECT_EQ(archivos(), 0u);
    platform::RecordingSurface t;
    rueda_transito(t, drawing::Destino::ventana, g, carta, true);
    EXPECT_GT(archivos(), 0u);
}

TEST_F(RuedaTransito, AspectLinesTakeTheLastRowOfTheirAngle) {
    auto& a = settings::ajustes_orbes();
    auto& colores = settings::ajustes_colores();
    a.n_aspectos = 3;
    // Row 0 is only there to keep the numbering from 1. Rows 1 and 3 share the angle 180; the
    // third column picks the palette colour, so the colour of the line shows which row was used.
    const double filas[4][3] = {{0, 0, 0}, {1, 180, 5}, {1, 90, 6}, {0, 180, 7}};
    for (int i = 1; i <= 3; ++i)
        for (int k = 0; k < 3; ++k) a.tabla_aspectos[i][k] = filas[i][k];
    for (int n = 1; n <= 16; ++n) colores.paleta_colores[n] = 1000 + n;
    auto& e = carta;
    for (int b = 1; b <= 19; ++b) e.pos_planetas[b] = 300;
    // The only body in aspect: 280.5 is exactly 180 from the transit at 100.5. The others, at 300,
    // are 160.5 away, outside the orb of 2 for both 180 and 90.
    e.pos_planetas[3] = 280.5;
    const auto g = ventana();
    const std::string archivo = carpeta + "salida-t.d";
    platform::RecordingSurface s;
    aspectos_tra(s, drawing::Destino::ventana, g, e.pos_planetas, 100.5, 2, archivo);
    const auto l = s.of_kind(K::Line);
    ASSERT_EQ(l.size(), 3u) << s.describe_all();
    // The aspect line is the last of the three. Colour 1007 is palette entry 7, from row 3,
    // although that row's first column is 0.
    EXPECT_EQ(l[2].pen.style, platform::DrawStyle::DashDot);
    EXPECT_EQ(l[2].pen.color, platform::Color(1007));
    EXPECT_NEAR(largo(l[0]), 10, 1e-9);
    // Then only the white centre disc.
    ASSERT_EQ(circulos(s, g).size(), 1u);
    EXPECT_EQ(circulos(s, g)[0].pen.fill_style, platform::FillStyle::Solid);

    platform::RecordingSurface t;
    // From 20 degrees the bodies stand 80 and 99.5 away, both more than 2 from 90, so no line is
    // due. The disc is still drawn, and the file, shared with the call above, must end up empty.
    aspectos_tra(t, drawing::Destino::ventana, g, e.pos_planetas, 20, 2, archivo);
    EXPECT_TRUE(t.of_kind(K::Line).empty());
    EXPECT_EQ(circulos(t, g).size(), 1u);
    EXPECT_EQ(text::read_file(archivo), "");
}

TEST_F(RuedaTransito, PageColumnListsTheBodiesOnWithTheirHouses) {
    auto& a = settings::ajustes_orbes();
    auto& perfil = settings::ajustes_perfil();
    for (int i = 0; i < 9; ++i) perfil.opciones_dibujo[i] = 0;
    a.n_cuerpos = 12;
    a.tabla_cuerpos[2][0] = 0;  // off: no row, the rows close up
    // Made-up codes that let the rows be picked out of the page's text.
    for (int b = 1; b <= 12; ++b) a.codigos_cuerpos[b][1] = "P" + std::to_string(b);
    auto& e = carta;
    // Houses are 30 degrees wide from 0, so 75 falls in the third and 280 in the tenth.
    e.pos_planetas[1] = 75;   // house 3
    e.pos_planetas[3] = 280;  // house 10
    platform::RecordingSurface& s = pagina_sin_aspectos();
    const auto g = pagina();

    // The aspect circle is drawn although its option is off.
    bool aspectos = false;
    for (const auto& c : circulos(s, g)) aspectos |= c.r == g.radio_aspectos;
    EXPECT_TRUE(aspectos);

    std::vector<Primitive> filas;
    // The body rows start at x = 10 x 25 and end above y = 310 x 25. The height limit keeps out
    // text further down that starts at the same x.
    for (const auto& p : s.of_kind(K::Text))
        if (p.text.rfind("P", 0) == 0 && p.x1 == 250 && p.y1 < 310 * 25) filas.push_back(p);
    ASSERT_EQ(filas.size(), 11u);
    // The blank after the number matters: without it P1 would also match P10, P11 and P12.
    EXPECT_EQ(filas[0].text.substr(0, 3), "P1 ");
    EXPECT_EQ(filas[1].text.substr(0, 3), "P3 ");
    // Body 3 stands one row of 8 units below body 1, so the body switched off leaves no gap.
    EXPECT_DOUBLE_EQ(filas[1].y1 - filas[0].y1, 8 * g.escala_y);
    EXPECT_EQ(drawing::prueba::textos(s, " 3").size() + drawing::prueba::textos(s, "10").size() >= 2, true);
    for (const auto& p : drawing::prueba::textos(s, "10")) EXPECT_EQ(p.x1, 80 * 25);

    const auto titulo = drawing::prueba::textos(s, "Transits for 5-3-2004");
    ASSERT_EQ(titulo.size(), 1u);
    const auto orbe = drawing::prueba::textos(s, "Orb =  2 ");
    ASSERT_EQ(orbe.size(), 1u);
    EXPECT_GT(orbe[0].y1, titulo[0].y1);
    // The orb line must follow its title closely, within 240 units on this page.
    EXPECT_LT(orbe[0].y1 - titulo[0].y1, 0.02 * 12000);
    EXPECT_EQ(drawing::prueba::textos(s, "Transit Chart").size(), 1u);
}

// The page reads the chart it is handed, whatever chart, kind, house
// system, zodiac and motion marks are on display or in force: a nodal
// sidereal Placidus chart numbers its bodies' and transits' houses
// backwards, names itself, marks its own retrograde body and has its
// transits computed in its own zodiac.
TEST_F(RuedaTransito, ThePageIsOfTheChartItIsHanded) {
    auto& a = settings::ajustes_orbes();
    for (int i = 0; i < 9; ++i) settings::ajustes_perfil().opciones_dibujo[i] = 0;
    a.n_cuerpos = 12;
    for (int b = 1; b <= 12; ++b) a.codigos_cuerpos[b][1] = "P" + std::to_string(b);
    // On display and in force: another chart, as the window in front left them.
    auto& pantalla = drawing::carta();
    pantalla.encabezado_carta = "OTRO CLIENTE\r1/1/2000\rBERN\r[LT]";
    pantalla.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Radix);
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
    auto& m = engine::motor();
    m.sistema_casas = engine::SistemaCasas::koch;
    m.zodiaco = engine::Zodiaco::tropical;
    m.texto_zodiaco = " TROPIC  ";
    // Global marks say direct for each body, while the handed chart has body 3 retrograde. A row
    // ending in R can therefore only come from the handed marks.
    for (int b = 1; b <= 12; ++b) a.codigos_cuerpos[b][2] = "d";
    // Handed: the window's own.
    carta.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Nodal);
    carta.sistema_casas = engine::SistemaCasas::placidus;
    carta.zodiaco = engine::Zodiaco::sideral;
    carta.texto_zodiaco = " SIDERAL ";
    for (int b = 1; b <= 12; ++b) carta.marcas_movimiento[b] = b == 3 ? "r" : "d";
    carta.pos_planetas[1] = 75;

    platform::RecordingSurface& s = pagina_sin_aspectos();

    EXPECT_EQ(drawing::prueba::textos(s, "NODAL SIDERAL ").size(), 1u);
    EXPECT_TRUE(drawing::prueba::textos(s, "RADIX").empty());
    EXPECT_EQ(drawing::prueba::textos(s, engine::nombre_sistema_casas(engine::SistemaCasas::placidus)).size(), 1u);
    EXPECT_FALSE(drawing::prueba::textos(s, "ANA PRUEBA").empty());
    EXPECT_TRUE(drawing::prueba::textos(s, "OTRO CLIENTE").empty());
    int retrogrados = 0;
    for (const auto& p : s.of_kind(K::Text))
        if (p.text.rfind("P", 0) == 0 && p.x1 == 250 && p.y1 < 310 * 25 && p.text.back() == 'R') {
            ++retrogrados;
            EXPECT_EQ(p.text.substr(0, 3), "P3 ");
        }
    EXPECT_EQ(retrogrados, 1);
    bool otra_regla = false;
    for (int b = 1; b <= 12; ++b) {
        // The page leaves the houses it worked out in the handed chart, so they can be compared
        // with the nodal rule directly.
        const int nodal = engine::casa_de_posicion(carta.pos_planetas[b], carta.cuspides, engine::ReglaCasas::Nodal);
        EXPECT_EQ(carta.casa_planetas[b], nodal) << b;
        otra_regla |= nodal != engine::casa_de_posicion(carta.pos_planetas[b], carta.cuspides, engine::ReglaCasas::Radix);
    }
    // At least one body must get a different house under the radix rule; otherwise the comparison
    // above would pass with either rule.
    EXPECT_TRUE(otra_regla);
    // The transits of the chart's own zodiac: each body's line shows them.
    const LongitudesTransito sideral = longitudes_transito({5, 3, 2004, 12, engine::Zodiaco::sideral});
    const LongitudesTransito tropical = longitudes_transito({5, 3, 2004, 12, engine::Zodiaco::tropical});
    // Stops the test if both zodiacs print the same text for the first transit, because finding
    // the sidereal text would then prove nothing.
    ASSERT_NE(texto_transito(std::fabs(sideral[1]), sideral[1] < 0), texto_transito(std::fabs(tropical[1]), tropical[1] < 0));
    for (int i = 1; i <= n_transitos; ++i) {
        const std::string t = texto_transito(std::fabs(sideral[size_t(i)]), sideral[size_t(i)] < 0);
        bool hallado = false;
        // The transit lines are looked for from y = 340 x 25 downwards, clear of the body rows
        // above. The sign of the longitude is passed on apart, as the retrograde flag.
        for (const auto& p : s.of_kind(K::Text)) hallado |= p.text.find(t) != std::string::npos && p.y1 >= 340 * 25;
        EXPECT_TRUE(hallado) << i << " " << t;
    }
    // Drawing the page must leave the chart on display as it was.
    EXPECT_EQ(drawing::carta().encabezado_carta, "OTRO CLIENTE\r1/1/2000\rBERN\r[LT]");
}

} // namespace
} // namespace vt::forecast
