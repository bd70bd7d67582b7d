// The clicks chart window on two computed clients of datos-do.tmp: chart
// types, captions and labels, the positions boxes, the missing-record
// guard, both modes and the page.
#include "clicks/ui/entorno_clicks_ui.hpp"
#include "support/trazos.hpp"

#include "settings/estado_orbes.hpp"

namespace vt::clicks::ui {
namespace {

// Adds nothing to the base fixture and only gives these tests their own suite name. The inherited
// SetUp writes records 1 and 2 and selects them, so a test that wants other clients must set
// cliente_1 or cliente_2 before it calls abre.
class VentanaClicks : public prueba::EntornoClicksUi {};

TEST_F(VentanaClicks, PrimeraAperturaDosCartasDeCasas) {
    // A window that left 19 points behind does not reach this one.
    drawing::aspectos().modo_huber = false;
    drawing::aspectos().num_puntos = 19;
    // A stale position beyond the 11 points this window uses. It is planted before the window
    // opens, as an earlier 19-point window would leave it.
    drawing::carta().pos_planetas[15] = 123;
    // Has to exist before abre, because the texts counted further down are drawn while the window
    // opens.
    test::EscuchaDibujo dibujo;
    abre("N");
    Frmclick& w = frmclick();
    EXPECT_EQ(w.tipo_cartas(), 1);
    EXPECT_EQ(drawing::aspectos().num_puntos, 11);
    EXPECT_EQ(w.Label2()->text().toStdString(), "Radix House");
    EXPECT_EQ(w.Label3()->text().toStdString(), "Radix House");
    EXPECT_EQ(w.caption(), "Clicks Chart for REFERENCE CLIENT and SECOND CLIENT WITH A LONG NAME");
    // Only the start of the header is compared: 4 characters of mark plus 16 of name make the 20
    // cut here. The name is followed by further text that this test leaves alone.
    EXPECT_EQ(w.Label1(0)->text().toStdString().substr(0, 20), "(I)-REFERENCE CLIENT");
    EXPECT_EQ(w.Label1(2)->text().toStdString().substr(0, 17), "(O)-SECOND CLIENT");
    EXPECT_EQ(w.laborbe()->text().toStdString(), "Orbs = HUBER");
    EXPECT_TRUE(existe("salida_cli.d"));
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.picPos1()->surface(), 5));
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.picpos2()->surface(), 5));
    // With the radix house type the second person's houses are equal: house 1 starts at 0 degrees,
    // house 2 at 30 and house 12 at 330.
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(drawing::carta().cuspides_2[h], 30.0 * (h - 1));
}

// Both persons' headers show whole, the long name of the second included,
// and stay above their positions boxes.
TEST_F(VentanaClicks, CabecerasEnteras) {
    for (const QSize tam : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
        // The resize comes before abre so that the window is laid out for this size when it is
        // shown.
        principal.resize(tam);
        abre("N");
        Frmclick& w = frmclick();
        for (int k = 0; k < 5; ++k) QApplication::processEvents();
        struct Caso {
            QLabel* l;
            QWidget* debajo;
        };
        for (const Caso& c : {Caso{w.Label1(0), w.picPos1()}, Caso{w.Label1(2), w.picpos2()}}) {
            const std::string t = c.l->text().toStdString();
            ASSERT_FALSE(t.empty());
            // A wrapped label needs more height the narrower it is, so its need is asked for its
            // present width. An unwrapped one has a fixed size hint.
            const int alto = c.l->wordWrap() ? c.l->heightForWidth(c.l->width()) : c.l->sizeHint().height();
            EXPECT_LE(alto, c.l->height()) << tam.width() << " " << t;
            // A line wider than the label must wrap at its words.
            for (const QString& linea : c.l->text().split('\n')) {
                // Lines that fit need neither wrapping nor the word check below.
                if (c.l->fontMetrics().horizontalAdvance(linea) <= c.l->width()) continue;
                EXPECT_TRUE(c.l->wordWrap()) << "cut: " << linea.toStdString();
                // Wrapping breaks at the blanks only, so a single word wider than the label would
                // still be cut.
                for (const QString& palabra : linea.split(' '))
                    EXPECT_LE(c.l->fontMetrics().horizontalAdvance(palabra), c.l->width()) << t;
            }
            // Widget geometries are relative to the parent, so this comparison holds only while
            // label and box share one.
            EXPECT_LE(c.l->geometry().bottom(), c.debajo->geometry().top()) << t;
        }
    }
}

TEST_F(VentanaClicks, TipoDeCartaPorPersonaYQueSeConserva) {
    abre("N");
    Frmclick& w = frmclick();
    w.tipo_carta_Click(2);  // "Nodal Chart - Radix Chart"
    EXPECT_EQ(w.tipo_cartas(), 3);
    EXPECT_EQ(w.Label2()->text().toStdString(), "Nodal House");
    EXPECT_EQ(w.Label3()->text().toStdString(), "Radix House");
    // Person I's point 11 is its Ascendant's place in the nodal chart.
    drawing::EstadoCarta registro;
    // Loaded into a state of its own, so the expected value comes from the record and the window's
    // shared chart stays as drawn.
    ASSERT_EQ(drawing::carga_datos_carta(registro, "datos-do.tmp", 1), drawing::ResultadoCarga::cargada);
    const auto& c = drawing::carta();
    const double asc = registro.cuspide_radix(1), nodo = registro.cuerpo_radix(11);
    // The nodal place is mirrored about the Ascendant and brought back into the circle: asc 100
    // and node 40 give 300, while asc 40 and node 100 give 420, which becomes 60.
    double esperado = 360 - (asc - nodo);
    if (esperado > 360) esperado -= 360;
    if (esperado < 0) esperado += 360;
    EXPECT_NEAR(c.pos_planetas[11], esperado, 1e-9);
    w.ksalir_Click();
    EXPECT_FALSE(w.shown());
    abre("N");
    // The type chosen before Quit is still in force, since closing hides the window without
    // resetting it.
    EXPECT_EQ(w.tipo_cartas(), 3);
    w.tipo_carta_Click(1);
    EXPECT_EQ(w.Label2()->text().toStdString(), "Radix House");
    EXPECT_EQ(w.Label3()->text().toStdString(), "Nodal House");
}

TEST_F(VentanaClicks, ClientesIntercambiados) {
    app::app().cliente_1 = "2";
    app::app().cliente_2 = "1";
    abre("N");
    Frmclick& w = frmclick();
    EXPECT_EQ(w.caption(), "Clicks Chart for SECOND CLIENT WITH A LONG NAME and REFERENCE CLIENT");
    EXPECT_EQ(w.rotulo_cli_1().substr(0, 17), "(I)-SECOND CLIENT");
    EXPECT_EQ(w.rotulo_cli_2().substr(0, 20), "(O)-REFERENCE CLIENT");
    // The reference client stands second here. After the clients are swapped back it stands first,
    // so the same value must turn up in the first person's array.
    const double sol_o = drawing::carta().planetas_2[1];
    app::app().cliente_1 = "1";
    app::app().cliente_2 = "2";
    // Opening again must load both clients afresh. A window that kept its first pair would fail
    // the comparison below.
    abre("N");
    EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[1], sol_o);
}

TEST_F(VentanaClicks, SinElSegundoRegistroNoSeDibujaNada) {
    // SetUp writes two records only, so record 3 cannot be loaded.
    app::app().cliente_2 = "3";
    abre("N");
    Frmclick& w = frmclick();
    // Asserted, not just expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text, aviso_un_cliente);
    EXPECT_EQ(tinta(w.surface().area_image()), 0);
    EXPECT_FALSE(existe("salida_cli.d"));
    // The page counter moves when a page file is made, so an unchanged number shows that the
    // preview stopped at the guard.
    const int n = platform::print_state().page_file_number;
    dialogos.calls.clear();
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_file_number, n);
    w.print_Click();
    // One message from the preview and one from the print command. The list was cleared above, so
    // index 1 is the print command's.
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_EQ(dialogos.calls[1].text, aviso_un_cliente);
}

TEST_F(VentanaClicks, SuperpuestaDibujaLosAspectosPropiosYNoLosClicks) {
    settings::ajustes_orbes().factor_orbe = 1.1;
    abre("S");
    Frmclick& w = frmclick();
    EXPECT_EQ(w.caption(), "Overlapping of Charts for REFERENCE CLIENT and SECOND CLIENT WITH A LONG NAME");
    EXPECT_EQ(w.labelgood()->text().toStdString(), "Good Will Aspects");
    // The clicks search leaves salida_cli.d and the search for own aspects leaves salida.d, so the
    // two files tell which search has run.
    EXPECT_FALSE(existe("salida_cli.d"));
    EXPECT_TRUE(existe("salida.d"));
    // The page draws everything again, so the mode has to hold there too and no clicks file may
    // appear.
    w.preview_Click();
    EXPECT_FALSE(existe("salida_cli.d"));
    EXPECT_EQ(platform::print_state().page_kind, "U");
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
}

TEST_F(VentanaClicks, PaginaEnVistaPreviaEImpresora) {
    abre("N");
    Frmclick& w = frmclick();
    const QImage antes = w.surface().area_image();
    const int n = platform::print_state().page_file_number;
    // The window wrote this file when it opened. Once deleted, it can come back only through the
    // page's own drawing.
    std::filesystem::remove(carpeta + "salida_cli.d");
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    EXPECT_TRUE(existe("salida_cli.d"));  // the page's own search
    EXPECT_EQ(platform::print_state().destino, platform::Destino::previa);
    // The window's next redraw stands in its own frame, not the page's.
    w.Form_Activate();
    EXPECT_TRUE(w.surface().area_image() == antes);
    dialogos.calls.clear();
    // The printer prompt is cancelled, so nothing is printed, yet the request still counts as
    // handled and the destination has already moved to the printer.
    dialogos.answers = {platform::Answer::Cancel};
    EXPECT_TRUE(platform::print_from_preview(&w));
    ASSERT_EQ(dialogos.calls.size(), 1u);
    // rfind with position 0 looks at the start only, so this tests a prefix. The rest of the
    // prompt is left open.
    EXPECT_EQ(dialogos.calls[0].text.rfind("Printing in \r", 0), 0u);
    EXPECT_EQ(platform::print_state().destino, platform::Destino::impresora);
}

TEST_F(VentanaClicks, LaVentanaHabilitaSusEntradas) {
    EXPECT_TRUE(app::ui::ventana_instalada("Frmclick"));
}

} // namespace
} // namespace vt::clicks::ui
