#include "charts/entorno.hpp"

#include "charts/bolsillo_cabecera.hpp"
#include "charts/bolsillo_tablas.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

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
        int signo = -1;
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
        perfil.texto_con_simbolos = false;
        for (int b = 1; b <= 19; ++b) a.codigos_cuerpos[b][1] = "P" + std::to_string(b);
        a.codigos_cuerpos[16][1] = "AC";
        a.codigos_cuerpos[15][1] = "MC";
        a_textos.textos[70] = "POSITIONS";
        a_textos.textos[208] = "HOUSES";
        prueba::Registro r;
        r.cuerpos[0].marca = '-';
        carga(r);
        parametros_rp(ventana, vt::drawing::carta_en_vigor());
    }
    // Every text written on the row that starts with `inicio`.
    const Primitive* primero(const platform::RecordingSurface& s, const std::string& inicio) const {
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
    EXPECT_EQ(it[1].back(), 'R');
    auto p2 = std::find(t.begin(), t.end(), "P2  ");
    ASSERT_NE(p2 + 1, t.end());
    EXPECT_EQ(p2[1].back(), ' ');
    // Cusp rows of the lower table: houses 1, 2, 3, 11 and 12 only.
    for (const char* l : {" 1 ", " 2 ", " 3 ", "11 ", "12 "}) EXPECT_TRUE(contiene(t, l)) << l;
    EXPECT_FALSE(contiene(t, "10 "));
}

TEST_F(TablasBolsillo, PrintedHeaderStartsAtAFractionOfThePageHeight) {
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
    EXPECT_DOUBLE_EQ(p[0].x1, 0.02 * 12000);
    EXPECT_DOUBLE_EQ(p[0].y1, 0.71 * 12000);
    EXPECT_EQ(p[0].pen.color, platform::Color(settings::ajustes_colores().color_agua));
    const auto cajas = lienzo.of_kind(Primitive::Kind::Box);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_DOUBLE_EQ(cajas[0].x2, 0.67 * 18000);
    EXPECT_EQ(lienzo.log.front().kind, Primitive::Kind::Box);  // the frame comes first
}

// A name longer than the frame's corner under the wheel has room for is cut
// at a blank with an ellipsis short of the IC label under the wheel's centre;
// the date, place and label keep their lines under it.
TEST_F(TablasBolsillo, PrintedHeaderCutsALongNameShortOfTheWheel) {
    const std::string nombre = "FUENTE Y MONTALVO DE LARA, MARIA JOSEFA CONSUELO";
    drawing::carta().encabezado_carta = nombre + "\r12/05/1996\rZURICH\r[LT]";
    lienzo.set_scale(0, 0, 18000, 12000);
    lienzo.set_font_size(7.5);
    drawing::GeometriaCarta g;
    g.unidad = 25;
    g.centro_x = 0.02 * 12000 + 20 * g.unidad + 0.6 * lienzo.text_width(nombre);
    pr_texto_huca(lienzo, vt::drawing::carta_en_vigor(), g);
    const auto p = lienzo.of_kind(Primitive::Kind::Text);
    ASSERT_GE(p.size(), 4u);
    ASSERT_FALSE(p[0].text.empty());
    EXPECT_EQ(p[0].text.back(), '\x85') << p[0].text;
    const std::string leido = p[0].text.substr(0, p[0].text.size() - 1);
    EXPECT_EQ(nombre.compare(0, leido.size(), leido), 0) << leido;
    lienzo.set_font_size(p[0].font.size);
    EXPECT_LE(p[0].x1 + lienzo.text_width(p[0].text), g.centro_x - 20 * g.unidad);
    EXPECT_EQ(p[1].text, "12/05/1996");
    EXPECT_EQ(p[3].text, "[LT]");
}

TEST_F(TablasBolsillo, WindowHeaderAndFrame) {
    texto_pocket(ventana, vt::drawing::carta_en_vigor());
    const auto p = ventana.of_kind(Primitive::Kind::Text);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0].text, "ANA PRUEBA");
    EXPECT_DOUBLE_EQ(p[0].x1, 0.02 * 700 * 4 / 3);
    EXPECT_DOUBLE_EQ(p[0].y1, 0.708 * 700);
    const auto cajas = ventana.of_kind(Primitive::Kind::Box);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_DOUBLE_EQ(cajas[0].y1, 0.245 * 700);
    EXPECT_EQ(cajas[0].pen.color, 0);
}

} // namespace
} // namespace vt::charts
