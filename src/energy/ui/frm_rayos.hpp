#pragma once
// The Personal Rays window rayos: the rays table of record 1 of datos.tmp
// down the left edge and the radix wheel beside it, and one landscape page
// for printer and preview. Opened by "&Personal Rays" of the calculation
// window. The window keeps its own wheel frame and points, and puts them
// back after a page.
#include "drawing/rueda_geometria.hpp"
#include "energy/rayos.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/surface_window.hpp"

namespace vt::energy::ui {

class FrmRayos : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    FrmRayos();
    ~FrmRayos() override;

    void Form_Activate() override;
    bool Form_Unload() override;
    void ap37_Click(int indice = 0) override;
    void vp36_Click(int indice = 0) override;
    void sa35_Click();

    bool cargada() const { return cargada_; }
    const Rayos& rayos() const { return rayos_; }
    const drawing::GeometriaCarta& marco() const { return marco_; }

private:
    void registra();
    void parametros();
    void avisa();
    void pone_puntos();
    void pagina();

    bool cargada_ = false;
    Rayos rayos_;
    drawing::GeometriaCarta marco_;
    double pos_[12] = {};
    double cusp_[13] = {};
};

FrmRayos& frm_rayos();

// Registers "rayos", which enables "&Personal Rays" and its button.
void instala_ventana_rayos();

} // namespace vt::energy::ui
