#pragma once
// The Dynamic Quadrants window frmCuadrante: the dynamic-quadrants diagram
// of record 1 of datos.tmp with its header, house system, chart kind and
// zodiac, and one landscape page for printer and preview. Opened by the
// "&Dynamic Quadrants" entries of the radix and local chart windows. The
// window keeps its own house-space positions for its page.
#include "energy/cuadrantes.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>

namespace vt::energy::ui {

class FrmCuadrante : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    FrmCuadrante();
    ~FrmCuadrante() override;

    void Form_Activate() override;
    void ap37_Click(int indice = 0) override;
    void vp36_Click(int indice = 0) override;
    void salir_Click();

    QLabel* Label10() const { return Label10_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label4() const { return Label4_; }
    bool cargada() const { return cargada_; }
    const MedidasCuadrantes& medidas() const { return medidas_; }
    const double* posiciones() const { return pos_; }

private:
    void registra();
    void espacio_casas_cuadrante();
    void avisa();
    void pagina();

    QLabel* Label10_;
    QLabel* Label3_;
    QLabel* Label4_;
    bool cargada_ = false;
    double pos_[12] = {};
    MedidasCuadrantes medidas_;
};

FrmCuadrante& frm_cuadrante();

// Registers "frmCuadrante", which enables the chart windows' "&Dynamic Quadrants".
void instala_ventana_cuadrante();

} // namespace vt::energy::ui
