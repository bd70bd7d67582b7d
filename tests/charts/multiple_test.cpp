// The multi-chart wheels: every row drawn for one fixed chart on a recording
// surface and held against the values its presentation gives; the set-ups
// of the three chart kinds; the page header blocks.
#include "charts/entorno.hpp"

#include "charts/multiple.hpp"
#include "drawing/glifos_codigos.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace vt::charts {
namespace {

using drawing::GeometriaCarta;
using platform::Primitive;
using platform::RecordingSurface;
using K = Primitive::Kind;

// Fixture with one fixed chart and two surfaces, so every expected position can be computed by
// hand. Tests that alter the chart do so on the shared drawing::carta(), which SetUp fills again
// for the next test.
class RuedaMultiple : public prueba::EntornoVentana {
protected:
    void SetUp() override {
        EntornoVentana::SetUp();
        auto& a = settings::ajustes_colores();
        auto& perfil = settings::ajustes_perfil();
        for (int i = 0; i <= 6; ++i) perfil.opciones_dibujo[i] = 1;
        // Fire colour and black differ, so a test can tell the axes from the other cusps by pen
        // colour.
        a.color_fuego = 0x0000FF;
        a.color_negro = 0;
        drawing::aspectos().modo_huber = true;
        // Cusps 350, 30, 55, 80, 100, 130, ... ; node at 15; bodies spread.
        auto& c = drawing::carta();
        // Index 0 is a filler, as houses count from 1. House 1 runs from 350 to 30, 40 degrees
        // across 0, which the year ring test relies on.
        const double cusp[13] = {0, 350, 30, 55, 80, 100, 130, 170, 210, 235, 260, 280, 310};
        for (int h = 1; h <= 12; ++h) c.carta_cuspides[h][5] = cusp[h];
        const double lon[12] = {0, 10, 60, 100, 140, 200, 250, 300, 330, 40, 120, 15};
        const int casa[12] = {0, 1, 3, 5, 6, 8, 10, 12, 12, 2, 6, 1};
        for (int b = 1; b <= 11; ++b) {
            c.carta_cuerpos[b][6] = lon[b];
            c.carta_cuerpos[b][5] = casa[b];
        }
        engine::sujeto().fecha_cli = "01/01/1960G";
        // Sets the paper's logical size: 12000 / 480 gives 25 units for one window unit, the
        // factor the paper cases multiply by.
        papel.set_scale(0, 0, 18000, 12000);
    }
    // Lines whose two ends lie at radii r1 and r2 about the wheel's centre.
    static std::vector<Primitive> radiales(const RecordingSurface& s, const GeometriaCarta& g, double r1, double r2) {
        // The ends are not interchangeable: r1 belongs to the first point of the line and r2 to
        // the second. Matches come back in drawing order, which lets a caller treat the index as a
        // house number.
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(K::Line)) {
            const double a = std::hypot(p.x1 - g.centro_x, p.y1 - g.centro_y);
            const double b = std::hypot(p.x2 - g.centro_x, p.y2 - g.centro_y);
            if (std::fabs(a - r1) < 1e-6 && std::fabs(b - r2) < 1e-6) v.push_back(p);
        }
        return v;
    }
    RecordingSurface pantalla{1280, 960};
    RecordingSurface papel{1200, 800};
};

// What each row must draw.
struct Fila {
    // Expected figures for one row on one kind of surface. They are written out here and not read
    // from the row under test, so a slip in a row cannot confirm itself.
    FilaMultiple fila;
    bool papel;
    TipoRueda tipo;
    double centro_y, radio;  // fractions of H and of W
    double signo;            // sign glyph width, times escala_x (a 30-degree sign)
    double cuspide;          // cusp lines from R, times the unit
    // Size and placement of the cusp labels: the label sits at R + rho * size * escala_y from the
    // centre, then moves left by kx and up by ky times the same product.
    double rotulo, rho, kx, ky;
    double signos_10;        // inner end of the signs circle's ten-degree tick, times the unit
    int direccion;
    double inicio;           // first try of a glyph, times the planet ring
};

// One entry per row and surface. Radii are fractions of a quarter of the width: 0.85 / 4 of a
// paper 18000 wide is 3825.
const Fila filas[] = {
    {FilaMultiple::doble_radix, false, TipoRueda::radix, 1 / 1.9, 0.85 / 4, 10, 20, 10, 1.7, 0.6, 0.6, 0, 1, 1.01},
    {FilaMultiple::doble_radix, true, TipoRueda::radix, 1 / 1.9, 0.85 / 4, 10, 20, 12, 1.2, 0.4, 0.5, -2, 1, 1.01},
    {FilaMultiple::doble_nodal, false, TipoRueda::nodal, 1 / 1.9, 0.85 / 4, 10, 20, 10, 1.7, 0.6, 0.6, -2, -1, 1.01},
    {FilaMultiple::doble_nodal, true, TipoRueda::nodal, 1 / 1.9, 0.85 / 4, 10, 20, 12, 1.2, 0.4, 0.5, -2, -1, 1.01},
    {FilaMultiple::doble_nodal_bajo, false, TipoRueda::nodal, 1 / 1.9, 0.85 / 4, 10, 20, 10, 1.7, 0.6, 0.6, -2, -1,
     1.01},
    {FilaMultiple::doble_nodal_bajo, true, TipoRueda::nodal, 1 / 1.9, 0.85 / 4, 10, 20, 12, 1.2, 0.4, 0.5, -2, -1,
     1.01},
    {FilaMultiple::doble_casas, false, TipoRueda::casas, 1 / 1.9, 0.85 / 4, 10, 20, 10, 1.7, 0.6, 0.6, -2, 1, 1.01},
    {FilaMultiple::doble_casas, true, TipoRueda::casas, 1 / 1.9, 0.85 / 4, 10, 20, 12, 1.2, 0.4, 0.5, -2, 1, 1.01},
    {FilaMultiple::triple_radix, false, TipoRueda::radix, 0.68, 0.66 / 4, 8.2, 20, 9, 1.6, 0.6, 0.6, -2, 1, 1.02},
    {FilaMultiple::triple_radix, true, TipoRueda::radix, 0.66, 0.67 / 4, 9, 18, 10, 1, 0.4, 0.5, -2, 1, 1.02},
    {FilaMultiple::triple_nodal, false, TipoRueda::nodal, 0.3, 0.66 / 4, 8.2, 20, 9, 1.6, 0.6, 0.6, -2, -1, 1.02},
    {FilaMultiple::triple_nodal, true, TipoRueda::nodal, 0.3, 0.67 / 4, 9, 18, 10, 1, 0.4, 0.5, -2, -1, 1.02},
    {FilaMultiple::triple_casas, false, TipoRueda::casas, 0.3, 0.66 / 4, 8.2, 20, 9, 1.6, 0.6, 0.6, -2, 1, 1.02},
    {FilaMultiple::triple_casas, true, TipoRueda::casas, 0.3, 0.67 / 4, 9, 18, 10, 1, 0.4, 0.5, -2, 1, 1.02},
    {FilaMultiple::clientes_radix, false, TipoRueda::radix, 0.5, 0.85 / 4, 10, 20, 10, 1.7, 0.6, 0.6, 0, 1, 1.01},
    {FilaMultiple::clientes_radix, true, TipoRueda::radix, 1 / 1.85, 0.85 / 4, 10, 20, 12, 1.2, 0.4, 0.5, -2, 1,
     1.01},
    {FilaMultiple::clientes_nodal, false, TipoRueda::nodal, 0.5, 0.85 / 4, 10, 20, 10, 1.7, 0.6, 0.6, -2, -1, 1.01},
    {FilaMultiple::clientes_nodal, true, TipoRueda::nodal, 1 / 1.85, 0.85 / 4, 10, 20, 12, 1.2, 0.4, 0.5, -2, -1,
     1.01},
    {FilaMultiple::clientes_casas, false, TipoRueda::casas, 0.5, 0.85 / 4, 10, 20, 10, 1.7, 0.6, 0.6, -2, 1, 1.01},
    {FilaMultiple::clientes_casas, true, TipoRueda::casas, 1 / 1.85, 0.85 / 4, 10, 18, 12, 1.2, 0.4, 0.5, -2, 1,
     1.01},
    {FilaMultiple::lateral_nodal, false, TipoRueda::nodal, 2.075 / 3, 0.67 / 4, 8, 18, 9, 1.6, 0.6, 0.6, -2, -1,
     1.02},
    {FilaMultiple::lateral_nodal, true, TipoRueda::nodal, 2.02 / 3, 0.67 / 4, 8, 18, 10, 1, 0.4, 0.5, -2, -1, 1.02},
    {FilaMultiple::lateral_casas, false, TipoRueda::casas, 2.075 / 3, 0.67 / 4, 8, 18, 9, 1.6, 0.6, 0.6, -2, 1,
     1.02},
    {FilaMultiple::lateral_casas, true, TipoRueda::casas, 2.02 / 3, 0.67 / 4, 8, 18, 10, 1, 0.4, 0.5, -2, 1, 1.02},
};

// The device height of a sign glyph tam_x wide.
int alto_signo(double tam_x, bool papel) {
    // On the window 1280 wide escala_x is 0.5, so a width of 10 gives 5, then floor(37.5) = 37,
    // and 20 * 37 / 15 = 49.3 gives -49. On paper 70.3 / 2.2 is cut to 31, which gives -41.
    const double n = papel ? std::floor(tam_x / 2.2) : std::floor(15 * tam_x / 2);
    return -int(std::nearbyint(20 * n / 15));
}

// Draws each row for the same chart and checks the wheel from its frame outwards. Circles, ticks,
// cusps, labels, glyph start and year ring are all recognised by their distance from the centre.
TEST_F(RuedaMultiple, EveryRowDrawsWhatItsPresentationGives) {
    for (const Fila& f : filas) {
        // Gives every pairing of row and surface its own number in a failure message: even for the
        // window, odd for paper.
        SCOPED_TRACE(int(f.fila) * 2 + f.papel);
        RecordingSurface& s = f.papel ? papel : pantalla;
        s.log.clear();
        const drawing::ParametrosRueda& p = rueda_multiple(f.fila, f.papel);
        OpcionesMiembro o;
        // The year ring is off unless asked for, and its ticks are checked at the end.
        o.anios = true;
        const GeometriaCarta g = dibuja_miembro(s, f.papel ? drawing::Destino::previa : drawing::Destino::ventana,vt::drawing::carta_en_vigor(), 
                                                f.tipo, p, 0.3, o);
        const double W = s.scale_width(), H = s.scale_height(), u = f.papel ? 25 : 1;
        EXPECT_EQ(drawing::carta_en_pantalla().tipo, tipo_carta_de(f.tipo));
        EXPECT_DOUBLE_EQ(g.centro_x, 0.3 * W);
        EXPECT_NEAR(g.centro_y, f.centro_y * H, 1e-9);
        EXPECT_NEAR(g.radio_carta, f.radio * W, 1e-9);
        // Compared as floats because the scales need to agree only to single precision.
        EXPECT_FLOAT_EQ(float(g.escala_x), float(W / 640 / 4));
        EXPECT_FLOAT_EQ(float(g.escala_y), float(H / 480));
        const double R = g.radio_carta;
        // Each ring is a fraction of R rounded down. For the window's R of 272 they are 24, 167,
        // 178 and 225.
        EXPECT_EQ(g.radio_centro, std::floor(0.09 * R));
        EXPECT_EQ(g.radio_aspectos, std::floor(0.615 * R));
        EXPECT_EQ(g.radio_planetas, std::floor(0.655 * R));
        EXPECT_EQ(g.radio_signos, std::floor(0.83 * R));

        // Circles about the centre: the window from the centre out, paper from R in, in black.
        std::vector<double> radios;
        for (const auto& e : s.of_kind(K::Ellipse))
            if (e.full && e.x1 == g.centro_x && e.y1 == g.centro_y) {
                // Centred full circles are gathered in drawing order. Only the first four are the
                // frame, because later drawing adds the centre circle again.
                radios.push_back(e.r);
                if (f.papel && radios.size() <= 4) {
                    EXPECT_EQ(e.pen.color, 0);
                }
            }
        ASSERT_GE(radios.size(), 4u);
        const std::vector<double> orden = f.papel
            ? std::vector<double>{R, g.radio_signos, g.radio_aspectos, g.radio_centro}
            : std::vector<double>{g.radio_centro, g.radio_aspectos, g.radio_signos, R};
        EXPECT_EQ(std::vector<double>(radios.begin(), radios.begin() + 4), orden);

        EXPECT_EQ(radiales(s, g, g.radio_signos, R).size(), 12u);  // sign divisions
        const auto signos = s.of_kind(K::TextPixels);
        ASSERT_EQ(signos.size(), 12u);
        // House wheels are left out because their glyph width depends on how wide each sign is
        // there; HouseWheelGlyphsFollowTheirSignsSpan covers them.
        if (f.tipo != TipoRueda::casas) {
            for (const auto& x : signos) EXPECT_EQ(x.device_font.height, alto_signo(f.signo * g.escala_x, f.papel));
        }

        // 360 ticks on each of the three rings, the ten-degree ones as given.
        const auto n = [&](double r, double a, double b) { return radiales(s, g, r + a * u, r + b * u).size(); };
        for (double r : {g.radio_aspectos, g.radio_signos, R}) {
            // The signs circle has its own inner end for the long tick, 0 or -2, while the other
            // two rings use -2.
            const double diez = r == g.radio_signos ? f.signos_10 : -2;
            // Each degree must have exactly one tick out of three lengths, the long one at every
            // tenth. With an inner end of 0 the long tick still differs from the shortest, as it
            // reaches 4 outwards and not 2.
            EXPECT_EQ(n(r, diez, 4) + n(r, -1, 3) + n(r, 0, 2), 360u) << r;
            EXPECT_EQ(n(r, diez, 4), 36u) << r;
        }

        // Cusp lines, the axes in the fire colour.
        const auto cusp = radiales(s, g, R, R + f.cuspide * u);
        ASSERT_EQ(cusp.size(), 12u);
        // Cusps are drawn in house order, so houses 1, 4, 7 and 10 are the axes.
        for (int h = 1; h <= 12; ++h)
            EXPECT_EQ(cusp[size_t(h - 1)].pen.color, (h - 1) % 3 == 0 ? 0x0000FFu : 0u) << h;

        // "AC": size and place, 4 degrees past cusp 1 (always at the left).
        const auto ac = drawing::prueba::textos(s, "AC");
        ASSERT_EQ(ac.size(), 1u);
        // The size is taken from the recorded font and not from the row, since the surface may
        // round it and the label is placed by the size it really has.
        const double S = ac[0].font.size, F = g.escala_y;
        EXPECT_NEAR(S, f.rotulo, 0.5);  // as the surface realises it
        // 176 is 180 less the 4 degrees. The constant 3.141597 matters: true pi would turn the
        // angle by about 4e-6 radians, some 0.016 units at a paper radius of 3825, more than the
        // 1e-3 allowed below.
        const double t = 176 / (180 / 3.141597), rho = R + f.rho * S * F;
        EXPECT_NEAR(ac[0].x1, g.centro_x + rho * std::cos(t) - f.kx * S * F, 1e-3);
        EXPECT_NEAR(ac[0].y1, g.centro_y + rho * std::sin(t) - f.ky * S * F, 1e-3);
        EXPECT_EQ(ac[0].pen.color, 0x0000FFu);

        // Placement member: point 1 first tried at its row's start.
        EXPECT_NEAR(drawing::carta().lugares_glifos.radio[1], f.inicio * g.radio_planetas, 1e-9);

        // Year ring: house 1's first tick 175 (5 units) or a sixth of the radix house 1 (40 / 6).
        const auto anios = radiales(s, g, 1.02 * R, 1.04 * R);
        // Five ticks in each of twelve houses.
        ASSERT_EQ(anios.size(), 60u);
        // Six years share a house, so the step is its width over 6: 40 / 6 = 6.67 in the radix
        // wheel, 30 / 6 = 5 where houses are equal. The angle then is 180 less that step, as cusp
        // 1 lies at the left.
        const double paso = f.tipo == TipoRueda::radix ? 40.0 / 6 : 5;
        const double a1 = (180 - paso) / (180 / 3.141597);
        EXPECT_NEAR(anios[0].x1, g.centro_x + 1.02 * R * std::cos(a1), 0.01 * u);
        EXPECT_NEAR(anios[0].y1, g.centro_y + 1.02 * R * std::sin(a1), 0.01 * u);
        EXPECT_EQ(prueba::EntornoVentana::contiene(textos(s), "64"), true);
    }
}

// In house wheels signs are stretched or squeezed, so the glyph width changes with the span. Rows
// differ for wide signs: most grow by 16 / 15, while the triple rows stay at their normal width.
TEST_F(RuedaMultiple, HouseWheelGlyphsFollowTheirSignsSpan) {
    // Signs 16, 40 and 30 wide, the rest 274 / 9.
    double inicio[13] = {0, 0, 16, 56, 86};
    // The nine remaining signs share the 274 degrees that 16 + 40 + 30 leave of the circle, about
    // 30.44 each.
    for (int k = 5; k <= 12; ++k) inicio[k] = 86 + (k - 4) * (274.0 / 9);
    struct Caso {
        FilaMultiple fila;
        bool papel;
        double estrecho, ancho, medio;  // widths of spans 16, 40 and 30, times escala_x
    } casos[] = {
        {FilaMultiple::doble_casas, false, 10.0 * 11 / 15, 10.0 * 16 / 15, 10},
        {FilaMultiple::doble_casas, true, 10.0 * 11 / 15, 10.0 * 16 / 15, 10},
        {FilaMultiple::triple_casas, false, 8.2 * 11 / 15, 8.2, 8.2},
        {FilaMultiple::triple_casas, true, 9.0 * 11 / 15, 9, 9},
        {FilaMultiple::clientes_casas, false, 10.0 * 11 / 15, 10.0 * 16 / 15, 10},
        {FilaMultiple::lateral_casas, false, 8.0 * 11 / 15, 8.0 * 16 / 15, 8},
        {FilaMultiple::lateral_casas, true, 8.0 * 11 / 15, 8.0 * 16 / 15, 8},
    };
    for (const Caso& c : casos) {
        RecordingSurface& s = c.papel ? papel : pantalla;
        s.log.clear();
        const auto& p = rueda_multiple(c.fila, c.papel);
        // Places the wheel and fills its data by hand, without dibuja_miembro(), so that the sign
        // starts can be replaced before drawing.
        const GeometriaCarta g = coloca_rueda(p, 0.5, s.scale_width(), s.scale_height(), 0);
        drawing::DatosRueda d = drawing::datos_carta(vt::drawing::carta(), 11, settings::ajustes_orbes().tabla_cuerpos);
        d.inicio_signos = inicio;
        drawing::dibuja_rueda(s, c.papel ? drawing::Destino::previa : drawing::Destino::ventana, g, p, d);
        const auto signos = s.of_kind(K::TextPixels);
        ASSERT_EQ(signos.size(), 12u);
        // Glyphs are recorded in sign order, so the first three are the narrow, the wide and the
        // normal one. For a doubles window the narrow width is 10 * 11 / 15 = 7.33 before scaling.
        EXPECT_EQ(signos[0].device_font.height, alto_signo(c.estrecho * g.escala_x, c.papel));
        EXPECT_EQ(signos[1].device_font.height, alto_signo(c.ancho * g.escala_x, c.papel));
        EXPECT_EQ(signos[2].device_font.height, alto_signo(c.medio * g.escala_x, c.papel));
    }
}

// Indices in the log of the lines whose two ends lie at radii r1 and r2.
std::vector<size_t> indices(const RecordingSurface& s, const GeometriaCarta& g, double r1, double r2) {
    // Same match as radiales(), but it yields log positions, which are needed to tell what was
    // drawn before what.
    std::vector<size_t> v;
    for (size_t i = 0; i < s.log.size(); ++i) {
        const auto& p = s.log[i];
        if (p.kind != K::Line) continue;
        const double a = std::hypot(p.x1 - g.centro_x, p.y1 - g.centro_y);
        const double b = std::hypot(p.x2 - g.centro_x, p.y2 - g.centro_y);
        if (std::fabs(a - r1) < 1e-6 && std::fabs(b - r2) < 1e-6) v.push_back(i);
    }
    return v;
}

// Checks what sets the side wheels apart from each other: length of the inner ticks, order of
// aspect lines and points, and whether the text is forced upright.
TEST_F(RuedaMultiple, SideWheelsOfTheClicksWindows) {
    struct Caso {
        FilaMultiple fila;
        bool papel;
        TipoRueda tipo;
        double marca_dentro;   // the points' inner ticks, times the unit
        bool aspectos_antes;   // aspect lines before the points
        bool recto;            // upright text whatever the surface had
    } casos[] = {
        {FilaMultiple::lateral_nodal, false, TipoRueda::nodal, 7, true, false},
        {FilaMultiple::lateral_nodal, true, TipoRueda::nodal, 5, false, true},
        {FilaMultiple::lateral_casas, false, TipoRueda::casas, 7, true, false},
        {FilaMultiple::lateral_casas, true, TipoRueda::casas, 5, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.fila) * 2 + c.papel);
        RecordingSurface& s = c.papel ? papel : pantalla;
        const auto d = c.papel ? drawing::Destino::previa : drawing::Destino::ventana;
        const auto& fila = rueda_multiple(c.fila, c.papel);
        const double u = c.papel ? 25 : 1;
        // The two wheels of a page differ by their centre across only.
        s.log.clear();
        const GeometriaCarta o = dibuja_miembro(s, d, vt::drawing::carta_en_vigor(), c.tipo, fila, 0.79, {});
        s.log.clear();
        // Leaves the surface in italic on purpose. A row that sets upright text must undo this,
        // while the others print their labels in italic.
        s.set_font_italic(true);
        const GeometriaCarta g = dibuja_miembro(s, d, vt::drawing::carta_en_vigor(), c.tipo, fila, 0.21, {});
        // 0.79 - 0.21 = 0.58 of the width; height and radius must not change between the two.
        EXPECT_NEAR(o.centro_x - g.centro_x, 0.58 * s.scale_width(), 1e-6);
        EXPECT_EQ(o.centro_y, g.centro_y);
        EXPECT_EQ(o.radio_carta, g.radio_carta);

        // One inner tick for each of the eleven points. The next check uses 12 less the length,
        // which turns 7 into 5 and 5 into 7, so a row drawing the other length is caught.
        const auto ticks = indices(s, g, g.radio_aspectos, g.radio_aspectos - c.marca_dentro * u);
        ASSERT_EQ(ticks.size(), 11u);
        EXPECT_TRUE(indices(s, g, g.radio_aspectos, g.radio_aspectos - (12 - c.marca_dentro) * u).empty());
        // The aspect lines end with the centre circle drawn again over them.
        size_t centro = 0, circulos = 0;
        // Keeps the position of the last centre circle, the one that closes the aspect lines.
        // Comparing it with the first or last tick tells which group came first.
        for (size_t i = 0; i < s.log.size(); ++i)
            if (s.log[i].kind == K::Ellipse && s.log[i].r == g.radio_centro) centro = i, ++circulos;
        ASSERT_EQ(circulos, 2u);
        if (c.aspectos_antes) {
            EXPECT_LT(centro, ticks.front());
        }
        else EXPECT_GT(centro, ticks.back());
        const auto ac = drawing::prueba::textos(s, "AC");
        ASSERT_EQ(ac.size(), 1u);
        EXPECT_EQ(ac[0].font.italic, !c.recto);
        // The two surfaces serve several cases, so the italic setting must not carry over to the
        // next one.
        s.set_font_italic(false);
    }
    // The nodal ring keeps its glyphs a third of the band apart, the house ring 1 / 3.5.
    EXPECT_DOUBLE_EQ(drawing::limites_anillo(anillo_lateral_nodal, 61, 83, 65).hueco, 22.0 / 3);
    // The band is 83 - 61 = 22 wide, so the gap is 7.33 here and 6.29 for the house ring.
    EXPECT_DOUBLE_EQ(drawing::limites_anillo(anillo_lateral_nodal_papel, 61, 83, 65).hueco, 22.0 / 3);
    EXPECT_DOUBLE_EQ(drawing::limites_anillo(anillo_lateral_casas_papel, 61, 83, 65).hueco, 22.0 / 3.5);
}

// Checks the cusps and positions prepara_rueda() leaves for each kind of wheel. The calls share
// one chart, so the order matters: later expectations include the cusps changed on the way.
TEST_F(RuedaMultiple, SetUpsOfTheThreeKinds) {
    auto& c = drawing::carta();
    const auto cuspides = [&] {
        std::vector<double> v;
        for (int h = 1; h <= 12; ++h) v.push_back(c.cuspides[h]);
        return v;
    };
    c.carta_cuerpos[11][6] = 15;
    // Nodal cusps count down from the node in steps of 30, so 15 is followed by 345 and not by
    // -15.
    prepara_rueda(vt::drawing::carta_en_vigor(), TipoRueda::nodal, 11);
    EXPECT_EQ(cuspides(), (std::vector<double>{15, 345, 315, 285, 255, 225, 195, 165, 135, 105, 75, 45}));
    EXPECT_EQ(c.pos_planetas[11], 350);  // the Ascendant in the node's place
    EXPECT_EQ(c.pos_planetas[3], 100);
    // A node at exactly 0 is the edge of the wrap: cusp 2 must be 330.
    c.carta_cuerpos[11][6] = 0;
    prepara_rueda(vt::drawing::carta_en_vigor(), TipoRueda::nodal, 11);
    EXPECT_EQ(c.cuspides[2], 330);
    // From 60 the count reaches exactly 0 at cusp 3, which must stay 0 and not become 360.
    c.carta_cuerpos[11][6] = 60;
    prepara_rueda(vt::drawing::carta_en_vigor(), TipoRueda::nodal, 11);
    EXPECT_EQ(c.cuspides[3], 0);
    EXPECT_EQ(c.cuspides[4], 330);

    // House 12 from 330 to 30: 60 wide.
    c.carta_cuspides[12][5] = 330;
    c.carta_cuspides[1][5] = 30;
    c.carta_cuspides[2][5] = 50;
    // Point 1 at 0 is 30 degrees into a house 60 wide, that is halfway. In the equal house from
    // 330 to 360 halfway is 345.
    c.carta_cuerpos[1][6] = 0;
    c.carta_cuerpos[1][5] = 12;
    const EspacioCasas e = prepara_rueda(vt::drawing::carta_en_vigor(), TipoRueda::casas, 11);
    EXPECT_EQ(cuspides(), (std::vector<double>{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
    EXPECT_EQ(e.tamanio_casa_cs[12], 60);
    EXPECT_EQ(c.pos_planetas[1], 345);
    // Sign starts are carried over the same way. Sign 1 starts at 0, halfway through house 12,
    // giving 345; sign 12 starts at 330 on cusp 12 itself; sign 2 starts at 30, on cusp 1, giving
    // 0.
    EXPECT_EQ(e.signos_en_casas[1], 345);
    EXPECT_EQ(e.signos_en_casas[12], 330);
    EXPECT_EQ(e.signos_en_casas[2], 0);

    // Going back to the radix kind must restore true cusps and longitudes, with nothing left of
    // the equal houses.
    prepara_rueda(vt::drawing::carta_en_vigor(), TipoRueda::radix, 19);
    EXPECT_EQ(c.cuspides[1], 30);
    EXPECT_EQ(c.pos_planetas[2], 60);
}

TEST_F(RuedaMultiple, PreviewGeometryOfTheDoubles) {
    // 18000 / 640 / 4 = 7.03125 and 12000 / 480 = 25. The centres are 0.248 and 0.745 of the
    // width, and the height does not depend on them.
    const auto& p = rueda_multiple(FilaMultiple::doble_radix, true);
    const GeometriaCarta a = coloca_rueda(p, 0.248, 18000, 12000, 0);
    const GeometriaCarta b = coloca_rueda(p, 0.745, 18000, 12000, 0);
    EXPECT_EQ(a.escala_x, 7.03125);
    EXPECT_EQ(a.escala_y, 25);
    EXPECT_NEAR(a.centro_x, 4464, 1e-9);
    EXPECT_NEAR(b.centro_x, 13410, 1e-9);
    EXPECT_NEAR(a.centro_y, 12000 / 1.9, 1e-9);
    EXPECT_NEAR(a.radio_carta, 3825, 1e-9);
    // On a window wider than 4:3 the wheels keep to the centred 4:3 area.
    const GeometriaCarta w = coloca_rueda(rueda_multiple(FilaMultiple::triple_nodal, false), 0.21, 1600, 900, 0);
    // A height of 900 allows a 4:3 area 1200 wide, which leaves 200 free at either side. The
    // centre is then at 200 + 252 = 452.
    EXPECT_NEAR(w.centro_x, 200 + 0.21 * 1200, 1e-9);
    EXPECT_NEAR(w.radio_carta, 1200 / 4.0 * 0.66, 1e-4);
}

// Two points on the same longitude force a collision. The second steps outwards by 2 from 66.3: at
// 72.3 it is 6 away, less than the gap of 6.29, so it settles at 74.3, still below the limit of
// 81.67.
TEST_F(RuedaMultiple, TripleRingStacksAndStepsSideways) {
    // Rings 61, 65, 83: start 66.3, step 2, gap 22 / 3.5, limit 83 - 4 / 3.
    drawing::GeometriaCarta g = drawing::prueba::rueda_en(300, 300, 100);
    g.radio_aspectos = 61;
    g.radio_planetas = 65;
    g.radio_signos = 83;
    g.escala_x = g.escala_y = 1;
    auto& c = drawing::carta();
    c.pos_planetas[1] = c.pos_planetas[2] = 100;
    drawing::coloca_punto(anillo_triple, pantalla, drawing::Destino::ventana, g, drawing::carta().pos_planetas, drawing::carta().lugares_glifos, 61, 83, 65, 1, 1);
    // Has to run after point 1 is placed, because the search avoids the places already stored in
    // lugares_glifos.
    drawing::coloca_punto(anillo_triple, pantalla, drawing::Destino::ventana, g, drawing::carta().pos_planetas, drawing::carta().lugares_glifos, 61, 83, 65, 2, 1);
    EXPECT_NEAR(c.lugares_glifos.radio[1], 66.3, 1e-9);
    EXPECT_NEAR(c.lugares_glifos.radio[2], 74.3, 1e-9);
    // The point moved outwards only; its longitude is kept while there is still room in the ring.
    EXPECT_EQ(c.lugares_glifos.longitud[2], 100);
    // Inner ticks 7 long.
    EXPECT_FALSE(radiales(pantalla, {300, 300, 100}, 61, 54).empty());
    // A signs ring below 34: no radial step, the search ends after its tries.
    c.pos_planetas[1] = c.pos_planetas[2] = 50;
    // Point 1 again goes first and takes the place that point 2 will collide with. The return
    // value of 2001 on the second call is the sign that the search gave up and did not loop on.
    drawing::coloca_punto(anillo_triple, pantalla, drawing::Destino::ventana, g, drawing::carta().pos_planetas, drawing::carta().lugares_glifos, 20, 33, 22, 1, 1);
    EXPECT_EQ(drawing::coloca_punto(anillo_triple, pantalla, drawing::Destino::ventana, g, drawing::carta().pos_planetas, drawing::carta().lugares_glifos, 20, 33, 22, 2, 1), 2001);
}

// Checks order, wording and position of the header texts for two presentations. Positions are
// given in window units and multiplied by 25 for the paper.
TEST_F(RuedaMultiple, PageHeaders) {
    auto& c = drawing::carta();
    // Leading blanks must go, but the name must not be shortened.
    c.nombre_carta = "  A name longer than twenty-five letters";
    c.fecha_carta = "19600704";
    c.hora_carta = "123456";
    c.lugar_texto = "N 47.22.00/E 008.33.00";
    c.encabezado_carta = "ANNA\r04/07/1960\rN 47\rLABEL";
    auto& a = settings::ajustes_orbes();
    // A factor of 1.1 is what brings up the Good Will line; the second half goes back to 1 and
    // expects none.
    a.factor_orbe = 1.1;
    texto_presentacion(papel, radix_nodal, 25, vt::drawing::carta_en_vigor());
    auto t = textos(papel);
    ASSERT_GE(t.size(), 6u);
    EXPECT_EQ(t[0], "A name longer than twenty-five letters");  // whole, trimmed
    EXPECT_EQ(t[1], "04/07/1960   GMT 12:34:56");
    EXPECT_EQ(t[2], "N 47.22.00/E 008.33.00");
    EXPECT_EQ(t[3], "Good Will Aspects");  // after the empty fourth line
    const auto nodal = drawing::prueba::textos(papel, "Nodal Chart");
    ASSERT_EQ(nodal.size(), 1u);
    EXPECT_EQ(nodal[0].x1, 140 * 25);
    EXPECT_EQ(nodal[0].y1, 60 * 25);
    EXPECT_EQ(drawing::prueba::textos(papel, "Radix Chart")[0].x1, 500 * 25);

    papel.log.clear();
    a.factor_orbe = 1;
    texto_presentacion(papel, triple, 25, vt::drawing::carta_en_vigor());
    t = textos(papel);
    EXPECT_FALSE(prueba::EntornoVentana::contiene(t, "Good Will Aspects"));
    const auto n = drawing::prueba::textos(papel, "Nodal Chart");
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].x1, 70 * 25);
    EXPECT_EQ(n[0].y1, 300 * 25);
    EXPECT_EQ(drawing::prueba::textos(papel, "House Chart")[0].x1, 550 * 25);
    EXPECT_EQ(drawing::prueba::textos(papel, "Radix Chart")[0].y1, 160 * 25);
    const auto huber = drawing::prueba::textos(papel, "Huber");
    ASSERT_EQ(huber.size(), 1u);
    EXPECT_TRUE(huber[0].font.italic);
    EXPECT_EQ(huber[0].x1, 340 * 25);
    EXPECT_EQ(drawing::prueba::textos(papel, "ANNA")[0].x1, 280 * 25);
}

// A name too long for its block breaks at blanks, each line short of the
// signature or the page's edge and of the wheels' labels, and reads whole.
TEST_F(RuedaMultiple, PresentationNamesBreakWithinTheirBlock) {
    // Long enough to need a break beside a wheel, with blanks at irregular distances so that lines
    // end at different widths.
    const std::string nombre = "NAIBOD ARC(27/12/2026G)-D FERREYRA MONTENEGRO DE LA TORRE, MARIA LUCIA DE LOS ANGELES";
    auto& c = drawing::carta();
    c.nombre_carta = nombre;
    c.fecha_carta = "19600704";
    c.hora_carta = "123456";
    c.encabezado_carta = nombre + "\r04/07/1960\rN 47\rLABEL";
    struct Caso {
        const Presentacion* p;
        double x, fin;    // the block's left and where it must end
        double centro_x;  // a wheel whose labels reach the header's height
    };
    // The first block runs from 250 to 15840 and the second from 7000 to the page's edge at 18000.
    for (const Caso& k : {Caso{&radix_nodal, 10 * 25, 0.88 * 18000, 11000}, Caso{&triple, 280 * 25, 18000, 17000}}) {
        SCOPED_TRACE(k.p->nombre);
        GeometriaCarta rueda;
        rueda.centro_x = k.centro_x;
        // With a radius of 3000 the wheel's top is at 1000, close enough to the header for its
        // labels to narrow the lines.
        rueda.centro_y = 4000;
        rueda.radio_carta = 3000;
        for (const bool con_rueda : {false, true}) {
            SCOPED_TRACE(con_rueda ? "beside a wheel" : "alone");
            papel.log.clear();
            texto_presentacion(papel, *k.p, 25, vt::drawing::carta_en_vigor(),
                               con_rueda ? std::span(&rueda, 1) : std::span<const GeometriaCarta>());
            std::vector<std::string> lineas;
            std::string junto;
            double fin = k.fin;
            for (const auto& q : papel.of_kind(K::Text)) {
                // The name's lines share the block's left edge and a size of about 10; titles and
                // captions differ in one or the other. The tolerance allows for the size the
                // surface settles on.
                if (q.x1 != k.x || std::fabs(q.font.size - 10) > 0.5) continue;
                // Date and place follow in the same column and size, so gathering must stop once
                // the whole name has been read.
                if (junto.size() >= nombre.size()) break;
                // text_width() measures with the current font, so the recorded size has to be set
                // before measuring.
                papel.set_font_size(q.font.size);
                if (lineas.empty() && con_rueda)
                    fin = std::min(fin, k.x + drawing::ancho_junto_rueda(rueda, k.x, q.y1 + 2 * papel.text_height(), 25));
                EXPECT_LE(q.x1 + papel.text_width(q.text), fin) << q.text;
                // Lines are joined with the single blank at which they were broken, so a lost or
                // split word makes the comparison with the full name fail.
                junto += (lineas.empty() ? "" : " ") + q.text;
                lineas.push_back(q.text);
            }
            EXPECT_EQ(junto, nombre);
            if (con_rueda) {
                // Required only beside a wheel; alone, the name may fit on a single line.
                EXPECT_GE(lineas.size(), 2u);
            }
        }
    }
}

TEST_F(RuedaMultiple, TwoClientTitlesAndHeaders) {
    // Names are trimmed and put in capitals, with no limit on their length.
    EXPECT_EQ(titulo_clientes(doble_casas_clientes, "Anna", "Peter"), "Double House Chart for ANNA and PETER");
    EXPECT_EQ(titulo_clientes(doble_radix_clientes, "  Maximiliana Theodora von Habsburg", "x"),
              "Double Radix Chart for MAXIMILIANA THEODORA VON HABSBURG and X");
    EXPECT_EQ(titulo_clientes(doble_casas_clicks, "Anna", "Peter"),
              "Double House Chart with Clicks for ANNA and PETER");
    settings::ajustes_orbes().factor_orbe = 1.1;
    // Header blocks hold four lines separated by carriage returns: name, date and time, place, and
    // a tag.
    const std::string i = "(I)-ANNA MARIA KATHARINA SCHMIDT\r21/01/1952   GMT 21:52:00\rS 08.15\r[A]";
    const std::string o = "PETER\r21/06/1987   GMT 21:52:00\rS 08.15\r[P]";
    // Where each window's blocks go, and the Good Will line: 0 below the title.
    struct Caso {
        const DobleClientes* d;
        double x_i, x_o, y, good_will_y;
    } casos[] = {
        {&doble_radix_clientes, 120, 440, 40, 60},
        {&doble_nodal_clientes, 120, 440, 40, 0},
        {&doble_casas_clientes, 120, 440, 40, 0},
        {&doble_nodal_clicks, 20, 520, 80, 0},
        {&doble_casas_clicks, 20, 520, 80, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.d->nombre);
        papel.log.clear();
        texto_clientes(papel, *c.d, i, o, 25);
        const auto titulo = drawing::prueba::textos(papel, c.d->caption);
        ASSERT_EQ(titulo.size(), 1u);
        // The title stands at the same place in all five presentations; only the two client blocks
        // and the Good Will line move.
        EXPECT_EQ(titulo[0].x1, 10 * 25);
        EXPECT_EQ(titulo[0].y1, 20 * 25);
        const auto ana = drawing::prueba::textos(papel, "(I)-ANNA MARIA KATHARINA SCHMIDT");  // whole
        ASSERT_EQ(ana.size(), 1u);
        EXPECT_EQ(ana[0].x1, c.x_i * 25);
        EXPECT_EQ(ana[0].y1, c.y * 25);
        const auto pedro = drawing::prueba::textos(papel, "PETER");
        ASSERT_EQ(pedro.size(), 1u);
        EXPECT_EQ(pedro[0].x1, c.x_o * 25);
        EXPECT_EQ(pedro[0].y1, c.y * 25);
        const auto gw = drawing::prueba::textos(papel, "Good Will Aspects");
        ASSERT_EQ(gw.size(), 1u);
        EXPECT_EQ(gw[0].x1, 10 * 25);
        // A y above 0 is an exact position. With 0 the line has to stay above 40 units, clear of
        // the client blocks, which start at 40 or 80.
        if (c.good_will_y > 0) {
            EXPECT_EQ(gw[0].y1, c.good_will_y * 25);
        }
        else EXPECT_LT(gw[0].y1, 40 * 25);
    }
    // Same presentation and headers at a factor of 1, so a missing Good Will line can come only
    // from the factor.
    settings::ajustes_orbes().factor_orbe = 1;
    papel.log.clear();
    texto_clientes(papel, doble_nodal_clientes, i, o, 25);
    EXPECT_TRUE(drawing::prueba::textos(papel, "Good Will Aspects").empty());
}

} // namespace
} // namespace vt::charts
