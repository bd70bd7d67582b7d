// The radix wheel on recording surfaces: the page layouts, what the options
// and modes switch, the cusp marks, and that printing leaves the window's
// own geometry alone.
#include "drawing/dibujo.hpp"
#include "support/rutas.hpp"
#include "drawing/rueda_radix.hpp"

#include "carta_comun.hpp"
#include "drawing/glifos.hpp"
#include "drawing/glifos_codigos.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace vt::drawing;
using vt::platform::Primitive;
using K = Primitive::Kind;
using prueba::textos;

namespace {

class Rueda : public prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        dibujo.superficie = &ventana;
        marco.centro_x = 320;
        marco.centro_y = 240;
        marco.radio_carta = 200;
        auto& e = carta();
        for (int h = 1; h <= 12; ++h) e.cuspides[h] = 30 * (h - 1) + 10;
        for (int b = 1; b <= 19; ++b) e.pos_planetas[b] = 17.0 * b;
        prueba::enciende_cuerpos();
    }
    vt::platform::RecordingSurface ventana;
    GeometriaCarta marco;
    Dibujo dibujo;  // the window's
};

TEST_F(Rueda, PageLayouts) {
    lienzo.set_scale(0, 0, 12000, 18000);
    GeometriaCarta g = pr_grafica_radix_vertical(lienzo, Destino::previa, vt::drawing::carta(), dibujo.caption());
    EXPECT_EQ(g.escala_x, 25);
    EXPECT_EQ(g.escala_y, 18000.0 / 640);
    EXPECT_EQ(g.centro_x, 6000);
    EXPECT_EQ(g.centro_y, 9000);
    EXPECT_EQ(g.radio_carta, 4500);
    EXPECT_EQ(g.radio_centro, 405);
    EXPECT_EQ(g.radio_aspectos, 2767);
    EXPECT_EQ(g.radio_planetas, 2947);
    EXPECT_EQ(g.radio_signos, 3735);
    EXPECT_EQ(g.unidad, 25);
    EXPECT_EQ(g.giro_carta, -10);

    lienzo.set_scale(0, 0, 18000, 12000);
    g = pr_grafica_radix(lienzo, Destino::previa, vt::drawing::carta(), dibujo.caption());
    EXPECT_EQ(g.centro_x, 10000);
    EXPECT_DOUBLE_EQ(g.centro_y, 12000 / 2.08);
    EXPECT_DOUBLE_EQ(g.radio_carta, 4860);
    EXPECT_EQ(g.radio_centro, std::floor(4860 * 0.09));
    EXPECT_EQ(g.radio_aspectos, std::floor(4860 * 0.615));
    EXPECT_EQ(g.radio_planetas, std::floor(4860 * 0.655));
    EXPECT_EQ(g.radio_signos, std::floor(4860 * 0.83));
    EXPECT_FALSE(lienzo.log.empty());
    EXPECT_TRUE(printer.log.empty());
}

TEST_F(Rueda, CuspOneTurnsTheZodiac) {
    // The middle of Aries with the Ascendant at 0, of Cancer with it at 90,
    // stand left of the centre (sign glyphs are symbol-font characters).
    for (auto [cuspide, caracter] : {std::pair{0.0, 144}, std::pair{90.0, 147}}) {
        SCOPED_TRACE(cuspide);
        ventana.log.clear();
        carta().cuspides[1] = cuspide;
        const GeometriaCarta g = grafica_radix(dibujo, carta(), marco);
        EXPECT_EQ(g.giro_carta, -cuspide);
        const auto glifo = textos(ventana, std::string(1, char(caracter)), K::TextPixels);
        ASSERT_EQ(glifo.size(), 1u);
        EXPECT_LT(glifo[0].x1, 320 - 0.7 * (g.radio_signos + 0.12 * 200));
    }
}

TEST_F(Rueda, OptionsSwitchCirclesAndGraduation) {
    auto& op = vt::settings::ajustes_perfil().opciones_dibujo;
    grafica_radix(dibujo, carta(), marco);
    const size_t circulos_sin = ventana.of_kind(K::Ellipse).size();
    const size_t lineas_sin = ventana.of_kind(K::Line).size();
    ventana.log.clear();
    for (int i = 0; i <= 5; ++i) op[i] = 1;
    const GeometriaCarta g = grafica_radix(dibujo, carta(), marco);
    const auto circulos = ventana.of_kind(K::Ellipse);
    EXPECT_EQ(circulos.size(), circulos_sin + 3);
    for (double r : {g.radio_aspectos, g.radio_signos, g.radio_carta})
        EXPECT_TRUE(std::any_of(circulos.begin(), circulos.end(), [&](auto& c) { return c.r == r; })) << r;
    EXPECT_EQ(ventana.of_kind(K::Line).size(), lineas_sin + 3 * 360);
}

TEST_F(Rueda, CuspMarksAndAxisLabels) {
    auto& a = vt::settings::ajustes_colores();
    auto& fuentes = vt::settings::ajustes_fuentes();
    carta().cuspides[1] = 10;
    grafica_radix(dibujo, carta(), marco);
    // The Ascendant's mark runs left from R, in the fire colour.
    const auto lineas = ventana.of_kind(K::Line);
    const auto ac = std::find_if(lineas.begin(), lineas.end(), [](const Primitive& p) {
        return std::fabs(p.x1 - 120) < 0.01 && std::fabs(p.y1 - 240) < 0.01;
    });
    ASSERT_NE(ac, lineas.end());
    EXPECT_NEAR(ac->x2, 95, 0.01);
    EXPECT_EQ(ac->pen.color, a.color_fuego);
    for (const char* eje : {"AC", "IC", "DC", "MC"}) {
        const auto t = textos(ventana, eje);
        ASSERT_EQ(t.size(), 1u) << eje;
        EXPECT_EQ(t[0].pen.color, a.color_fuego);
        EXPECT_EQ(t[0].font.name, fuentes.fuente_texto);
    }
    const auto dos = textos(ventana, "2");
    ASSERT_FALSE(dos.empty());
    EXPECT_EQ(dos[0].pen.color, a.color_negro);
    EXPECT_TRUE(textos(ventana, "1").empty());

    // On paper the mark is 23 print units long.
    printer.set_scale(0, 0, 18000, 12000);
    const GeometriaCarta g = pr_grafica_radix(printer, Destino::impresora, vt::drawing::carta(), dibujo.caption());
    const auto papel = printer.of_kind(K::Line);
    const double izquierda = g.centro_x - g.radio_carta;
    EXPECT_TRUE(std::any_of(papel.begin(), papel.end(), [&](const Primitive& p) {
        return std::fabs(p.x1 - izquierda) < 0.5 && std::fabs(p.x2 - (izquierda - 23 * 25)) < 0.5;
    }));
}

// The strokes drawn between cusp h's mark and its label, read in the axis's
// own frame: r along the axis from the centre, t across it.
struct Terminal {
    std::vector<std::pair<double, double>> puntos;  // (r, t) of every stroke end
    bool en_fuego = true, sin_texto = true;
};

Terminal terminal_de(const vt::platform::RecordingSurface& s, const GeometriaCarta& g, double lon,
                     const char* eje) {
    Terminal t;
    const auto rotulo = std::find_if(s.log.begin(), s.log.end(), [&](const Primitive& p) { return p.text == eje; });
    if (rotulo == s.log.end()) return t;
    // Back from the label to the cusp mark: the line that starts on the outer circle.
    auto desde = rotulo;
    while (desde != s.log.begin()) {
        --desde;
        if (desde->kind == K::Line && std::fabs(std::hypot(desde->x1 - g.centro_x, desde->y1 - g.centro_y) -
                                                g.radio_carta) < 1e-6)
            break;
    }
    const double a = (180 - lon - g.giro_carta) / g.grados_por_radian;
    const double ux = std::cos(a), uy = std::sin(a);
    for (auto p = desde + 1; p != rotulo; ++p) {
        if (p->kind == K::Text || p->kind == K::TextPixels) t.sin_texto = false;
        if (p->kind != K::Line) continue;
        if (p->pen.color != vt::platform::Color(vt::settings::ajustes_colores().color_fuego)) t.en_fuego = false;
        for (auto [x, y] : {std::pair{p->x1, p->y1}, std::pair{p->x2, p->y2}}) {
            const double dx = x - g.centro_x, dy = y - g.centro_y;
            t.puntos.push_back({dx * ux + dy * uy, -dx * uy + dy * ux});
        }
    }
    return t;
}

TEST_F(Rueda, AxisTerminalsAreMarksOfTheAxis) {
    // Option 6 on: at the outer end of each axis mark, an arrowhead pointing
    // outward at AC and MC and a short bar across the axis at DC and IC, in
    // color_fuego, between the mark and its label; no sign glyph among them,
    // so only the twelve signs of the ring are written as characters.
    carga_glifos_de((::vt::test::supplied_dir() + "/"), "std");
    vt::settings::ajustes_perfil().opciones_dibujo[6] = 1;
    auto& e = carta();
    e.cuspides[1] = 100;
    e.cuspides[4] = 175;  // unequal quadrants: each terminal follows its own cusp
    e.cuspides[7] = 280;
    e.cuspides[10] = 5;
    lienzo.set_scale(0, 0, 18000, 12000);
    struct Caso {
        const char* nombre;
        vt::platform::RecordingSurface* s;
        std::function<GeometriaCarta()> dibuja;
        double fin;  // the mark's outer end beyond R
    } casos[] = {
        {"window", &ventana, [&] { return grafica_radix(dibujo, carta(), marco); }, 25},
        {"landscape page", &lienzo, [&] { return pr_grafica_radix(lienzo, Destino::previa, vt::drawing::carta(), dibujo.caption()); }, 23 * 25},
        {"portrait page", &lienzo, [&] {
             lienzo.log.clear();
             lienzo.set_scale(0, 0, 12000, 18000);
             return pr_grafica_radix_vertical(lienzo, Destino::previa, vt::drawing::carta(), dibujo.caption());
         }, 23 * 25},
    };
    const struct { const char* eje; int h; bool flecha; } ejes[] = {
        {"AC", 1, true}, {"IC", 4, false}, {"DC", 7, false}, {"MC", 10, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const GeometriaCarta g = c.dibuja();
        const double px = g.escala_x;  // one window pixel on this surface
        const double fin = g.radio_carta + c.fin;
        for (const auto& ej : ejes) {
            SCOPED_TRACE(ej.eje);
            const Terminal t = terminal_de(*c.s, g, e.cuspides[ej.h], ej.eje);
            ASSERT_GE(t.puntos.size(), 6u);
            EXPECT_TRUE(t.en_fuego);
            EXPECT_TRUE(t.sin_texto);
            double rmin = 1e300, rmax = -1e300, tmin = 1e300, tmax = -1e300;
            for (auto [r, tt] : t.puntos) {
                rmin = std::min(rmin, r), rmax = std::max(rmax, r);
                tmin = std::min(tmin, tt), tmax = std::max(tmax, tt);
            }
            EXPECT_NEAR(rmax, fin, 0.01 * px);           // it ends where the mark ends
            EXPECT_NEAR(tmin, -tmax, 0.05 * px);         // centred on the axis
            EXPECT_NEAR(tmax - tmin, 10 * px, 2 * px);   // about ten pixels across
            if (ej.flecha) {
                // Its point on the axis at the end, its base about 8 pixels in.
                EXPECT_NEAR(rmax - rmin, 8 * px, 1.5 * px);
                for (auto [r, tt] : t.puntos) {
                    if (std::fabs(r - fin) < 0.01 * px) {
                        EXPECT_NEAR(tt, 0, 0.05 * px);
                    }
                }
            } else {
                EXPECT_LT(rmax - rmin, 2 * px);  // a bar: thin along the axis
            }
        }
        EXPECT_EQ(c.s->of_kind(K::TextPixels).size(), 12u);
    }
}

TEST_F(Rueda, HuberModeZonesPointsAndYears) {
    auto& e = carta();
    vt::engine::sujeto().fecha_cli = "10/02/1984G";
    aspectos().modo_huber = false;
    grafica_radix(dibujo, carta(), marco);
    EXPECT_EQ(e.tamanio_casa[1], 0);
    EXPECT_EQ(aspectos().num_puntos, 19);
    EXPECT_NE(e.lugares_glifos.radio[19], 0);
    EXPECT_TRUE(textos(ventana, "88").empty());

    e = EstadoCarta{};
    for (int h = 1; h <= 12; ++h) e.cuspides[h] = 30 * (h - 1) + 10;
    for (int b = 1; b <= 19; ++b) e.pos_planetas[b] = 17.0 * b;
    aspectos().modo_huber = true;
    grafica_radix(dibujo, carta(), marco);
    EXPECT_EQ(e.tamanio_casa[1], 30);
    EXPECT_EQ(aspectos().num_puntos, 11);
    EXPECT_EQ(e.lugares_glifos.radio[12], 0);
    EXPECT_TRUE(textos(ventana, "88").empty());

    e.muestra_anios = true;
    grafica_radix(dibujo, carta(), marco);
    EXPECT_EQ(textos(ventana, "88").size(), 1u);

    e.tamanio_casa[1] = 0;
    dibujo.titulo = [] { return std::string("Composite Radix Chart"); };
    grafica_radix(dibujo, carta(), marco);
    EXPECT_EQ(e.tamanio_casa[1], 0);
}

TEST_F(Rueda, HoraryQuestionOnPaper) {
    carta().pregunta_horaria = "  Where is the key?  ";  // the event named, taken with the chart
    printer.set_scale(0, 0, 18000, 12000);
    for (auto [cabeza, pregunta] : {std::pair{"Horary chart\r...", true}, std::pair{"HORARYX\r", false}}) {
        printer.log.clear();
        carta().encabezado_carta = cabeza;
        pr_grafica_radix(printer, Destino::impresora, vt::drawing::carta(), dibujo.caption());
        const auto q = textos(printer, "Question:");
        EXPECT_EQ(q.size(), pregunta ? 1u : 0u) << cabeza;
        if (!pregunta) continue;
        EXPECT_EQ(q[0].x1, 250);
        EXPECT_EQ(q[0].y1, 420 * 25);
        EXPECT_EQ(textos(printer, "Where is the key?").size(), 1u);
    }
}

TEST_F(Rueda, PrintingLeavesTheWindowItsGeometry) {
    const GeometriaCarta de_ventana = grafica_radix(dibujo, carta(), marco);
    const std::string primera = ventana.describe_all();

    lienzo.set_scale(0, 0, 12000, 18000);
    EXPECT_EQ(pr_grafica_radix_vertical(lienzo, Destino::previa, vt::drawing::carta(), dibujo.caption()).radio_carta, 4500);
    EXPECT_EQ(dibujo.geometria.radio_carta, 200);  // the window keeps its own for its side tables

    ventana.log.clear();
    const GeometriaCarta otra = grafica_radix(dibujo, carta(), de_ventana);
    EXPECT_EQ(ventana.describe_all(), primera);
    EXPECT_EQ(otra.radio_carta, 200);
    EXPECT_EQ(dibujo.geometria.centro_x, 320);
    EXPECT_EQ(dibujo.geometria.radio_signos, de_ventana.radio_signos);
}

} // namespace
