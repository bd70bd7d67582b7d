// The dated age-point list: longitudes to days, date texts, the crossing
// search, the Huber list (counts, order, banners, the birthday rule), the
// Planet list (keys, aspect points, body blocks, the nodal Ascendant) and
// their pages and files, with the overflow going to further pages.
#include <gtest/gtest.h>

#include "agepoint/fechas_pe.hpp"
#include "engine/tiempo.hpp"
#include "platform/recording_surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace vt::agepoint {
namespace {

struct Carta {
    double cuspides[13] = {};
    double puntos[17] = {};
    double interruptores[61][4] = {};
    std::string etiquetas[17];
    std::string nombres[12];
    Carta() {
        const double tam[12] = {35, 30, 25, 25, 30, 35, 35, 30, 25, 25, 30, 35};
        cuspides[1] = 15;
        for (int h = 2; h <= 12; ++h) cuspides[h] = std::fmod(cuspides[h - 1] + tam[h - 2], 360.0);
        for (int p = 1; p <= 16; ++p) {
            puntos[p] = std::fmod(23.0 * p + 7, 360.0);
            etiquetas[p] = "P" + std::to_string(p);
        }
        for (int v = 1; v <= 11; ++v) nombres[v] = "BODY" + std::to_string(v);
    }
    EntradaListaPe entrada(bool nodal = false) const {
        EntradaListaPe e;
        e.nodal = nodal;
        e.cuspides = cuspides;
        e.puntos = puntos;
        e.interruptores = interruptores;
        e.etiquetas = etiquetas;
        e.nombres = nombres;
        e.dia = 5;
        e.mes = 3;
        e.anio = 1987;
        e.cruces = busca_cruces(cuspides, puntos[11]);
        return e;
    }
};

TEST(FechasPe, LongitudADiasYTextosDeFecha) {
    const Carta c;
    for (int k = 1; k <= 12; ++k) EXPECT_NEAR(dias_de_longitud(c.cuspides, c.cuspides[k]), 2191.5 * (k - 1), 1e-9);
    EXPECT_GT(dias_de_longitud(c.cuspides, c.cuspides[1] - 1e-6), 26297.9);
    double nodales[13];
    nodales[1] = 100;
    for (int h = 2; h <= 12; ++h) nodales[h] = std::fmod(nodales[h - 1] - 30 + 360, 360.0);
    EXPECT_DOUBLE_EQ(dias_de_longitud_nodal(nodales, 100), 0);
    EXPECT_NEAR(dias_de_longitud_nodal(nodales, 70), 2191.5, 1e-9);
    EXPECT_GT(dias_de_longitud_nodal(nodales, 100.000001), 26297.9);

    EXPECT_EQ(fecha_lista(5, 3, 1987), " 5/ 3/1987");
    EXPECT_EQ(fecha_lista(12, 11, 2001), "12/11/2001");
    const FechaListaPe f = fecha_juliana_lista(5, 3, 1987);
    EXPECT_DOUBLE_EQ(f.juliano, engine::dia_juliano_0h(5, 3, 1987));
    EXPECT_EQ(banner_pe(1987, 0), "*** 1987   /  0 ***");
    EXPECT_EQ(banner_pe(1989, 2), "*** 1989   /  2 ***");
    EXPECT_EQ(banner_pe(999, 12), "*** 999   / 12 ****");
}

TEST(FechasPe, CrucesSinEncuentroYCasasDelRadix) {
    const Carta c;
    const CrucesPe k = busca_cruces(c.cuspides, c.puntos[11]);
    EXPECT_GE(k.dias[0], 1);
    EXPECT_DOUBLE_EQ(k.dias[1], k.dias[0] + 13149);
    // A chart whose points pass each other between whole days: K1 26299, K2 39448.
    const double g[13] = {0, 0, 121, 134, 138, 164, 167, 173, 270, 287, 305, 324, 333};
    const CrucesPe n = busca_cruces(g, 42);
    EXPECT_DOUBLE_EQ(n.dias[0], 26299);
    EXPECT_DOUBLE_EQ(n.dias[1], 39448);
    EXPECT_EQ(n.casa[0], 1);   // cusp 1
    EXPECT_EQ(n.casa[1], 7);   // its opposite, in the radix houses
}

TEST(FechasPe, ListaHuberRadixYNodal) {
    Carta c;
    const ListaPe r = lista_huber(c.entrada());
    ASSERT_EQ(r.eventos.size(), 206u);
    // The first event line: key, blanks to column 15, the date, code and house.
    EXPECT_EQ(r.eventos[0].substr(14), " 5/ 3/1987   CP   1");
    EXPECT_EQ(r.eventos[0].substr(0, 11), " 2446859.5 ");
    EXPECT_EQ(r.celdas[0], "*** 1987   /  0 ***");
    EXPECT_EQ(r.celdas[1].substr(0, 10), " 5/ 3/1987");
    // Sorted by date, one banner every second birthday.
    int banners = 0;
    for (const auto& l : r.celdas) banners += l.rfind("***", 0) == 0;
    EXPECT_EQ(banners, 36);
    EXPECT_EQ(r.celdas.size(), 206u + 36u);
    // Cusp passages carry the birthday.
    for (const auto& l : r.eventos) {
        if (l.find("   CP ") != std::string::npos) {
            EXPECT_EQ(l.substr(14, 5), " 5/ 3") << l;
        }
    }

    // Nodal, every optional point off: 62 events (the node's always).
    double nodales[13];
    nodales[1] = c.puntos[11];
    for (int h = 2; h <= 12; ++h) nodales[h] = std::fmod(nodales[h - 1] - 30 + 360, 360.0);
    EntradaListaPe n = c.entrada(true);
    n.cuspides = nodales;
    EXPECT_EQ(lista_huber(n).eventos.size(), 62u);
    c.interruptores[1][0] = c.interruptores[11][0] = 1;
    const ListaPe m = lista_huber(n);
    EXPECT_EQ(m.eventos.size(), 86u);
    bool mk = false;
    for (const auto& l : m.eventos) mk |= l.size() > 2 && l.substr(l.size() - 2) == "MK";
    EXPECT_TRUE(mk);
}

TEST(FechasPe, CumpleanosMasCercano) {
    // Birth on 1 January 2000: cusp 2 falls on day 2191 (31/12/2005); its
    // birthday is 1 January 2006, not 2005.
    Carta c;
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = 30.0 * (h - 1);
    EntradaListaPe e = c.entrada();
    e.dia = 1;
    e.mes = 1;
    e.anio = 2000;
    const ListaPe l = lista_huber(e);
    bool visto = false;
    for (const auto& x : l.eventos)
        if (x.find("CP   2") != std::string::npos) {
            EXPECT_EQ(x.substr(14, 10), " 1/ 1/2006");
            visto = true;
        }
    EXPECT_TRUE(visto);
    // 29 February: the 28th in a common year.
    e.dia = 29;
    e.mes = 2;
    e.anio = 2000;
    for (const auto& x : lista_huber(e).eventos) {
        if (x.find("CP   2") != std::string::npos) {
            EXPECT_EQ(x.substr(14, 10), "28/ 2/2006");
        }
    }
}

TEST(FechasPe, PaginasDeLaLista) {
    static const char* const sep[4] = {"   ", "   ", "    ", "    "};
    std::vector<std::string> celdas;
    for (int i = 1; i <= 250; ++i) celdas.push_back("c" + std::to_string(i));
    const auto p1 = pagina_lista(celdas, 49, 242, sep, 0);
    ASSERT_EQ(p1.size(), 49u);
    EXPECT_EQ(p1[0], "c1   c50   c99    c148    c197");
    EXPECT_EQ(p1[45], "c46   c95   c144    c193    c242");
    EXPECT_EQ(p1[46], "c47   c96   c145    c194    ");  // 242 per page: the last places stay empty
    EXPECT_EQ(paginas_lista(celdas.size(), 242), 2);
    const auto p2 = pagina_lista(celdas, 49, 242, sep, 1);
    EXPECT_EQ(p2[0], "c243              ");
    EXPECT_EQ(p2[7], "c250              ");
    EXPECT_EQ(p2[8], "              ");
    EXPECT_EQ(paginas_lista(0, 242), 1);

    char plantilla[] = "/tmp/vt-fechas-XXXXXX";
    const std::string carpeta = std::string(mkdtemp(plantilla)) + "/";
    ListaPe l;
    l.eventos = {"x"};
    l.celdas = celdas;
    EXPECT_EQ(escribe_lista_huber(carpeta, l, false), 2);
    const std::string bytes = text::read_file(carpeta + "sal_p1.tmp");
    EXPECT_EQ(bytes.substr(0, 32), "c1   c50   c99    c148    c197\r\n");
    EXPECT_TRUE(std::filesystem::exists(carpeta + "sal_p2.tmp"));
    EXPECT_EQ(text::read_lines(carpeta + "sal_pe.tmp").size(), 250u);
    std::filesystem::remove_all(carpeta);
}

double clave(const std::string& linea) { return text::val(linea.substr(0, 13)); }

TEST(FechasPe, ListaPlanetasClavesYPuntosDeAspecto) {
    Carta c;
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = 30.0 * (h - 1);
    c.puntos[1] = 10;
    c.puntos[2] = 200;
    const ListaPlanetasPe l = lista_planetas(c.entrada());
    ASSERT_EQ(l.eventos_casas.size(), 50u);
    // Keys are day counts truncated to hundredths: house 1 and house 2.
    const double claves[6] = {0, 837.07, 1354.42, 2191.5, 3028.57, 3545.92};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(clave(l.eventos_casas[i]), claves[i]) << l.eventos_casas[i];
    EXPECT_EQ(l.eventos_casas[0], " 0" + std::string(12, ' ') + " 5/ 3/1987   CP   1");
    // Cusp passages carry the birthday; their key stays the day count.
    EXPECT_EQ(l.eventos_casas[3].substr(14), " 5/ 3/1993   CP   2");
    // Cusp 1 at 0 degrees: the cusp passage first, then the ingress into Aries.
    EXPECT_EQ(l.casas[0], " 5/ 3/1987   CP   1");
    EXPECT_EQ(l.casas[1], " 5/ 3/1987   IN Ari");
    EXPECT_EQ(l.eventos_casas[48].substr(27, 3), "K1 ");
    EXPECT_EQ(l.eventos_casas[49].substr(27, 3), "K2 ");

    // A body at 10 degrees: Con 10, Ssx 40 and 340, ..., Opp 190; at 200 the trines 320 and 80.
    ASSERT_EQ(l.eventos[1].size(), 12u);
    const double lon1[12] = {10, 40, 340, 70, 310, 100, 280, 130, 250, 160, 220, 190};
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(clave(l.eventos[1][size_t(i)]), std::floor(100 * dias_de_longitud(c.cuspides, lon1[i])) / 100);
    EXPECT_EQ(l.eventos[1][11].substr(27), "Opp P1");
    EXPECT_DOUBLE_EQ(clave(l.eventos[2][7]), std::floor(100 * dias_de_longitud(c.cuspides, 320)) / 100);
    EXPECT_DOUBLE_EQ(clave(l.eventos[2][8]), std::floor(100 * dias_de_longitud(c.cuspides, 80)) / 100);

    // Sorted entries, then blocks of 16 lines running on: 226 cells.
    std::map<std::string, double> claves_de;
    for (const auto& x : l.eventos_casas) claves_de[x.substr(14)] = clave(x);
    ASSERT_EQ(claves_de.size(), 50u);
    for (size_t i = 1; i < l.casas.size(); ++i)
        EXPECT_LE(claves_de.at(l.casas[i - 1]), claves_de.at(l.casas[i])) << l.casas[i];
    ASSERT_EQ(l.celdas.size(), 226u);
    const auto& b = l.bloques[1];
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(b[0], std::string(19, '-'));
    EXPECT_EQ(b[1], "BODY1                ");
    EXPECT_EQ(b[14], std::string(19, ' '));
    EXPECT_EQ(b[15], std::string(19, ' '));
    EXPECT_EQ(l.celdas[50], b[0]);
    EXPECT_EQ(l.celdas[67], l.bloques[2][1]);
    for (int i = 2; i < 14; ++i) EXPECT_EQ(b[size_t(i)].size(), 19u) << b[size_t(i)];  // a two-character label
}

TEST(FechasPe, ListaPlanetasNodalYSusArchivos) {
    Carta c;
    double nodales[13];
    nodales[1] = 100;
    for (int h = 2; h <= 12; ++h) nodales[h] = std::fmod(nodales[h - 1] - 30 + 360, 360.0);
    EntradaListaPe e = c.entrada(true);
    e.cuspides = nodales;
    const ListaPlanetasPe l = lista_planetas(e);
    // Keys of house 1 as in the radix list with equal houses.
    EXPECT_DOUBLE_EQ(clave(l.eventos_casas[1]), 837.07);
    EXPECT_DOUBLE_EQ(clave(l.eventos_casas[2]), 1354.42);
    // The nodal point enters Aries at 30 degrees and Pisces at 360.
    EXPECT_DOUBLE_EQ(clave(l.eventos_casas[36]), std::floor(100 * dias_de_longitud_nodal(nodales, 30)) / 100);
    EXPECT_DOUBLE_EQ(clave(l.eventos_casas[47]), std::floor(100 * dias_de_longitud_nodal(nodales, 360)) / 100);
    EXPECT_DOUBLE_EQ(clave(l.eventos_casas[47]), 2191.5 * 10.0 / 3);
    // Point 11 is the Ascendant: "MK" and its own heading.
    EXPECT_EQ(l.bloques[11][1], "ASCENDANT            ");
    for (int i = 2; i < 14; ++i) EXPECT_EQ(l.bloques[11][size_t(i)].substr(l.bloques[11][size_t(i)].size() - 2), "MK");
    ASSERT_EQ(l.celdas.size(), 226u);

    char plantilla[] = "/tmp/vt-planetas-XXXXXX";
    const std::string carpeta = std::string(mkdtemp(plantilla)) + "/";
    // A longer list left a second page; a Planet list has one.
    text::write_file(carpeta + "sal_p2.tmp", "x\r\n");
    EXPECT_EQ(escribe_lista_planetas(carpeta, l, true), 1);
    EXPECT_FALSE(std::filesystem::exists(carpeta + "sal_p2.tmp"));
    EXPECT_EQ(text::read_lines(carpeta + "salpa_pe.tmp"), l.casas);
    EXPECT_EQ(text::read_lines(carpeta + "sal-11.tmp"), l.bloques[11]);
    const std::string final = text::read_file(carpeta + "salfinal.tmp");
    EXPECT_EQ(text::split_lines(final).size(), 226u);
    EXPECT_EQ(final.substr(0, 21), l.casas[0] + "\r\n");
    const auto filas = text::read_lines(carpeta + "sal_p1.tmp");
    ASSERT_EQ(filas.size(), 48u);
    // Nodal separators 3, 4, 4, 3; column 2 starts with the last two house entries.
    EXPECT_EQ(filas[0], l.celdas[0] + "   " + l.celdas[48] + "    " + l.celdas[96] + "    " + l.celdas[144] + "   " +
                            l.celdas[192]);
    EXPECT_EQ(l.celdas[48], l.casas[48]);
    // Rows 35 to 48 end with the fourth column and the last separator.
    EXPECT_EQ(filas[34], l.celdas[34] + "   " + l.celdas[82] + "    " + l.celdas[130] + "    " + l.celdas[178] + "   ");
    EXPECT_EQ(filas[47].substr(filas[47].size() - 3), "   ");
    std::filesystem::remove_all(carpeta);

    const FormatoPaginaPe h = formato_pagina_pe(false, true), r = formato_pagina_pe(true, false);
    EXPECT_EQ(h.filas, 49);
    EXPECT_EQ(r.filas, 48);
    EXPECT_STREQ(r.separadores[1], "   ");
    EXPECT_STREQ(r.separadores[3], "    ");
}

TEST(FechasPe, PaginaEnVentanaYPapel) {
    using platform::Primitive;
    const std::vector<std::string> filas = {"fila 1", "fila 2", "fila 3"};
    platform::RecordingSurface v;
    v.set_font_size(8);
    muestra_pagina_fechas(v, filas);
    auto t = v.of_kind(Primitive::Kind::Text);
    ASSERT_EQ(t.size(), 3u);
    const double linea = v.text_height();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].text, filas[i]);
        EXPECT_DOUBLE_EQ(t[i].x1, 10);
        // One text line less 3 pixels apart, from 70 - 3.
        EXPECT_NEAR(t[i].y1, 67 + double(i) * (linea - 3), 1e-9);
    }

    platform::RecordingSurface p(1123, 794, 15);
    p.set_scale_mode(platform::ScaleMode::Twips);
    pr_lista_fechas(p, filas, "Lucida Sans Typewriter");
    t = p.of_kind(Primitive::Kind::Text);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[0].x1, 500);
    EXPECT_DOUBLE_EQ(t[0].y1, 2247);
    EXPECT_EQ(t[0].font.name, "Lucida Sans Typewriter");
    EXPECT_NEAR(t[0].font.size, 8, 0.3);

    // Titles: a relocated radix list, a nodal list whatever the kind, and a list of two pages.
    const struct {
        bool nodal;
        const char* tipo;
        int paginas;
        std::vector<std::string> esperados;
    } casos[] = {
        {false, "LOCAL", 1, {"Radix AGE PROGRESSION DATE LOCAL", "Relocated on Lisbon", "Ann", "1/2/1990", "Lisbon", "x"}},
        {true, "LOCAL", 1, {"Nodal AGE PROGRESSION DATE", "Relocated on Lisbon", "Ann", "1/2/1990", "Lisbon", "x"}},
        {true, "NODAL", 2, {"Nodal AGE PROGRESSION DATE", "Page 2 of 2", "Ann", "1/2/1990", "Lisbon", "x"}},
    };
    for (const auto& c : casos) {
        platform::RecordingSurface s(1123, 794, 15);
        s.set_scale_mode(platform::ScaleMode::Twips);
        TitulosFechas x;
        x.nodal = c.nodal;
        x.tipo_carta = c.tipo;
        x.lugar_actual = "Lisbon";
        x.encabezado = "Ann\r1/2/1990\rLisbon\rx";
        x.fuente_texto = "Lucida Sans Typewriter";
        x.pagina = 2;
        x.paginas = c.paginas;
        pr_titulos_fechas(s, x);
        const auto tx = s.of_kind(Primitive::Kind::Text);
        ASSERT_EQ(tx.size(), c.esperados.size()) << s.describe_all();
        for (size_t i = 0; i < tx.size(); ++i) EXPECT_EQ(tx[i].text, c.esperados[i]);
        EXPECT_DOUBLE_EQ(tx[0].x1, 4250);
        EXPECT_DOUBLE_EQ(tx[0].y1, 500);
        EXPECT_DOUBLE_EQ(tx[0].font.size, 15);
        EXPECT_DOUBLE_EQ(tx[1].y1, c.paginas > 1 ? 1100 : 800);
        EXPECT_DOUBLE_EQ(tx[2].x1, 500);
        EXPECT_DOUBLE_EQ(tx[2].y1, 500);
        EXPECT_GT(tx[5].y1, tx[4].y1);
    }
}

} // namespace
} // namespace vt::agepoint
