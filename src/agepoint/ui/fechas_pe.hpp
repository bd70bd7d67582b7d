// frmfechas: the age-point dates window
#pragma once
// The age-point dates window frmfechas: record 1 of datos.tmp, the radix or
// the nodal chart by fechas_nodal, the dated list of the age point over one
// cycle in the Huber style (shown at every activation) or the Planet style,
// its page of five columns on the window (with the footer every chart and
// report window carries), the printer and the preview.
// A list longer than a page goes on further pages of the same layout, shown
// by "&Next Page", all printed, one preview page file each.
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "agepoint/fechas_pe.hpp"
#include "charts/ui/tipo_abierto.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/surface_window.hpp"
#include "app/ui/estado_compartido.hpp"

#include <QLabel>

#include <string>
#include <vector>

namespace vt::agepoint::ui {

class FrmFechas : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    FrmFechas();
    ~FrmFechas() override;

    void Form_Activate() override;
    bool Form_Unload() override;
    // Behind the active window: the page on display drawn anew for the new size.
    void frame_resized() override;
    // 1 "&Huber Style", 2 "&Planet Style".
    void presentacion_Click(int indice);
    void siguiente_Click();
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void ksal_Click();
    // Called by the opener: the kind in force now is the list's from then on.
    void toma_tipo_abierto() { tipo_abierto_.toma(); }

    bool cargado() const { return cargado_; }
    bool nodal() const { return nodal_; }
    bool planetas() const { return planetas_; }
    int paginas() const { return paginas_; }
    int pagina() const { return pagina_; }
    const CrucesPe& cruces() const { return cruces_; }
    QLabel* Label1() const { return Label1_; }
    QAction* siguiente() const { return siguiente_; }

private:
    void prepara_fechas();
    void coloca_rotulos();
    // The page on display, its labels and signature, for the window's present size.
    void dibuja_para_tamano();
    void prepara_carta_radix();
    void prepara_carta_nodal();
    EntradaListaPe entrada() const;
    // Builds the list of the style, writes its files and shows page 1.
    void construye(bool planetas);
    void muestra_pagina();
    void dibuja_pagina(platform::Surface& s, drawing::Destino d, int pagina);
    void firma();
    bool sin_carta();
    QString texto_tipo() const;

    QLabel* Label10_;
    QLabel* Label1_;
    QAction* siguiente_ = nullptr;
    bool cargado_ = false;
    charts::ui::TipoAbierto tipo_abierto_;
    bool nodal_ = false;
    bool planetas_ = false;
    int dia_carta_ = 1, mes_carta_ = 1, anio_carta_ = 2000;
    CrucesPe cruces_;
    std::string etiquetas_[17];
    std::vector<std::string> celdas_;
    int paginas_ = 1;
    int pagina_ = 1;
    drawing::EstadoCarta carta_;  // the list's, drawn and printed from
    app::ui::EstadoPropio propio_;
};

FrmFechas& frm_fechas();

// Registers the window under "frmfechas", which enables its three entries.
void instala_ventana_fechas();

} // namespace vt::agepoint::ui
