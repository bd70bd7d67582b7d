// Pictures of the age-point dates window in both styles, radix and nodal,
// its preview pages and the printed pages, for a person to look at. Runs
// only when VT_CAPTURAS names a folder to keep them in.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/disposicion.hpp"

#include "agepoint/ui/fechas_pe.hpp"
#include "app/despacho.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_textos.hpp"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace vt::agepoint::ui {
namespace {

// Adds nothing to the shared window environment; it gives the pictures a suite name of their own.
class CapturasFechas : public charts::prueba::EntornoUi {};

TEST_F(CapturasFechas, WindowPreviewAndPrintedPages) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    auto& a = settings::ajustes_textos();
    auto& orbes = settings::ajustes_orbes();
    // Bodies count from 1, so place 0 stays blank. Each label is padded to 11 characters.
    static const char* const nombres[12] = {"",            "SUN        ", "MOON       ", "MERCURY    ",
                                            "VENUS      ", "MARS       ", "JUPITER    ", "SATURN     ",
                                            "URANUS     ", "NEPTUNE    ", "PLUTO      ", "TNN T NOD N"};
    for (int i = 1; i <= 11; ++i) a.nombres_cuerpos[i] = nombres[i];
    engine::sujeto().nombre_cli = "Reference Client";
    drawing::publica_tipo_carta("RADIX");
    instala_ventana_fechas();
    FrmFechas& w = frm_fechas();
    // Pending events run first, so that the picture shows the window after its latest repaint.
    auto foto = [&](const std::string& nombre) {
        QApplication::processEvents();
        cap.ventana_en(salida + nombre + ".png");
    };
    // The click has to come first: it makes the page that is then kept as a picture.
    auto previa = [&](const std::string& nombre) {
        w.preview_Click();
        cap.pagina_en(salida + nombre + ".png");
    };
    // The PDF of the previous print is removed first; otherwise a print that wrote nothing would
    // pass unnoticed and the old pages would be kept under the new name. The Ok answer is queued
    // before the click because printing asks for confirmation.
    auto imprime = [&](const std::string& nombre) {
        const std::string pdf = carpeta + "vantorell.pdf";
        std::filesystem::remove(pdf);
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click();
        // Copied out of the fixture's working folder only when pictures are being kept; a file
        // from an earlier run is replaced.
        if (cap.guarda()) std::filesystem::copy_file(pdf, salida + nombre + ".pdf", std::filesystem::copy_options::overwrite_existing);
    };

    app::despacha(app::Menu::na46, 6);
    ASSERT_TRUE(app::ui::muestra_ventana("frmfechas"));
    foto("fechas_radix_huber");
    previa("fechas_radix_huber_previa");
    imprime("fechas_radix_huber");
    w.presentacion_Click(2);
    foto("fechas_radix_planetas");
    imprime("fechas_radix_planetas");
    previa("fechas_radix_planetas_previa");

    // Switches on the first column for bodies 1 to 15 before the nodal list is built, which makes
    // it long enough for a second page.
    for (int p = 1; p <= 15; ++p) orbes.tabla_cuerpos[p][0] = 1;
    app::despacha(app::Menu::no46, 6);
    ASSERT_TRUE(app::ui::muestra_ventana("frmfechas"));
    // The radix part ended in the Planet style; activation brings back the Huber style that the
    // next pictures are named for.
    w.Form_Activate();
    foto("fechas_nodal_huber_1");
    w.siguiente_Click();
    foto("fechas_nodal_huber_2");
    imprime("fechas_nodal_huber");
    // The preview shows the page named in the print state, so this is set before the click.
    platform::print_state().preview_page = 2;
    w.preview_Click();
    cap.pagina("fechas_nodal_huber_previa_2");
    w.presentacion_Click(2);
    foto("fechas_nodal_planetas");
    previa("fechas_nodal_planetas_previa");
}

} // namespace
} // namespace vt::agepoint::ui
