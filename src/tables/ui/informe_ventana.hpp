#pragma once
// The report windows reporte_na, reporte_lo, reporte_no and reporte_ca: one
// window class with a kind. Every activation loads record 1 of datos.tmp
// (into a copy of the chart on display), builds the report's point set and
// aspect list (salid.d, salida.d) and draws the page on itself from the
// values it built; Printer and Preview draw the same page, with a title
// block, from what the last activation left. The chart loaded, with the
// report's point set and house values in its wheel arrays, goes on display
// for the windows opened after it, as it always did; the state kept for
// the report's redraws leaves the chart out.
#include "app/ui/estado_compartido.hpp"
#include "drawing/destino.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/surface_window.hpp"
#include "tables/informe_pagina.hpp"

namespace vt::tables::ui {

class VentanaInforme : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    explicit VentanaInforme(TipoInforme tipo);
    ~VentanaInforme() override;

    void Form_Activate() override;
    // Behind another window, the report is drawn again for the new size.
    void frame_resized() override;
    bool Form_Unload() override;
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void salir_Click();

    TipoInforme tipo() const { return tipo_; }
    bool cargado() const { return cargado_; }
    const DatosInforme& datos() const { return datos_; }

private:
    void dibuja();
    // Record 1 of datos.tmp into the report's data; false when there is none.
    bool parametros();
    void pagina(platform::Surface& s, drawing::Destino d);
    bool sin_carta();

    TipoInforme tipo_;
    bool cargado_ = false;
    app::ui::EstadoPropio propio_;
    DatosInforme datos_;
};

VentanaInforme& reporte_na();
VentanaInforme& reporte_lo();
VentanaInforme& reporte_no();
VentanaInforme& reporte_ca();

// Registers the four windows, which enables the calculation window's report entries.
void instala_ventanas_informe();

} // namespace vt::tables::ui
