// A client whose name fills the editor's boxes (48 characters with ", "):
// every page the program's windows print for that client keeps its texts
// apart (a name broken onto more lines moves what follows it) and names
// the client whole, or cut at a blank with an ellipsis. The windows are
// opened as a user opens them, from the calculation window computed for
// that client; the two-client ones with that client and a second in the
// group. With VT_CAPTURAS set the PDF of each page is kept there.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"
#include "support/trazos.hpp"

#include "charts/ui/rejilla.hpp"
#include "data/clientes_guardar.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/text.hpp"
#include "platform/ui/printer_surface.hpp"
#include "settings/estado_perfil.hpp"

#include <QLabel>
#include <QPageSize>
#include <QPolygonF>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt::program::prueba {
namespace {

using Trazo = test::EscuchaDibujo::Trazo;
using test::Fallos;

const std::string apellido_largo = "Fuente y Montalvo de Lara";
const std::string nombre_largo = "Maria Josefa Consuelo";
const std::string cliente_largo = apellido_largo + ", " + nombre_largo;

// A client stored in the client database and chosen in DATA ENTRY (the
// long one unless named); the table's windows opened for it while the
// guard lives.
class ConClienteLargo {
public:
    // `nacido`: the Zurich client's birth unless given, so that the pages
    // differ from its own by the name alone.
    explicit ConClienteLargo(const std::string& apellido = apellido_largo, const std::string& nombre = nombre_largo,
                             data::EntradaCliente (*nacido)(const std::string&, const std::string&) = nacido_en_zurich) {
        data::EntradaCliente e = nacido(apellido, nombre);
        guardado = data::guarda_cliente(e, data::Guardado::Agregar, settings::ajustes_perfil().base_actual, "Clients")
                       .guardado;
        data::ui::frm_datos().Form_Activate();
        procesa();
        guardado = guardado && elige_cliente(apellido + ", " + nombre);
        cliente_de_ventanas() = apellido + ", " + nombre;
    }
    ~ConClienteLargo() { cliente_de_ventanas() = cliente_zurich; }
    ConClienteLargo(const ConClienteLargo&) = delete;
    ConClienteLargo& operator=(const ConClienteLargo&) = delete;
    bool guardado = false;
};

std::string mayusculas(const std::string& s) { return text::to_upper(s); }

// The name read from textos[i] on (which holds its first word at `donde`):
// whole, broken at blanks, or up to a blank and then an ellipsis ("..." or
// the one character). Returns the index past its last text, 0 when the
// texts do not read it; `junto` is what they read.
std::size_t lee_nombre(const std::vector<Trazo>& textos, std::size_t i, std::size_t donde, const std::string& buscado,
                       std::string& junto) {
    junto.clear();
    for (std::size_t k = i; k < textos.size(); ++k) {
        std::string parte = k == i ? mayusculas(textos[i].que).substr(donde) : mayusculas(textos[k].que);
        while (!parte.empty() && parte.back() == ' ') parte.pop_back();
        junto += (k == i ? "" : " ") + parte;
        // The rest of a line may follow the name (its label, a date).
        if (junto.size() >= buscado.size() && junto.compare(0, buscado.size(), buscado) == 0) return k + 1;
        for (const std::string& elipsis : {std::string("\x85"), std::string("...")}) {
            if (junto.size() <= elipsis.size() || junto.compare(junto.size() - elipsis.size(), elipsis.size(), elipsis) != 0)
                continue;
            std::string leida = junto.substr(0, junto.size() - elipsis.size());
            while (!leida.empty() && leida.back() == ' ') leida.pop_back();
            // Cut at a blank: what it shows is the name's first words.
            if (!leida.empty() && buscado.compare(0, leida.size(), leida) == 0 &&
                (buscado[leida.size()] == ' ' || buscado[leida.size()] == ','))
                return k + 1;
        }
        if (buscado.compare(0, junto.size(), junto) != 0) break;
    }
    return 0;
}

// Where a page names the client: each text that begins the name (in any
// case) and the texts after it must read the name whole, broken at blanks,
// or up to a blank and then an ellipsis.
Fallos nombre_cortado(const std::vector<Trazo>& textos, const std::string& nombre) {
    Fallos f;
    const std::string buscado = mayusculas(nombre);
    const std::string cabeza = buscado.substr(0, buscado.find(' '));
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const std::size_t donde = mayusculas(textos[i].que).find(cabeza);
        if (donde == std::string::npos) continue;
        std::string junto;
        if (lee_nombre(textos, i, donde, buscado, junto) == 0)
            f.push_back("\"" + textos[i].que + "\" at " + test::rect_texto(textos[i].extension) +
                        " does not name " + buscado + " whole: it reads \"" + junto + "\"");
    }
    return f;
}

// The name as the page's texts read it on from the text that begins with
// its first word (in capitals): empty when none does.
std::string nombre_leido(const std::vector<Trazo>& textos, const std::string& nombre) {
    const std::string buscado = mayusculas(nombre);
    for (std::size_t i = 0; i < textos.size(); ++i)
        if (mayusculas(textos[i].que).rfind(buscado.substr(0, buscado.find(' ')), 0) == 0) {
            std::string junto;
            if (lee_nombre(textos, i, 0, buscado, junto) > 0) return junto;
        }
    return {};
}

// What a page heads itself with: the texts that name the client, the
// header's lines under the name (at its x, one below the other), and the
// titles (texts of words in a larger face than the name's, in the page's
// top fifth). `alto_pagina` in the texts' pixels.
std::vector<Trazo> cabeceras(const std::vector<Trazo>& textos, const std::string& nombre, double alto_pagina) {
    std::vector<Trazo> c;
    const std::string buscado = mayusculas(nombre);
    const std::string cabeza = buscado.substr(0, buscado.find(' '));
    double alto_nombre = 0;
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const std::size_t donde = mayusculas(textos[i].que).find(cabeza);
        if (donde == std::string::npos) continue;
        std::string junto;
        std::size_t fin = lee_nombre(textos, i, donde, buscado, junto);
        if (fin == 0) continue;
        c.insert(c.end(), textos.begin() + std::ptrdiff_t(i), textos.begin() + std::ptrdiff_t(fin));
        alto_nombre = std::max(alto_nombre, textos[i].extension.height());
        // The date, place and local time lines.
        const double h = textos[i].extension.height();
        for (std::size_t k = fin; k < textos.size() && k < fin + 3; ++k) {
            const QRectF& antes = textos[k - 1].extension;
            const QRectF& r = textos[k].extension;
            if (std::abs(r.left() - textos[i].extension.left()) > h || r.top() < antes.top() || r.top() > antes.bottom() + h)
                break;
            c.push_back(textos[k]);
        }
        i = fin - 1;
    }
    for (const Trazo& t : textos) {
        int letras = 0;
        bool llano = true;
        for (unsigned char ch : t.que) {
            letras += std::isalpha(ch) ? 1 : 0;
            llano = llano && ch >= 32 && ch < 127;
        }
        if (llano && letras >= 3 && alto_nombre > 0 && t.extension.height() >= 1.2 * alto_nombre &&
            t.extension.top() < 0.2 * alto_pagina)
            c.push_back(t);
    }
    return c;
}

// The texts among a page's primitives, in their order.
std::vector<Trazo> textos_de_pagina(const std::vector<Trazo>& trazos) {
    std::vector<Trazo> t;
    for (const Trazo& d : trazos)
        if (test::es_texto(d.que)) t.push_back(d);
    return t;
}


// The window in front prints its page from `entrada` on the printer: no
// two of its texts share ink, no table rule runs through a text, no stroke
// through the name, the header's lines or a title, every primitive lies
// inside the page, and it names the chart (`nombre`) whole or cut at a
// blank (when it names the client at all, `debe_nombrar` when it must).
// On the paper size `papel` when given (else the printer's own); `marco`,
// when given, receives the box the page's frame stroke encloses. Returns
// the page's texts.
std::vector<Trazo> pagina_en_orden(const std::string& cual, const std::vector<std::string>& entrada,
                                   const std::string& nombre = cliente_largo, bool debe_nombrar = false,
                                   std::optional<QPageSize::PageSizeId> papel = std::nullopt, QRectF* marco = nullptr) {
    SCOPED_TRACE(cual);
    test::EscuchaDibujo dibujo;
    test::ImpresoraTrazada hoja("");
    if (papel) hoja.printer().setPageSize(QPageSize(*papel));
    dialogos().answers = {platform::Answer::Ok};
    if (!elige(entrada)) {
        ADD_FAILURE() << cual << ": no entry " << entrada.back();
        return {};
    }
    procesa();
    hoja.end_doc();
    std::vector<Trazo> textos;
    for (const Trazo& t : dibujo.trazos)
        if (t.superficie == &hoja && test::es_texto(t)) textos.push_back(t);
    Fallos encima = test::textos_encima(dibujo, hoja);
    for (const Fallos& m : {test::pagina_fuera(dibujo, hoja),
                            test::rayas_sobre_textos(dibujo, hoja, 0.25 * hoja.printer().resolution()),
                            nombre.empty() ? Fallos() : test::trazos_sobre(hoja, cabeceras(textos, nombre, hoja.pixel_height()))})
        encima.insert(encima.end(), m.begin(), m.end());
    EXPECT_TRUE(encima.empty()) << cual << ":\n" << test::junta(encima);
    const Fallos cortado = nombre.empty() ? Fallos() : nombre_cortado(textos, nombre);
    EXPECT_TRUE(cortado.empty()) << cual << ":\n" << test::junta(cortado);
    if (debe_nombrar) {
        const std::string cabeza = mayusculas(nombre.substr(0, nombre.find(' ')));
        bool nombra = false;
        for (const Trazo& t : textos) nombra = nombra || mayusculas(t.que).find(cabeza) != std::string::npos;
        EXPECT_TRUE(nombra) << cual << ": the page does not name the client";
    }
    if (marco)
        for (const test::ImpresoraTrazada::Trazo& t : hoja.trazos)
            if (t.que == "box") *marco = QPolygonF(QList<QPointF>(t.puntos.begin(), t.puntos.end())).boundingRect();
    if (const char* c = std::getenv("VT_CAPTURAS"); c && std::filesystem::exists(hoja.pdf_file()))
        std::filesystem::copy_file(hoja.pdf_file(), std::filesystem::path(c) / ("largo-" + test::archivo_de(cual) + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing);
    return textos;
}

// The window's printer entry, and for a wheel printed portrait its
// landscape entry too.
std::vector<std::vector<std::string>> entradas_impresas(const VentanaPrograma& v) {
    std::vector<std::vector<std::string>> entradas{entrada_impresora(v.previa)};
    if (const std::string e = entradas.front().back(); e.ends_with("- Portrait")) {
        entradas.push_back(entradas.front());
        entradas.back().back() = e.substr(0, e.size() - std::string("Portrait").size()) + "Landscape";
    }
    return entradas;
}

// Opens the window as a user does and prepares its page; false (with the
// failure told) when it cannot.
bool abre_para_imprimir(const VentanaPrograma& v) {
    platform::ui::ChildWindow* w = abre(v);
    if (!w) {
        ADD_FAILURE() << v.nombre << ": it does not open";
        return false;
    }
    procesa();
    if (v.prepara_previa && !v.prepara_previa(w)) {
        ADD_FAILURE() << v.nombre << ": its page could not be prepared";
        return false;
    }
    return true;
}

using PaginasNombreLargo = ProgramaTest;

TEST_F(PaginasNombreLargo, EveryPageKeepsItsTextsApartAndNamesTheClientWhole) {
    int paginas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (!v.imprime || v.previa.empty()) continue;
        SCOPED_TRACE(v.nombre);
        ProgramaTest::SetUp();
        const ConClienteLargo largo;
        ASSERT_TRUE(largo.guardado);
        if (!abre_para_imprimir(v)) continue;
        // The research page lists its records' surnames and first names in
        // their table's columns, not a chart's header.
        pagina_en_orden(v.nombre, entrada_impresora(v.previa), v.nombre == "research" ? "" : cliente_largo);
        ++paginas;
    }
    EXPECT_GT(paginas, 40);
}

// Both long clients, on every page the windows print, in each orientation
// a window offers: the name, the header's lines and the titles stay clear
// of the drawing's rules, lines and glyphs on the printer, whose page is
// smaller than the preview's while its letters keep their size.
TEST_F(PaginasNombreLargo, EveryPrintedPageKeepsNameHeaderAndTitleClearOfTheDrawing) {
    int paginas = 0;
    for (const auto& [apellido, nombre] : {std::pair<std::string, std::string>{apellido_largo, nombre_largo},
                                           std::pair<std::string, std::string>{"Oberhollenzer-Winterstein", "Mathilde"}}) {
        const std::string cliente = apellido + ", " + nombre;
        for (const VentanaPrograma& v : ventanas_programa()) {
            if (!v.imprime || v.previa.empty() || v.nombre == "research") continue;
            // A wheel printed portrait is also printed landscape.
            const std::vector<std::vector<std::string>> entradas = entradas_impresas(v);
            // A pair's page heads its clients in two places: the long
            // client first, then second.
            for (const std::vector<std::string>& entrada : entradas)
                for (const bool segundo : {false, true}) {
                    if (segundo && v.desde != Desde::Grupo) continue;
                    SCOPED_TRACE(cliente + (segundo ? " second, " : ", ") + v.nombre + ", " + entrada.back());
                    ProgramaTest::SetUp();
                    const ConClienteLargo largo(apellido, nombre);
                    ASSERT_TRUE(largo.guardado);
                    if (segundo) {
                        cliente_de_ventanas() = cliente_segundo;
                        segundo_de_ventanas() = cliente;
                    }
                    platform::ui::ChildWindow* w = abre(v);
                    segundo_de_ventanas() = cliente_segundo;
                    ASSERT_NE(w, nullptr) << v.nombre;
                    procesa();
                    if (v.prepara_previa && !v.prepara_previa(w)) {
                        ADD_FAILURE() << v.nombre << ": its page could not be prepared";
                        continue;
                    }
                    pagina_en_orden(v.nombre + " " + entrada.back() + " " + apellido + (segundo ? " second" : ""),
                                    entrada, cliente);
                    ++paginas;
                }
        }
    }
    EXPECT_GT(paginas, 80);
}

// With File > Preferences > Good Will on, every page that says so prints
// "Good Will Aspects" clear of its title, the long client's header and
// what the page lists below them, in each orientation a window offers.
TEST_F(PaginasNombreLargo, GoodWillAspectsStandsClearOnEveryPrintedPage) {
    int con_good_will = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (!v.imprime || v.previa.empty() || v.nombre == "research") continue;
        for (const std::vector<std::string>& entrada : entradas_impresas(v)) {
            SCOPED_TRACE(v.nombre + ", " + entrada.back());
            ProgramaTest::SetUp();
            if (!marcada({"File", "Preferences", "Good Will"})) {
                ASSERT_TRUE(elige({"File", "Preferences", "Good Will"}));
            }
            ASSERT_TRUE(marcada({"File", "Preferences", "Good Will"}));
            const ConClienteLargo largo;
            ASSERT_TRUE(largo.guardado);
            if (!abre_para_imprimir(v)) continue;
            const std::vector<Trazo> textos =
                pagina_en_orden(v.nombre + " good will " + entrada.back(), entrada, cliente_largo);
            for (const Trazo& t : textos) con_good_will += t.que == "Good Will Aspects" ? 1 : 0;
        }
    }
    // The wheel pages do print it.
    EXPECT_GT(con_good_will, 10);
}

// The Dynamic Quadrants page breaks the long name at blanks onto more lines,
// as the other pages do, rather than cut its first names away.
TEST_F(PaginasNombreLargo, DynamicQuadrantsPageNamesTheClientWhole) {
    const ConClienteLargo largo;
    ASSERT_TRUE(largo.guardado);
    ASSERT_NE(abre(ventana_programa("dynamic quadrants")), nullptr);
    procesa();
    const std::vector<Trazo> textos = pagina_en_orden("dynamic quadrants", {"Print", "Printer"});
    const std::string buscado = mayusculas(cliente_largo);
    EXPECT_EQ(nombre_leido(textos, cliente_largo).substr(0, buscado.size()), buscado);
}

// The technique charts whose kinds are long, and their aspect grids: each
// page title stays clear of the chart's header block beside it.
TEST_F(PaginasNombreLargo, TechniqueChartsAndTheirGridsKeepTitleAndHeaderApart) {
    const VentanaPrograma& tecnica = ventana_programa("technique chart");
    const VentanaPrograma& rejilla = ventana_programa("aspect grid of the technique chart");
    for (const std::string peticion : {"request: solar arc", "request: naibod arc", "request: a day for a year",
                                       "request: primary directions", "request: daily chart", "request: horary chart"}) {
        SCOPED_TRACE(peticion);
        ProgramaTest::SetUp();
        const ConClienteLargo largo;
        ASSERT_TRUE(largo.guardado);
        VentanaPrograma v = tecnica;
        v.abridor = peticion;
        platform::ui::ChildWindow* carta = abre(v);
        ASSERT_NE(carta, nullptr);
        procesa();
        pagina_en_orden(peticion.substr(9) + " chart", {"Print", "Printer - Portrait"}, cliente_largo, true);
        ASSERT_TRUE(elige({"Compare to Natal"}));
        procesa();
        pagina_en_orden(peticion.substr(9) + " compared to natal", {"Print", "Printer"}, cliente_largo, true);
        carta->show_window();
        procesa();
        ASSERT_NE(abre_desde(rejilla, carta), nullptr);
        procesa();
        pagina_en_orden(peticion.substr(9) + " aspect grid", {"Print", "Printer"}, cliente_largo, true);
    }
}

// The comparative grid's page heads its two sides in the order its screen
// shows them, each with its chart's name whole.
TEST_F(PaginasNombreLargo, ComparativeGridPageHeadsItsSidesAsItsScreen) {
    const ConClienteLargo largo;
    ASSERT_TRUE(largo.guardado);
    ASSERT_NE(abre(ventana_programa("chart comparison")), nullptr);
    procesa();
    ASSERT_TRUE(elige({"Aspects Grid"}));
    procesa();
    auto& grid = charts::ui::frm_aspecto2();
    ASSERT_EQ(activa(), &grid);
    const QLabel* izquierda = grid.Label1();
    const QLabel* derecha = grid.Label10();
    ASSERT_TRUE(izquierda->isVisibleTo(&grid) && derecha->isVisibleTo(&grid));
    if (derecha->x() < izquierda->x()) std::swap(izquierda, derecha);
    const auto primera = [](const QLabel* l) {
        const std::string t = l->text().toStdString();
        return t.substr(0, t.find_first_of("\r\n"));
    };
    const std::string a = primera(izquierda), b = primera(derecha);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // One side is the long client's.
    EXPECT_TRUE(mayusculas(a + b).find("FUENTE") != std::string::npos) << a << " / " << b;

    const std::vector<Trazo> textos = textos_de_pagina(trazos_impresos({"Print", "Printer"}, "largo-rejilla-comparada"));
    // Where each side's first words stand on the page.
    const auto donde = [&](const std::string& rotulo) -> const Trazo* {
        const std::string palabra = rotulo.substr(0, rotulo.find(' '));
        for (const Trazo& t : textos)
            if (t.que.rfind(palabra, 0) == 0) return &t;
        return nullptr;
    };
    const Trazo* pa = donde(a);
    const Trazo* pb = donde(b);
    ASSERT_TRUE(pa) << "the page does not head " << a;
    ASSERT_TRUE(pb) << "the page does not head " << b;
    EXPECT_LT(pa->extension.right(), pb->extension.left())
        << "the screen heads \"" << a << "\" left of \"" << b << "\"; the page has " << pa->que << " at "
        << test::rect_texto(pa->extension) << " and " << pb->que << " at " << test::rect_texto(pb->extension);
    const Fallos cortado = nombre_cortado(textos, cliente_largo);
    EXPECT_TRUE(cortado.empty()) << test::junta(cortado);
}

// The Pocket Chart page, printed for both long clients (each with two
// births, so that the cusps and axes under the header differ) on both paper
// sizes: every word of the name is on the page, broken at blanks, and no
// stroke of the wheel, its axes or the frame crosses the header's lines,
// which stay inside the frame.
TEST_F(PaginasNombreLargo, PocketPageNamesTheClientWholeClearOfTheWheel) {
    using Nacido = data::EntradaCliente (*)(const std::string&, const std::string&);
    for (const auto& [apellido, nombre] : {std::pair<std::string, std::string>{apellido_largo, nombre_largo},
                                           std::pair<std::string, std::string>{"Oberhollenzer-Winterstein", "Mathilde"}})
        for (const auto& [ciudad, nacido] : {std::pair<const char*, Nacido>{"Zurich", nacido_en_zurich},
                                             std::pair<const char*, Nacido>{"Madrid", nacido_en_madrid}})
            for (const auto& [papel, tam] : {std::pair<const char*, QPageSize::PageSizeId>{"A4", QPageSize::A4},
                                             std::pair<const char*, QPageSize::PageSizeId>{"Letter", QPageSize::Letter}}) {
                const std::string cliente = apellido + ", " + nombre;
                const std::string cual = "pocket " + apellido + " " + ciudad + " " + papel;
                SCOPED_TRACE(cual);
                ProgramaTest::SetUp();
                const ConClienteLargo largo(apellido, nombre, nacido);
                ASSERT_TRUE(largo.guardado);
                ASSERT_NE(abre(ventana_programa("pocket chart")), nullptr);
                procesa();
                QRectF marco;
                const std::vector<Trazo> textos = pagina_en_orden(cual, {"Print", "Printer"}, cliente, true, tam, &marco);
                const std::string buscado = mayusculas(cliente);
                EXPECT_EQ(nombre_leido(textos, cliente).substr(0, buscado.size()), buscado);
                // The name's lines and the three under them.
                const std::vector<Trazo> cabeza = cabeceras(textos, cliente, 0);
                EXPECT_GE(cabeza.size(), 4u);
                for (const Trazo& t : cabeza)
                    EXPECT_TRUE(test::dentro_de(marco, t.extension))
                        << "\"" << t.que << "\" at " << test::rect_texto(t.extension) << " outside the frame "
                        << test::rect_texto(marco);
            }
}

} // namespace
} // namespace vt::program::prueba
