// Pictures of the clicks chart window in both modes and several chart types
// for two computed clients, with their preview pages, for a person to look
// at. Runs only when VT_CAPTURAS names a folder to keep them in.
#include "clicks/ui/entorno_clicks_ui.hpp"
#include "support/disposicion.hpp"

#include "clicks/rueda_combinada.hpp"
#include "clicks/ui/clicks_individuales.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/printer_surface.hpp"

#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace vt::clicks::ui {
namespace {

class CapturasClicks : public prueba::EntornoClicksUi {};

TEST_F(CapturasClicks, DosModosEnVariasCombinaciones) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    principal.resize(1280, 800);
    struct Caso {
        const char* modo;
        int tipo;  // menu index
    };
    // Menu indexes start at 0 and the file names at 1, so these cases give clicks_1, clicks_3,
    // superpuesta_2 and superpuesta_4, each with its previa_ page.
    for (const Caso& c : {Caso{"N", 0}, Caso{"N", 2}, Caso{"S", 1}, Caso{"S", 3}}) {
        abre(c.modo);
        Frmclick& w = frmclick();
        w.tipo_carta_Click(c.tipo);
        // Several rounds of the event loop let the layout and the repaints it queues finish before
        // the picture is taken; one round may leave later events waiting.
        for (int k = 0; k < 10; ++k) QApplication::processEvents();
        const std::string nombre = std::string(c.modo[0] == 'N' ? "clicks_" : "superpuesta_") +
                                   std::to_string(c.tipo + 1);
        cap.ventana_en(salida + nombre + ".png");
        // The window is pictured before this call and the page after it, because the click is what
        // makes the preview.
        w.preview_Click();
        cap.pagina_en(salida + "previa_" + nombre + ".png");
    }
}

TEST_F(CapturasClicks, IndividualEIntegracion) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    principal.resize(1280, 800);
    // This has to run before muestra_ventana, which asks for the two windows by name.
    instala_ventanas_individuales();
    struct Caso {
        const char* ventana;
        int filtro;  // menu index; -1 the window's own
    };
    for (const Caso& c : {Caso{"Click_ind", -1}, Caso{"Click_ind", 1}, Caso{"integra", -1}, Caso{"integra", 0}}) {
        drawing::aspectos().modo_huber = true;
        app::ui::muestra_ventana(c.ventana);
        ClickInd& w = std::string(c.ventana) == "integra" ? integra() : click_ind();
        // The filter is chosen after the window is shown, since activation puts back the window's
        // own filter and would undo an earlier choice. The file number is the index plus 1, so 0
        // marks a picture with the window's own filter.
        if (c.filtro >= 0) w.aspectos_Click(c.filtro);
        for (int k = 0; k < 10; ++k) QApplication::processEvents();
        const std::string nombre = std::string(c.ventana) + "_" + std::to_string(c.filtro + 1);
        cap.ventana_en(salida + nombre + ".png");
        w.preview_Click();
        cap.pagina_en(salida + "previa_" + nombre + ".png");
    }
}

// The combined wheel of both clients alone, for each window kind: on a
// window-sized image, on a preview-sized canvas and on a PDF page.
TEST_F(CapturasClicks, RuedaCombinada) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    // The chart a double window with clicks holds: several wheels share its surface.
    drawing::EstadoCarta carta;
    carta.presentacion_multiple = true;
    // These settings are shared by the whole program and are not part of carta. No window is
    // opened here to set them, so the test does it before drawing.
    drawing::aspectos().modo_huber = true;
    drawing::aspectos().num_puntos = 11;
    for (int tipo : {kRuedaNodal, kRuedaCasas}) {
        const std::string nombre = tipo == kRuedaNodal ? "combinada_nodal" : "combinada_casas";
        LimitesSignos lim;
        ASSERT_TRUE(proyecta_combinada(carta, tipo, "1", "2", lim));
        for (const auto& [ancho, alto] : {std::pair{1280, 700}, {2560, 1400}}) {
            platform::ui::ImageSurface ventana(ancho, alto);
            ventana.clear();
            // Forgetting the earlier strokes makes the bounds check below judge this drawing
            // alone, and not those of the previous size or type.
            cap.dibujo().olvida();
            const drawing::GeometriaCarta g = graf_cli(ventana, carta, tipo, lim, "N");
            // The whole wheel on the surface, at both sizes.
            const vt::test::Fallos f = vt::test::pagina_fuera(cap.dibujo(), ventana);
            EXPECT_TRUE(f.empty()) << nombre << " " << ancho << ":\n" << vt::test::junta(f);
            // An empty drawing has nothing outside the surface and would pass the check above, so
            // some ink is required as well.
            EXPECT_GT(vt::test::tinta_de(ventana.area_image()), 0);
            // Without a folder to keep pictures in, the checks above have still been made and just
            // the saving is skipped.
            if (!cap.guarda()) continue;
            ventana.area_image().save(
                QString::fromStdString(salida + nombre + "_ventana_" + std::to_string(ancho) + ".png"));
            // The wheel alone, to look at closely.
            const int r = int(g.radio_carta) + 20;
            ventana.area_image()
                .copy(int(g.centro_x) - r, int(g.centro_y) - r, 2 * r, 2 * r)
                .save(QString::fromStdString(salida + nombre + "_rueda_" + std::to_string(ancho) + ".png"));
        }

        platform::ui::ImageSurface previa(1200, 800);
        previa.clear();
        // The scale gives 15 units to a pixel both ways, 18000 / 1200 and 12000 / 800, so circles
        // stay round. It must be set before graf_cli draws.
        previa.set_scale(0, 0, 18000, 12000);
        // Projecting again before the page, and once more before the printer, keeps each drawing
        // independent of what the one before left in carta and lim.
        ASSERT_TRUE(proyecta_combinada(carta, tipo, "1", "2", lim));
        cap.dibujo().olvida();
        graf_cli(previa, carta, tipo, lim, "N", drawing::Destino::previa);
        const vt::test::Fallos f = vt::test::pagina_fuera(cap.dibujo(), previa);
        EXPECT_TRUE(f.empty()) << nombre << " page:\n" << vt::test::junta(f);
        if (cap.guarda()) previa.area_image().save(QString::fromStdString(salida + nombre + "_previa.png"));

        // When pictures are kept, the printer works in their folder, so the rename below stays
        // within one folder; a rename across file systems would fail. Otherwise its output goes to
        // the test's own folder.
        platform::ui::PrinterSurface printer(cap.guarda() ? salida : carpeta);
        cap.dibujo().olvida();
        printer.set_orientation(2);
        ASSERT_TRUE(proyecta_combinada(carta, tipo, "1", "2", lim));
        graf_cli(printer, carta, tipo, lim, "N", drawing::Destino::impresora);
        const vt::test::Fallos fi = vt::test::pagina_fuera(cap.dibujo(), printer);
        EXPECT_TRUE(fi.empty()) << nombre << " printed:\n" << vt::test::junta(fi);
        // The document must be closed before its file is moved, as until then the PDF may be
        // incomplete. A printer that does not write to PDF has no file to rename.
        printer.end_doc();
        if (printer.to_pdf())
            if (cap.guarda()) std::filesystem::rename(printer.pdf_file(), salida + nombre + "_impresora.pdf");
    }
}

} // namespace
} // namespace vt::clicks::ui
