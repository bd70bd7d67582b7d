#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/casas_nodal.hpp"
#include "charts/ui/radix.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "figures/estado.hpp"
#include "figures/ui/carta_figuras.hpp"
#include "figures/ui/estructuras.hpp"
#include "platform/ui/preview_window.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QLabel>
#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace vt::figures::ui {
namespace {

class VentanaFiguras : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        auto& orbes = settings::ajustes_orbes();
        textos_figuras();
        orbes.nombres_orbe[1] = "Sun";
        orbes.nombres_orbe[5] = "Mars";
        instala_ventanas_figuras();
        drawing::aspectos().modo_huber = true;
        drawing::publica_tipo_carta("RADIX");
    }
    void TearDown() override {
        if (hay_frm_carta_r()) delete &frm_carta_r();
        delete &estructuras();
        EntornoUi::TearDown();
    }

    // The chart on display with two grand trines (Sun, Mars, Neptune and
    // Moon, Jupiter, Pluto) and Saturn at `saturno`, unaspected; the trines
    // as the aspect list.
    void dos_trigonos(double saturno) {
        auto& c = drawing::carta();
        const double pos[12] = {0, 10, 100, 200, 300, 130, 220, saturno, 290, 250, 340, 50};
        for (int i = 1; i <= 11; ++i) c.pos_planetas[i] = pos[i];
        std::vector<drawing::AspectoLista> lista;
        for (auto [a, b] : {std::pair{1, 5}, {5, 9}, {1, 9}, {2, 6}, {6, 10}, {2, 10}}) {
            drawing::AspectoLista r;
            r.clase = r.tipo = 1;
            r.par = {a, 120, b, 0, 0, 0, 0};
            lista.push_back(r);
        }
        drawing::escribe_lista(carpeta + "salida.d", lista);
    }

    // The radix window, then its "Aspect &Figures" entry.
    ESTRUCTURAS& abre() {
        charts::ui::abre_radix();
        QCoreApplication::processEvents();
        auto& huber = charts::ui::frm_huber();
        EXPECT_TRUE(huber.estru()->isEnabled());
        huber.estru()->trigger();
        QCoreApplication::processEvents();
        return estructuras();
    }

    // A chart with every point on the 30-degree grid: all 55 pairs aspected.
    void carta_densa() {
        auto& c = drawing::carta();
        std::vector<drawing::AspectoLista> lista;
        for (int i = 1; i <= 11; ++i) c.pos_planetas[i] = 30 * (i - 1);
        for (int i = 1; i <= 11; ++i)
            for (int j = i + 1; j <= 11; ++j) {
                double d = std::abs(c.pos_planetas[i] - c.pos_planetas[j]);
                if (d > 180) d = 360 - d;
                drawing::AspectoLista r;
                r.clase = r.tipo = 1;
                r.par = {i, d, j, 0, 0, 0, 0};
                lista.push_back(r);
            }
        drawing::escribe_lista(carpeta + "salida.d", lista);
    }

    static void guarda(QWidget* w, const char* nombre) {
        if (const char* dir = std::getenv("VT_CAPTURAS")) {
            QWidget* marco = w->parentWidget() ? w->parentWidget() : w;
            marco->grab().save(QString::fromStdString(std::string(dir) + "/" + nombre));
        }
    }
};

TEST_F(VentanaFiguras, OpenedFromTheRadixWindowForItsChart) {
    test::EscuchaDibujo dibujo;
    ESTRUCTURAS& w = abre();
    EXPECT_EQ(w.caption(), "ASPECT FIGURES for RADIX Chart of Reference Client");
    EXPECT_EQ(app::ui::form_activo(), &w);
    const int n = static_cast<int>(w.entradas().size());
    ASSERT_GT(n, 0);
    EXPECT_EQ(n, w.figuras().total(false));
    EXPECT_FALSE(w.Picture3(0)->isHidden());
    EXPECT_EQ(w.Label1(0)->text().toStdString(), text::to_upper(w.entradas()[0].rotulo));
    EXPECT_TRUE(test::dibujados(dibujo, w.Picture3(0)->surface(), "line", 3));  // a figure's sides
    // Box 0 stands in the third cell of the top row.
    EXPECT_EQ(w.Picture3(0)->x(), 2 * (w.canvas()->width() / 6));
    EXPECT_EQ(w.Picture3(0)->y(), 0);
    EXPECT_TRUE(w.siguiente()->isHidden() == (n <= 22));
    guarda(&w, "figuras-radix.png");

    // Three figures of the real chart on the detail wheel, one after another.
    ASSERT_GE(n, 3);
    for (int k = 0; k < 3; ++k) {
        w.figura_Click(k);
        QCoreApplication::processEvents();
    }
    const std::string lista = frm_carta_r().Label1()->text().toStdString();
    EXPECT_EQ(std::count(lista.begin(), lista.end(), '\n'), 3);
    EXPECT_TRUE(test::rueda_dibujada(frm_carta_r().surface(), frm_carta_r().geometria()));
    guarda(&frm_carta_r(), "detalle-real.png");

    // Aspect Figures asked again on the chart window: the detail starts afresh.
    auto& huber = charts::ui::frm_huber();
    huber.show_window();
    QCoreApplication::processEvents();
    huber.estru()->trigger();
    QCoreApplication::processEvents();
    w.figura_Click(0);
    QCoreApplication::processEvents();
    const std::string otra = frm_carta_r().Label1()->text().toStdString();
    EXPECT_EQ(std::count(otra.begin(), otra.end(), '\n'), 1) << otra;
}

TEST_F(VentanaFiguras, PagesOfBoxesAndTheLinkedOption) {
    charts::ui::abre_radix();
    QCoreApplication::processEvents();
    carta_densa();  // in place of the list the radix window wrote
    estructuras().show_window();
    QCoreApplication::processEvents();
    ESTRUCTURAS& w = estructuras();
    const int n = static_cast<int>(w.entradas().size());
    ASSERT_GT(n, 22);
    EXPECT_FALSE(w.siguiente()->isHidden());
    EXPECT_FALSE(w.Picture3(21)->isHidden());
    EXPECT_TRUE(w.Picture3(22)->isHidden());
    // The last row ends above the footer's line, the first starts at the top.
    const QRect ultima = w.Picture3(21)->geometry();
    EXPECT_LE(ultima.y() + ultima.height(), drawing::tope_pie_pagina(w.canvas()->height()));
    EXPECT_GT(ultima.height(), w.canvas()->height() / 5);
    EXPECT_EQ(w.Picture3(0)->y(), 0);
    guarda(&w, "figuras-pagina1.png");
    w.siguiente_Click();
    EXPECT_EQ(w.pagina_cajas(), 2);
    EXPECT_TRUE(w.Picture3(0)->isHidden());
    EXPECT_FALSE(w.Picture3(22)->isHidden());
    EXPECT_EQ(w.Picture3(22)->x(), 2 * (w.canvas()->width() / 6));
    guarda(&w, "figuras-pagina2.png");
    w.anterior_Click();
    EXPECT_EQ(w.pagina_cajas(), 1);

    // Preview: page 2 on demand, marked as a part.
    platform::print_state().preview_page = 2;
    w.preview_Click(0);
    auto& vp = platform::ui::preview_window();
    EXPECT_FALSE(vp.previous_button()->isHidden());
    const int antes = platform::print_state().page_file_number;
    vp.previous_page_Click();
    EXPECT_EQ(platform::print_state().preview_page, 1);
    EXPECT_EQ(platform::print_state().page_file_number, antes + 1);
    EXPECT_TRUE(vp.previous_button()->isHidden());
    EXPECT_FALSE(vp.next_button()->isHidden());
    if (const char* dir = std::getenv("VT_CAPTURAS")) {
        QImage(QString::fromStdString(platform::page_file_name(carpeta, platform::print_state().page_file_number)))
            .save(QString::fromStdString(std::string(dir) + "/figuras-previa1.png"));
        vp.next_page_Click();
        QImage(QString::fromStdString(platform::page_file_name(carpeta, platform::print_state().page_file_number)))
            .save(QString::fromStdString(std::string(dir) + "/figuras-previa2.png"));
    }

    // Printer: Cancel prints nothing; OK prints every page after one prompt.
    const std::string pdf = platform::ui::printer_surface().pdf_file();
    std::filesystem::remove(pdf);
    dialogos.answers = {platform::Answer::Cancel};
    w.print_Click(0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(dialogos.calls.back().text.rfind("Printing in \r", 0), 0u);
    w.print_Click(0);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (const char* dir = std::getenv("VT_CAPTURAS"))
        std::filesystem::copy_file(pdf, std::string(dir) + "/figuras.pdf", std::filesystem::copy_options::overwrite_existing);
}

TEST_F(VentanaFiguras, DetailOfTwoTrianglesAndOfTheCompleteChart) {
    charts::ui::abre_radix();
    QCoreApplication::processEvents();
    // Two grand trines: Sun, Mars, Neptune and Moon, Jupiter, Pluto.
    dos_trigonos(260);
    estructuras().show_window();
    QCoreApplication::processEvents();
    ESTRUCTURAS& w = estructuras();
    ASSERT_GE(w.figuras().triangulos.size(), 2u);
    const int t = 0;
    w.carta_completa_Click();
    QCoreApplication::processEvents();
    frmCarta_r& d = frm_carta_r();
    EXPECT_EQ(d.Label1()->text().toStdString(), "Complete Chart");
    EXPECT_EQ(estado_figuras().figura_detalle, "TODOS");
    EXPECT_TRUE(test::rueda_dibujada(d.surface(), d.geometria()));
    w.figura_Click(t);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Label1()->text().toStdString(), "Figures Included\n  1-LARGE TALENT TRIANGLE");
    w.figura_Click(t + 1);
    QCoreApplication::processEvents();
    const std::string lista_dos = "Figures Included\n  1-LARGE TALENT TRIANGLE\n  2-LARGE TALENT TRIANGLE";
    EXPECT_EQ(d.Label1()->text().toStdString(), lista_dos);
    // Returning to the window appends nothing.
    d.Form_Activate();
    EXPECT_EQ(d.Label1()->text().toStdString(), lista_dos);
    // Every line of the list shows whole, the longest outline name included.
    for (const std::string& texto : {lista_dos, lista_dos + "\n  3-SMALL AND LARGE LEARNING TRIANGLES"}) {
        QLabel prueba;
        prueba.setFont(d.Label1()->font());
        prueba.setWordWrap(d.Label1()->wordWrap());
        prueba.setText(QString::fromStdString(texto));
        prueba.setFixedWidth(d.Label1()->width());
        const QFontMetrics fm(d.Label1()->font());
        int mas_ancha = 0;
        for (const QString& l : QString::fromStdString(texto).split('\n')) mas_ancha = std::max(mas_ancha, fm.horizontalAdvance(l));
        if (mas_ancha > d.Label1()->width()) {
            EXPECT_TRUE(d.Label1()->wordWrap()) << texto;
        }
        EXPECT_LE(prueba.heightForWidth(d.Label1()->width()), d.Label1()->height()) << texto;
    }
    // The figure's own aspects were found afresh among its points.
    const auto propios = drawing::lee_lista(carpeta + "salidak.d");
    EXPECT_TRUE(std::any_of(propios.begin(), propios.end(), [](const drawing::AspectoLista& r) {
        return r.par.punto_1 == 2 && r.par.punto_2 == 6 && r.par.angulo == 120;
    }));
    guarda(&d, "detalle.png");
    w.asalir_Click();
    EXPECT_TRUE(d.Label1()->text().isEmpty());
}

// The detail wheel of a radix figure, brought back in front after the nodal
// window put its own chart on display, draws again the radix wheel and
// figure its list is of, not the nodal chart over them.
TEST_F(VentanaFiguras, TheDetailBroughtBackDrawsTheChartOfItsFigures) {
    ESTRUCTURAS& w = abre();
    ASSERT_FALSE(w.entradas().empty());
    w.figura_Click(0);
    QCoreApplication::processEvents();
    frmCarta_r& d = frm_carta_r();
    const std::string lista = d.Label1()->text().toStdString();
    // The texts drawn on the detail wheel (glyphs, house numbers) and where.
    auto textos = [&](const test::EscuchaDibujo& e) {
        std::vector<std::string> t;
        for (const auto& r : e.trazos)
            if (r.superficie == &d.surface() && test::es_texto(r.que))
                t.push_back(r.que + " at " + std::to_string(std::lround(r.extension.x())) + "," +
                            std::to_string(std::lround(r.extension.y())));
        std::sort(t.begin(), t.end());
        return t;
    };
    std::vector<std::string> en_frente;
    {
        test::EscuchaDibujo dibujo;
        d.Form_Activate();
        en_frente = textos(dibujo);
    }
    ASSERT_FALSE(en_frente.empty());

    charts::ui::abre_nodal();
    QCoreApplication::processEvents();
    ASSERT_EQ(drawing::carta_en_pantalla().tipo, drawing::TipoCarta::Nodal);
    test::EscuchaDibujo dibujo;
    d.show_window();
    QCoreApplication::processEvents();
    ASSERT_EQ(platform::ui::main_window()->active_child(), &d);
    EXPECT_EQ(textos(dibujo), en_frente);
    EXPECT_EQ(d.Label1()->text().toStdString(), lista);
    // The chart on display stays the nodal window's.
    EXPECT_EQ(drawing::carta_en_pantalla().tipo, drawing::TipoCarta::Nodal);
    delete &charts::ui::frm_nodal();
}

// The mark of an unaspected planet whose glyph the one before it pushed out,
// drawn anew behind the figures window for a smaller main window, circles
// the glyph where the wheel puts it at that size, as drawn in front there.
TEST_F(VentanaFiguras, AnUnaspectedPlanetBehindIsMarkedWhereItsGlyphStands) {
    charts::ui::abre_radix();
    QCoreApplication::processEvents();
    // Two grand trines; Saturn unaspected, three degrees past Jupiter.
    dos_trigonos(223);
    ESTRUCTURAS& w = estructuras();
    w.show_window();
    QCoreApplication::processEvents();
    const auto& e = w.entradas();
    const auto saturno = std::find_if(e.begin(), e.end(), [](const EntradaFigura& f) {
        return f.tipo == TipoFigura::NoAspectado && f.puntos == std::vector<int>{7};
    });
    ASSERT_NE(saturno, e.end());
    w.figura_Click(static_cast<int>(saturno - e.begin()));
    QCoreApplication::processEvents();
    frmCarta_r& d = frm_carta_r();
    const QSize antes = d.canvas()->size();

    // The circles drawn on the detail wheel, where.
    auto circulos = [&](const test::EscuchaDibujo& dibujo) {
        std::vector<std::string> r;
        for (const QRectF& t : test::trazos_de(dibujo, d.surface(), "circle"))
            r.push_back(test::rect_texto(t.toAlignedRect()));
        std::sort(r.begin(), r.end());
        return r;
    };
    w.show_window();
    QCoreApplication::processEvents();
    std::vector<std::string> detras;
    {
        test::EscuchaDibujo dibujo;
        principal.resize(700, 480);
        QCoreApplication::processEvents();
        detras = circulos(dibujo);
    }
    ASSERT_NE(d.canvas()->size(), antes) << "the detail window kept its size";
    ASSERT_FALSE(detras.empty()) << "the detail window was not drawn anew behind";
    test::EscuchaDibujo dibujo;
    d.show_window();
    QCoreApplication::processEvents();
    ASSERT_EQ(platform::ui::main_window()->active_child(), &d);
    EXPECT_EQ(detras, circulos(dibujo));
}

} // namespace
} // namespace vt::figures::ui
