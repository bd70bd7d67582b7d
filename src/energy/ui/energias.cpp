/*
 * Analyses the energy of a chart's eleven points, saves the records to a temporary file and draws
 * the result. Form_Activate puts the radix longitudes into the window's chart before analiza reads
 * them, and keeps the result in analisis_ for later redraws. pagina runs the analysis again from
 * the same chart and rewrites the same file.
 */
#include "energy/ui/energias.hpp"

#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "settings/estado_orbes.hpp"

#include <QPointer>

#include <algorithm>

namespace vt::energy::ui {
namespace {

drawing::TablasOrbes tablas() {
    const auto& a = settings::ajustes_orbes();
    // No more than 18 aspects are passed on: settings with 20 give 18, settings with 12 give 12.
    return {a.tabla_aspectos, a.tabla_cuerpos, a.tabla_orbes, std::min(a.n_aspectos, 18)};
}

} // namespace

FrmEnergia::FrmEnergia() : VentanaEnergia("Energy Analysis") {}

void FrmEnergia::Form_Activate() {
    const auto& a = settings::ajustes_orbes();
    auto& asp = drawing::aspectos();
    // Set before activa, and shared with the other drawing code: 11 points in the Huber mode,
    // otherwise as many as the settings hold.
    asp.num_puntos = asp.modo_huber ? 11 : a.n_cuerpos;
    if (!activa("Energy Analysis for " + engine::sujeto().nombre_cli)) return;
    for (int i = 1; i <= 11; ++i) carta_.pos_planetas[i] = carta_.cuerpo_radix(i);
    analisis_ = analiza();
    guarda_sal_ener(platform::folders().temp_folder + "sal-ener.d", analisis_.registros);
    dibuja_para_tamano();
    guarda_estado();
    set_pointer(platform::ui::Pointer::Default);
}

// Uses the stored analysis, so a change of size redraws without analysing or writing the file
// again.
void FrmEnergia::dibuja_para_tamano() {
    muestra_cabecera();
    dibuja_energias(surface(), drawing::Destino::ventana, energia_ventana, analisis_,
                    drawing::aspectos().modo_huber);
    drawing::pie_pagina(surface());
}

// From the window's chart: its wheel points, houses, cusps and motion marks.
AnalisisEnergia FrmEnergia::analiza() const {
    const auto& c = carta_;
    // Copies into arrays counted from 1, with element 0 left at zero or empty; the chart itself is
    // not changed.
    double lon[12] = {}, casas[12] = {}, cusp[13] = {};
    std::string marcas[12];
    for (int i = 1; i <= 11; ++i) {
        lon[i] = c.pos_planetas[i];
        casas[i] = c.carta_cuerpos[i][5];
        marcas[i] = c.marcas_movimiento[i];
    }
    for (int h = 1; h <= 12; ++h) cusp[h] = c.cuspide_radix(h);
    return analiza_energia(lon, casas, cusp, marcas, tablas());
}

void FrmEnergia::pagina(platform::Surface& s, drawing::Destino d) {
    const AnalisisEnergia a = analiza();
    guarda_sal_ener(platform::folders().temp_folder + "sal-ener.d", a.registros);
    // The last argument is false whatever the mode, while the window passes the Huber mode in
    // force.
    dibuja_energias(s, d, energia_papel, a, false);
    drawing::titulo_pagina(s, titulo_energia, 25, carta_.tipo.texto, "", carta_.encabezado_carta);
    drawing::pie_pagina_pr_informe(s, caption());
}

FrmEnergia& frm_energia() {
    static QPointer<FrmEnergia> w;
    return platform::ui::load_window(w);
}

void instala_ventana_energia() {
    app::ui::instala_ventana("frmenergia", [] { charts::ui::abre_ventana(frm_energia()); });
}

} // namespace vt::energy::ui
