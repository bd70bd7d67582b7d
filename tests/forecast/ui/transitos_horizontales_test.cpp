// The horizontal transit window: opening and its period prompts, the year
// moves, the menus, the stored events, printing and preview.
#include "charts/ui/entorno_ui.hpp"
#include "support/trazos.hpp"
#include "support/disposicion.hpp"

#include "app/despacho.hpp"
#include "data/eventos_estado.hpp"
#include "data/eventos_prueba.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/sujeto.hpp"
#include "forecast/transitos_horizontales.hpp"
#include "forecast/ui/transitos_horizontales.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace vt::forecast::ui {
namespace {

std::string texto_horizontales(const QLabel* l) { return text::utf8_to_cp1252(l->text().toStdString()); }
// The same conversion for menu entries, whose text also changes with the period.
std::string texto_horizontales(const QAction* a) { return text::utf8_to_cp1252(a->text().toStdString()); }

// The same scripted dialogs serve this window, which asks two questions in a row: the first year
// and then the number of years.
class VentanaThn : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        auto& s = engine::sujeto();
        s.nombre_cli = "Reference Client";
        s.hora_cli = "22:52:00";
        s.gmt_cli = "-01:00";
        s.indice_evento = -1;
        engine::fechas().fecha_hoy = "17/12/2026";
        settings::ajustes_perfil().analisis_eventos = false;
        instala_ventana_thn();
    }
    void TearDown() override {
        // Quits the shared window before the base class takes its environment down.
        frm_thn().quit();
        EntornoUi::TearDown();
    }
    FrmThn& abre(std::vector<std::string> respuestas = {"2005", "3"}) {
        // The answers are used in the order given, so the year must come before the quantity.
        for (auto& r : respuestas) dialogos.inputs.push_back(r);
        EXPECT_EQ(app::despacha(app::Menu::tr34, 2).value_or(""), "frmTHN");
        EXPECT_TRUE(app::ui::muestra_ventana("frmTHN"));
        return frm_thn();
    }
};

TEST_F(VentanaThn, OpensOnTheAskedPeriodAndMovesByItsLength) {
    test::EscuchaDibujo dibujo;
    FrmThn& w = abre();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption(), "HORIZONTAL Transits for Reference Client");
    ASSERT_GE(dialogos.calls.size(), 2u);
    EXPECT_EQ(dialogos.calls[0].text, "Define Year of START <yyyy>");
    EXPECT_EQ(dialogos.calls[0].title, "Define Year of Interest");
    EXPECT_EQ(dialogos.calls[1].text, "Quantity of YEARS (Maximum 30)");
    // The last year is included in the period: 2005 + 3 - 1 = 2007.
    EXPECT_EQ(texto_horizontales(w.Label2()), " 2005 to  2007");
    EXPECT_EQ(texto_horizontales(w.Label1()), "TROPIC - TROPIC");
    EXPECT_EQ(texto_horizontales(w.retra()), "<<<< 3 Years");
    EXPECT_EQ(texto_horizontales(w.avan()), " 3 Years>>>>");
    EXPECT_TRUE(w.pp1().checked(0));
    EXPECT_FALSE(w.pp1().at(1)->isVisible());
    EXPECT_TRUE(w.pp1().at(6)->isVisible());
    EXPECT_EQ(engine::fechas().fecha_interes, "  1/1/2005 a  31/12/2007");
    // The graph's frame where its mapping puts it.
    const auto& g = w.marco_grafica();
    // Both horizontal edges of the frame are looked for in the picture itself, at the heights
    // given by the same mapping that places the curves.
    for (double y : {g.y_base, g.y_tope})
        EXPECT_TRUE(test::sin_fallos(test::linea_sin_tinta(w.surface().area_image(), w.surface(), g.x_izquierda, y,
                                                            g.x_derecha, y)))
            << y;
    EXPECT_TRUE(test::dibujados(dibujo, w.Picture3()->surface(), "", 1));
    // A move shifts the start by the whole length of the period: 2005 + 3 = 2008, and the two
    // moves back give 2008 - 6 = 2002.
    w.avan_Click();
    EXPECT_EQ(texto_horizontales(w.Label2()), " 2008 to  2010");
    w.retra_Click();
    w.retra_Click();
    EXPECT_EQ(texto_horizontales(w.Label2()), " 2002 to  2004");
    // The transit type and the aspects.
    w.tro_Click(3);
    EXPECT_EQ(texto_horizontales(w.Label1()), "DRACONIC - DRACONIC");
    // Draconic longitudes are counted from the lunar node, so the node's own position, held at
    // index 11, is exactly 0.
    EXPECT_EQ(drawing::carta().pos_planetas[11], 0);
    // Drops the strokes recorded since the opening; otherwise earlier texts could satisfy the
    // check that follows.
    dibujo.olvida();
    w.pp_Click(1);
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Picture2()->surface(), 1));
    w.pp_Click(12);
    // Read from the pixels, because a list of strokes could not show that the earlier drawing was
    // wiped.
    EXPECT_EQ(tinta(w.Picture2()->surface().area_image()), 0);
    // "All" clicked while checked: every mark goes.
    w.cuerpo_transito_Click(0);
    EXPECT_FALSE(w.pp1().checked(0));
}

TEST_F(VentanaThn, CancelledPeriodsKeepThePreviousOneWhole) {
    // The empty first answer cancels the opening, so the quantity is not needed and the window
    // stays hidden.
    abre({""});
    EXPECT_FALSE(frm_thn().isVisible());
    FrmThn& w = abre({"2005", "3"});
    EXPECT_EQ(w.periodo(), (Periodo{2005, 3}));
    // The year is answered and the quantity cancelled. The new year must not be kept on its own,
    // or the period would become three years from 2010.
    dialogos.inputs = {"2010", ""};
    w.peri_Click();
    EXPECT_EQ(w.periodo(), (Periodo{2005, 3}));
    EXPECT_EQ(texto_horizontales(w.Label2()), " 2005 to  2007");
    // A quantity above the maximum is cut to 30 rather than refused.
    dialogos.inputs = {"1999", "45"};
    w.peri_Click();
    EXPECT_EQ(w.periodo(), (Periodo{1999, 30}));
    // The years 1999 to 2028 hold 30 * 365 + 8 = 10958 days, so this bound asks for about one
    // sample for every two days over the full period.
    EXPECT_GT(w.muestreo().tropicales.size(), 5470u);
}

TEST_F(VentanaThn, PreviewAndPrinter) {
    FrmThn& w = abre({"2024", "2"});
    const auto marco = w.marco_grafica();
    w.preview_Click(0);
    // The listener is made between the two previews, so the strokes checked belong to `tmp_2.bmp`.
    test::EscuchaDibujo dibujo;
    w.preview_Click(0);
    EXPECT_TRUE(existe("tmp_1.bmp"));
    EXPECT_TRUE(existe("tmp_2.bmp"));
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
    EXPECT_TRUE(test::pagina_dibujada(dibujo, carpeta + "tmp_2.bmp", 20));
    // The page has its own frame; the window's must be back once the preview is done.
    EXPECT_DOUBLE_EQ(w.marco_grafica().x_derecha, marco.x_derecha);
    dialogos.answers = {platform::Answer::Cancel};
    const size_t antes = dialogos.calls.size();
    w.print_Click(0);
    ASSERT_EQ(dialogos.calls.size(), antes + 1);
    EXPECT_EQ(dialogos.calls.back().text.substr(0, 13), "Printing in \r");
}

// A chart whose Sun, Moon, Mercury, Venus, Mars, Jupiter and Saturn stand
// within 17 degrees (4 February 1962) pushes glyphs to the column's fourth
// step: on the window's box and at the page's left edge every natal glyph
// is drawn (as many strokes as the reference chart's spread glyphs make)
// and lies whole in the column, left of the house numbers.
TEST_F(VentanaThn, CrowdedNatalGlyphsShowWholeInTheirColumn) {
    charts::prueba::Momento mo;
    mo.dia = 4;
    mo.mes = 2;
    mo.anio = 1962;
    mo.hora = 12;
    mo.fecha_hora = "19620204120000";
    const std::string referencia = registro("Reference Client");
    // Both records are built out here because the parameter of the lambda below is also called
    // `registro` and hides the helper.
    const std::string juntos = registro("Reference Client", "[LT:13:00:00]", mo);
    vt::test::Capturas cap;
    // What one run leaves to compare: the extents of the glyph strokes in the window and on the
    // page, and where the house numbers begin.
    struct Columna {
        std::vector<QRectF> ventana, pagina;
        // Starts far to the right so that the first number found replaces it; a value still at 1e9
        // means no number was seen.
        double numeros = 1e9;  // the page's house numbers' left edge
    };
    // Opens the window on one chart, gathers the strokes of its natal column from the window and
    // from the preview page, and quits it so that the next call opens afresh.
    auto columna = [&](const std::string& registro, const std::string& foto) {
        escribe("datosn.tmp", {registro});
        escribe("datos.tmp", {registro});
        Columna c;
        auto& dibujo = cap.dibujo();
        // The same listener serves all the runs, so the strokes of the previous one must go before
        // the window opens.
        dibujo.olvida();
        FrmThn& w = abre({"2024", "1"});
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        const QRectF caja(0, 0, w.Picture1()->width(), w.Picture1()->height());
        for (const auto& t : dibujo.trazos)
            if (t.superficie == &w.Picture1()->surface()) {
                // A stroke reaching outside the box would be cut off on the screen although it was
                // drawn.
                EXPECT_TRUE(test::dentro_de(caja, t.extension)) << t.que << " at " << test::rect_texto(t.extension);
                c.ventana.push_back(t.extension);
            }
        cap.ventana(foto);
        // The page's column: left of the natal points at the graph's edge.
        w.preview_Click(0);
        const auto& hoja = platform::ui::preview_canvas();
        // `u` is the width of 25 scale units in pixels. On a page 800 pixels wide with a scale of
        // 10000 it is 2, and the column would end at 80 - 14 = 66.
        const double u = 25 * hoja.pixel_width() / hoja.scale_width();
        const double borde = 0.1 * hoja.pixel_width() - 7 * u;
        for (const auto& t : dibujo.trazos) {
            // The listener also holds the window's strokes, so the surface is compared first; a
            // stroke that touches or crosses the border belongs to the graph's side.
            if (t.superficie != &hoja || t.extension.right() >= borde) continue;
            // Text in this column is taken as house numbers, of which the leftmost edge counts;
            // what is not text is a glyph stroke.
            if (test::es_texto(t)) c.numeros = std::min(c.numeros, t.extension.left());
            else c.pagina.push_back(t.extension);
        }
        cap.pagina(foto + "_previa");
        // Printing happens just when captures are being kept, since it needs an accepted dialog
        // and leaves a PDF to copy.
        if (cap.guarda()) {
            dialogos.answers = {platform::Answer::Ok};
            w.print_Click(0);
            const std::string pdf = platform::ui::printer_surface().pdf_file();
            if (std::filesystem::exists(pdf))
                std::filesystem::copy_file(pdf, cap.carpeta() + foto + ".pdf",
                                           std::filesystem::copy_options::overwrite_existing);
        }
        w.quit();
        return c;
    };
    for (const QSize tam : {QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(tam.width());
        principal.resize(tam);
        // The reference chart runs first at each size. The crowded one must come last, because the
        // glyph places read below are those of the chart drawn most recently.
        const Columna antes = columna(referencia, "thn_glifos_" + std::to_string(tam.width()));
        const Columna c = columna(juntos, "thn_glifos_juntos_" + std::to_string(tam.width()));
        const auto& lugares = drawing::carta().lugares_glifos;
        // The end pointer is not included, so this covers indices 1 to 11. It proves that the
        // chart really reaches the crowded case.
        EXPECT_EQ(*std::max_element(lugares.radio + 1, lugares.radio + 12), 55);  // the fourth step
        EXPECT_FALSE(antes.ventana.empty());
        // Equal counts show that no glyph was dropped: crowding may move strokes but not remove
        // them.
        EXPECT_EQ(c.ventana.size(), antes.ventana.size());
        EXPECT_EQ(c.pagina.size(), antes.pagina.size());
        // Fatal, because with no number found each comparison against 1e9 below would pass.
        ASSERT_LT(c.numeros, 1e9) << "no house numbers";
        for (const QRectF& t : c.pagina) {
            EXPECT_GE(t.left(), 0) << test::rect_texto(t);
            EXPECT_LT(t.right(), c.numeros) << test::rect_texto(t) << " over the house numbers";
        }
    }
}

class VentanaThnEventos : public VentanaThn {
protected:
    void SetUp() override {
        VentanaThn::SetUp();
        platform::folders().program_folder = carpeta;
        platform::folders().program_folder = carpeta;
        // One event lies far before the periods used and the other in 2010, so choosing position 1
        // must visibly move the period.
        data::prueba::crea_eventos(carpeta + "eventos.mdb", "Familia",
                                   {{1, "mudanza", "01/02/1985", 0.25, 2446097.5},
                                    {2, "boda", "12/06/2010", 0.5, 2455359.5}});
        data::eventos().grupo_eventos = "Familia";
        settings::ajustes_perfil().analisis_eventos = true;
    }
};

TEST_F(VentanaThnEventos, AnEventSetsThePeriodAroundIt) {
    FrmThn& w = abre({"2005", "1"});  // none chosen yet: asked
    EXPECT_EQ(w.periodo(), (Periodo{2005, 1}));
    // With the analysis of events on, the menu entry that asks for a period is hidden, as the
    // event sets it.
    EXPECT_FALSE(w.peri()->isVisible());
    ASSERT_EQ(w.Combo1()->count(), 2);
    w.Combo1()->setCurrentIndex(1);
    w.evento_Click(1);
    // The period runs from the year before the event to the year after: an event in 2010 gives
    // 2009 to 2011.
    EXPECT_EQ(w.periodo(), (Periodo{2009, 3}));
    EXPECT_EQ(texto_horizontales(w.Label2()), " 2009 to  2011");
    EXPECT_EQ(w.Combo1()->currentText().toStdString(), "BODA");
    // A second choice keeps "All": the page still shows the curves.
    w.evento_Click(1);
    EXPECT_TRUE(w.pp1().checked(0));
}

// Whether the window's graph was drawn with the event circle above the
// day d/m/y of its period.
bool marca_en(const test::EscuchaDibujo& dibujo, FrmThn& w, int d, int m, int y) {
    const MarcoHorizontal& f = w.marco_grafica();
    // The day is counted from 1 January of the first year and mapped to the graph's scale. For a
    // period starting in 2009, 12 June 2010 lies 365 + 162 = 527 days on.
    const double x = f.x(dias_adelante(1, 1, w.periodo().anio_inicio, d, m, y));
    // Looks for a circle on the window's own surface whose centre is within 1.5 of the expected
    // place and above the frame; smaller y is higher up.
    for (const auto& t : dibujo.trazos)
        if (t.superficie == &w.surface() && t.que == "circle" && std::fabs(t.extension.center().x() - x) < 1.5 &&
            t.extension.center().y() < f.y_tope)
            return true;
    return false;
}

// The graph marks the event the window chose, whatever event another
// window chose since.
TEST_F(VentanaThnEventos, TheMarkerStaysOnTheWindowsOwnEvent) {
    FrmThn& w = abre({"2005", "1"});
    w.Combo1()->setCurrentIndex(1);
    w.evento_Click(1);
    ASSERT_EQ(w.periodo(), (Periodo{2009, 3}));
    {
        test::EscuchaDibujo dibujo;
        // Choosing a transit type redraws the graph, which is what gives the listener a marker to
        // find.
        w.tro_Click(0);
        EXPECT_TRUE(marca_en(dibujo, w, 12, 6, 2010));
    }
    // Another window's choice: a date inside the window's period.
    engine::sujeto().fecha_evento = "01/06/2009";
    test::EscuchaDibujo dibujo;
    w.tro_Click(1);
    EXPECT_TRUE(marca_en(dibujo, w, 12, 6, 2010));
    EXPECT_FALSE(marca_en(dibujo, w, 1, 6, 2009));
}

TEST_F(VentanaThnEventos, Capturas) {
    vt::test::Capturas cap;
    const char* salida_env = cap.carpeta().c_str();
    const std::string salida = std::string(salida_env) + "/";
    principal.resize(1280, 800);
    // Turned off before the opening so that the period comes from the queued answers and not from
    // an event.
    settings::ajustes_perfil().analisis_eventos = false;
    FrmThn& w = abre({"2024", "1"});
    w.pp_Click(1);
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    cap.ventana("thn_un_anio");
    dialogos.inputs = {"2024", "3"};
    w.peri_Click();
    w.tro_Click(3);
    w.cuerpo_transito_Click(0);
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    cap.ventana("thn_draconico");
    settings::ajustes_perfil().analisis_eventos = true;
    // The setting changed while the window was open; activating it again brings in the list of
    // events before one is chosen.
    w.Form_Activate();
    w.Combo1()->setCurrentIndex(1);
    w.evento_Click(1);
    // Lets the redraw for the chosen event finish before the window is captured.
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    cap.ventana("thn_evento");
    w.preview_Click(0);
    cap.pagina("thn_previa");
}

} // namespace
} // namespace vt::forecast::ui
