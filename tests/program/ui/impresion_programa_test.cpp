// Every page a window prints lies on the paper: each window of the table
// that prints is opened as a user opens it, its Printer entry chosen and the
// prompt answered, and every primitive drawn on the printer is checked
// against the page's printable area (the preview canvas is wider than an A4
// or Letter page, so a page can fit the preview and still run off the
// paper), against the border a printer cannot print on (a quarter inch of
// the paper's edge), and no two of its texts share ink. With VT_CAPTURAS set
// the PDF of each page is kept there.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"
#include "support/impresora.hpp"

#include "platform/folders.hpp"
#include "platform/ui/printer_surface.hpp"

#include <QPageLayout>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace vt::program::prueba {
namespace {

using platform::ui::ChildWindow;
using test::Fallos;

// Every primitive of the printed page at least a quarter inch inside the
// paper's edges, where any printer still prints.
Fallos fuera_del_borde(const test::EscuchaDibujo& e, platform::ui::PrinterSurface& hoja) {
    Fallos f;
    const QPageLayout disp = hoja.printer().pageLayout();
    const int ppp = hoja.printer().resolution();
    const QRect papel = disp.fullRectPixels(ppp).translated(-disp.paintRectPixels(ppp).topLeft());
    const double borde = 0.25 * ppp;
    const QRectF util = QRectF(papel).adjusted(borde, borde, -borde, -borde);
    int fuera = 0;
    for (const auto& t : e.trazos) {
        if (t.superficie != &hoja || test::dentro_de(util, t.extension)) continue;
        if (++fuera <= 6) {
            const QRectF r = t.extension;
            const double margen = std::min({r.left() - papel.left(), r.top() - papel.top(), papel.right() - r.right(),
                                            papel.bottom() - r.bottom()});
            f.push_back("\"" + t.que + "\" at " + test::rect_texto(r) + " lies " +
                        std::to_string(margen / ppp).substr(0, 5) + " in from the paper's edge");
        }
    }
    if (fuera > 6) f.push_back(std::to_string(fuera - 6) + " more inside the border");
    return f;
}

// Opens the row's window as a user does, chooses `entrada` (its printer
// entry), answers the prompt and checks the page; leaves the window. False
// when the window or its entry did not come up (the failure is added).
// The ephemeris sets its rules between the words of its one heading line,
// which the rule check cannot tell from a rule through a word.
bool imprime_pagina(const VentanaPrograma& v, const std::vector<std::string>& entrada) {
    auto& hoja = platform::ui::printer_surface();
    ChildWindow* w = abre(v);
    if (!w) return false;
    procesa();
    if (v.prepara_previa && !v.prepara_previa(w)) {
        ADD_FAILURE() << v.nombre << ": its page could not be prepared";
        return false;
    }
    test::EscuchaDibujo dibujo;
    const std::filesystem::path pdf = hoja.pdf_file();
    std::filesystem::remove(pdf);
    dialogos().answers = {platform::Answer::Ok};
    if (!elige(entrada)) {
        ADD_FAILURE() << v.nombre << ": no printer entry " << entrada.back();
        return false;
    }
    procesa();
    hoja.end_doc();
    Fallos f = test::pagina_fuera(dibujo, hoja);
    for (const Fallos& m : {fuera_del_borde(dibujo, hoja), test::textos_encima(dibujo, hoja)})
        f.insert(f.end(), m.begin(), m.end());
    if (v.nombre != "ephemeris") {
        const Fallos m = test::rayas_sobre_textos(dibujo, hoja, 0.25 * hoja.printer().resolution());
        f.insert(f.end(), m.begin(), m.end());
    }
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
    return true;
}

TEST_F(ProgramaTest, EveryPrintedPageLiesInsideThePaper) {
    int paginas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (!v.imprime || v.previa.empty()) continue;
        SCOPED_TRACE(v.nombre);
        ProgramaTest::SetUp();
        if (imprime_pagina(v, entrada_impresora(v.previa))) ++paginas;
    }
    EXPECT_GT(paginas, 40);
    std::cout << paginas << " printed pages\n";
}

// Pages the window table reaches by one way only: the technique chart of
// each request that titles it with a long technique name, and the
// ephemeris, which prints from its own Print entry.
TEST_F(ProgramaTest, TechniqueAndEphemerisPagesLieInsideThePaper) {
    const VentanaPrograma& tecnica = ventana_programa("technique chart");
    for (const std::string peticion : {"request: solar arc", "request: naibod arc", "request: a day for a year",
                                       "request: primary directions"}) {
        for (const std::string hoja : {"Printer - Portrait", "Printer - Landscape"}) {
            SCOPED_TRACE(peticion + ", " + hoja);
            ProgramaTest::SetUp();
            VentanaPrograma v = tecnica;
            v.nombre = "technique chart of the " + peticion.substr(9) + ", " + hoja.substr(10);
            v.abridor = peticion;
            EXPECT_TRUE(imprime_pagina(v, {v.previa.front(), hoja}));
        }
    }
    ProgramaTest::SetUp();
    EXPECT_TRUE(imprime_pagina(ventana_programa("ephemeris"), {"Print"}));
}

// The pages of a PDF file; 0 when there is no such file.
int paginas_pdf(const std::filesystem::path& archivo) {
    std::ifstream in(archivo, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int n = 0;
    for (std::size_t i = pdf.find("/Type /Page\n"); i != std::string::npos; i = pdf.find("/Type /Page\n", i + 1)) ++n;
    return n;
}

// The printer path itself, on a stand-in default printer: the page the user
// prints goes to the printer the prompt names, not to the PDF of the working
// folder; with the printer gone the next page goes to the PDF again.
TEST_F(ProgramaTest, WithADefaultPrinterThePageGoesToItNotToThePdf) {
    ASSERT_NE(platform::ui::default_printer_call(), &platform::ui::system_default_printer)
        << "the tests print on the machine's printers";
    auto& hoja = platform::ui::printer_surface();
    const VentanaPrograma& v = ventana_programa("radix chart");
    const std::filesystem::path pdf = platform::folders().temp_folder + "vantorell.pdf";
    const std::filesystem::path papel =
        std::filesystem::temp_directory_path() / ("vt_impresora_" + std::to_string(::getpid()) + ".pdf");
    std::filesystem::remove(pdf);
    std::filesystem::remove(papel);
    {
        const test::ImpresoraSustituta impresora(papel.string());
        EXPECT_FALSE(hoja.to_pdf());
        EXPECT_EQ(hoja.device_name(), test::ImpresoraSustituta::nombre);
        ASSERT_NE(abre(v), nullptr);
        procesa();
        dialogos().answers = {platform::Answer::Ok};
        ASSERT_TRUE(elige(entrada_impresora(v.previa)));
        procesa();
        ASSERT_EQ(dialogos().calls.size(), 1u);
        EXPECT_EQ(dialogos().calls[0].text, std::string("Printing Portrait in \r") + test::ImpresoraSustituta::nombre);
        EXPECT_EQ(paginas_pdf(papel), 1) << "the page reached the printer";
        EXPECT_FALSE(std::filesystem::exists(pdf)) << "and no PDF was written";
    }
    std::filesystem::remove(papel);
    EXPECT_TRUE(hoja.to_pdf());
    EXPECT_EQ(hoja.pdf_file(), pdf.string());
    dialogos().answers = {platform::Answer::Ok};
    ASSERT_TRUE(elige(entrada_impresora(v.previa)));
    procesa();
    ASSERT_EQ(dialogos().calls.size(), 2u);
    EXPECT_EQ(dialogos().calls[1].text, "Printing Portrait in \r" + pdf.string());
    EXPECT_EQ(paginas_pdf(pdf), 1);
    EXPECT_FALSE(std::filesystem::exists(papel));
}

} // namespace
} // namespace vt::program::prueba
