// A technique chart's name (the technique, its date, then the client) runs
// past the 35 columns of its record: every window and page that shows the
// chart names it whole. Each technique is requested through the calculation
// window as a user does, compared to the natal chart, and the comparison's
// caption, labels and printed pages are read; then the two-client windows
// of the Synastry menu show that pair on screens of every size, each header
// whole inside its box and the window.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include "app/ui/calculo.hpp"
#include "charts/ui/comparacion.hpp"
#include "charts/ui/doble_clientes.hpp"
#include "clicks/ui/clicks_puentes.hpp"
#include "forecast/carta_tecnica.hpp"
#include "forecast/ui/carta_tecnica.hpp"
#include "platform/text.hpp"
#include "platform/ui/printer_surface.hpp"

#include <QFontMetrics>

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using NombresEnteros = ProgramaTest;

// The texts a print command of the window in front puts on the printer;
// with VT_CAPTURAS set, the printed file is kept there as <guarda>.pdf.
std::vector<std::string> impresos(const std::vector<std::string>& comando, const std::string& guarda = "") {
    auto& papel = platform::ui::printer_surface();
    test::EscuchaDibujo dibujo;
    dialogos().answers = {platform::Answer::Ok};
    EXPECT_TRUE(elige(comando));
    procesa();
    papel.end_doc();
    const char* capturas = std::getenv("VT_CAPTURAS");
    if (capturas && !guarda.empty() && !papel.pdf_file().empty())
        std::filesystem::copy_file(papel.pdf_file(), std::string(capturas) + "/" + guarda + ".pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> textos;
    for (const auto& t : dibujo.trazos)
        if (t.superficie == &papel) textos.push_back(t.que);
    return textos;
}

std::string texto(const QLabel* l) { return l->text().toStdString(); }

// A header label shows its whole text: no word wider than its box, the
// lines its width breaks them into within its height, the box inside the
// window.
void entero_en_su_caja(const QLabel* l, const platform::ui::ChildWindow* w) {
    SCOPED_TRACE(texto(l));
    ASSERT_TRUE(l->isVisible());
    const QFontMetrics fm(l->font());
    const int ancho = l->contentsRect().width();
    for (const QString& linea : l->text().split(QChar('\n')))
        for (const QString& p : linea.split(QChar(' '), Qt::SkipEmptyParts))
            EXPECT_LE(fm.horizontalAdvance(p), ancho) << p.toStdString() << " is cut at the box's sides";
    if (l->wordWrap()) {
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << "its lines run below the box";
    } else {
        EXPECT_LE(fm.size(0, l->text()).width(), ancho) << "cut at the box's sides";
        EXPECT_LE(fm.size(0, l->text()).height(), l->contentsRect().height()) << "its lines run below the box";
    }
    EXPECT_TRUE(QRect(QPoint(0, 0), w->size()).contains(l->geometry()))
        << test::rect_texto(l->geometry()) << " outside the window " << w->width() << "x" << w->height();
}

// The technique chart of a request row, confirmed with OK as it stands;
// its whole name in capitals, as the windows show it.
std::string carta_de(const std::string& peticion) {
    VentanaPrograma v = ventana_programa("technique chart");
    v.abridor = peticion;
    platform::ui::ChildWindow* w = abre(v);
    EXPECT_EQ(w, &forecast::ui::carta_h());
    return text::to_upper(forecast::nombre_escrito());
}

TEST_F(NombresEnteros, EveryTechniquesComparisonToNatalNamesItsChartWhole) {
    const std::string natal = "(I)-KELLER, HANS";
    bool cortada = false;
    for (const VentanaPrograma& peticion : ventanas_programa()) {
        if (peticion.nombre.rfind("request: ", 0) != 0) continue;
        SCOPED_TRACE(peticion.nombre);
        SetUp();
        const std::string nombre = carta_de(peticion.nombre);
        ASSERT_NE(nombre.find("KELLER, HANS"), std::string::npos) << nombre;
        // The record keeps its 35 columns: the name is whole only as shown.
        const Registro r = registro("datos.tmp");
        EXPECT_EQ(r.linea.size() > 35 ? r.linea.substr(0, 35) : r.linea,
                  (forecast::nombre_escrito() + std::string(35, ' ')).substr(0, 35));
        if (nombre.size() > 35) cortada = true;

        ASSERT_TRUE(elige({"Compare to Natal"}));
        procesa();
        charts::ui::VentanaComparacion& w = charts::ui::frm_comparar();
        ASSERT_EQ(activa(), &w);
        const std::string caption = titulo(&w);
        const std::string fin = " and " + nombre;
        EXPECT_TRUE(caption.size() > fin.size() && caption.compare(caption.size() - fin.size(), fin.size(), fin) == 0)
            << caption;
        EXPECT_EQ(texto(w.Label1()).substr(0, 4 + nombre.size()), "(O)-" + nombre);
        entero_en_su_caja(w.Label10(), &w);
        entero_en_su_caja(w.Label1(), &w);

        std::string pdf = "nombres-comparar-" + peticion.nombre.substr(9);
        for (char& c : pdf)
            if (c == ' ') c = '-';
        const std::vector<std::string> superpuesta = impresos({"Print", "Printer"}, pdf);
        EXPECT_TRUE(se_lee(superpuesta, "(O)-" + nombre)) << "the superposition page does not name " << nombre;
        EXPECT_TRUE(se_lee(superpuesta, natal));
        ASSERT_TRUE(elige({"Lateral Presentation"}));
        procesa();
        EXPECT_EQ(texto(w.Label1()).substr(0, nombre.size()), nombre);
        entero_en_su_caja(w.Label1(), &w);
        EXPECT_TRUE(se_lee(impresos({"Print", "Printer"}), nombre)) << "the lateral page does not name " << nombre;
        if (peticion.nombre == "request: naibod arc") {
            test::Capturas cap;
            ASSERT_TRUE(elige({"Superposition"}));
            ASSERT_TRUE(elige({"Print", "Preview"}));
            procesa();
            cap.pagina("nombres-comparar-naibod-pagina");
            w.show_window();
            procesa();
            // Laid out anew for each screen, both labels still whole.
            const QRect antes = principal().geometry();
            for (const Pantalla p : {Pantalla{1024, 768}, Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
                SCOPED_TRACE(std::to_string(p.ancho) + "x" + std::to_string(p.alto));
                pon_pantalla(p);
                w.Form_Activate();
                procesa();
                entero_en_su_caja(w.Label10(), &w);
                entero_en_su_caja(w.Label1(), &w);
                EXPECT_FALSE(w.Label10()->geometry().intersects(w.Label1()->geometry()));
                foto("nombres-comparar-naibod-" + std::to_string(p.ancho));
            }
            pon_pantalla({antes.width(), antes.height()});
        }
        cierra_ventanas();
    }
    // The table holds names the record's columns cut (solar and Naibod arcs).
    EXPECT_TRUE(cortada);
}

// The header labels of the two-client window in front.
std::vector<QLabel*> cabeceras(platform::ui::ChildWindow* w) {
    if (auto* d = dynamic_cast<charts::ui::FrmDobleClientes*>(w)) return {d->Label1(), d->Label2()};
    if (auto* c = dynamic_cast<clicks::ui::FrmclickDoble*>(w)) return {c->Label1(0), c->Label1(1)};
    return {};
}

TEST_F(NombresEnteros, TwoClientHeadersShowTheirNamesWholeOnEveryScreen) {
    const QRect antes = principal().geometry();
    // The Synastry entries are there with group analysis on; Compare to Natal
    // then puts the natal chart and the technique's in the two-chart file.
    ASSERT_TRUE(pon_grupo());
    const std::string nombre = carta_de("request: naibod arc");
    ASSERT_GT(nombre.size(), 35u);
    // The group's last client is the chart subject now.
    const std::string natal = text::to_upper(registro("datosn.tmp").nombre);
    ASSERT_NE(nombre.find(natal), std::string::npos) << nombre;
    ASSERT_TRUE(elige({"Compare to Natal"}));
    procesa();
    // 1024 x 768 and 1920 x 1080 at scales 1, 1.5 and 2 (the logical screen
    // a scale leaves), and 1280 x 800.
    const Pantalla pantallas[] = {{1024, 768}, {683, 512}, {512, 384}, {1280, 800},
                                  {1920, 1080}, {1280, 720}, {960, 540}};
    const std::vector<std::string> ventanas[] = {
        {"Synastry", "Double Radix Chart"},         {"Synastry", "Double Nodal Chart"},
        {"Synastry", "Double House Chart"},         {"Synastry", "Double House Chart W/Click"},
        {"Synastry", "Double Nodal Chart W/Click"}, {"Synastry", "Double Click Chart"},
    };
    for (const Pantalla& p : pantallas) {
        pon_pantalla(p);
        for (const auto& ruta : ventanas) {
            SCOPED_TRACE(ruta.back() + " at " + std::to_string(p.ancho) + "x" + std::to_string(p.alto));
            app::ui::frm_kalculo().show_window();
            procesa();
            ASSERT_TRUE(elige(ruta));
            procesa();
            platform::ui::ChildWindow* w = activa();
            const std::vector<QLabel*> l = cabeceras(w);
            ASSERT_EQ(l.size(), 2u) << titulo(w);
            EXPECT_NE(texto(l[0]).find(natal), std::string::npos) << texto(l[0]);
            EXPECT_NE(texto(l[1]).find(nombre), std::string::npos) << texto(l[1]);
            for (const QLabel* e : l) entero_en_su_caja(e, w);
            EXPECT_FALSE(l[0]->geometry().intersects(l[1]->geometry()))
                << test::rect_texto(l[0]->geometry()) << " over " << test::rect_texto(l[1]->geometry());
            // A picture's name: the entry's caption in small letters, blanks as dashes.
            std::string foto_de = "nombres-" + text::to_lower(ruta.back());
            for (char& c : foto_de)
                if (c == ' ' || c == '/') c = '-';
            if (&p == &pantallas[0]) {
                // Its page names both charts whole.
                const std::vector<std::string> textos = impresos({"Print", "Printer"});
                EXPECT_TRUE(se_lee(textos, nombre) || se_lee(textos, "(O)-" + nombre)) << "the page does not name " << nombre;
                EXPECT_TRUE(se_lee(textos, natal) || se_lee(textos, "(I)-" + natal)) << "the page does not name " << natal;
            }
            if (p.ancho == 1024 || (p.ancho == 1280 && p.alto == 800) || p.ancho == 1920)
                foto(foto_de + "-" + std::to_string(p.ancho));
            if (p.ancho == 1280 && p.alto == 800) {
                test::Capturas cap;
                ASSERT_TRUE(elige({"Print", "Preview"}));
                procesa();
                cap.pagina(foto_de + "-pagina");
            }
            w->quit();
            procesa();
        }
    }
    pon_pantalla({antes.width(), antes.height()});
}

} // namespace
} // namespace vt::program::prueba
