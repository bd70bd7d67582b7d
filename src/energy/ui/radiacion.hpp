// frmenergiaT: the energy radiation window
#pragma once
// The Energy Radiation window frmenergiaT: the chart of record 1 of
// datos.tmp drawn over its radiation fan and ringed by the intensity
// fringe, and one landscape page for printer and preview. Opened by
// "Energy &Radiation" of the calculation window. The window keeps its own
// wheel frame and points, and puts them back after a page.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"
#include "energy/ui/ventana_energia.hpp"

namespace vt::energy::ui {

class FrmRadiacion : public VentanaEnergia {
public:
    FrmRadiacion();
    void Form_Activate() override;
    const drawing::GeometriaCarta& marco() const { return marco_; }

    void frame_resized() override;

private:
    void dibuja_para_tamano() override;
    void pagina(platform::Surface& s, drawing::Destino d) override;

    drawing::GeometriaCarta marco_;
    double pos_[12] = {};
    double cusp_[13] = {};
};

FrmRadiacion& frm_radiacion();

// Registers "frmenergiaT", which enables "Energy &Radiation".
void instala_ventana_radiacion();

} // namespace vt::energy::ui
