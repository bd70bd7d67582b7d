// Every child window fits the screen it opens on. Each window of the table
// is opened as a user opens it, with the main window filling a screen of
// each size, and checked: its frame inside the main window's client area,
// all it draws where it is seen, every label, button, option, frame title
// and column header showing its whole text with no text over another, and
// its previewed pages (and the preview window itself, also zoomed) inside
// the page and the screen.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include "app/estado.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "app/ui/ventanas.hpp"
#include "drawing/carta_estado.hpp"
#include "figures/ui/carta_figuras.hpp"
#include "figures/ui/estructuras.hpp"
#include "platform/folders.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "platform/ui/preview_window.hpp"
#include "settings/estado_perfil.hpp"

#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <iostream>

namespace vt::program::prueba {
namespace {

using platform::ui::ChildWindow;
using test::Fallos;

void agrega(Fallos& a, const Fallos& b) { a.insert(a.end(), b.begin(), b.end()); }

// The preview window shows its whole page at zoom 1, and a zoomed page with
// both scroll bars inside the window.
Fallos previa_fuera(platform::ui::PreviewWindow& pv) {
    Fallos f = test::marco_fuera(principal(), pv);
    const QRect dentro(QPoint(0, 0), pv.size());
    if (!dentro.contains(pv.viewport()->geometry()))
        f.push_back("preview page " + test::rect_texto(pv.viewport()->geometry()) + " outside the window " +
                    test::rect_texto(dentro));
    for (int i = 0; i < 4; ++i) pv.zoom_in_Click();
    for (QScrollBar* b : {pv.vscroll(), pv.hscroll()}) {
        if (!b->isVisible()) f.push_back("zoomed preview without its scroll bar");
        else if (!dentro.contains(b->geometry()))
            f.push_back("zoomed preview's scroll bar " + test::rect_texto(b->geometry()) + " outside the window " +
                        test::rect_texto(dentro));
        if (b->maximum() <= 0) f.push_back("zoomed preview's scroll bar does not scroll");
    }
    return f;
}

// Leaves the window as a user does (a form by its button, a chart by Quit).
void sal(const VentanaPrograma& v, ChildWindow* w) {
    if (v.salida.empty() || !w->shown()) return;
    if (activa() != w) w->show_window();
    // A form whose exit button is not among its widgets now is hidden.
    if (v.salida_boton && !boton(w, v.salida.front())) w->quit();
    else if (v.salida_boton) pulsa(w, v.salida.front());
    else elige(v.salida);
    procesa();
}

class Encaje : public ProgramaTest, public ::testing::WithParamInterface<Pantalla> {
protected:
    void SetUp() override {
        programa();
        pon_pantalla(GetParam());
        ProgramaTest::SetUp();
    }
};

TEST_P(Encaje, EveryWindowFitsTheScreen) {
    int ventanas = 0, textos = 0, controles = 0, paginas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        SCOPED_TRACE(v.nombre);
        ProgramaTest::SetUp();
        test::EscuchaDibujo dibujo;
        ChildWindow* w = abre(v);
        if (!w) continue;  // abre has failed the test
        procesa();
        ++ventanas;
        Fallos f = test::marco_fuera(principal(), *w);
        agrega(f, test::controles_fuera(*w, &controles));
        agrega(f, test::dibujo_fuera(dibujo, w));
        agrega(f, test::textos_cortados(w, &textos));
        EXPECT_TRUE(f.empty()) << v.nombre << ":\n" << test::junta(f);
        if (const char* c = std::getenv("VT_CAPTURAS"))
            principal().grab().save(QString::fromStdString(std::string(c) + "/" + std::to_string(GetParam().ancho) +
                                                           "_" + v.nombre + ".png"));

        // The pages do not depend on the screen: looked at on the first one.
        // The preview window does, and is looked at on every screen.
        const bool todas_las_paginas = GetParam().ancho == 1024;
        if (v.previa.empty() || (!todas_las_paginas && paginas >= 2)) {
            sal(v, w);
            continue;
        }
        // A window whose Print menu shows only after a step of its own (the
        // research window's search) takes that step first.
        if (v.prepara_previa && !v.prepara_previa(w)) {
            ADD_FAILURE() << v.nombre << ": its preview could not be prepared";
            sal(v, w);
            continue;
        }
        std::vector<std::vector<std::string>> previas{v.previa};
        if (v.previa.back() == "Preview - Portrait") previas.push_back({v.previa.front(), "Preview - Landscape"});
        for (const auto& previa : previas) {
            if (activa() != w) w->show_window();
            dibujo.olvida();
            if (!elige(previa)) {
                ADD_FAILURE() << v.nombre << ": no entry " << previa.back();
                continue;
            }
            procesa();
            ++paginas;
            Fallos p = test::pagina_fuera(dibujo, platform::ui::preview_canvas());
            auto& pv = platform::ui::preview_window();
            if (const char* c = std::getenv("VT_CAPTURAS"))
                principal().grab().save(QString::fromStdString(std::string(c) + "/" + std::to_string(GetParam().ancho) +
                                                               "_" + v.nombre + "_" + previa.back() + ".png"));
            if (!pv.shown()) p.push_back("the preview window did not show");
            else agrega(p, previa_fuera(pv));
            EXPECT_TRUE(p.empty()) << v.nombre << ", " << previa.back() << ":\n" << test::junta(p);
            if (pv.shown()) pv.back_Click();
            procesa();
        }
        sal(v, w);
    }
    EXPECT_EQ(ventanas, static_cast<int>(ventanas_programa().size()));
    std::cout << GetParam().ancho << "x" << GetParam().alto << ": " << ventanas << " windows, " << textos
              << " texts, " << controles << " controls, " << paginas << " previewed pages\n";
}

// What the window shows of each of its surfaces, and whether anything was drawn on it.
struct Superficie {
    QSize visible;
    bool dibujada;
};
std::map<const platform::ui::SurfaceWidget*, Superficie> superficies(const ChildWindow* w, const test::EscuchaDibujo& d) {
    std::map<const platform::ui::SurfaceWidget*, Superficie> r;
    for (const platform::ui::SurfaceWidget* c : test::superficies_visibles(w)) {
        auto& s = const_cast<platform::ui::SurfaceWidget*>(c)->surface();
        const bool dibujada = std::any_of(d.trazos.begin(), d.trazos.end(),
                                          [&](const auto& t) { return t.superficie == &s && !t.extension.isNull(); });
        r[c] = {test::parte_visible(c).size(), dibujada};
    }
    return r;
}

// A drawing whose box took a new size is drawn anew for it, not left as
// it was drawn for the old one (cut, or in a corner).
Fallos dibujo_viejo(const std::map<const platform::ui::SurfaceWidget*, Superficie>& antes,
                    const test::EscuchaDibujo& despues, const ChildWindow* w) {
    Fallos f;
    const auto ahora = superficies(w, despues);
    for (const auto& [c, s] : antes) {
        const auto it = ahora.find(c);
        if (!s.dibujada || it == ahora.end() || it->second.visible == s.visible || it->second.dibujada) continue;
        f.push_back(test::nombre_de(c) + ": its box went from " + std::to_string(s.visible.width()) + "x" +
                    std::to_string(s.visible.height()) + " to " + std::to_string(it->second.visible.width()) + "x" +
                    std::to_string(it->second.visible.height()) + " and it was not drawn anew");
    }
    return f;
}

class EncajeTrasRedimension : public ProgramaTest {
protected:
    static constexpr Pantalla pantalla{1920, 1080};
    void SetUp() override {
        programa();
        pon_pantalla(pantalla);
        ProgramaTest::SetUp();
    }
    void TearDown() override { pon_pantalla(pantalla); }
};

// The window w open while the main window is made smaller and larger again,
// as a user drags its corner: it lays itself out for the area it has now.
void sigue_al_principal(const std::string& nombre, ChildWindow* w, test::EscuchaDibujo& dibujo,
                        const Pantalla& grande) {
    for (const Pantalla tam : {Pantalla{1024, 768}, grande}) {
        const auto antes = superficies(w, dibujo);
        dibujo.olvida();
        pon_principal(tam);
        const std::string donde =
            nombre + " after the main window became " + std::to_string(tam.ancho) + "x" + std::to_string(tam.alto);
        if (!w->shown()) {
            ADD_FAILURE() << donde << ": the window went";
            return;
        }
        Fallos f = test::marco_fuera(principal(), *w);
        agrega(f, test::controles_fuera(*w));
        agrega(f, test::dibujo_fuera(dibujo, w));
        agrega(f, dibujo_viejo(antes, dibujo, w));
        agrega(f, test::textos_cortados(w));
        EXPECT_TRUE(f.empty()) << donde << ":\n" << test::junta(f);
        if (const char* c = std::getenv("VT_CAPTURAS"))
            principal().grab().save(QString::fromStdString(std::string(c) + "/resize_" + std::to_string(tam.ancho) +
                                                           "_" + test::archivo_de(nombre) + ".png"));
    }
}

TEST_F(EncajeTrasRedimension, TheCalculationWindowLaysOutAnewForItsNewArea) {
    test::EscuchaDibujo dibujo;
    ASSERT_TRUE(abre_calculo());
    procesa();
    sigue_al_principal("calculation window", &app::ui::frm_kalculo(), dibujo, pantalla);
}

TEST_F(EncajeTrasRedimension, EveryWindowLaysOutAnewForItsNewArea) {
    int ventanas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        SCOPED_TRACE(v.nombre);
        ProgramaTest::SetUp();
        pon_principal(pantalla);
        test::EscuchaDibujo dibujo;
        ChildWindow* w = abre(v);
        if (!w) continue;
        procesa();
        ++ventanas;
        sigue_al_principal(v.nombre, w, dibujo, pantalla);
        sal(v, w);
    }
    EXPECT_EQ(ventanas, static_cast<int>(ventanas_programa().size()));
}

// The whole of a file of the working folder.
std::string contenido(const std::string& archivo) {
    std::ifstream f(platform::folders().temp_folder + archivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Several windows open at once (`nombres`, the last a form, the active one;
// the calculation window among them when `con_calculo`): after the main
// window is made smaller and larger again, every window still shown has laid
// itself out and drawn for its new area, the ones behind included, and the
// form is still the active window, with the chart records, the registered
// window and the drawing target its command finds as they were. A step of
// `pasos` runs on the window of its name once it is open, and the window
// it opens from there (named) is checked too.
using Paso = std::function<std::pair<std::string, ChildWindow*>(ChildWindow*)>;
void detras_del_activo(const std::vector<std::string>& nombres, bool con_calculo, const Pantalla& grande,
                       const std::string& captura, const std::map<std::string, Paso>& pasos = {}) {
    test::EscuchaDibujo dibujo;
    std::vector<std::pair<std::string, ChildWindow*>> abiertas;
    for (const std::string& n : nombres) {
        ChildWindow* w = abre(ventana_programa(n));
        ASSERT_NE(w, nullptr) << n;
        abiertas.emplace_back(n, w);
        if (const auto p = pasos.find(n); p != pasos.end()) {
            const auto otra = p->second(w);
            ASSERT_NE(otra.second, nullptr) << otra.first;
            abiertas.push_back(otra);
        }
    }
    ChildWindow* const forma = abiertas.back().second;
    if (con_calculo) abiertas.emplace_back("calculation window", &app::ui::frm_kalculo());
    procesa();
    ChildWindow* const delante_antes = activa();
    ASSERT_EQ(delante_antes, forma) << "the form is not the active window";
    ChildWindow* const registrada = app::ui::form_activo();
    const platform::Surface* const destino = app::ui::destino_registrado();
    const std::string encabezado = drawing::carta().encabezado_carta;
    std::map<std::string, std::string> archivos;
    for (const char* a : {"datos.tmp", "datosn.tmp"}) archivos[a] = contenido(a);
    ASSERT_FALSE(archivos["datosn.tmp"].empty());
    for (const Pantalla tam : {Pantalla{1024, 768}, grande}) {
        std::map<const ChildWindow*, std::map<const platform::ui::SurfaceWidget*, Superficie>> antes;
        for (const auto& [n, w] : abiertas) antes[w] = superficies(w, dibujo);
        dibujo.olvida();
        pon_principal(tam);
        const std::string donde = " after the main window became " + std::to_string(tam.ancho) + "x" +
                                  std::to_string(tam.alto);
        EXPECT_EQ(activa(), delante_antes) << "the active window changed" << donde;
        EXPECT_EQ(app::ui::form_activo(), registrada) << "the registered window changed" << donde;
        EXPECT_EQ(app::ui::destino_registrado(), destino) << "the registered surface changed" << donde;
        EXPECT_EQ(drawing::carta().encabezado_carta, encabezado) << "the chart on display changed" << donde;
        for (const auto& [a, antes_a] : archivos) EXPECT_EQ(contenido(a), antes_a) << a << " changed" << donde;
        for (const auto& [n, w] : abiertas) {
            if (!w->shown()) {
                ADD_FAILURE() << n << donde << ": the window went";
                continue;
            }
            Fallos f = test::marco_fuera(principal(), *w);
            agrega(f, test::controles_fuera(*w));
            agrega(f, test::dibujo_fuera(dibujo, w));
            agrega(f, dibujo_viejo(antes[w], dibujo, w));
            EXPECT_TRUE(f.empty()) << n << donde << ":\n" << test::junta(f);
        }
        if (const char* c = std::getenv("VT_CAPTURAS")) {
            const std::string base = std::string(c) + "/" + captura + "_" + std::to_string(tam.ancho);
            principal().grab().save(QString::fromStdString(base + ".png"));
            // Each window by itself too, the ones the form covers included.
            for (const auto& [n, w] : abiertas)
                if (w->frame()) w->frame()->grab().save(QString::fromStdString(base + "_" + test::archivo_de(n) + ".png"));
        }
    }
}

TEST_F(EncajeTrasRedimension, TheWindowsBehindLayOutAnewToo) {
    detras_del_activo({"radix chart", "nodal chart", "draconic chart", "family's model", "radix - nodal",
                       "radix report", "midpoints", "radix circular age progression", "house circular age progression",
                       "nodal circular age progression", "radix horizontal age progression",
                       "nodal horizontal age progression", "circular transit chart", "horizontal transit chart",
                       "radix-draconic comparison", "pocket chart", "energy analysis", "energy radiation",
                       "personal rays", "dynamic quadrants", "harmonic chart",
                       "harmonic comparison", "individual clicks chart", "integration chart", "radix age progression date",
                       "aspect figures of the radix chart", "aspect grid of the radix chart", "aspect grid of the comparison",
                       "request: solar arc"},
                      true, pantalla, "resize_behind");
}

// The figure detail with two figures over its wheel, opened by clicking
// their boxes, behind the form with the figures window.
TEST_F(EncajeTrasRedimension, TheFigureDetailBehindLaysOutAnewToo) {
    const Paso dos_figuras = [](ChildWindow* w) -> std::pair<std::string, ChildWindow*> {
        auto* figuras = dynamic_cast<figures::ui::ESTRUCTURAS*>(w);
        if (!figuras || figuras->entradas().size() < 2) return {"figure detail", nullptr};
        for (int k = 0; k < 2; ++k) {
            QTest::mouseClick(figuras->Picture3(k), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        return {"figure detail", &figures::ui::frm_carta_r()};
    };
    detras_del_activo({"aspect figures of the radix chart", "request: solar arc"}, false, pantalla,
                      "resize_behind_detail", {{"aspect figures of the radix chart", dos_figuras}});
}

// The same with a group's window behind the form, each by itself.
TEST_F(EncajeTrasRedimension, TheGroupWindowsBehindLayOutAnewToo) {
    for (const std::string n : {"composite chart", "chart comparison", "clicks chart", "bridge chart", "double click chart",
                                "double house chart w/click", "double nodal chart w/click"}) {
        SCOPED_TRACE(n);
        SetUp();
        detras_del_activo({n, "request: solar arc"}, false, pantalla, "resize_behind_" + test::archivo_de(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, Encaje,
                         ::testing::Values(Pantalla{1024, 768}, Pantalla{1280, 800}, Pantalla{1366, 768},
                                           Pantalla{1440, 900}, Pantalla{1600, 1000}, Pantalla{1920, 1080}),
                         [](const ::testing::TestParamInfo<Pantalla>& i) {
                             return std::to_string(i.param.ancho) + "x" + std::to_string(i.param.alto);
                         });

} // namespace
} // namespace vt::program::prueba
