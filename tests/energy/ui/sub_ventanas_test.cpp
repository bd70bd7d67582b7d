// The windows opened from the radix window (balance, quadrants, aspect grid,
// aspect figures, figure detail) draw the same whether or not a page of the
// radix or the pocket window was printed just before: a page leaves its own
// geometry in the drawing context, and none of them may draw with it.
#include "energy/ui/entorno_balance.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/pocket.hpp"
#include "charts/ui/radix.hpp"
#include "charts/ui/rejilla.hpp"
#include "drawing/aspectos.hpp"
#include "energy/ui/cuadrantes.hpp"
#include "figures/cajas.hpp"
#include "figures/ui/carta_figuras.hpp"
#include "figures/ui/estructuras.hpp"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vt::energy::ui {
namespace {

using charts::ui::frm_huber;
using charts::ui::FrmHuber;
using platform::ui::SurfaceWindow;

void eventos() {
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
}

// The figures window from the radix window's menu, then its first box of
// kind t (or its Complete Chart entry) on the detail wheel.
SurfaceWindow& detalle(FrmHuber& h, const figures::TipoFigura* t) {
    h.estru()->trigger();
    eventos();
    auto& w = figures::ui::estructuras();
    if (!t) {
        w.carta_completa_Click();
        return figures::ui::frm_carta_r();
    }
    const auto& e = w.entradas();
    const auto k = std::find_if(e.begin(), e.end(),
                                [&](const figures::EntradaFigura& f) { return f.tipo == *t; });
    if (k == e.end())
        ADD_FAILURE() << "the reference chart has no such figure";
    else
        w.figura_Click(static_cast<int>(k - e.begin()));
    return figures::ui::frm_carta_r();
}

struct SubVentana {
    const char* nombre;
    // Opens it from the radix window on display; the window it drew.
    std::function<SurfaceWindow&(FrmHuber&)> abre;
};

constexpr figures::TipoFigura triangulo = figures::TipoFigura::Triangulo;
constexpr figures::TipoFigura lineal = figures::TipoFigura::Lineal;
constexpr figures::TipoFigura sin_aspectos = figures::TipoFigura::NoAspectado;

const SubVentana sub_ventanas[] = {
    {"dynamic counting",
     [](FrmHuber& h) -> SurfaceWindow& {
         h.balance_Click(1);
         return frm_balance1();
     }},
    {"quadrants",
     [](FrmHuber& h) -> SurfaceWindow& {
         h.cuadra()->trigger();
         return frm_cuadrante();
     }},
    {"aspect grid",
     [](FrmHuber& h) -> SurfaceWindow& {
         h.aspe()->trigger();
         return charts::ui::frm_aspecto();
     }},
    {"aspect figures",
     [](FrmHuber& h) -> SurfaceWindow& {
         h.estru()->trigger();
         return figures::ui::estructuras();
     }},
    {"triangle on the detail wheel",
     [](FrmHuber& h) -> SurfaceWindow& { return detalle(h, &triangulo); }},
    {"linear figure on the detail wheel",
     [](FrmHuber& h) -> SurfaceWindow& { return detalle(h, &lineal); }},
    {"unaspected planet on the detail wheel",
     [](FrmHuber& h) -> SurfaceWindow& { return detalle(h, &sin_aspectos); }},
    {"complete chart on the detail wheel",
     [](FrmHuber& h) -> SurfaceWindow& { return detalle(h, nullptr); }},
};

class SubVentanasTrasPagina : public prueba::EntornoBalance {
protected:
    void SetUp() override {
        EntornoBalance::SetUp();
        textos_figuras();
        settings::ajustes_perfil().opciones_dibujo[8] = 1; // the age years on the wheels
        drawing::aspectos().modo_huber = true;
        charts::ui::instala_ventanas_carta();
        instala_ventana_cuadrante();
        figures::ui::instala_ventanas_figuras();
        charts::ui::pocket().ventana_datos = nullptr;
    }
    void TearDown() override {
        if (figures::ui::hay_frm_carta_r()) delete &figures::ui::frm_carta_r();
        delete &figures::ui::estructuras();
        EntornoBalance::TearDown();
    }

    static FrmHuber& radix() {
        charts::ui::abre_radix();
        eventos();
        return frm_huber();
    }
    // The window as it shows, and its drawing and every box of it, shown or not.
    static std::vector<QImage> imagen(SurfaceWindow& w) {
        eventos();
        std::vector<QImage> v{w.grab().toImage(), w.surface().area_image()};
        // SurfaceWidget has no meta-object of its own: findChildren would take every widget.
        for (QWidget* c : w.findChildren<QWidget*>())
            if (auto* caja = dynamic_cast<platform::ui::SurfaceWidget*>(c))
                v.push_back(caja->surface().area_image());
        return v;
    }
};

TEST_F(SubVentanasTrasPagina, DrawAsWithoutThePage) {
    struct Pagina {
        const char* nombre;
        std::function<void()> muestra; // the window that prints comes to the front
        std::function<void()> imprime;
        bool desde_radix; // the radix window stays in front: its menu opens them anew
    };
    const Pagina paginas[] = {
        {"radix portrait", [] {}, [] { frm_huber().preview_Click(1); }, true},
        {"radix landscape", [] {}, [] { frm_huber().preview_Click(2); }, true},
        {"pocket",
         [] {
             charts::ui::abre_bolsillo();
             eventos();
         },
         [] { charts::ui::pocket().preview_Click(); }, false},
    };
    for (const SubVentana& v : sub_ventanas) {
        for (const Pagina& p : paginas) {
            SCOPED_TRACE(std::string(v.nombre) + " after the " + p.nombre + " page");
            // Back to the window already open, with and without the page in between.
            auto de_vuelta = [&](bool con_pagina) {
                SurfaceWindow& w = v.abre(radix());
                p.muestra();
                if (con_pagina) p.imprime();
                charts::ui::abre_ventana(w);
                return imagen(w);
            };
            const auto sin_pagina = de_vuelta(false);
            EXPECT_GT(tinta(sin_pagina[1]), 500);
            EXPECT_TRUE(de_vuelta(true) == sin_pagina);
            if (!p.desde_radix) continue;
            // Opened from the radix window's menu right after its page.
            const auto abierta = imagen(v.abre(radix()));
            FrmHuber& h = radix();
            p.imprime();
            EXPECT_TRUE(imagen(v.abre(h)) == abierta);
        }
    }
}

} // namespace
} // namespace vt::energy::ui
