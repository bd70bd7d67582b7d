#pragma once
// The Energy Radiation window frmenergiaT: the chart of record 1 of
// datos.tmp drawn over its radiation fan and ringed by the intensity
// fringe, and one landscape page for printer and preview. Opened by
// "Energy &Radiation" of the calculation window. The window keeps its own
// wheel frame and points, and puts them back after a page.
#include "drawing/rueda_geometria.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>

namespace vt::energy::ui {

class FrmRadiacion : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    FrmRadiacion();
    ~FrmRadiacion() override;

    void Form_Activate() override;
    void ap37_Click(int indice = 0) override;
    void vp36_Click(int indice = 0) override;
    void salir_Click();

    QLabel* Label10() const { return Label10_; }
    bool cargada() const { return cargada_; }
    const drawing::GeometriaCarta& marco() const { return marco_; }

private:
    void registra();
    void prepara_radiacion();
    void avisa();
    void pone_puntos();
    void pagina();

    QLabel* Label10_;
    bool cargada_ = false;
    drawing::GeometriaCarta marco_;
    double pos_[12] = {};
    double cusp_[13] = {};
};

FrmRadiacion& frm_radiacion();

// Registers "frmenergiaT", which enables "Energy &Radiation".
void instala_ventana_radiacion();

} // namespace vt::energy::ui
