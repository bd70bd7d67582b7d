// The page heading in each of its layouts on a recording surface: where the
// title, each client's header lines and "Good Will Aspects" land.
#include <gtest/gtest.h>

#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/reinicio.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace vt::drawing {
namespace {

using platform::Primitive;
using platform::RecordingSurface;

constexpr double u = 25;
constexpr double cualquiera = std::numeric_limits<double>::quiet_NaN();
const std::string cliente_i = "I-ONE\rdate one\rplace one\rlabel one";
const std::string cliente_o = "O-TWO\rdate two\rplace two\rlabel two";

class TituloDePagina : public ::testing::Test {
protected:
    void SetUp() override {
        settings::reinicia_estado();
        settings::ajustes_fuentes().fuente_texto = "Letter Gothic";
        settings::ajustes_orbes().factor_orbe = 1.1;
        carta().encabezado_carta = "LOADED\rdate\rplace\rlabel";
        s.set_scale(0, 0, 18000, 12000);
    }
    const Primitive* texto(const std::string& t) const {
        for (const auto& p : s.log)
            if (p.kind == Primitive::Kind::Text && p.text == t) return &p;
        return nullptr;
    }
    int orden(const std::string& t) const {
        for (size_t k = 0; k < s.log.size(); ++k)
            if (s.log[k].text == t) return int(k);
        return -1;
    }
    RecordingSurface s{1200, 800};
};

struct Lugar {
    const char* texto;
    double x, y;  // cualquiera: not checked
};

struct Caso {
    const char* nombre;
    TituloPagina t;
    std::vector<Lugar> lugares;
    std::vector<const char*> ausentes;
};

TEST_F(TituloDePagina, PlacesEachPartWhereItsLayoutSays) {
    const Caso casos[] = {
        {"one chart, the loaded header under the title",
         {.x = 40, .texto = "Radix Chart", .reubicada = false},
         {{"Radix Chart", 40 * u, 20 * u}, {"LOADED", 40 * u, 40 * u}, {"Good Will Aspects", 40 * u, cualquiera}},
         {}},
        {"two clients side by side, Good Will on its own line",
         {.x = 10, .texto = "T", .reubicada = false, .y_cabeza = 40, .x_cabeza = 120, .encabezado = &cliente_i,
          .encabezado_2 = &cliente_o, .x_cabeza_2 = 440, .y_good_will = 60},
         {{"T", 10 * u, 20 * u}, {"I-ONE", 120 * u, 40 * u}, {"O-TWO", 440 * u, 40 * u},
          {"Good Will Aspects", 10 * u, 60 * u}},
         {"LOADED"}},
        {"two clients, Good Will under the last one",
         {.x = 10, .texto = "T", .reubicada = false, .y_cabeza = 20, .x_cabeza = 200, .encabezado = &cliente_i,
          .encabezado_2 = &cliente_o, .x_cabeza_2 = 360},
         {{"I-ONE", 200 * u, 20 * u}, {"O-TWO", 360 * u, 20 * u}, {"Good Will Aspects", 360 * u, cualquiera}},
         {}},
        {"the second client below the first",
         {.x = 10, .texto = "T", .reubicada = false, .y_cabeza = 40, .good_will = false, .encabezado = &cliente_i,
          .encabezado_2 = &cliente_o, .x_cabeza_2 = 10, .y_cabeza_2 = 85},
         {{"I-ONE", 10 * u, 40 * u}, {"O-TWO", 10 * u, 85 * u}},
         {"Good Will Aspects"}},
        {"the title alone",
         {.x = 10, .texto = "T", .reubicada = false, .cabeza = false},
         {{"T", 10 * u, 20 * u}, {"Good Will Aspects", 10 * u, cualquiera}},
         {"LOADED", "date"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s.log.clear();
        titulo_pagina(s, c.t, u, "", "", vt::drawing::carta().encabezado_carta);
        for (const Lugar& l : c.lugares) {
            const Primitive* p = texto(l.texto);
            ASSERT_TRUE(p) << l.texto;
            EXPECT_DOUBLE_EQ(p->x1, l.x) << l.texto;
            if (!std::isnan(l.y)) {
                EXPECT_DOUBLE_EQ(p->y1, l.y) << l.texto;
            }
        }
        for (const char* a : c.ausentes) EXPECT_FALSE(texto(a)) << a;
        EXPECT_EQ(s.font_size(), 9);
    }
}

TEST_F(TituloDePagina, GoodWillFollowsTheTitleOrTheLastHeaderLine) {
    TituloPagina t{.x = 10, .texto = "T", .reubicada = false, .encabezado = &cliente_i};
    titulo_pagina(s, t, u, "", "", vt::drawing::carta().encabezado_carta);
    EXPECT_EQ(orden("Good Will Aspects"), orden("label one") + 1);
    EXPECT_GT(texto("Good Will Aspects")->y1, texto("label one")->y1);

    s.log.clear();
    t.good_will_bajo_titulo = true;
    titulo_pagina(s, t, u, "", "", vt::drawing::carta().encabezado_carta);
    EXPECT_EQ(orden("Good Will Aspects"), orden("T") + 1);
    EXPECT_GT(texto("Good Will Aspects")->y1, 20 * u);
    EXPECT_LT(texto("Good Will Aspects")->y1, 40 * u);

    // Only at the Good Will orb factor, and not on a page that leaves it out.
    s.log.clear();
    settings::ajustes_orbes().factor_orbe = 1;
    titulo_pagina(s, t, u, "", "", vt::drawing::carta().encabezado_carta);
    EXPECT_FALSE(texto("Good Will Aspects"));
    settings::ajustes_orbes().factor_orbe = 1.1;
    t.good_will = false;
    t.good_will_bajo_titulo = false;
    titulo_pagina(s, t, u, "", "", vt::drawing::carta().encabezado_carta);
    EXPECT_FALSE(texto("Good Will Aspects"));
}

// "Good Will Aspects" shares no line with the title, however many lines
// that takes, nor with a header it stands under; the heading's bottom
// returned is below it, so that what the page lists next starts clear.
TEST_F(TituloDePagina, GoodWillKeepsClearOfTitleAndHeaderAndEndsTheHeading) {
    GeometriaCarta g;
    g.centro_x = 9000;
    g.centro_y = 5700;
    g.radio_carta = 4500;
    const std::string largo = "I-ONE WITH A NAME LONG ENOUGH TO TAKE SEVERAL LINES\rdate one\rplace one\rlabel one";
    struct Caso {
        const char* nombre;
        TituloPagina t;
    };
    const Caso casos[] = {
        {"under a title broken beside the wheel, the header below it",
         {.x = 40, .texto = "Secondary Directions (Day for a Year) Chart", .reubicada = false,
          .good_will_bajo_titulo = true, .rueda = &g}},
        {"on its own line, under a header that reaches it",
         {.x = 10, .texto = "T", .reubicada = false, .y_cabeza = 40, .x_cabeza = 10, .encabezado = &largo,
          .y_good_will = 60, .rueda = &g}},
        {"under the header's last line",
         {.x = 40, .texto = "House Chart", .reubicada = false, .encabezado = &largo, .rueda = &g}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s.log.clear();
        const double fondo = titulo_pagina(s, c.t, u, "", "", vt::drawing::carta().encabezado_carta);
        const Primitive* gw = texto("Good Will Aspects");
        ASSERT_TRUE(gw);
        s.set_font_size(9);
        const double arriba = gw->y1, abajo = gw->y1 + s.text_height();
        for (const auto& p : s.log) {
            if (p.kind != Primitive::Kind::Text || &p == gw) continue;
            s.set_font_size(p.font.size);
            const double izquierda = p.x1, derecha = p.x1 + s.text_width(p.text);
            s.set_font_size(9);
            const bool lado = derecha <= gw->x1 || izquierda >= gw->x1 + s.text_width(gw->text);
            s.set_font_size(p.font.size);
            const bool encima = p.y1 < abajo && p.y1 + s.text_height() > arriba;
            EXPECT_FALSE(!lado && encima) << "\"" << p.text << "\" at " << p.y1 << " over Good Will at " << arriba;
        }
        EXPECT_GE(fondo, abajo);
    }
}

TEST_F(TituloDePagina, ALongTitleMovesTheHeaderOrBreaksBeforeIt) {
    const std::string corto = "Short", largo = "Energy Balance - Richard Idemon Method for RADIX Chart";
    s.set_font_name("Letter Gothic");
    s.set_font_size(15);
    const double ancho_largo = s.text_width(largo);
    ASSERT_GT(10 * u + ancho_largo + 10 * u, 120 * u);  // the long one does not fit before the header

    for (const auto& [titulo, x_cabeza] : {std::pair{corto, 120 * u}, {largo, 10 * u + ancho_largo + 10 * u}}) {
        SCOPED_TRACE(titulo);
        s.log.clear();
        titulo_pagina(s, {.x = 10, .texto = titulo.c_str(), .reubicada = false, .x_cabeza = 120,
                       .encabezado = &cliente_i, .cabeza_tras_titulo = true}, u, "", "", vt::drawing::carta().encabezado_carta);
        ASSERT_TRUE(texto("I-ONE"));
        EXPECT_DOUBLE_EQ(texto("I-ONE")->x1, x_cabeza);
    }

    // Broken at blanks, every line of the title ends short of the header at 120u.
    s.log.clear();
    titulo_pagina(s, {.x = 10, .texto = largo.c_str(), .reubicada = false, .x_cabeza = 120, .encabezado = &cliente_i,
                   .titulo_en_ancho = true}, u, "", "", vt::drawing::carta().encabezado_carta);
    std::string junto;
    int lineas = 0;
    for (const auto& p : s.log) {
        if (p.font.size != 15) continue;
        ++lineas;
        EXPECT_DOUBLE_EQ(p.x1, 10 * u);
        s.set_font_size(15);
        EXPECT_LE(10 * u + s.text_width(p.text), 120 * u) << p.text;
        junto += (junto.empty() ? "" : " ") + p.text;
    }
    EXPECT_GT(lineas, 1);
    EXPECT_EQ(junto, largo);
}

// Each client's header names its chart whole (a technique chart's name runs
// past the 27 characters that used to be kept): it reads whole in its block,
// broken at blanks so that no line reaches the next block or passes the
// page's edge, with its date, place and label still under it.
TEST_F(TituloDePagina, TwoHeadersNameTheirChartsWholeEachWithinItsBlock) {
    const std::string nombre_i = "(I)-NAIBOD ARC (27/12/2026G)-D FERREYRA, LUCIA";
    const std::string nombre_o = "(O)-SOLAR ARC(27/12/2026G)-C MORENO DE LA FUENTE, LUCIA";
    const std::string i = nombre_i + "\rdate one\rplace one\rlabel one";
    const std::string o = nombre_o + "\rdate two\rplace two\rlabel two";
    struct Bloques {
        double x_i, x_o;  // the layouts of the two-client pages
        double fin_o;     // where client O's lines end, a fraction of the width (0: the edge)
    };
    for (const Bloques b : {Bloques{120, 440, 0.88}, Bloques{20, 520, 0}, Bloques{200, 360, 0}}) {
        SCOPED_TRACE(std::to_string(b.x_i) + " / " + std::to_string(b.x_o));
        s.log.clear();
        titulo_pagina(s, {.x = 10, .texto = "T", .reubicada = false, .y_cabeza = 40, .x_cabeza = b.x_i,
                          .encabezado = &i, .encabezado_2 = &o, .x_cabeza_2 = b.x_o, .fin_cabeza_2 = b.fin_o},
                      u, "", "", vt::drawing::carta().encabezado_carta);
        s.set_font_size(10);
        for (const auto& [x, nombre, fecha, hasta] :
             {std::tuple{b.x_i * u, nombre_i, "date one", b.x_o * u}, std::tuple{b.x_o * u, nombre_o, "date two", (b.fin_o > 0 ? b.fin_o : 1) * 18000}}) {
            SCOPED_TRACE(nombre);
            std::string junto;
            double y_ultima = 0;
            for (const auto& p : s.log) {
                if (p.kind != Primitive::Kind::Text || p.x1 != x) continue;
                if (p.text == fecha) {
                    EXPECT_GT(p.y1, y_ultima) << "the date under the name";
                    break;
                }
                junto += (junto.empty() ? "" : " ") + p.text;
                y_ultima = p.y1;
                EXPECT_LE(p.x1 + s.text_width(p.text), hasta) << p.text;
            }
            EXPECT_EQ(junto, nombre);
        }
    }
}

// The grids' and quadrants' heading: a title with a long chart kind breaks
// short of the header at 300u; the header's name ends short of the
// signature at 0.7 of the width on its one line (above the grid's top rule),
// cut at a blank with an ellipsis, its date under it; a short name is whole.
TEST_F(TituloDePagina, TheRightHeaderKeepsClearOfTitleAndSignature) {
    const std::string titulo = "Aspects Grid for Secondary Directions (Day for a Year) Direct chart ";
    struct Caso {
        std::string nombre;
        std::size_t lineas;  // of the name
        bool cortado;
    };
    const Caso casos[] = {
        {"KELLER, HANS", 1, false},
        {"FUENTE Y MONTALVO DE LARA, MARIA JOSEFA", 1, false},
        {"DFY (17/12/2026G)-D FUENTE Y MONTALVO DE LARA, MARIA JOSEFA CONSUELO DE LA SANTISIMA TRINIDAD", 1, true},
    };
    s.set_font_size(15);
    ASSERT_GT(20 * u + s.text_width(titulo), 300 * u) << "the title must reach the header";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s.log.clear();
        const std::string cabeza = c.nombre + "\rdate\rplace\rlabel";
        titulo_pagina(s, titulo_cabeza_derecha(titulo.c_str(), cabeza), u, "", "", cabeza);
        std::string junto_titulo, junto_nombre;
        std::size_t lineas = 0;
        double y_nombre = 0;
        for (const auto& p : s.log) {
            if (p.kind != Primitive::Kind::Text) continue;
            s.set_font_size(p.font.size);
            if (p.font.size == 15) {
                EXPECT_LE(p.x1 + s.text_width(p.text), 300 * u) << p.text;
                junto_titulo += (junto_titulo.empty() ? "" : " ") + p.text;
            } else if (p.x1 == 300 * u && p.text != "date" && p.text != "place" && p.text != "label") {
                EXPECT_LE(p.x1 + s.text_width(p.text), firma_x_informe * 18000) << p.text;
                junto_nombre += (junto_nombre.empty() ? "" : " ") + p.text;
                y_nombre = p.y1;
                ++lineas;
            } else if (p.text == "date") {
                EXPECT_GT(p.y1, y_nombre) << "the date under the name";
            }
        }
        EXPECT_EQ(junto_titulo, titulo);
        EXPECT_EQ(lineas, c.lineas);
        if (c.cortado) {
            ASSERT_FALSE(junto_nombre.empty());
            EXPECT_EQ(junto_nombre.back(), '\x85');
            const std::string leido = junto_nombre.substr(0, junto_nombre.size() - 1);
            EXPECT_EQ(c.nombre.compare(0, leido.size(), leido), 0) << leido;
        } else {
            EXPECT_EQ(junto_nombre, c.nombre);
        }
    }
}

// Beside a wheel that rises to the title's height, a title that would reach
// the wheel's labels breaks onto a second line, with the header below it; a
// short one keeps its line and the header its place.
TEST_F(TituloDePagina, ALongTitleBesideTheWheelBreaksAboveTheHeader) {
    GeometriaCarta g;
    g.centro_x = 9000;
    g.centro_y = 5700;
    g.radio_carta = 4500;
    struct Caso {
        std::string tipo;
        bool partido;
    };
    const Caso casos[] = {{"RADIX", false}, {"Secondary Directions (Day for a Year)", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        s.log.clear();
        TituloPagina t{.x = 40, .reubicada = false};
        t.rueda = &g;
        titulo_pagina(s, t, u, c.tipo, "", vt::drawing::carta().encabezado_carta);
        std::vector<const Primitive*> lineas;
        for (const auto& p : s.log)
            if (p.kind == Primitive::Kind::Text && p.font.size == 15) lineas.push_back(&p);
        ASSERT_EQ(lineas.size(), c.partido ? 2u : 1u);
        // Each line ends short of where the ring the labels reach (40 units
        // past the wheel) meets the two lines' lower edge.
        s.set_font_size(15);
        const double r = g.radio_carta + 40 * u, dy = g.centro_y - (20 * u + 2 * s.text_height());
        const double fin = g.centro_x - std::sqrt(r * r - dy * dy);
        std::string junto;
        for (const Primitive* l : lineas) {
            EXPECT_LE(l->x1 + s.text_width(l->text), fin) << l->text;
            junto += (junto.empty() ? "" : " ") + l->text;
        }
        EXPECT_EQ(junto, c.tipo + " Chart");
        const Primitive* cabeza = texto("LOADED");
        ASSERT_TRUE(cabeza);
        if (c.partido) EXPECT_GT(cabeza->y1, lineas.back()->y1) << "the header below the title's second line";
        else EXPECT_DOUBLE_EQ(cabeza->y1, 40 * u);
    }
}

// The page names the kind as the window's title does: a technique named as a
// chart is not a chart's chart, and a kind's doubled blank shows as one.
TEST_F(TituloDePagina, TheKindIsNamedAsTheWindowNamesIt) {
    const std::pair<std::string, std::string> casos[] = {
        {"RADIX", "RADIX Chart"}, {"Daily Chart", "Daily Chart"}, {"HARMONIC  5", "HARMONIC 5 Chart"}};
    for (const auto& [tipo, titulo] : casos) {
        s.log.clear();
        titulo_pagina(s, TituloPagina{.x = 40, .reubicada = false}, u, tipo, "", vt::drawing::carta().encabezado_carta);
        EXPECT_TRUE(texto(titulo)) << tipo;
    }
}

} // namespace
} // namespace vt::drawing
