// The family model: what its aspect search writes to salid.d and salida.d
// and the figures each record draws, on the window and on paper; its wheel
// rows against the radix rows, and what its wheel draws.
#include "drawing/anillo_planetas.hpp"
#include "drawing/dibujo.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "support/rutas.hpp"
#include "charts/entorno.hpp"

#include "charts/familia.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/aspectos_comun.hpp"
#include "drawing/aspectos_trazo.hpp"
#include "drawing/glifos.hpp"
#include "platform/folders.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <cmath>

namespace vt::charts {
namespace {

using platform::DrawStyle;
using platform::Primitive;
using platform::RecordingSurface;
using K = Primitive::Kind;

using drawing::prueba::bytes_de;

// Fixture for the aspect search. SetUp leaves the fifteen aspect rows and nineteen points switched
// off, so a test finds just what it turns on through aspecto() and punto(). It then draws with
// familia() and checks either the two files, read back by lista() and pares(), or the recorded
// lines.
class BusquedaFamilia : public prueba::EntornoVentana {
protected:
    void SetUp() override {
        EntornoVentana::SetUp();
        auto& a = settings::ajustes_orbes();
        auto& colores = settings::ajustes_colores();
        auto& perfil = settings::ajustes_perfil();
        // Column 0 is the row's switch, which aspecto() sets to 1. The helpers have no way to
        // switch a row off again, so a second drawing in one test still has the rows of the first.
        for (int k = 1; k <= 15; ++k) {
            a.tabla_aspectos[k][0] = 0;
            a.tabla_aspectos[k][2] = k;
        }
        for (int b = 1; b <= 19; ++b) {
            a.tabla_cuerpos[b][0] = 0;
            for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = 0;
        }
        for (int c = 1; c <= 16; ++c) colores.paleta_colores[c] = 1000 + c;
        // Expected widths derive from these two: spindles are fractions of 5, such as 0.8 * 5 = 4,
        // and the half-dashed lines scale 1.3.
        colores.ancho_fuerte = 5;
        colores.ancho_debil = 1.3;
        perfil.divisiones_trazo = 50;
        perfil.paso_trazo = 1.6;
        drawing::aspectos().modo_huber = true;
        // With no turn, longitude 0 falls left of the centre and 180 right of it, so lugar(0)
        // gives (310, 350): 500 less 190, the aspect radius 200 without the margin of 10.
        g.centro_x = 500;
        g.centro_y = 350;
        g.radio_carta = 300;
        g.radio_aspectos = 200;
        g.radio_centro = 20;
        g.giro_carta = 0;
        g.unidad = 25;
    }

    // The family wheel's aspects on `s`, as its wheel row draws them.
    void familia(RecordingSurface& s, drawing::Destino d = drawing::Destino::ventana) {
        // The trailing arguments set this apart from the plain search, which the first test calls
        // with the list ending at false.
        drawing::traza_aspectos(s, d, g, lon_, drawing::carta().carta_lat_vel, drawing::TipoCarta::Radix, false, 1,
                                true);
    }
    drawing::GeometriaCarta g;

    // Point b switched on at `lon` with the orb `orbe` in every column.
    void punto(int b, double lon, double orbe) {
        // Rewrites all sixteen orb columns, so a test that needs a different orb in one column
        // must set it after this call.
        auto& a = settings::ajustes_orbes();
        a.tabla_cuerpos[b][0] = 1;
        for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = orbe;
        lon_[b] = lon;
    }
    void aspecto(int fila) { settings::ajustes_orbes().tabla_aspectos[fila][0] = 1; }

    // Reads what the latest drawing left in the folder, so a test has to call familia() first.
    std::vector<drawing::AspectoLista> lista() const { return drawing::lee_lista(carpeta + "salida.d"); }
    std::vector<drawing::Contacto> pares() const { return drawing::lee_contactos(carpeta + "salid.d", drawing::FormaContactos::pares); }

    // Where the lines of a longitude end: the aspect circle less the margin.
    drawing::Punto lugar(double lon, double margen = 10) const {
        // Longitude 90 gives an angle of 90 degrees, whose sine is 1, so the point is (500, 540):
        // the centre moved by 190 towards larger y.
        const auto& c = g;
        const double a = (180 - lon - c.giro_carta) / c.grados_por_radian;
        const double r = c.radio_aspectos - margen;
        return {c.centro_x + r * std::cos(a), c.centro_y + r * std::sin(a)};
    }
    static bool cerca(double x1, double y1, drawing::Punto p) {
        return std::fabs(x1 - p.x) < 1e-3 && std::fabs(y1 - p.y) < 1e-3;
    }
    // Largest distance of a line end from the line through a and b.
    static double anchura(const RecordingSurface& s, drawing::Punto a, drawing::Punto b) {
        // The cross product of the axis with the vector to a line end, divided by the axis length,
        // is the perpendicular distance. The two points must differ, or L is zero; with no lines
        // recorded the result is 0.
        const double L = std::hypot(b.x - a.x, b.y - a.y);
        double w = 0;
        for (const auto& p : s.of_kind(K::Line))
            for (auto [x, y] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}})
                w = std::max(w, std::fabs((b.x - a.x) * (a.y - y) - (a.x - x) * (b.y - a.y)) / L);
        return w;
    }

    double lon_[61] = {};
};

// The list must hold the pairs with a family body in them, and point 5 must vanish altogether
// although its square with the Sun is 1 degree off and its other orbs are 3. Saturn at 280 and the
// Sun at 10 are 90 apart across 0, so the wrap is covered too.
TEST_F(BusquedaFamilia, ListsOnlyThePairsOfTheSunMoonAndSaturnAndNoPointWithoutAConjunctionOrb) {
    aspecto(1);
    aspecto(8);
    punto(1, 10, 3);
    punto(3, 100, 3);  // Sun square Mercury
    punto(4, 190, 3);  // Mercury square Venus: neither is a family body
    punto(7, 280, 3);  // Saturn square Venus and square the Sun
    punto(5, 101, 3);  // Mars: conjunct Mercury, square the Sun, but no conjunction orb
    settings::ajustes_orbes().tabla_orbes[5][1] = 0;

    familia(ventana);
    // Every switched-on pair for every aspect, then the latitude candidates.
    EXPECT_EQ(pares().size(), 10 * 2 + 10u);
    // Comparing the whole vector fixes the order of the records as well as their content.
    std::vector<std::pair<int, int>> listados;
    for (const auto& r : lista()) listados.push_back({r.par.punto_1, r.par.punto_2});
    EXPECT_EQ(listados, (std::vector<std::pair<int, int>>{{1, 3}, {1, 7}, {4, 7}}));

    // The plain finder on the same chart keeps what the family drops.
    drawing::traza_aspectos(ventana, drawing::Destino::ventana, g, lon_, drawing::carta().carta_lat_vel,
                            drawing::TipoCarta::Radix, false);
    // Counts the pairs with no family body. The 3-5 conjunction appears here because a zero
    // conjunction orb on point 5 does not bar it from the plain search.
    int otros = 0;
    for (const auto& r : lista())
        if (!drawing::es_familia(r.par.punto_1) && !drawing::es_familia(r.par.punto_2)) ++otros;
    EXPECT_EQ(otros, 3);  // 3-4 and 4-5 squares, 3-5 conjunction
}

// Strength is 100 * (orb - deviation) / orb. On the Sun's orb of 2 with 4 degrees of deviation
// that is 100 * (2 - 4) / 2 = -100, and the record keeps the negative value. Positions are degrees
// times 10000, so 94 becomes 940000.
TEST_F(BusquedaFamilia, OneOrbPairIsWrittenOrbHolderFirstAndHalfDashedFromTheOtherEnd) {
    aspecto(8);
    punto(1, 0, 2);
    punto(3, 94, 5);  // 4 off: within Mercury's orb only
    familia(ventana);
    const auto l = lista();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].clase, 1);
    EXPECT_EQ(l[0].tipo, 2);
    EXPECT_EQ(l[0].par.punto_1, 3);
    EXPECT_EQ(l[0].par.punto_2, 1);
    EXPECT_EQ(l[0].par.pos_1, 940000);
    EXPECT_EQ(l[0].par.pos_2, 0);
    EXPECT_EQ(l[0].par.fuerza, -100);  // computed on the Sun's orb, written as it comes

    // Mercury's half unbroken, the dashes from the Sun's end, pen Int(2 * 1.3 + 0.5).
    const auto a = lugar(94), b = lugar(0);
    // The solid half must be one single line from Mercury's end to this midpoint; a chain of
    // shorter strokes would leave entera false.
    const drawing::Punto m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    bool entera = false, desde_b = false;
    for (const auto& p : ventana.of_kind(K::Line)) {
        if (cerca(p.x1, p.y1, a) && cerca(p.x2, p.y2, m)) entera = true;
        if (cerca(p.x1, p.y1, b)) desde_b = true;
        EXPECT_EQ(p.pen.width, 3);
    }
    EXPECT_TRUE(entera);
    EXPECT_TRUE(desde_b);

    // On paper the pen follows the target: 6 on the printer, 2 on the preview canvas.
    familia(printer, drawing::Destino::impresora);
    // 6 * 1.3 + 0.5 = 8.3, cut to 8; the preview's factor of 2 gives 3.1, cut to 3, as on the
    // window.
    for (const auto& p : printer.of_kind(K::Line)) EXPECT_EQ(p.pen.width, 8);
    familia(lienzo, drawing::Destino::previa);
    for (const auto& p : lienzo.of_kind(K::Line)) EXPECT_EQ(p.pen.width, 3);
}

// The square is 5.3 degrees off. Orbs of 5 and 4 both miss it, but at 1.1 they become 5.5 and 4.4,
// so just the Sun's reaches it. The pair then appears as class 3, and nothing is listed at factor
// 1.
TEST_F(BusquedaFamilia, GoodWillOnlyAtOnePointOneAndDrawnDashDot) {
    aspecto(8);
    punto(1, 0, 5);
    punto(2, 95.3, 4);
    std::vector<std::string> rotulos;
    // The hook collects each label text in call order. The first label is 17 blanks, as long as
    // "Good Will Aspects", which wipes the caption when the factor is 1.
    drawing::aspectos().rotulo_good_will = [&](const std::string& t) { rotulos.push_back(t); };

    drawing::rotula_good_will();
    familia(ventana);
    EXPECT_TRUE(lista().empty());

    settings::ajustes_orbes().factor_orbe = 1.1;
    ventana.log.clear();
    drawing::rotula_good_will();
    familia(ventana);
    const auto l = lista();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].clase, 3);
    EXPECT_EQ(l[0].tipo, 1);
    const auto lineas = ventana.of_kind(K::Line);
    // One recorded line means the dashes come from the pen style and not from separate strokes.
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].pen.style, DrawStyle::DashDot);
    EXPECT_EQ(ventana.log.back().pen.style, DrawStyle::Solid);  // the disc after it
    EXPECT_EQ(rotulos, (std::vector<std::string>{std::string(17, ' '), "Good Will Aspects"}));
}

// The points are 160 degrees apart in longitude, far from a square, so row 8 lists nothing. Their
// latitudes of 1.5 and -1.2 differ by 0.3 in size, and that pair is listed once row 12 is on.
TEST_F(BusquedaFamilia, LatitudePairsOnlyWithRowTwelveAndNeverDrawn) {
    aspecto(8);
    punto(1, 0, 1);
    punto(2, 200, 1);
    auto& lv = drawing::carta().carta_lat_vel;
    lv[1][1] = 1.5;
    lv[2][1] = -1.2;
    familia(ventana);
    EXPECT_TRUE(lista().empty());

    aspecto(12);
    ventana.log.clear();
    familia(ventana);
    const auto l = lista();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].par.angulo, 999);  // opposite signs
    EXPECT_TRUE(ventana.of_kind(K::Line).empty());
}

TEST_F(BusquedaFamilia, SpindleWidthFollowsTheStrengthBand) {
    aspecto(8);
    struct Caso {
        double desvio;
        long long fuerza;
        double w;
    } casos[] = {{1, 80, 0.8 * 5}, {2.5, 50, 0.64 * 5}, {3, 40, 0.4 * 5}, {4.5, 10, 0.16 * 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fuerza);
        // Calling punto() again for the same points replaces their longitudes, so each case still
        // has a single pair.
        punto(1, 0, 5);
        punto(7, 90 + c.desvio, 5);
        ventana.log.clear();
        familia(ventana);
        const auto l = lista();
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].par.fuerza, c.fuerza);
        EXPECT_NEAR(anchura(ventana, lugar(0), lugar(90 + c.desvio)), c.w, 1e-3);
    }
}

TEST_F(BusquedaFamilia, SwitchedOffGroupsStayListedButAreNotDrawn) {
    aspecto(8);
    punto(1, 0, 5);
    punto(9, 90, 5);   // Neptune
    punto(11, 180.5, 5);
    aspecto(15);       // the Sun opposite the node
    // Both switches change together. The files must hold the same two records in either state,
    // which shows the switches act on drawing and not on the search.
    for (const bool n : {true, false}) {
        SCOPED_TRACE(n);
        auto& a = settings::ajustes_perfil();
        a.asp_transpersonales = a.asp_nodo_lunar = n;
        ventana.log.clear();
        familia(ventana);
        EXPECT_EQ(lista().size(), 2u);  // Sun-Neptune, Sun-node (Neptune-node is no family pair)
        EXPECT_EQ(ventana.of_kind(K::Line).empty(), !n);
    }
}

// The points are 3 degrees apart, inside the Sun's orb of 5 and outside the other's 2, which makes
// this a one-orb conjunction.
TEST_F(BusquedaFamilia, OneOrbConjunctionIsAWedgeAndABandWhenTheOtherPointIsTheNode) {
    aspecto(1);
    const auto& c = g;
    for (int b : {3, 11}) {
        SCOPED_TRACE(b);
        // Both candidates go off first; otherwise point 3 would still be on in the second round
        // and add pairs of its own.
        settings::ajustes_orbes().tabla_cuerpos[3][0] = settings::ajustes_orbes().tabla_cuerpos[11][0] = 0;
        punto(1, 20, 5);
        punto(b, 23, 2);
        ventana.log.clear();
        familia(ventana);
        const auto lineas = ventana.of_kind(K::Line);
        ASSERT_EQ(lineas.size(), 196u);
        // The wedge narrows to a point at B; the band keeps its width.
        int en_punta = 0;
        for (const auto& p : lineas) {
            // Distance of the line's second end from the wheel's centre. In the wedge all 196
            // lines meet at radius 199.8; in the band just one touches that radius.
            const double rb = std::hypot(p.x2 - c.centro_x, p.y2 - c.centro_y);
            if (std::fabs(rb - (c.radio_aspectos - 0.2)) < 1e-3) ++en_punta;
        }
        EXPECT_EQ(en_punta, b == 3 ? 196 : 1);
        // From t = 0.2 out to the margin of 10.
        const auto& ultima = lineas.back();
        EXPECT_NEAR(std::hypot(ultima.x1 - c.centro_x, ultima.y1 - c.centro_y), c.radio_aspectos - 10, 0.06);
    }
}

// A chart with many kinds of aspect at once, since the two files must come out byte for byte the
// same whichever target is drawn.
TEST_F(BusquedaFamilia, PrintAndPreviewWriteWhatTheWindowWrote) {
    for (int k : {1, 5, 8, 10, 12, 15}) aspecto(k);
    const double lon[] = {0, 12.5, 131, 77, 200.2, 10.1, 315, 253, 101, 182, 349, 70.4};
    for (int b = 1; b <= 11; ++b) punto(b, lon[b], 4 + b % 3);
    // Has to follow the loop, because punto() fills every orb column of its point.
    settings::ajustes_orbes().tabla_orbes[4][1] = 0;
    auto& lv = drawing::carta().carta_lat_vel;
    for (int b = 1; b <= 11; ++b) {
        // Latitudes run from -3.3 for point 1 to 3.7 for point 11 and change sign between points 5
        // and 6, so pairs with equal and with opposite signs both occur.
        lv[b][1] = 0.7 * b - 4;
        lv[b][2] = b % 2 ? 0.9 : -0.3;
        lv[b][3] = 0.01 * b;
    }
    settings::ajustes_orbes().factor_orbe = 1.1;
    familia(ventana);
    const std::string par = bytes_de(carpeta + "salid.d"), lis = bytes_de(carpeta + "salida.d");
    ASSERT_FALSE(lista().empty());
    for (auto [papel, destino] : {std::pair{&printer, drawing::Destino::impresora},
                                  std::pair{&lienzo, drawing::Destino::previa}}) {
        SCOPED_TRACE(static_cast<int>(destino));
        // Without the removal, a paper drawing that wrote no list would pass on the file the
        // window left behind.
        std::remove((carpeta + "salida.d").c_str());
        familia(*papel, destino);
        EXPECT_EQ(bytes_de(carpeta + "salid.d"), par);
        EXPECT_EQ(bytes_de(carpeta + "salida.d"), lis);
    }
    EXPECT_FALSE(printer.of_kind(K::Line).empty());
    EXPECT_FALSE(lienzo.of_kind(K::Line).empty());
}

// The lines still appear with the folder missing, so the drawing must not depend on reading its
// own files back.
TEST_F(BusquedaFamilia, UnwritableFolderLosesTheFilesNotTheDrawing) {
    aspecto(8);
    punto(1, 0, 5);
    punto(2, 90, 5);
    platform::folders().temp_folder = carpeta + "missing/";
    familia(ventana);
    EXPECT_FALSE(ventana.of_kind(K::Line).empty());
}

} // namespace
} // namespace vt::charts

namespace vt::charts {
namespace {

using platform::Primitive;
using K = Primitive::Kind;

// The first table compares some values with the radix row and others with fixed numbers, so a
// change made to both rows alike would still be noticed in the latter.
TEST(FilasFamilia, DifferFromTheRadixRowsOnlyInRingSearchAndPoints) {
    struct Caso {
        const drawing::ParametrosRueda* familia;
        const drawing::ParametrosRueda* radix;
        double grande, marca, rotulo, rho, kx;
        int ancho;
    } casos[] = {{&drawing::rueda_familia_ventana, &drawing::rueda_radix_ventana, 1.5 * 1.05, 25, 12, 1.6, 0.5, 2},
                 {&drawing::rueda_familia_papel, &drawing::rueda_radix_apaisada, 1.5 * 1.5, 23, 15, 1.4, 0.3, 0}};
    for (const auto& c : casos) {
        const auto& f = *c.familia;
        const auto& r = *c.radix;
        SCOPED_TRACE(c.marca);
        // Frame, signs, cusps and labels: the radix row's.
        for (auto [a, b] : {std::pair{f.marco.centro_x_entre, r.marco.centro_x_entre},
                            {f.marco.centro_y_entre, r.marco.centro_y_entre},
                            {f.marco.radio_por, r.marco.radio_por},
                            {f.marco.unidad, r.marco.unidad},
                            {f.signos.factor_x, 3.5},
                            {f.signos.factor_y, 2.9},
                            {f.cuspides.marca, c.marca},
                            {f.rotulos.tam, c.rotulo},
                            {f.rotulos.rho, c.rho},
                            {f.rotulos.kx, c.kx},
                            {f.rotulos.ky, 0.5}})
            EXPECT_EQ(a, b);
        EXPECT_FALSE(f.rotulos.por_escala_y);
        EXPECT_EQ(f.pasos, r.pasos);
        // What the family wheel changes.
        EXPECT_EQ(f.anillos.planetas_tras, 1.025);
        EXPECT_TRUE(f.familia.aspectos);
        EXPECT_FALSE(r.familia.aspectos);
        // Must be an ASSERT, since the next lines dereference the pointer.
        ASSERT_TRUE(f.familia.anillo);
        // The family's own points are drawn larger than the rest: 1.575 on the window and 2.25 on
        // paper, against 1.5 for the other points.
        EXPECT_DOUBLE_EQ(f.familia.anillo->factor_x, c.grande);
        EXPECT_DOUBLE_EQ(f.familia.anillo->factor_y, c.grande);
        EXPECT_DOUBLE_EQ(f.miembros.planetas->factor_x, 1.5);
        EXPECT_TRUE(f.familia.anillo->glifo_de_alto && f.miembros.planetas->glifo_de_alto);
        EXPECT_EQ(f.familia.ancho_pluma, c.ancho);
        EXPECT_EQ(f.miembros.anios, nullptr);
    }
    EXPECT_STREQ(drawing::rueda_familia_papel.titulo.texto, "Family's Model");
    EXPECT_EQ(drawing::rueda_familia_papel.titulo.x, 10);
}

// Fixture that draws the complete family wheel with real glyph maps loaded and the seven drawing
// options switched on.
class RuedaFamilia : public prueba::EntornoVentana {
protected:
    void SetUp() override {
        EntornoVentana::SetUp();
        drawing::carga_glifos_de((::vt::test::supplied_dir() + "/"), "std");
        drawing::aspectos().modo_huber = true;
        for (int i = 0; i <= 6; ++i) settings::ajustes_perfil().opciones_dibujo[i] = 1;
    }
    void TearDown() override {
        // The glyph maps are shared state, so they are emptied here to keep them from reaching
        // later tests.
        drawing::glifos() = drawing::MapasGlifos{};
        EntornoVentana::TearDown();
    }
    // The chart must be loaded before parametros_familia() runs, and the log is cleared just
    // before the drawing so that it holds this wheel alone.
    drawing::GeometriaCarta dibuja(char casas) {
        prueba::Registro r;
        r.casas = casas;
        carga(r);
        parametros_familia(vt::drawing::carta_en_vigor());
        ventana.log.clear();
        return grafica_familia(dibujo, vt::drawing::carta_en_vigor(), marco_familia(ventana.scale_width(), ventana.scale_height()));
    }
    // Pen width of the tick across the signs circle at point i's longitude.
    int ancho_marca(const drawing::GeometriaCarta& g, int i) const {
        // Looks for a line starting 2 inside the signs circle at the point's longitude. The first
        // match decides, and -1 for no match equals neither expected width.
        const double a = (180 - drawing::carta().pos_planetas[i] - g.giro_carta) / g.grados_por_radian;
        const double x = g.centro_x + (g.radio_signos - 2) * std::cos(a), y = g.centro_y + (g.radio_signos - 2) * std::sin(a);
        for (const auto& p : ventana.of_kind(K::Line))
            if (std::fabs(p.x1 - x) < 1e-3 && std::fabs(p.y1 - y) < 1e-3) return p.pen.width;
        return -1;
    }
};

TEST_F(RuedaFamilia, RingFurtherOutAndTheFamilyPointsDrawnBold) {
    const drawing::GeometriaCarta g = dibuja('K');
    // The radius is rounded down before the factor applies: for a chart radius of 300, 196.5
    // becomes 196 and then 200.9.
    EXPECT_DOUBLE_EQ(g.radio_planetas, 1.025 * std::floor(g.radio_carta * 0.655));
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(ancho_marca(g, i), drawing::es_familia(i) ? 2 : 1) << i;
    EXPECT_EQ(ventana.draw_width(), 1);
    EXPECT_GE(drawing::carta().lugares_glifos.radio[1], g.radio_planetas);
}

TEST_F(RuedaFamilia, OtherHouseSystemsListTheirOwnZonesWithoutMarks) {
    // The comma draws first and then copies the log. A copy is needed because the next dibuja()
    // clears it.
    const auto koch = (dibuja('K'), ventana.log);
    auto& c = drawing::carta();
    // Plants values no real longitude can have, so the check below fails if the next wheel leaves
    // another chart's points in place.
    for (int h = 1; h <= 12; ++h) c.punto_inversion[h] = c.punto_bajo[h] = 999;  // another chart's
    dibuja('P');
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::placidus);
    for (int h = 1; h <= 12; ++h) {
        // House 12 ends at cusp 1 through h % 12 + 1, and a span across 0 is folded back. Cusps at
        // 350 and 20 differ by 330, folded to 30, and the point lies at 350 + 11.459, which wraps
        // to 1.459.
        double t = std::fabs(c.cuspides[h % 12 + 1] - c.cuspides[h]);
        if (t > 180) t = 360 - t;
        EXPECT_NEAR(c.punto_inversion[h], std::fmod(c.cuspides[h] + 0.381966 * t, 360), 1e-9) << h;
    }
    // The same wheel with one run of primitives left out: the marks.
    const auto& otro = ventana.log;
    // Lengths of the common start and the common end of the two logs, compared through their
    // printed descriptions.
    size_t antes = 0, despues = 0;
    auto igual = [](const Primitive& a, const Primitive& b) { return platform::describe(a) == platform::describe(b); };
    while (antes < otro.size() && igual(koch[antes], otro[antes])) ++antes;
    // Limiting the end match to what the start match left prevents one primitive from being
    // counted twice.
    while (despues < otro.size() - antes && igual(koch[koch.size() - 1 - despues], otro[otro.size() - 1 - despues]))
        ++despues;
    // If both parts together make up the whole shorter log, the Koch log differs from it by one
    // unbroken run, which must hold at least 12 * 2 * 3 = 72 primitives.
    EXPECT_EQ(antes + despues, otro.size());
    EXPECT_GE(koch.size() - otro.size(), 12u * 2 * 3);
}

} // namespace
} // namespace vt::charts
