// rayos: the personal rays window
#pragma once
// The Personal Rays window rayos: the rays table of record 1 of datos.tmp
// down the left edge and the radix wheel beside it, and one landscape page
// for printer and preview. Opened by "&Personal Rays" of the calculation
// window. The window keeps its own wheel frame and points, and puts them
// back after a page.
#include "drawing/destino.hpp"
#include "drawing/rueda.hpp"
#include "drawing/rueda_geometria.hpp"
#include "energy/rayos.hpp"
#include "energy/ui/ventana_energia.hpp"

#include <string>

namespace vt::energy::ui {

class FrmRayos : public VentanaEnergia {
public:
    FrmRayos();

    void Form_Activate() override;
    bool Form_Unload() override;
    void salir_Click() override;

    const Rayos& rayos() const { return rayos_; }
    const drawing::GeometriaCarta& marco() const { return marco_; }

private:
    void dibuja_para_tamano() override;
    void parametros();
    drawing::DatosRueda datos(bool papel);
    void pagina(platform::Surface& s, drawing::Destino d) override;

    Rayos rayos_;
    drawing::GeometriaCarta marco_;
    double pos_[12] = {};
    double cusp_[13] = {};
    // The points the wheel shows: the chart's, bodies 1 to 11 from the rays' columns.
    double puntos_[61] = {};
    // The client's birth date the year ring counts from, taken at activation.
    std::string fecha_anios_;
};

FrmRayos& frm_rayos();

// Registers "rayos", which enables "&Personal Rays" and its button.
void instala_ventana_rayos();

} // namespace vt::energy::ui
