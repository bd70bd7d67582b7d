// Every page a window prints lies on the paper: each window of the table
// that prints is opened as a user opens it, its Printer entry chosen and the
// prompt answered, and every primitive drawn on the printer is checked
// against the page's printable area (the preview canvas is wider than an A4
// or Letter page, so a page can fit the preview and still run off the
// paper). With VT_CAPTURAS set the PDF of each page is kept there.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include "platform/ui/printer_surface.hpp"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace vt::program::prueba {
namespace {

using platform::ui::ChildWindow;
using test::Fallos;

// The Printer entry beside a preview entry: "Preview - Portrait" becomes
// "Printer - Portrait".
std::vector<std::string> entrada_impresora(std::vector<std::string> previa) {
    std::string& e = previa.back();
    e.replace(0, std::string("Preview").size(), "Printer");
    return previa;
}

TEST_F(ProgramaTest, EveryPrintedPageLiesInsideThePaper) {
    auto& hoja = platform::ui::printer_surface();
    int paginas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (!v.imprime || v.previa.empty()) continue;
        SCOPED_TRACE(v.nombre);
        ProgramaTest::SetUp();
        ChildWindow* w = abre(v);
        if (!w) continue;
        procesa();
        if (v.prepara_previa && !v.prepara_previa(w)) {
            ADD_FAILURE() << v.nombre << ": its page could not be prepared";
            continue;
        }
        test::EscuchaDibujo dibujo;
        const std::filesystem::path pdf = hoja.pdf_file();
        std::filesystem::remove(pdf);
        dialogos().answers = {platform::Answer::Ok};
        if (!elige(entrada_impresora(v.previa))) {
            ADD_FAILURE() << v.nombre << ": no printer entry beside " << v.previa.back();
            continue;
        }
        procesa();
        hoja.end_doc();
        ++paginas;
        const Fallos f = test::pagina_fuera(dibujo, hoja);
        EXPECT_TRUE(f.empty()) << v.nombre << ":\n" << test::junta(f);
        EXPECT_TRUE(std::filesystem::exists(pdf)) << v.nombre << ": no PDF written";
        if (const char* c = std::getenv("VT_CAPTURAS"); c && std::filesystem::exists(pdf))
            std::filesystem::copy_file(pdf, std::filesystem::path(c) / (test::archivo_de(v.nombre) + ".pdf"),
                                       std::filesystem::copy_options::overwrite_existing);
        if (w->shown()) {
            w->show_window();
            if (!v.salida.empty() && !v.salida_boton) elige(v.salida);
            procesa();
        }
    }
    EXPECT_GT(paginas, 40);
    std::cout << paginas << " printed pages\n";
}

} // namespace
} // namespace vt::program::prueba
