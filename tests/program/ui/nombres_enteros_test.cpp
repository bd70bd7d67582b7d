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
#include "app/ui/ventana_principal.hpp"
#include "charts/ui/comparacion.hpp"
#include "charts/ui/compuesta.hpp"
#include "charts/ui/doble_clientes.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "charts/ui/ventana_multiple.hpp"
#include "clicks/ui/clicks_puentes.hpp"
#include "data/clientes_guardar.hpp"
#include "data/ui/clientes_lista.hpp"
#include "forecast/carta_tecnica.hpp"
#include "forecast/ui/carta_tecnica.hpp"
#include "platform/text.hpp"
#include "platform/ui/printer_surface.hpp"
#include "settings/estado_perfil.hpp"
#include "support/trazos.hpp"

#include <QFontMetrics>

#include <algorithm>

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using NombresEnteros = ProgramaTest;

using Trazo = test::EscuchaDibujo::Trazo;

// The texts a print command of the window in front puts on the printer,
// with their extents; with VT_CAPTURAS set, the printed file is kept there
// as <guarda>.pdf.
std::vector<Trazo> textos_impresos(const std::vector<std::string>& comando, const std::string& guarda = "") {
    std::vector<Trazo> textos;
    for (const Trazo& t : trazos_impresos(comando, guarda))
        if (test::es_texto(t.que)) textos.push_back(t);
    return textos;
}

std::vector<std::string> impresos(const std::vector<std::string>& comando, const std::string& guarda = "") {
    std::vector<std::string> textos;
    for (const Trazo& t : textos_impresos(comando, guarda)) textos.push_back(t.que);
    return textos;
}

// The printed lines that read `nombre` one after another, broken at blanks
// (their place in `textos`); empty when no lines read it.
std::vector<std::size_t> lineas_del_nombre(const std::vector<Trazo>& textos, const std::string& nombre) {
    for (std::size_t i = 0; i < textos.size(); ++i) {
        std::vector<std::size_t> lineas;
        std::string junto;
        for (std::size_t k = i; k < textos.size(); ++k) {
            junto += (lineas.empty() ? "" : " ") + textos[k].que;
            if (nombre.compare(0, junto.size(), junto) != 0) break;
            lineas.push_back(k);
            if (junto == nombre) return lineas;
        }
    }
    return {};
}

// The page names the chart whole, and its lines stay inside the page, clear
// of every other text and left of `limite` (a text of the block on their
// right, or the signature), when the page prints that.
void nombre_en_su_bloque(const std::vector<Trazo>& textos, const std::string& nombre, const std::string& limite) {
    const std::vector<std::size_t> lineas = lineas_del_nombre(textos, nombre);
    ASSERT_FALSE(lineas.empty()) << "the page does not name " << nombre;
    const auto& papel = platform::ui::printer_surface();
    const QRectF hoja(0, 0, papel.pixel_width(), papel.pixel_height());
    const Trazo* tope = nullptr;
    for (const Trazo& t : textos)
        if (!limite.empty() && t.que.rfind(limite, 0) == 0) tope = &t;
    EXPECT_TRUE(limite.empty() || tope) << "no \"" << limite << "\" on the page";
    for (const std::size_t i : lineas) {
        const QRectF& r = textos[i].extension;
        SCOPED_TRACE(textos[i].que + " at " + test::rect_texto(r));
        EXPECT_TRUE(hoja.contains(r)) << "off the page " << test::rect_texto(hoja);
        if (tope) {
            EXPECT_LT(r.right(), tope->extension.left()) << "over " << tope->que;
        }
        for (std::size_t k = 0; k < textos.size(); ++k)
            if (std::find(lineas.begin(), lineas.end(), k) == lineas.end() && textos[k].extension.intersects(r))
                ADD_FAILURE() << "over \"" << textos[k].que << "\" at " << test::rect_texto(textos[k].extension);
    }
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
    if (auto* c = dynamic_cast<charts::ui::FrmCompuesta*>(w)) return {c->Label10(), c->Label1()};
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
        {"Synastry", "Composite Chart"},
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
            // The caption names both charts whole.
            const std::string caption = titulo(w), fin = " and " + nombre;
            EXPECT_NE(caption.find(natal), std::string::npos) << caption;
            EXPECT_TRUE(caption.size() > fin.size() && caption.compare(caption.size() - fin.size(), fin.size(), fin) == 0)
                << caption;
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
                if (auto* c = dynamic_cast<charts::ui::FrmCompuesta*>(w)) {
                    // Its comparison of the second chart with the composite names that chart whole.
                    ASSERT_TRUE(elige({"Compare", "Chart 2 with Inner"}));
                    procesa();
                    charts::ui::VentanaComparacion& cn = charts::ui::frm_com_cn();
                    ASSERT_EQ(activa(), &cn);
                    EXPECT_EQ(titulo(&cn), "Composite - Radix Comparison for " + nombre + " and INNER COMPOSITE");
                    cn.quit();
                    procesa();
                    c->show_window();
                    procesa();
                }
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

// A client whose name runs past the record's 35 columns: the pages of the
// presentations and of the horizontal age progressions, opened from the
// calculation window, print the name whole inside the header's block, clear
// of the signature, the titles beside it and the wheels.
TEST_F(NombresEnteros, PresentationAndAgePointPagesPrintALongNameWhole) {
    data::EntradaCliente e = nacido_en_madrid("Ferreyra Montenegro Villa", "Maria de los Angeles");
    ASSERT_TRUE(data::guarda_cliente(e, data::Guardado::Agregar, settings::ajustes_perfil().base_actual, "Clients")
                    .guardado);
    const std::string cliente = e.apellido + ", " + e.nombre;
    const std::string nombre = text::to_upper(cliente);
    const QRect antes = principal().geometry();
    struct Caso {
        const char* ventana;
        const char* limite;  // a text of the block on the name's right
    };
    const Caso casos[] = {
        {"radix - house", "Huber"},
        {"radix - nodal", "Huber"},
        {"house - nodal", "Huber"},
        {"triple presentation", ""},
        {"radix horizontal age progression", "Period"},
        {"nodal horizontal age progression", "Nodal Age Point"},
        {"local horizontal age progression", "Relocated on"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ventana);
        data::ui::frm_datos().Form_Activate();
        procesa();
        ASSERT_TRUE(abre_calculo(cliente));
        platform::ui::ChildWindow* w = abre_desde(ventana_programa(k.ventana), &app::ui::frm_kalculo());
        ASSERT_TRUE(w);
        // The record keeps its 35 columns: the name is whole only as printed.
            ASSERT_EQ(registro("datos.tmp").nombre, cliente.substr(0, 35));
        std::string pdf = std::string("nombres-") + k.ventana;
        for (char& c : pdf)
            if (c == ' ') c = '-';
        nombre_en_su_bloque(textos_impresos({"Print", "Printer"}, pdf), nombre, k.limite);
        // The window's header shows the name whole on either screen.
        QLabel* cabeza = nullptr;
        if (auto* m = dynamic_cast<charts::ui::VentanaMultiple*>(w)) cabeza = m->Label10();
        if (auto* m = dynamic_cast<charts::ui::VentanaCarta*>(w)) cabeza = m->Label10();
        ASSERT_TRUE(cabeza);
        for (const Pantalla p : {Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
            SCOPED_TRACE(std::to_string(p.ancho) + "x" + std::to_string(p.alto));
            pon_pantalla(p);
            procesa();
            EXPECT_NE(texto(cabeza).find(nombre), std::string::npos) << texto(cabeza);
            entero_en_su_caja(cabeza, w);
            for (const QLabel* otro : cabeza->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (otro != cabeza && otro->isVisible() && !otro->text().trimmed().isEmpty()) {
                    EXPECT_FALSE(cabeza->geometry().intersects(otro->geometry()))
                        << "over " << texto(otro) << " at " << test::rect_texto(otro->geometry());
                }
            foto(pdf + "-" + std::to_string(p.ancho));
        }
        pon_pantalla({antes.width(), antes.height()});
        test::Capturas cap;
        ASSERT_TRUE(elige({"Print", "Preview"}));
        procesa();
        cap.pagina(pdf + "-pagina");
        cierra_ventanas();
    }
}

} // namespace
} // namespace vt::program::prueba
