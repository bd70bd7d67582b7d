#pragma once
// The Energy Analysis window frmenergia: the sign, house and quadrant
// energies of the eleven Huber points of record 1 of datos.tmp, their bars,
// the strength table of the personality planets, and one landscape page for
// printer and preview. Opened by "&Enegy Analysis" of the calculation window.
#include "energy/energias_dibujo.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>

namespace vt::energy::ui {

inline constexpr const char* aviso_sin_carta_energia =
    "There is no chart to analyse: calculate the client's chart first";

class FrmEnergia : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    FrmEnergia();
    ~FrmEnergia() override;

    void Form_Activate() override;
    void ap37_Click(int indice = 0) override;
    void vp36_Click(int indice = 0) override;
    void salir_Click();

    QLabel* Label10() const { return Label10_; }
    bool cargada() const { return cargada_; }
    // The values of the drawing on display.
    const AnalisisEnergia& analisis() const { return analisis_; }

private:
    void registra();
    void avisa();
    void prepara_energia();
    AnalisisEnergia analiza() const;
    void pagina();

    QLabel* Label10_;
    bool cargada_ = false;
    AnalisisEnergia analisis_;
};

FrmEnergia& frm_energia();

// Registers "frmenergia", which enables "&Enegy Analysis" and its button.
void instala_ventana_energia();

} // namespace vt::energy::ui
