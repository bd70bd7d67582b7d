// The chart wheel of a research record, from its stored texts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "drawing/aspectos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda_geometria.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "platform/folders.hpp"
#include "platform/recording_surface.hpp"
#include "research/rueda_registro.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::research {
namespace {

// Eleven points and six cusps as a record stores them.
CartaRegistro registro_de_muestra() {
    std::string c[6] = {" 4 0 0 0", " 1 0 0 0", " 5 0 0 0", " 6 0 0 0", " 2 0 0 0", " 3 0 0 0"};
    std::string p[11] = {" 1 5 0 0 1 ", " 410 0 0 4 ", " 715 0 0 7 ", " 920 0 010 ", "1125 0 012 ",
                         " 2 3 0 0 2 ", " 6 8 0 0 6 ", " 812 0 0 8 ", "1017 0 010 ", "1222 0 012 ", " 3 1 0 0 3R"};
    return carga_registro(c, p);
}

// Nineteen bodies with orbs of 6 and aspect rows 1..15 at `angulos[k]`, all on.
void enciende_todo(const std::array<double, 16>& angulos) {
    auto& a = settings::ajustes_orbes();
    a.n_cuerpos = 19;
    a.n_aspectos = 15;
    a.factor_orbe = 1;
    for (int k = 1; k <= 15; ++k) {
        a.tabla_aspectos[k][0] = 1;
        a.tabla_aspectos[k][1] = angulos[k];
        a.tabla_aspectos[k][2] = 1;
        a.tabla_aspectos[k][3] = 1;
    }
    for (int b = 1; b <= 19; ++b) {
        a.tabla_cuerpos[b][0] = 1;
        for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = 6;
    }
}

const std::string sin_cuspides[6] = {};
const std::string sin_puntos[11] = {};

TEST(RuedaRegistro, LoadsCuspsAndPointsWithTheStoredFactors) {
    struct Caso {
        const char* c1;
        double signo_7;
    } casos[] = {{" 7123000", 1}, {" 6123000", 12}, {"12123000", 6}};
    for (const Caso& k : casos) {
        std::string c[6] = {k.c1, "", "", "", "", ""};
        const CartaRegistro r = carga_registro(c, sin_puntos);
        EXPECT_EQ(r.carta_cuspides[7][1], k.signo_7) << k.c1;
        EXPECT_EQ(r.carta_cuspides[7][2], 12);
        EXPECT_EQ(r.carta_cuspides[7][3], 30);
    }
    EXPECT_NEAR(longitud_registro(10, 5, 2, 0), 275.0333332, 1e-9);
    std::string p[11] = {"10 5 2 0 4R", "1214301009 "};
    const CartaRegistro r = carga_registro(sin_cuspides, p);
    EXPECT_NEAR(r.posiciones[1], 275.0333332, 1e-9);
    EXPECT_EQ(r.carta_cuerpos[1][5], 4);
    EXPECT_EQ(r.marcas[1], 'r');
    EXPECT_EQ(r.marcas[2], 'd');
    EXPECT_EQ(r.marcas[3], 0);
    // An empty pane: stored cusps and points at -30 (330), derived cusps at 150.
    const CartaRegistro vacio = carga_registro(sin_cuspides, sin_puntos);
    EXPECT_EQ(vacio.cuspides[1], -30);
    EXPECT_EQ(vacio.cuspides[7], 150);
    EXPECT_EQ(vacio.posiciones[5], -30);
}

TEST(RuedaRegistro, CuspOneAtNineOclockOnItsOwnFrame) {
    std::string c[6] = {" 4 0 0 0", " 1 0 0 0", " 5 0 0 0", " 6 0 0 0", " 2 0 0 0", " 3 0 0 0"};
    const CartaRegistro r = carga_registro(c, sin_puntos);
    // A picture box no wider than on the design screen: the radius from its width.
    const drawing::GeometriaCarta g = geometria_registro(r, 368, 400);
    EXPECT_NEAR(g.radio_carta, 368 / 2.6, 1e-9);
    EXPECT_NEAR(g.escala_x, 368.0 / 480, 1e-6);
    EXPECT_NEAR(g.escala_y, 400.0 / 480, 1e-6);
    EXPECT_EQ(g.centro_x, 184);
    EXPECT_EQ(g.centro_y, 200);
    const drawing::PuntoRueda ac = drawing::punto_en(g, drawing::angulo_dibujo(g, r.cuspides[1]), g.radio_carta);
    EXPECT_NEAR(ac.x, 184 - g.radio_carta, 1e-2);
    EXPECT_NEAR(ac.y, 200, 1e-2);
    const drawing::PuntoRueda mc = drawing::punto_en(g, drawing::angulo_dibujo(g, r.cuspides[10]), g.radio_carta);
    EXPECT_LT(mc.y, 200);  // MC above
}

// A wide picture box (the research window on a 16:9 screen) keeps the
// wheel, its axis labels beyond the outer circle included, inside the box:
// the radius follows the widest area of the design proportions.
TEST(RuedaRegistro, AWidePictureKeepsTheWheelInside) {
    std::string c[6] = {" 4 0 0 0", " 1 0 0 0", " 5 0 0 0", " 6 0 0 0", " 2 0 0 0", " 3 0 0 0"};
    const CartaRegistro r = carga_registro(c, sin_puntos);
    for (const auto& [W, H] : {std::pair{520.0, 400.0}, std::pair{900.0, 420.0}, std::pair{1200.0, 500.0}}) {
        const drawing::GeometriaCarta g = geometria_registro(r, W, H);
        EXPECT_EQ(g.centro_x, W / 2) << W;
        EXPECT_EQ(g.centro_y, H / 2) << W;
        EXPECT_NEAR(g.radio_carta, H * (0.69 * 640) / (0.95 * 480) / 2.6, 1e-9) << W;
        EXPECT_LT(g.radio_carta * 1.12, H / 2) << W;  // room for the axis labels
    }
}

// What a chart window left behind stays as it was, and does not change the
// record's wheel: the same strokes after a nodal chart of all bodies.
TEST(RuedaRegistro, DrawsTheSameWheelWhateverChartWasShownAndRestoresIt) {
    auto& perfil = settings::ajustes_perfil();
    perfil.razon_aspectos = 0.55;
    perfil.razon_planetas = 0.7;
    perfil.razon_signos = 0.82;
    enciende_todo({0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180});
    auto& a = settings::ajustes_orbes();
    const CartaRegistro r = registro_de_muestra();
    auto dibuja = [&] {
        platform::RecordingSurface s(520, 400);
        dibuja_registro(s, r, 520, 400);
        std::vector<std::string> t;
        for (const platform::Primitive& x : s.log) t.push_back(platform::describe(x));
        return t;
    };
    drawing::publica_tipo_carta("RADIX");
    drawing::aspectos().modo_huber = true;
    const auto limpio = dibuja();
    ASSERT_FALSE(limpio.empty());

    // The planets and the aspect lines (chords of the aspect circle) are
    // there; with every body switched off in the orb file neither is (a
    // table of switches left at 0 draws the bare wheel).
    const drawing::GeometriaCarta g = geometria_registro(r, 520, 400);
    auto cuenta = [&](int& primitivas, int& cuerdas) {
        platform::RecordingSurface s(520, 400);
        dibuja_registro(s, r, 520, 400);
        primitivas = int(s.log.size());
        cuerdas = 0;
        auto radio = [&](double x, double y) { return std::hypot(x - g.centro_x, y - g.centro_y); };
        for (const platform::Primitive& x : s.log)
            if (x.kind == platform::Primitive::Kind::Line && radio(x.x1, x.y1) < g.radio_aspectos + 2 &&
                radio(x.x2, x.y2) < g.radio_aspectos + 2 && std::hypot(x.x2 - x.x1, x.y2 - x.y1) > 20)
                ++cuerdas;
    };
    int con = 0, cuerdas = 0, sin = 0, cuerdas_sin = 0;
    cuenta(con, cuerdas);
    for (int b = 1; b <= 19; ++b) a.tabla_cuerpos[b][0] = 0;
    cuenta(sin, cuerdas_sin);
    for (int b = 1; b <= 19; ++b) a.tabla_cuerpos[b][0] = 1;
    EXPECT_GT(cuerdas, 3);
    EXPECT_EQ(cuerdas_sin, 0);
    EXPECT_GE(con - sin - cuerdas, 11) << "one glyph at least for each of the eleven points";

    // A nodal chart of nineteen bodies on display, with motions.
    drawing::publica_tipo_carta("NODAL");
    drawing::aspectos().modo_huber = false;
    drawing::carta().carta_lat_vel[1][2] = 1.5;
    for (int i = 1; i <= 19; ++i) drawing::carta().pos_planetas[i] = 7.5 * i;
    drawing::carta().cuspides[1] = 123;
    a.codigos_cuerpos[1][2] = "x";
    const auto carta_antes = std::make_unique<drawing::EstadoCarta>(drawing::carta());
    EXPECT_EQ(dibuja(), limpio);
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "NODAL");
    EXPECT_FALSE(drawing::aspectos().modo_huber);
    EXPECT_EQ(drawing::carta().carta_lat_vel[1][2], 1.5);
    EXPECT_EQ(std::memcmp(drawing::carta().pos_planetas, carta_antes->pos_planetas, sizeof carta_antes->pos_planetas), 0);
    EXPECT_EQ(drawing::carta().cuspides[1], 123);
    EXPECT_EQ(a.codigos_cuerpos[1][2], "x");
}

// The record has no latitudes: with the latitude row on, the list the grid
// and the figures read holds the longitude aspects and no parallel, where
// the zeroed latitudes would have passed every pair of bodies 1 to 10.
class RuedaRegistroLista : public prueba::CarpetaTemporal {
protected:
    RuedaRegistroLista() : CarpetaTemporal("registro") {}
};

TEST_F(RuedaRegistroLista, NoParallelsFromTheMissingLatitudes) {
    enciende_todo({0, 0, 30, 60, 90, 120, 150, 180, 0, 30, 60, 90, drawing::kCodigoLatitud, 120, 150, 180});
    auto& a = platform::folders();
    const CartaRegistro r = registro_de_muestra();
    platform::RecordingSurface s(520, 400);
    dibuja_registro(s, r, 520, 400);
    const auto lista = drawing::lee_lista(a.temp_folder + drawing::kArchivoLista);
    ASSERT_FALSE(lista.empty());
    for (const drawing::AspectoLista& x : lista) {
        EXPECT_NE(x.par.angulo, drawing::kParalelo) << x.par.punto_1 << "-" << x.par.punto_2;
        EXPECT_NE(x.par.angulo, drawing::kContraparalelo) << x.par.punto_1 << "-" << x.par.punto_2;
    }
}

// The record panel reads a stored code as a position: a cusp's four pieces,
// a point's five and its motion mark; what holds no sign stays as stored.
TEST(RuedaRegistro, StoredCodesReadAsPositions) {
    const struct {
        const char* codigo;
        const char* texto;
    } casos[] = {
        {" 4181715", "18\xB0" "17'15 CN"},  // a cusp
        {"12 0 5 9", "0\xB0" "05'09 PI"},
        {" 4181715 1 ", "18\xB0" "17'15 CN 1"},  // a point in house 1, direct
        {" 1 24810 4R", "2\xB0" "48'10R AR 4"},
        {"", ""},
        {"*", "*"},
        {"13181715", "13181715"},  // no such sign
    };
    for (const auto& c : casos) EXPECT_EQ(texto_posicion_registro(c.codigo), c.texto) << c.codigo;
}

} // namespace
} // namespace vt::research
