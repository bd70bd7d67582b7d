// The age-point wheel's two rows of the wheel composer, drawn on a recording
// surface: the window and the page keep the chart skeleton whole, without
// house numbers, and the page draws its circles in the black of the settings.
#include "drawing/carta_comun.hpp"

#include "agepoint/rueda_pe.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::agepoint {
namespace {

using platform::Primitive;
using K = Primitive::Kind;

class RuedaPe : public drawing::prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& e = drawing::carta();
        for (int h = 1; h <= 12; ++h) e.cuspides[h] = 30 * (h - 1) + 10;
        for (int b = 1; b <= 19; ++b) e.pos_planetas[b] = 17.0 * b;
        drawing::prueba::enciende_cuerpos();
    }
    // Circles about the wheel's centre (drawn at single precision; in the
    // settings' black only, if asked).
    static int circulos(const platform::RecordingSurface& s, const drawing::GeometriaCarta& g,
                        bool solo_negros) {
        int n = 0;
        for (const auto& p : s.of_kind(K::Ellipse))
            if (std::fabs(p.x1 - g.centro_x) < 1e-3 && std::fabs(p.y1 - g.centro_y) < 1e-3 &&
                (!solo_negros || p.pen.color == platform::Color(settings::ajustes_colores().color_negro)))
                ++n;
        return n;
    }
};

TEST_F(RuedaPe, WindowAndPageRowsDrawTheWholeSkeletonWithoutHouseNumbers) {
    struct Caso {
        const drawing::ParametrosRueda* fila;
        drawing::Destino destino;
        double ancho, alto;
    };
    for (const Caso& c : {Caso{&rueda_pe_ventana, drawing::Destino::ventana, 640, 480},
                          Caso{&rueda_pe_papel, drawing::Destino::impresora, 18000, 12000}}) {
        SCOPED_TRACE(c.ancho);
        platform::RecordingSurface s(c.ancho, c.alto);
        const auto g = drawing::geometria_rueda(*c.fila, c.ancho, c.alto, drawing::carta().cuspides[1]);
        drawing::DatosRueda d = drawing::datos_carta(vt::drawing::carta(), 19, settings::ajustes_orbes().tabla_cuerpos);
        drawing::dibuja_rueda(s, c.destino, g, *c.fila, d);
        EXPECT_GE(circulos(s, g, false), 2);
        if (c.fila == &rueda_pe_papel) {
            EXPECT_EQ(circulos(s, g, true), circulos(s, g, false));
        }
        EXPECT_FALSE(s.of_kind(K::Line).empty());

        // The same row with house numbers writes more texts: the row itself has none.
        drawing::ParametrosRueda con_numeros = *c.fila;
        con_numeros.rotulos.escritos = true;
        platform::RecordingSurface t(c.ancho, c.alto);
        drawing::dibuja_rueda(t, c.destino, g, con_numeros, d);
        EXPECT_GT(t.of_kind(K::Text).size(), s.of_kind(K::Text).size());
    }
}

// The house and nodal rows: the whole skeleton on the surface they are given,
// nothing cleared, the nodal one turning the other way.
TEST_F(RuedaPe, HouseAndNodalRowsDrawTheirSkeletonOnTheGivenSurface) {
    struct Caso {
        const drawing::ParametrosRueda* fila;
        drawing::Destino destino;
        double ancho, alto;
    };
    for (const Caso& c : {Caso{&rueda_pe_casas_ventana, drawing::Destino::ventana, 640, 480},
                          Caso{&rueda_pe_casas_papel, drawing::Destino::impresora, 18000, 12000},
                          Caso{&rueda_pe_nodal_ventana, drawing::Destino::ventana, 640, 480},
                          Caso{&rueda_pe_nodal_papel, drawing::Destino::impresora, 18000, 12000}}) {
        SCOPED_TRACE(c.ancho + (c.fila == &rueda_pe_nodal_ventana || c.fila == &rueda_pe_nodal_papel));
        platform::RecordingSurface s(c.ancho, c.alto);
        const auto g = drawing::geometria_rueda(*c.fila, c.ancho, c.alto, drawing::carta().cuspides[1]);
        drawing::DatosRueda d = drawing::datos_carta(vt::drawing::carta(), 19, settings::ajustes_orbes().tabla_cuerpos);
        drawing::dibuja_rueda(s, c.destino, g, *c.fila, d);
        EXPECT_GE(circulos(s, g, false), 2);
        EXPECT_FALSE(s.of_kind(K::Line).empty());
        EXPECT_TRUE(s.of_kind(K::Clear).empty());
    }
}

} // namespace
} // namespace vt::agepoint
