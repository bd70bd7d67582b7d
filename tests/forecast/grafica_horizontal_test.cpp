// The horizontal transit graph on the recording surface: the time scale's
// months, years and event marker, the glyph columns, the curves' colours
// and keys, the levels' caption, the page's title and footer.
#include "drawing/carta_comun.hpp"

#include "forecast/grafica_horizontal.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace vt::forecast {
namespace {

using platform::Primitive;
using K = Primitive::Kind;

class Grafica : public drawing::prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        drawing::prueba::enciende_cuerpos();
        auto& c = carta;
        for (int i = 1; i <= 11; ++i) c.pos_planetas[i] = 30.0 * i + 3;
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = 30.0 * h - 20;
        c.encabezado_carta = "ANA PRUEBA\r5/3/1990\rZURICH\r[LT]";
        settings::ajustes_perfil().version_programa = "6.97E";
    }
    const Muestreo& muestreo(Periodo p) {
        agepoint::MomentoPe n;
        n.dia = 16;
        n.mes = 3;
        n.anio = 1990;
        n.hora = 11;
        m = muestrea_transitos({p, 12, n, engine::motor().zodiaco});
        return m;
    }
    GraficaHorizontal grafica(Periodo p, double ex = 1, double ey = 1) {
        GraficaHorizontal g;
        g.muestreo = &muestreo(p);
        g.escala_x = ex;
        g.escala_y = ey;
        return g;
    }
    // The numbers printed just below the time axis, left to right.
    static std::vector<Primitive> meses(const platform::RecordingSurface& s, const MarcoHorizontal& f, double u) {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(K::Text))
            if (std::fabs(p.y1 - (f.y_base + u)) < 1e-6) v.push_back(p);
        return v;
    }
    static bool linea_punteada_en(const platform::RecordingSurface& s, double x) {
        for (const auto& p : s.of_kind(K::Line))
            if (p.pen.style == platform::DrawStyle::Dot && std::fabs(p.x1 - x) < 1e-6 && std::fabs(p.x2 - x) < 1e-6)
                return true;
        return false;
    }
    Muestreo m;
    // The radix the graph is handed.
    drawing::EstadoCarta carta;
};

TEST_F(Grafica, MonthNumbersAndYearLabelsFollowThePeriodsLength) {
    struct Caso {
        Periodo p;
        size_t meses;
        std::vector<std::string> anios;
    } casos[] = {{{2023, 1}, 12, {"23", "24"}},
                 {{2024, 1}, 13, {"24", "25"}},
                 {{2021, 2}, 24, {"21", "22", "23"}},
                 {{2023, 2}, 25, {"23", "24", "25"}},  // 730 days: a further 1 at the end
                 {{2022, 3}, 0, {"22", "23", "24", "25"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.p.anio_inicio);
        platform::RecordingSurface s;
        const GraficaHorizontal g = grafica(c.p);
        const MarcoHorizontal f = graf_horizontal(s, drawing::Destino::ventana, carta, g, {});
        const auto n = meses(s, f, 1);
        ASSERT_EQ(n.size(), c.meses);
        if (c.meses) {
            EXPECT_EQ(n[0].text, " 1");
            EXPECT_EQ(n[11].text, " 12");
        }
        if (c.meses == 13) {
            EXPECT_NEAR(n[12].x1, f.x(364.8), 1e-6);
        }
        for (const auto& a : c.anios) EXPECT_EQ(drawing::prueba::textos(s, a).size(), 1u) << a;
        // Dotted year lines at days 365, 730 ...; the marks a day later.
        EXPECT_EQ(linea_punteada_en(s, f.x(365)), m.dias_periodo >= 365);
        bool marca = false;
        for (const auto& p : s.of_kind(K::Point))
            marca |= std::fabs(p.x1 - f.x(366)) < 1e-6 && std::fabs(p.y1 - (f.y_base + 7)) < 1e-6;
        EXPECT_EQ(marca, m.dias_periodo >= 366);
    }
}

TEST_F(Grafica, EventMarkerIsADottedEarthLineWithACircleAboveTheTop) {
    // The page's circle keeps the window's look: 5 pixels there, 5 print units here.
    struct Caso {
        drawing::Destino destino;
        double ex, ey, radio;
    } casos[] = {{drawing::Destino::ventana, 1, 1, 5}, {drawing::Destino::impresora, 28.125, 25, 5 * 25}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.radio);
        platform::RecordingSurface s(18000, 12000);
        GraficaHorizontal g = grafica({2009, 3}, c.ex, c.ey);
        const std::string evento = "12/06/2010";
        g.fecha_evento = &evento;
        const MarcoHorizontal f = graf_horizontal(s, c.destino, carta, g, {});
        const double x = f.x(dias_adelante(1, 1, 2009, 12, 6, 2010));
        const platform::Color tierra(settings::ajustes_colores().color_tierra);
        int puntos = 0;
        for (const auto& p : s.log)
            puntos += (p.kind == K::Point || p.kind == K::Line) && p.pen.color == tierra && std::fabs(p.x1 - x) < 1e-6;
        EXPECT_EQ(puntos, 181);
        bool circulo = false;
        for (const auto& p : s.of_kind(K::Ellipse))
            circulo |= p.pen.color == tierra && p.r == c.radio && std::fabs(p.y1 - f.y(370)) < 1e-6 &&
                       std::fabs(p.x1 - x) < 1e-6;
        EXPECT_TRUE(circulo);
    }
}

// Points close in longitude stand apart in the natal column, on the page
// as on the window: the same places, at steps of 15 times escala_x, and the
// house numbers right of the column's third step.
TEST_F(Grafica, NatalGlyphsCrowdOnTheWindowAndOnPaperAlike) {
    auto& c = carta;
    c.pos_planetas[1] = 100;
    c.pos_planetas[2] = 104;
    c.pos_planetas[3] = 108;
    platform::RecordingSurface s, columna(40, 400);
    graf_horizontal(s, drawing::Destino::ventana, c, grafica({2023, 1}), {nullptr, nullptr, &columna});
    EXPECT_EQ(c.lugares_glifos.radio[2] - c.lugares_glifos.radio[1], 15);
    EXPECT_EQ(c.lugares_glifos.longitud[2], 106);
    const drawing::LugaresGlifos ventana = c.lugares_glifos;
    const double ex = 28.125;
    platform::RecordingSurface p(18000, 12000);
    const MarcoHorizontal f = graf_horizontal(p, drawing::Destino::impresora, c, grafica({2023, 1}, ex, 25), {});
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(c.lugares_glifos.radio[k], ventana.radio[k]) << k;
        EXPECT_EQ(c.lugares_glifos.longitud[k], ventana.longitud[k]) << k;
    }
    EXPECT_EQ(c.lugares_glifos.radio[3], 40);
    // The column's strokes: left of the points and circles at the graph's edge.
    double derecha = 0, izquierda = 1e9;
    for (const auto& l : p.of_kind(K::Line))
        if (std::max(l.x1, l.x2) < f.x_izquierda - 6 * 25) {
            derecha = std::max(derecha, std::max(l.x1, l.x2));
            izquierda = std::min(izquierda, std::min(l.x1, l.x2));
        }
    ASSERT_GT(derecha, 0);
    EXPECT_GT(izquierda, 0);
    for (int h = 1; h <= 12; ++h)
        for (const auto& t : p.of_kind(K::Text))
            if (t.text == text::str_single(h) && t.x1 < f.x_izquierda) {
                EXPECT_GT(t.x1, derecha) << "house " << h;
            }
    // Glyph 1 (radio 10) ends before glyph 2 (radio 25) begins: a step is wider than a glyph.
    double fin_1 = 0, inicio_2 = 1e9;
    for (const auto& l : p.of_kind(K::Line)) {
        if (std::max(l.x1, l.x2) >= f.x_izquierda - 6 * 25) continue;
        const double x = (l.x1 + l.x2) / 2;
        if (x < 17.5 * ex) fin_1 = std::max(fin_1, std::max(l.x1, l.x2));
        else if (x < 32.5 * ex) inicio_2 = std::min(inicio_2, std::min(l.x1, l.x2));
    }
    EXPECT_LT(fin_1, inicio_2);
}

// Points pushed to the column's third, fourth and fifth steps: every glyph
// is drawn (as many strokes as spread points make) and lies whole inside
// the window's box, 40 times escala_x wide, and on the page left of the
// house numbers.
TEST_F(Grafica, DeepStepsStayInsideTheColumn) {
    // A stroke's horizontal extent: a line's ends, a point, a circle or the
    // arc drawn of it (counter-clockwise from start to end, in radians).
    auto extension = [](const Primitive& p) -> std::pair<double, double> {
        if (p.kind == K::Point) return {p.x1, p.x1};
        if (p.kind == K::Line) return std::minmax(p.x1, p.x2);
        if (p.full) return {p.x1 - p.r, p.x1 + p.r};
        const double fin = p.end >= p.start ? p.end : p.end + 2 * std::numbers::pi;
        double a = p.x1 + p.r * std::cos(p.start), b = a;
        for (int i = 1; i <= 64; ++i) {
            const double x = p.x1 + p.r * std::cos(p.start + (fin - p.start) * i / 64);
            a = std::min(a, x);
            b = std::max(b, x);
        }
        return {a, b};
    };
    auto izquierda = [&](const Primitive& p) { return extension(p).first; };
    auto derecha = [&](const Primitive& p) { return extension(p).second; };
    auto trazos = [](const platform::RecordingSurface& r, double hasta) {
        std::vector<Primitive> v;
        for (const auto& p : r.log)
            if ((p.kind == K::Line || p.kind == K::Ellipse || p.kind == K::Point) && std::max(p.x1, p.x2) < hasta)
                v.push_back(p);
        return v;
    };
    struct Caso {
        std::vector<double> juntos;  // bodies 1, 2, ... the others stay spread
        double hondo;
    } casos[] = {{{100, 104, 108}, 40}, {{100, 104, 108, 103}, 55}, {{100, 104, 108, 103, 106}, 70}};
    const drawing::EstadoCarta separada = carta;
    for (const double ex : {1.0, 2.0}) {
        platform::RecordingSurface s0, columna0(int(40 * ex), int(400 * ex));
        drawing::EstadoCarta c0 = separada;
        graf_horizontal(s0, drawing::Destino::ventana, c0, grafica({2023, 1}, ex, ex), {nullptr, nullptr, &columna0});
        const size_t en_ventana = trazos(columna0, 1e9).size();
        platform::RecordingSurface p0(18000, 12000);
        const MarcoHorizontal f0 =
            graf_horizontal(p0, drawing::Destino::impresora, c0, grafica({2023, 1}, 28.125, 25), {});
        const size_t en_pagina = trazos(p0, f0.x_izquierda - 7 * 25).size();
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::to_string(k.juntos.size()) + " close, scale " + std::to_string(int(ex)));
            drawing::EstadoCarta c = separada;
            for (size_t i = 0; i < k.juntos.size(); ++i) c.pos_planetas[i + 1] = k.juntos[i];
            platform::RecordingSurface s, columna(int(40 * ex), int(400 * ex));
            graf_horizontal(s, drawing::Destino::ventana, c, grafica({2023, 1}, ex, ex), {nullptr, nullptr, &columna});
            EXPECT_EQ(*std::max_element(c.lugares_glifos.radio + 1, c.lugares_glifos.radio + 12), k.hondo);
            const auto v = trazos(columna, 1e9);
            EXPECT_EQ(v.size(), en_ventana);
            for (const auto& t : v) {
                EXPECT_GE(izquierda(t), 0) << platform::describe(t);
                EXPECT_LE(derecha(t), 40 * ex) << platform::describe(t);
            }
            platform::RecordingSurface p(18000, 12000);
            const MarcoHorizontal f =
                graf_horizontal(p, drawing::Destino::impresora, c, grafica({2023, 1}, 28.125, 25), {});
            double numeros = 1e9;
            for (const auto& t : p.of_kind(K::Text))
                if (t.x1 < f.x_izquierda && t.y1 < f.y_base) numeros = std::min(numeros, t.x1);
            ASSERT_LT(numeros, 1e9);
            const auto w = trazos(p, f.x_izquierda - 7 * 25);
            EXPECT_EQ(w.size(), en_pagina);
            for (const auto& t : w) {
                EXPECT_GE(izquierda(t), 0) << platform::describe(t);
                EXPECT_LT(derecha(t), numeros) << platform::describe(t);
            }
        }
    }
}

// The glyph column (40 x escala_x wide at the window's left) lies over the
// window: the house numbers stand right of it at every size.
TEST_F(Grafica, HouseNumbersStandClearOfTheGlyphColumn) {
    const auto& c = carta;
    for (const double e : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(e);
        platform::RecordingSurface s(640 * e, 480 * e * 0.8);
        const MarcoHorizontal f =
            graf_horizontal(s, drawing::Destino::ventana, carta, grafica({2023, 1}, e, e * 0.8), {});
        for (int h = 1; h <= 12; ++h) {
            const double y = f.y_base - 5 - f.escala_grado * c.cuspides[h];
            int n = 0;
            for (const auto& p : s.of_kind(K::Text))
                if (p.text == text::str_single(h) && std::fabs(p.y1 - y) < 1e-6) {
                    ++n;
                    EXPECT_GE(p.x1, 40 * e) << "house " << h;
                    EXPECT_LT(p.x1, f.x_izquierda - 15) << "house " << h;  // before the cusp lines begin
                }
            EXPECT_EQ(n, 1) << "house " << h;
        }
    }
}

TEST_F(Grafica, CurveColoursAndKeys) {
    EXPECT_EQ(color_curva(2, false), platform::rgb(190, 190, 190));
    EXPECT_EQ(color_curva(2, true), platform::rgb(120, 70, 90));
    GraficaHorizontal g = grafica({2023, 3});
    const MarcoHorizontal f = marco_horizontal(640, 480, m.dias_periodo, false);
    auto barras = [](const platform::RecordingSurface& k) {
        std::vector<Primitive> v;
        for (const auto& p : k.of_kind(K::Line))
            if (p.pen.width == 6) v.push_back(p);
        return v;
    };
    // Draconic "All": Sun to Pluto at most, here Jupiter to Pluto.
    g.transito_draconico = true;
    platform::RecordingSurface s, clave(224, 33);
    dibuja_curvas(s, drawing::Destino::ventana, f, g, 0, &clave);
    EXPECT_EQ(barras(clave).size(), 5u);
    // The draconic progressed Moon asked by itself: the last slot of row 2.
    platform::RecordingSurface t, clave2(224, 33);
    dibuja_curvas(t, drawing::Destino::ventana, f, g, 12, &clave2);
    const auto b = barras(clave2);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x1, 1 + 32 * 5);
    EXPECT_EQ(b[0].y1, 30);
    EXPECT_EQ(b[0].pen.color, platform::rgb(150, 150, 0));
    EXPECT_FALSE(t.of_kind(K::Line).empty());
    // A body not offered: neither curve nor key.
    platform::RecordingSurface u, clave3(224, 33);
    dibuja_curvas(u, drawing::Destino::ventana, f, g, 2, &clave3);
    EXPECT_TRUE(u.of_kind(K::Line).empty());
    EXPECT_TRUE(barras(clave3).empty());
}

TEST_F(Grafica, LevelsCaptionAndThePageTexts) {
    auto& a = settings::ajustes_orbes();
    a.n_aspectos = 2;
    a.tabla_aspectos[1][0] = a.tabla_aspectos[2][0] = 0;
    platform::RecordingSurface s, leyenda(64, 20);
    const GraficaHorizontal g = grafica({2024, 2});
    const MarcoHorizontal f = marco_horizontal(640, 480, m.dias_periodo, false);
    lineas_natal(s, drawing::Destino::ventana, f, carta, g, 1, &leyenda);
    EXPECT_TRUE(s.of_kind(K::Line).empty());
    EXPECT_EQ(drawing::prueba::textos(leyenda, "To        Natal").size(), 1u);

    // Headed by the chart handed, not the chart on display.
    drawing::carta().encabezado_carta = "OTRO CLIENTE\r1/1/2000\rBERN\r[LT]";
    platform::RecordingSurface p(18000, 12000);
    titulo_transitos(p, carta, 25, "TROPIC - TROPIC", {2024, 2});
    EXPECT_EQ(drawing::prueba::textos(p, "ANA PRUEBA").size(), 1u);
    EXPECT_TRUE(drawing::prueba::textos(p, "OTRO CLIENTE").empty());
    copyri_arriba1(p);
    EXPECT_EQ(drawing::prueba::textos(p, "Transits").size(), 1u);
    EXPECT_EQ(drawing::prueba::textos(p, "TROPIC - TROPIC").size(), 1u);
    EXPECT_EQ(drawing::prueba::textos(p, " 2024 to  2025").size(), 1u);
    const auto pie = drawing::prueba::textos(p, "Prepared with Vantorell 6.97E");
    ASSERT_EQ(pie.size(), 1u);
    EXPECT_DOUBLE_EQ(pie[0].x1, 18000 - 117.0 * 29);
    // On a page whose face is wider than 117 units a character the line
    // moves left and still ends inside the page.
    platform::RecordingSurface ancha(800, 533);
    ancha.set_scale(0, 0, 18000, 12000);
    copyri_arriba1(ancha);
    const auto pie_ancho = drawing::prueba::textos(ancha, "Prepared with Vantorell 6.97E");
    ASSERT_EQ(pie_ancho.size(), 1u);
    const double letra = 0.5 * pie_ancho[0].font.size * 96 / 72 * 18000 / 800;  // in page units
    ASSERT_GT(letra, 117) << "the case needs a wide face";
    EXPECT_LE(pie_ancho[0].x1 + 29 * letra, 0.995 * 18000);
}

} // namespace
} // namespace vt::forecast
