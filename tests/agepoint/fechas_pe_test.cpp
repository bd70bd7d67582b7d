// The dated age-point list: longitudes to days, date texts, the crossing
// search, the Huber list (counts, order, banners, the birthday rule) and
// its pages, with the overflow going to further pages.
#include <gtest/gtest.h>

#include "agepoint/fechas_pe.hpp"
#include "engine/tiempo.hpp"
#include "platform/textfile.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace vt::agepoint {
namespace {

struct Carta {
    double cuspides[13] = {};
    double puntos[17] = {};
    double interruptores[61][4] = {};
    std::string etiquetas[17];
    Carta() {
        const double tam[12] = {35, 30, 25, 25, 30, 35, 35, 30, 25, 25, 30, 35};
        cuspides[1] = 15;
        for (int h = 2; h <= 12; ++h) cuspides[h] = std::fmod(cuspides[h - 1] + tam[h - 2], 360.0);
        for (int p = 1; p <= 16; ++p) {
            puntos[p] = std::fmod(23.0 * p + 7, 360.0);
            etiquetas[p] = "P" + std::to_string(p);
        }
    }
    EntradaListaPe entrada(bool nodal = false) const {
        EntradaListaPe e;
        e.nodal = nodal;
        e.cuspides = cuspides;
        e.puntos = puntos;
        e.interruptores = interruptores;
        e.etiquetas = etiquetas;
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

} // namespace
} // namespace vt::agepoint
