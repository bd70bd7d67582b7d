// The wheel composer: several wheels share a surface, and the direction and
// sign-ring fields that the house and nodal charts use.
#include "drawing/rueda.hpp"

#include "carta_comun.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>

using namespace vt::drawing;
using vt::platform::Primitive;
using K = Primitive::Kind;

namespace {

class Compositor : public prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& e = carta();
        for (int h = 1; h <= 12; ++h) e.cuspides[h] = 30 * (h - 1) + 10;
        for (int b = 1; b <= 19; ++b) e.pos_planetas[b] = 17.0 * b;
        prueba::enciende_cuerpos();
        for (int i = 0; i <= 6; ++i) vt::settings::ajustes_perfil().opciones_dibujo[i] = 1;
    }
    DatosRueda datos() const { return datos_carta(vt::drawing::carta(), 19, vt::settings::ajustes_orbes().tabla_cuerpos); }

    // Lines from radius r1 to r2 about (cx, cy).
    static int radiales(const vt::platform::RecordingSurface& s, double cx, double cy, double r1, double r2) {
        int n = 0;
        for (const auto& p : s.of_kind(K::Line)) {
            const double a = std::hypot(p.x1 - cx, p.y1 - cy), b = std::hypot(p.x2 - cx, p.y2 - cy);
            if (std::fabs(a - r1) < 1e-6 && std::fabs(b - r2) < 1e-6) ++n;
        }
        return n;
    }

    vt::platform::RecordingSurface hoja{1200, 600};
};

TEST_F(Compositor, TwoWheelsShareOneSurface) {
    const GeometriaCarta izquierda = geometria_rueda(rueda_radix_ventana, 600, 600, carta().cuspides[1]);
    GeometriaCarta derecha = izquierda;
    derecha.centro_x += 600;
    dibuja_rueda(hoja, Destino::ventana, izquierda, rueda_radix_ventana, datos());
    const size_t primera = hoja.log.size();
    dibuja_rueda(hoja, Destino::ventana, derecha, rueda_radix_ventana, datos());

    EXPECT_TRUE(hoja.of_kind(K::Clear).empty());
    EXPECT_EQ(hoja.log.size(), 2 * primera);  // the same wheel twice, nothing lost
    for (const GeometriaCarta* g : {&izquierda, static_cast<const GeometriaCarta*>(&derecha)}) {
        SCOPED_TRACE(g->centro_x);
        int circulos = 0;
        for (const auto& p : hoja.of_kind(K::Ellipse))
            // some rings are drawn at single precision
            if (p.full && std::fabs(p.x1 - g->centro_x) < 1e-3 && std::fabs(p.y1 - g->centro_y) < 1e-3)
                ++circulos;
        EXPECT_EQ(circulos, 5);  // centre, aspects, signs, outer, the aspect lines' centre disc
        EXPECT_EQ(radiales(hoja, g->centro_x, g->centro_y, g->radio_signos, g->radio_carta), 12);
        for (const char* eje : {"AC", "IC", "DC", "MC"}) {
            int n = 0;
            for (const auto& t : prueba::textos(hoja, eje))
                if ((t.x1 > 600) == (g->centro_x > 600)) ++n;
            EXPECT_EQ(n, 1) << eje;
        }
    }
}

TEST_F(Compositor, DirectionAndSignBeginnings) {
    // House 4's cusp (100 degrees) stands below the centre on a wheel that
    // runs counter-clockwise, above it on a mirrored one.
    for (int direccion : {1, -1}) {
        SCOPED_TRACE(direccion);
        ParametrosRueda fila = rueda_radix_ventana;
        fila.direccion = direccion;
        hoja.log.clear();
        const GeometriaCarta g = geometria_rueda(fila, 600, 600, carta().cuspides[1]);
        dibuja_rueda(hoja, Destino::ventana, g, fila, datos());
        const auto ic = prueba::textos(hoja, "IC");
        ASSERT_EQ(ic.size(), 1u);
        EXPECT_EQ(ic[0].y1 > g.centro_y, direccion == 1);
    }

    // Unequal signs: each boundary at the beginning the table gives.
    double inicio[13] = {0};
    for (int s = 1; s <= 12; ++s) inicio[s] = 20 * (s - 1) + (s > 6 ? 120 : 0);
    DatosRueda d = datos();
    d.inicio_signos = inicio;
    hoja.log.clear();
    const GeometriaCarta g = geometria_rueda(rueda_radix_ventana, 600, 600, carta().cuspides[1]);
    dibuja_rueda(hoja, Destino::ventana, g, rueda_radix_ventana, d);
    for (int s = 1; s <= 12; ++s) {
        const double a = (180 - inicio[s] - g.giro_carta) / g.grados_por_radian;
        const double x = g.centro_x + g.radio_carta * std::cos(a), y = g.centro_y + g.radio_carta * std::sin(a);
        bool hay = false;
        for (const auto& p : hoja.of_kind(K::Line))
            if (std::fabs(p.x2 - x) < 1e-6 && std::fabs(p.y2 - y) < 1e-6) hay = true;
        EXPECT_TRUE(hay) << s;
    }
}

// A wheel draws the chart it is handed, by that chart's own kind: whatever
// chart and kind are on display, its aspect lines mirror only for a nodal
// chart of its own, and its zones and glyph places are left in it.
TEST_F(Compositor, TheChartHandedNotTheOneOnDisplay) {
    EstadoCarta propia;
    for (int h = 1; h <= 12; ++h) propia.cuspides[h] = 30 * (h - 1) + 10;
    for (int b = 1; b <= 19; ++b) propia.pos_planetas[b] = 17.0 * b;
    auto lineas_de_aspectos = [&](EstadoCarta& c, TipoCarta en_pantalla) {
        publica_tipo_carta(en_pantalla);
        carta().pos_planetas[3] = 250;  // the chart on display differs too
        hoja.log.clear();
        const GeometriaCarta g = geometria_rueda(rueda_radix_ventana, 600, 600, c.cuspides[1]);
        ParametrosRueda fila = rueda_radix_ventana;
        fila.pasos = {Paso::aspectos};
        dibuja_rueda(hoja, Destino::ventana, g, fila, datos_carta(c, 19, vt::settings::ajustes_orbes().tabla_cuerpos));
        std::vector<std::pair<double, double>> v;
        for (const auto& p : hoja.of_kind(K::Line)) v.push_back({p.x1, p.y1});
        return v;
    };
    auto& a = vt::settings::ajustes_orbes();
    a.tabla_aspectos[10][0] = 1;  // trines, 120 degrees apart: points 2 and 9 among others
    a.tabla_aspectos[10][1] = 120;
    for (int b = 1; b <= 19; ++b) a.tabla_orbes[b][10] = 3;

    propia.tipo = tipo_nombrado(TipoCarta::Radix);
    const auto radix = lineas_de_aspectos(propia, TipoCarta::Radix);
    ASSERT_FALSE(radix.empty());
    EXPECT_EQ(lineas_de_aspectos(propia, TipoCarta::Nodal), radix);
    propia.tipo = tipo_nombrado(TipoCarta::Nodal);
    const auto nodal = lineas_de_aspectos(propia, TipoCarta::Radix);
    EXPECT_NE(nodal, radix);
    EXPECT_EQ(lineas_de_aspectos(propia, TipoCarta::Radix), nodal);
    EXPECT_EQ(carta_en_pantalla().tipo, TipoCarta::Radix);

    // Zones and glyph places go to the chart handed.
    carta() = EstadoCarta{};
    propia.tipo = tipo_nombrado(TipoCarta::Radix);
    DatosRueda d = datos_carta(propia, 19, a.tabla_cuerpos);
    d.zonas = true;
    const GeometriaCarta g = geometria_rueda(rueda_radix_ventana, 600, 600, propia.cuspides[1]);
    dibuja_rueda(hoja, Destino::ventana, g, rueda_radix_ventana, d);
    EXPECT_NEAR(propia.punto_inversion[1], 10 + 0.381966 * 30, 1e-9);
    EXPECT_GT(propia.lugares_glifos.radio[1], 0);
    EXPECT_EQ(carta().punto_inversion[1], 0);
    EXPECT_EQ(carta().lugares_glifos.radio[1], 0);
}

} // namespace

TEST(MarcoRueda, WindowWheelsTakeTheLargestAreaOfTheDesignsProportions) {
    // On a 4:3 window the frame is the design's; wider or taller windows lay
    // it out on the largest 4:3 area inside them, so the wheel with its cusp
    // marks and labels (about R + 45 pixels) stays inside the window.
    struct Caso {
        double W, H, x0, ancho;
    } casos[] = {
        {640, 480, 0, 640}, {1000, 750, 0, 1000}, {1600, 900, 200, 1200}, {1366, 680, (1366 - 680 * 4.0 / 3) / 2, 680 * 4.0 / 3},
        {1024, 680, (1024 - 680 * 4.0 / 3) / 2, 680 * 4.0 / 3}, {800, 900, 0, 800},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
        const double alto = c.ancho * 3 / 4;
        const GeometriaCarta g = marco_rueda(rueda_radix_ventana.marco, c.W, c.H);
        EXPECT_NEAR(g.centro_x, c.x0 + c.ancho / 1.57, 1e-9);
        EXPECT_NEAR(g.centro_y, alto / 2.05, 1e-9);
        EXPECT_NEAR(g.radio_carta, 0.55 * c.ancho / 2, 1e-9);
        EXPECT_NEAR(g.escala_x, c.ancho / 640, 1e-6);
        EXPECT_NEAR(g.escala_y, alto / 480, 1e-6);
        // Outside R: the cusp marks and labels, or (two-chart wheels) nothing.
        const std::pair<const ParametrosRueda*, double> filas[] = {
            {&rueda_radix_ventana, 45}, {&rueda_draconica_ventana, 45}, {&rueda_comparada_ventana, 0}};
        for (auto [fila, fuera] : filas) {
            const GeometriaCarta f = marco_rueda(fila->marco, c.W, c.H);
            EXPECT_GE(f.centro_y - f.radio_carta - fuera, 0);
            EXPECT_LE(f.centro_y + f.radio_carta + fuera, c.H);
            EXPECT_LE(f.centro_x + f.radio_carta + fuera, c.W);
        }
        // The pocket card stands at the window's left, on the same area.
        const AreaDiseno b = area_diseno(rueda_bolsillo_ventana.marco, c.W, c.H);
        EXPECT_EQ(b.x, 0);
        EXPECT_NEAR(b.ancho, c.ancho, 1e-9);
    }
    // Pages keep their own layout on the whole page.
    for (const ParametrosRueda* fila : {&rueda_radix_apaisada, &rueda_radix_vertical, &rueda_draconica_papel,
                                        &rueda_comparada_papel, &rueda_bolsillo_papel, &rueda_calculo}) {
        const AreaDiseno a = area_diseno(fila->marco, 18000, 12000);
        EXPECT_EQ(a.ancho, 18000);
        EXPECT_EQ(a.alto, 12000);
    }
}
