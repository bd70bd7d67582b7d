// frmenergia: the energy analysis window
#pragma once
// The Energy Analysis window frmenergia: the sign, house and quadrant
// energies of the eleven Huber points of record 1 of datos.tmp, their bars,
// the strength table of the personality planets, and one landscape page for
// printer and preview. Opened by "&Energy Analysis" of the calculation window.
#include "drawing/destino.hpp"
#include "energy/energias_dibujo.hpp"
#include "energy/ui/ventana_energia.hpp"

namespace vt::energy::ui {

class FrmEnergia : public VentanaEnergia {
public:
    FrmEnergia();
    void Form_Activate() override;
    // The values of the drawing on display.
    const AnalisisEnergia& analisis() const { return analisis_; }

private:
    void dibuja_para_tamano() override;
    AnalisisEnergia analiza() const;
    void pagina(platform::Surface& s, drawing::Destino d) override;

    AnalisisEnergia analisis_;
};

FrmEnergia& frm_energia();

// Registers "frmenergia", which enables "&Energy Analysis" and its button.
void instala_ventana_energia();

} // namespace vt::energy::ui
