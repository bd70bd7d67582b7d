// Pictures of the table windows, the harmonic chart and their preview pages
// for a person to look at, and the printed pages. Runs only when
// VT_CAPTURAS names a folder to keep them in.
#include "engine/estado.hpp"
#include "support/rutas.hpp"
#include "support/disposicion.hpp"
#include "charts/ui/entorno_ui.hpp"

#include "charts/ui/abre.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_textos.hpp"
#include "tables/pagina_tabla.hpp"
#include "tables/ui/carta_armonica.hpp"
#include "tables/ui/efemerides.hpp"
#include "tables/ui/informe_ventana.hpp"
#include "tables/ui/sabianos.hpp"
#include "tables/ui/ventana_texto.hpp"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace vt::tables::ui {
namespace {

class CapturasTablas : public charts::prueba::EntornoUi {};

TEST_F(CapturasTablas, TablesChartAndPages) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    auto& m = engine::motor();
    // The tables read the natal arrays, so the chart already calculated is copied there, the cusps
    // included.
    for (int i = 1; i <= 19; ++i)
        for (int c = 1; c <= 4; ++c) m.posiciones_natal[i][c] = m.posiciones[i][c];
    for (int i = 1; i <= 12; ++i) m.cuspides_natal[i] = m.cuspides_calculadas[i];
    auto& s = engine::sujeto();
    s.hora_cli = "22:52:00";
    s.gmt_cli = "-01:00";  // 22:52 local is the record's 21:52 UT
    s.lat_cli = " 08.15.22 S";
    s.lon_cli = "022.51.34 W";
    // The carriage returns separate the lines of the heading.
    drawing::carta().encabezado_carta = "Reference Client\r21/ 1/1980 22:52\rRecife\r[LT:22:52:00]";
    // The program folder of this run: the supplied files and placeholder
    // Sabian records (the real texts are not supplied).
    auto& a = settings::ajustes_textos();
    // Bodies count from 1, so the first entry is an empty filler.
    static const char* const nombres[17] = {
        "",            "SUN        ", "MOON       ", "MERCURY    ", "VENUS      ", "MARS       ",
        "JUPITER    ", "SATURN     ", "URANUS     ", "NEPTUNE    ", "PLUTO      ", "TNN T NOD N",
        "TNS T NOD S", "MNN M NOD N", "MNS M NOD S", " MC",         " AC"};
    for (int i = 1; i <= 16; ++i) a.nombres_cuerpos[i] = nombres[i];
    s.rotulo_natal = "[LT:22:52:00-Recife/BR]";
    const std::string programa = carpeta + "programa/";
    std::filesystem::create_directories(programa);
    // Subfolders are skipped, as copy_file takes regular files. The run works on copies in its own
    // folder and leaves the supplied ones alone.
    for (const auto& f : std::filesystem::directory_iterator(::vt::test::supplied_dir()))
        if (f.is_regular_file()) std::filesystem::copy_file(f.path(), programa + f.path().filename().string());
    std::string sab;
    // The four blanks stand for the four characters that precede the text of a record, and the
    // three lines per phase keep the order symbol, note, word.
    for (int p = 1; p <= 360; ++p)
        for (const char* k : {"placeholder symbol ", "placeholder key note ", "placeholder key word "})
            sab += "    " + std::string(k) + std::to_string(p) + "\r\n";
    text::write_file(programa + "sabia.txt", sab);
    platform::folders().program_folder = programa;
    platform::folders().program_folder = programa;
    // The windows are opened by name further down, so the three groups have to be installed before
    // the first muestra_ventana.
    charts::ui::instala_ventanas_carta();
    instala_ventanas_tablas();
    instala_ventanas_informe();
    principal.resize(1280, 900);

    // Several rounds of events let the painting, and any events it queues in turn, finish before
    // the picture is taken.
    auto foto = [&](const std::string& nombre) {
        for (int k = 0; k < 10; ++k) QApplication::processEvents();
        cap.ventana_en(salida + nombre + ".png");
    };
    // Takes the preview page first and prints afterwards. The Ok has to be queued before
    // print_Click, which asks for confirmation before it prints.
    auto previa = [&](platform::PreviewClient& w, const std::string& nombre) {
        w.preview_Click(0);
        cap.pagina_en(salida + "previa_" + nombre + ".png");
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click(0);
    };
    const std::pair<const char*, const FilaVentanaTexto*> tablas_[] = {
        {"Valor_texto", &fila_valor_texto}, {"Especulo", &fila_especulo}, {"armonica", &fila_armonica},
        {"Puntos_med", &fila_puntos_med},   {"Partes_Ar", &fila_partes_ar}, {"Mensaje_lu", &fila_mensaje_lu},
        {"Lunaciones", &fila_lunaciones}};
    for (const auto& [nombre, fila] : tablas_) {
        // Set anew on each pass, so an answer that one window did not use cannot pile up for the
        // next.
        dialogos.inputs = {"01/03/2015"};
        app::ui::muestra_ventana(nombre);
        foto(nombre);
        previa(ventana_texto(*fila), nombre);
    }
    // Both lists of stars are opened by their own index but appear in one window, so each must be
    // captured before the next replaces it.
    for (int i = 1; i <= 2; ++i) {
        dialogos.inputs = {"01/03/2015"};
        app::ui::muestra_ventana("es36(" + std::to_string(i) + ")");
        foto("Estrellas_" + std::to_string(i));
        previa(ventana_texto(fila_estrellas), "Estrellas_" + std::to_string(i));
    }
    // The ephemeris: its grid and lunation list, and the printed page of each.
    auto pdf = [&](const std::string& nombre) {
        // Prints land in the test's folder. Each is copied under its own name straight after
        // printing, because a later print may replace the file; nothing is copied when the run
        // keeps no pictures.
        for (const auto& f : std::filesystem::directory_iterator(carpeta))
            if (f.path().extension() == ".pdf")
                if (cap.guarda()) std::filesystem::copy_file(f.path(), salida + nombre + ".pdf",
                                           std::filesystem::copy_options::overwrite_existing);
    };
    // The answers are taken in order: starting date, time and number of days.
    dialogos.inputs = {"01/03/2015", "0:0:0", "49"};
    app::ui::muestra_ventana("frmEfem");
    foto("frmEfem_posiciones");
    dialogos.answers = {platform::Answer::Ok};
    frm_efem().Aprint_Click();
    pdf("frmEfem_posiciones");
    // Switches the window from the grid to the lunation list. The print command follows what is
    // shown, so the same call now gives the other page.
    frm_efem().klun_Click();
    foto("frmEfem_lunaciones");
    dialogos.answers = {platform::Answer::Ok};
    frm_efem().Aprint_Click();
    pdf("frmEfem_lunaciones");
    frm_efem().ksalir_Click();
    // The four reports of the radix, local, nodal and house charts.
    const std::pair<const char*, VentanaInforme& (*)()> informes[] = {
        {"reporte_na", reporte_na}, {"reporte_lo", reporte_lo}, {"reporte_no", reporte_no}, {"reporte_ca", reporte_ca}};
    for (const auto& [nombre, ventana] : informes) {
        app::ui::muestra_ventana(nombre);
        foto(nombre);
        previa(ventana(), nombre);
        // This must follow previa, which is what prints the report.
        pdf(nombre);
        ventana().salir_Click();
    }
    // The harmonic table is opened again because the chart is drawn from it; the 5 answers the
    // question for the harmonic.
    app::ui::muestra_ventana("armonica");
    dialogos.inputs = {"5"};
    dibuja_carta_Click();
    foto("frmCarta1");
    previa(frm_carta1(), "frmCarta1");
    for (int i = 1; i <= 3; ++i) {
        dialogos.inputs = {"12"};
        app::ui::muestra_ventana("gr37(" + std::to_string(i) + ")");
        foto("S_sabianos_" + std::to_string(i));
    }
    // The three modes share one window, so this page shows the last one opened, the oracle.
    previa(s_sabianos(), "S_sabianos");
    // Keeps what the last print left, under the name the program gave it.
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        if (f.path().extension() == ".pdf")
            if (cap.guarda()) std::filesystem::copy_file(f.path(), salida + f.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
}

} // namespace
} // namespace vt::tables::ui
