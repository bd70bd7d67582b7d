/*
 * Checks the texts around the pocket wheel: degrees within a sign, the tables of positions and
 * houses, and the header with its frame, on screen and on paper. The fixture gives the bodies
 * plain codes so that a row can be found by its text, then loads a record and lays out the window.
 * Expected places are fractions of the surface's height or width. The longest test draws the wheel
 * first and the header after it, and compares the two parts of the same log.
 */
#include "charts/entorno.hpp"

#include "charts/bolsillo_cabecera.hpp"
#include "charts/bolsillo_disposicion.hpp"
#include "charts/bolsillo_rueda.hpp"
#include "charts/bolsillo_tablas.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace vt::charts {
namespace {

using platform::Primitive;

TEST(TextoGrados, TruncatedWithinTheSign) {
    struct Caso {
        double v;
        const char* texto;
        int signo;
    } casos[] = {{97.5, " 7\xB0" "30' 0", 4},
                 {-97.5, " 7\xB0" "30' 0", 4},
                 {0, " 0\xB0 0' 0", 1},
                 {359.99999, "29\xB0" "59'59", 12},
                 {360, "", 0}};
    for (const auto& c : casos) {
        // Starts at a value that no case expects, so the function has to write the sign even when
        // it is 0.
        int signo = -1;
        // 97.5 is 7.5 degrees into the fourth sign, and the minus sign of -97.5 is ignored.
        // Fractions are cut, so 359.99999 stays at 29 degrees 59'59 in sign 12, while 360 is out
        // of range and gives an empty text and sign 0.
        EXPECT_EQ(texto_grados(c.v, signo), c.texto) << c.v;
        EXPECT_EQ(signo, c.signo) << c.v;
    }
}

class TablasBolsillo : public prueba::EntornoVentana {
protected:
    void SetUp() override {
        EntornoVentana::SetUp();
        auto& a = settings::ajustes_orbes();
        auto& perfil = settings::ajustes_perfil();
        auto& a_textos = settings::ajustes_textos();
        // With symbols on, the rows would not start with the codes set below, which the tests
        // search for.
        perfil.texto_con_simbolos = false;
        for (int b = 1; b <= 19; ++b) a.codigos_cuerpos[b][1] = "P" + std::to_string(b);
        // Replaces the codes P16 and P15 given by the loop, so it has to come after it.
        a.codigos_cuerpos[16][1] = "AC";
        a.codigos_cuerpos[15][1] = "MC";
        a_textos.textos[70] = "POSITIONS";
        a_textos.textos[208] = "HOUSES";
        prueba::Registro r;
        // The record counts bodies from 0 and the tables from 1, so this marks the body shown as
        // P1 as retrograde.
        r.cuerpos[0].marca = '-';
        carga(r);
        // The geometry returned is not needed here, but the call also fills the chart state from
        // the record just loaded, so it must follow carga().
        parametros_rp(ventana, vt::drawing::carta_en_vigor());
    }
    // Every text written on the row that starts with `inicio`.
    const Primitive* primero(const platform::RecordingSurface& s, const std::string& inicio) const {
        // The whole text must match, trailing blanks included, and the first match wins. The
        // pointer leads into the surface's log, so it holds only until that log changes.
        for (const auto& p : s.log)
            if (p.kind == Primitive::Kind::Text && p.text == inicio) return &p;
        return nullptr;
    }
};

TEST_F(TablasBolsillo, NoBodySwitchedOnLeavesTheAxesOnRowsOneAndTwo) {
    for (int b = 1; b <= 19; ++b) settings::ajustes_orbes().tabla_cuerpos[b][0] = 0;
    e_posiciones(ventana, vt::drawing::carta_en_vigor());
    const double H = 700, u = H / 60, y0 = 0.28 * H;
    const Primitive* ac = primero(ventana, "AC  ");
    const Primitive* mc = primero(ventana, "MC  ");
    ASSERT_TRUE(ac && mc);
    // Row n stands at y0 + 2u + n * 1.05u. With H = 700, u is about 11.67 and y0 is 196, which
    // puts the first row near 231.6 and the second near 243.8.
    EXPECT_DOUBLE_EQ(ac->y1, y0 + 2 * u + 1 * 1.05 * u);
    EXPECT_DOUBLE_EQ(mc->y1, y0 + 2 * u + 2 * 1.05 * u);
    EXPECT_DOUBLE_EQ(ac->x1, 0.43 * 700 * 4 / 3);  // in the card's 4:3 area of the window
    EXPECT_EQ(primero(ventana, "P1  "), nullptr);
}

TEST_F(TablasBolsillo, RetrogradeBodyShowsItsMark) {
    e_posiciones(ventana, vt::drawing::carta_en_vigor());
    const auto t = textos(ventana);
    auto it = std::find(t.begin(), t.end(), "P1  ");
    ASSERT_NE(it, t.end());
    ASSERT_NE(it + 1, t.end());
    // The text written right after the code holds the position, and its last character is the
    // mark: R for retrograde, a blank otherwise.
    EXPECT_EQ(it[1].back(), 'R');
    auto p2 = std::find(t.begin(), t.end(), "P2  ");
    ASSERT_NE(p2 + 1, t.end());
    EXPECT_EQ(p2[1].back(), ' ');
    // Cusp rows of the lower table: houses 1, 2, 3, 11 and 12 only.
    for (const char* l : {" 1 ", " 2 ", " 3 ", "11 ", "12 "}) EXPECT_TRUE(contiene(t, l)) << l;
    EXPECT_FALSE(contiene(t, "10 "));
}

TEST_F(TablasBolsillo, PrintedHeaderStartsAtAFractionOfThePageHeight) {
    // Carriage returns separate the header's parts: name, date, place and label.
    drawing::carta().encabezado_carta = std::string("A NAME LONGER THAN TWENTY-SEVEN") + "\r" + "12/05/1996" +
                                        "\r" + "ZURICH" + "\r" + "[LT]";
    lienzo.set_scale(0, 0, 18000, 12000);
    drawing::GeometriaCarta g;
    g.centro_x = 6000;
    g.unidad = 25;
    pr_texto_huca(lienzo, vt::drawing::carta_en_vigor(), g);
    const auto p = lienzo.of_kind(Primitive::Kind::Text);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0].text, "A NAME LONGER THAN TWENTY-SEVEN");
    // The left margin too is taken from the height: 0.02 * 12000 = 240, not the 360 that the width
    // would give. The frame's right edge is a fraction of the width.
    EXPECT_DOUBLE_EQ(p[0].x1, 0.02 * 12000);
    EXPECT_DOUBLE_EQ(p[0].y1, 0.71 * 12000);
    EXPECT_EQ(p[0].pen.color, platform::Color(settings::ajustes_colores().color_agua));
    const auto cajas = lienzo.of_kind(Primitive::Kind::Box);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_DOUBLE_EQ(cajas[0].x2, 0.67 * 18000);
    EXPECT_EQ(lienzo.log.front().kind, Primitive::Kind::Box);  // the frame comes first
}

// A long name beside a wheel whose IC leans toward the header's corner, and
// the same name beside one whose IC stands clear of it: printed whole,
// broken at blanks, no line of the header reaching a stroke of the wheel
// drawn before it, the date, place and label under the name, and the
// frame's foot under the last of them.
TEST_F(TablasBolsillo, PrintedHeaderBreaksALongNameClearOfTheWheel) {
    const std::string nombre = "FUENTE Y MONTALVO DE LARA, MARIA JOSEFA CONSUELO";
    // Cusp 4 60 degrees past cusp 1: the IC below the wheel's left half.
    const double inclinada[13] = {0, 0, 20, 40, 60, 100, 140, 180, 200, 220, 240, 280, 320};
    // Index 0 is unused in both tables, since cusps are numbered from 1.
    const double recta[13] = {0, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    for (const double* cuspides : {inclinada, recta}) {
        SCOPED_TRACE(cuspides == inclinada ? "IC leaning left" : "IC straight down");
        // Both passes draw on the same canvas, so the log is emptied to keep the first wheel out
        // of the second comparison.
        lienzo.log.clear();
        auto& c = vt::drawing::carta_en_vigor();
        c.encabezado_carta = nombre + "\r12/05/1996\rZURICH\r[LT]";
        std::copy(cuspides, cuspides + 13, c.cuspides);
        lienzo.set_scale(0, 0, 18000, 12000);
        const drawing::GeometriaCarta g = pr_grafica_rp(lienzo, drawing::Destino::impresora, c, pr_parametros_rp(lienzo, c));
        // Everything logged up to this point belongs to the wheel; what follows comes from the
        // header and the tables.
        const std::size_t rueda = lienzo.log.size();
        pr_texto_huca(lienzo, c, g);

        std::vector<Primitive> lineas;
        const Primitive* marco = nullptr;
        // The frame, then the header's lines, then the tables.
        for (std::size_t i = rueda; i < lienzo.log.size(); ++i) {
            // Skips ahead to the first box, which is the frame, then gathers the texts in the
            // header's colour and stops at the first primitive of another kind or colour.
            const Primitive& p = lienzo.log[i];
            if (!marco) {
                if (p.kind == Primitive::Kind::Box) marco = &p;
            } else if (p.kind == Primitive::Kind::Text &&
                       p.pen.color == platform::Color(settings::ajustes_colores().color_agua)) {
                lineas.push_back(p);
            } else {
                break;
            }
        }
        ASSERT_NE(marco, nullptr);
        // Date, place and label take three lines, so at least five means that the name was broken
        // in two or more.
        ASSERT_GE(lineas.size(), 5u);
        std::string leido;
        std::size_t n = 0;
        // Joins the name's lines with single blanks. Getting the original name back shows that no
        // word was lost or cut, and n is left at the number of lines the name took.
        for (; n < lineas.size() && lineas[n].text != "12/05/1996"; ++n) leido += (n > 0 ? " " : "") + lineas[n].text;
        EXPECT_EQ(leido, nombre);
        ASSERT_EQ(lineas.size(), n + 3);
        EXPECT_EQ(lineas.back().text, "[LT]");

        // Widths and heights depend on the canvas's current font, so the header's size is set
        // again before its lines are measured.
        lienzo.set_font_size(lineas[0].font.size);
        const double h = lienzo.text_height();
        for (const Primitive& t : lineas) {
            const double x1 = t.x1 + lienzo.text_width(t.text), y1 = t.y1 + h;
            EXPECT_LE(y1, marco->y2) << t.text;
            EXPECT_LE(x1, marco->x2) << t.text;
            for (std::size_t i = 0; i < rueda; ++i) {
                const Primitive& p = lienzo.log[i];
                if (p.kind != Primitive::Kind::Line) continue;
                // Tests 21 points along each stroke, both ends included, against the box of the
                // text. The comparisons are strict, so a stroke may touch the edge of a line.
                for (int k = 0; k <= 20; ++k) {
                    const double x = p.x1 + (p.x2 - p.x1) * k / 20, y = p.y1 + (p.y2 - p.y1) * k / 20;
                    if (x > t.x1 && x < x1 && y > t.y1 && y < y1) {
                        ADD_FAILURE() << "a line (" << p.x1 << "," << p.y1 << ")-(" << p.x2 << "," << p.y2
                                      << ") through \"" << t.text << "\" at (" << t.x1 << "," << t.y1 << ")";
                        // Leaves only the loop over the points, so each stroke is reported at most
                        // once for a line of text.
                        break;
                    }
                }
            }
        }
    }
}

TEST_F(TablasBolsillo, WindowHeaderAndFrame) {
    texto_pocket(ventana, vt::drawing::carta_en_vigor());
    const auto p = ventana.of_kind(Primitive::Kind::Text);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0].text, "ANA PRUEBA");
    // The 4:3 area of a window 700 high is about 933.3 wide, so the header starts near x = 18.7;
    // on paper the margin follows the page height instead.
    EXPECT_DOUBLE_EQ(p[0].x1, 0.02 * 700 * 4 / 3);
    EXPECT_DOUBLE_EQ(p[0].y1, 0.708 * 700);
    const auto cajas = ventana.of_kind(Primitive::Kind::Box);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_DOUBLE_EQ(cajas[0].y1, 0.245 * 700);
    EXPECT_EQ(cajas[0].pen.color, 0);
}

} // namespace
} // namespace vt::charts
