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

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using Trazo = test::EscuchaDibujo::Trazo;
using test::Fallos;

const std::string apellido_largo = "Fuente y Montalvo de Lara";
const std::string nombre_largo = "Maria Josefa Consuelo";
const std::string cliente_largo = apellido_largo + ", " + nombre_largo;

// The long client stored in the client database and chosen in DATA ENTRY;
// the table's windows opened for it while the guard lives.
class ConClienteLargo {
public:
    ConClienteLargo() {
        // The Zurich client's birth, so that the pages differ from its own
        // by the name alone.
        data::EntradaCliente e = nacido_en_zurich(apellido_largo, nombre_largo);
        guardado = data::guarda_cliente(e, data::Guardado::Agregar, settings::ajustes_perfil().base_actual, "Clients")
                       .guardado;
        data::ui::frm_datos().Form_Activate();
        procesa();
        guardado = guardado && elige_cliente(cliente_largo);
        cliente_de_ventanas() = cliente_largo;
    }
    ~ConClienteLargo() { cliente_de_ventanas() = cliente_zurich; }
    ConClienteLargo(const ConClienteLargo&) = delete;
    ConClienteLargo& operator=(const ConClienteLargo&) = delete;
    bool guardado = false;
};

std::string mayusculas(const std::string& s) { return text::to_upper(s); }

// Where a page names the client: each text that begins the name (in any
// case) and the texts after it must read the name whole, broken at blanks,
// or up to a blank and then an ellipsis ("..." or the one character).
Fallos nombre_cortado(const std::vector<Trazo>& textos, const std::string& nombre) {
    Fallos f;
    const std::string buscado = mayusculas(nombre);
    const std::string cabeza = buscado.substr(0, buscado.find(' '));
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const std::string primero = mayusculas(textos[i].que);
        const std::size_t donde = primero.find(cabeza);
        if (donde == std::string::npos) continue;
        std::string junto;
        bool leido = false;
        for (std::size_t k = i; k < textos.size() && !leido; ++k) {
            std::string parte = k == i ? primero.substr(donde) : mayusculas(textos[k].que);
            while (!parte.empty() && parte.back() == ' ') parte.pop_back();
            junto += (k == i ? "" : " ") + parte;
            // The rest of a line may follow the name (its label, a date).
            if (junto.size() >= buscado.size() && junto.compare(0, buscado.size(), buscado) == 0) {
                leido = true;
                break;
            }
            for (const std::string& elipsis : {std::string("\x85"), std::string("...")}) {
                if (junto.size() <= elipsis.size() || junto.compare(junto.size() - elipsis.size(), elipsis.size(), elipsis) != 0)
                    continue;
                std::string leida = junto.substr(0, junto.size() - elipsis.size());
                while (!leida.empty() && leida.back() == ' ') leida.pop_back();
                // Cut at a blank: what it shows is the name's first words.
                if (!leida.empty() && buscado.compare(0, leida.size(), leida) == 0 &&
                    (buscado[leida.size()] == ' ' || buscado[leida.size()] == ','))
                    leido = true;
            }
            if (leido || buscado.compare(0, junto.size(), junto) != 0) break;
        }
        if (!leido) f.push_back("\"" + textos[i].que + "\" at " + test::rect_texto(textos[i].extension) +
                                " does not name " + buscado + " whole: it reads \"" + junto + "\"");
    }
    return f;
}

// The texts among a page's primitives, in their order.
std::vector<Trazo> textos_de_pagina(const std::vector<Trazo>& trazos) {
    std::vector<Trazo> t;
    for (const Trazo& d : trazos)
        if (test::es_texto(d.que)) t.push_back(d);
    return t;
}


// The window in front prints its page from `entrada`: no two of its texts
// share ink, no table rule runs through a text, every primitive lies inside
// the page, and it names the chart
// (`nombre`) whole or cut at a blank (when it names the client at all,
// `debe_nombrar` when it must).
void pagina_en_orden(const std::string& cual, const std::vector<std::string>& entrada,
                     const std::string& nombre = cliente_largo, bool debe_nombrar = false) {
    SCOPED_TRACE(cual);
    test::EscuchaDibujo dibujo;
    auto& hoja = platform::ui::printer_surface();
    dialogos().answers = {platform::Answer::Ok};
    ASSERT_TRUE(elige(entrada)) << cual << ": no entry " << entrada.back();
    procesa();
    hoja.end_doc();
    Fallos encima = test::textos_encima(dibujo, hoja);
    for (const Fallos& m : {test::pagina_fuera(dibujo, hoja),
                            test::rayas_sobre_textos(dibujo, hoja, 0.25 * hoja.printer().resolution())})
        encima.insert(encima.end(), m.begin(), m.end());
    EXPECT_TRUE(encima.empty()) << cual << ":\n" << test::junta(encima);
    std::vector<Trazo> textos;
    for (const Trazo& t : dibujo.trazos)
        if (t.superficie == &hoja && test::es_texto(t.que)) textos.push_back(t);
    const Fallos cortado = nombre.empty() ? Fallos() : nombre_cortado(textos, nombre);
    EXPECT_TRUE(cortado.empty()) << cual << ":\n" << test::junta(cortado);
    if (debe_nombrar) {
        bool nombra = false;
        for (const Trazo& t : textos) nombra = nombra || mayusculas(t.que).find("FUENTE") != std::string::npos;
        EXPECT_TRUE(nombra) << cual << ": the page does not name the client";
    }
    if (const char* c = std::getenv("VT_CAPTURAS"); c && std::filesystem::exists(hoja.pdf_file()))
        std::filesystem::copy_file(hoja.pdf_file(), std::filesystem::path(c) / ("largo-" + test::archivo_de(cual) + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing);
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
        platform::ui::ChildWindow* w = abre(v);
        ASSERT_NE(w, nullptr) << v.nombre;
        procesa();
        if (v.prepara_previa && !v.prepara_previa(w)) {
            ADD_FAILURE() << v.nombre << ": its page could not be prepared";
            continue;
        }
        // The research page lists its records' surnames and first names in
        // their table's columns, not a chart's header.
        pagina_en_orden(v.nombre, entrada_impresora(v.previa), v.nombre == "research" ? "" : cliente_largo);
        ++paginas;
    }
    EXPECT_GT(paginas, 40);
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

} // namespace
} // namespace vt::program::prueba
