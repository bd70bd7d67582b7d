// frmCuadrante: the dynamic quadrants window
#pragma once
// The Dynamic Quadrants window frmCuadrante: the dynamic-quadrants diagram
// of record 1 of datos.tmp with its header, house system, chart kind and
// zodiac, and one landscape page for printer and preview. Opened by the
// "&Dynamic Quadrants" entries of the radix and local chart windows. The
// window keeps its own house-space positions for its page.
#include "drawing/destino.hpp"
#include "energy/cuadrantes.hpp"
#include "energy/ui/ventana_energia.hpp"

namespace vt::energy::ui {

class FrmCuadrante : public VentanaEnergia {
public:
    FrmCuadrante();
    void Form_Activate() override;

    QLabel* Label3() const { return Label3_; }
    QLabel* Label4() const { return Label4_; }
    const MedidasCuadrantes& medidas() const { return medidas_; }

private:
    void dibuja_para_tamano() override;
    void espacio_casas_cuadrante();
    void pagina(platform::Surface& s, drawing::Destino d) override;

    QLabel* Label3_;
    QLabel* Label4_;
    double pos_[12] = {};
    MedidasCuadrantes medidas_;
};

FrmCuadrante& frm_cuadrante();

// Registers "frmCuadrante", which enables the chart windows' "&Dynamic Quadrants".
void instala_ventana_cuadrante();

} // namespace vt::energy::ui
