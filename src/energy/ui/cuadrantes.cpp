/*
 * Shows a chart's eleven points in a quadrant diagram, on the window and on paper. Form_Activate
 * gets the chart through the base class, then espacio_casas_cuadrante turns longitudes and houses
 * into the positions in pos_, and only then is anything drawn. Both dibuja_para_tamano and pagina
 * read pos_ without working it out again, so it must be filled first and window and page agree.
 */
#include "energy/ui/cuadrantes.hpp"

#include "engine/casas.hpp"
#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "energy/energias.hpp"
#include "energy/energias_dibujo.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_colores.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <exception>

namespace vt::energy::ui {

FrmCuadrante::FrmCuadrante() : VentanaEnergia("Dynamic Quadrants") {
    define_fecha_ = false;
    Label3_ = etiqueta_energia(this, Qt::AlignHCenter);
    Label4_ = etiqueta_energia(this, Qt::AlignHCenter);
}

void FrmCuadrante::Form_Activate() {
    // Blanked before activa, so that when it refuses and the method returns early no text from an
    // earlier chart is left standing.
    Label3_->setText(QStringLiteral(" "));
    Label4_->setText(QStringLiteral(" "));
    if (!activa(titulo_de("Dynamic Quadrant"))) return;
    espacio_casas_cuadrante();
    Label3_->setText(platform::ui::caption_text(engine::nombre_sistema_casas(carta_.sistema_casas)));
    Label4_->setText(platform::ui::caption_text(carta_.tipo.texto + " / " + carta_.texto_zodiaco));
    dibuja_para_tamano();
    guarda_estado();
    set_pointer(platform::ui::Pointer::Default);
}

// Everything is measured from the canvas, so it can run again for another size with the same pos_.
// On a canvas 1000 pixels wide the two labels start at 450 and are 250 wide, before any widening
// for their text.
void FrmCuadrante::dibuja_para_tamano() {
    const double W = canvas()->width(), H = canvas()->height();
    muestra_cabecera(0.3);
    Label3_->setGeometry(int(0.45 * W), int(0.01 * H), int(0.25 * W), int(0.03 * H));
    Label4_->setGeometry(int(0.45 * W), int(0.04 * H), int(0.25 * W), int(0.03 * H));
    for (QLabel* l : {Label3_, Label4_}) {
        ensancha_a_su_texto(l, Label10_, int(W));
        l->raise();
    }
    auto& s = surface();
    s.set_fore_color(platform::Color(settings::ajustes_colores().color_negro));
    // The measures kept are those of the window; pagina drops the ones its own drawing returns.
    medidas_ = dibuja_cuadrantes(s, drawing::Destino::ventana, cuadrantes_ventana, pos_);
    if (huber()) firma_huber(s, 0.9, 0.02, 0.05);
    drawing::pie_pagina(s);
}

// Arrays count from 1 and element 0 stays zero. The house of each point is read from column 5 of
// carta_cuerpos, and longitudes and cusps both come from the radix, so the three belong together.
void FrmCuadrante::espacio_casas_cuadrante() {
    const auto& c = carta_;
    double lon[12] = {}, casas[12] = {}, cusp[13] = {};
    for (int i = 1; i <= 11; ++i) {
        lon[i] = c.cuerpo_radix(i);
        casas[i] = c.carta_cuerpos[i][5];
    }
    for (int h = 1; h <= 12; ++h) cusp[h] = c.cuspide_radix(h);
    posiciones_casas(lon, casas, 11, cusp, pos_);
}

void FrmCuadrante::pagina(platform::Surface& s, drawing::Destino d) {
    s.set_fore_color(platform::Color(settings::ajustes_colores().color_negro));
    dibuja_cuadrantes(s, d, cuadrantes_papel, pos_);
    titulo_cuadrantes(s, carta_.tipo.texto, carta_.encabezado_carta);
    drawing::pie_pagina_pr_informe(s, caption());
}

FrmCuadrante& frm_cuadrante() {
    // The pointer clears itself if the window is destroyed, so it never dangles between openings.
    static QPointer<FrmCuadrante> w;
    return platform::ui::load_window(w);
}

void instala_ventana_cuadrante() {
    app::ui::instala_ventana("frmCuadrante", [] { charts::ui::abre_con_carta(frm_cuadrante()); });
}

} // namespace vt::energy::ui
