// frmpecas1: the house-chart age-point window
#pragma once
// The house-chart age-point window frmpecas1: the chart of datos.tmp as a
// house chart (every house 30 degrees, bodies and sign beginnings carried
// with their houses) with the natal, nodal and temperamental age points and
// the encounter axis moving through it, the age scale, the Date and Time
// panels, the stored events while event analysis is on, and one page.
#include "drawing/destino.hpp"
#include "agepoint/ui/ventana_progresion.hpp"
#include "charts/espacio_casas.hpp"

namespace vt::agepoint::ui {

class FrmPecas1 : public VentanaProgresion {
public:
    FrmPecas1();

    // The frame of the house space drawn last (sign beginnings, sizes).
    const charts::EspacioCasas& espacio() const { return espacio_; }

protected:
    drawing::CartaEnPantalla tipo_mostrado() const override;
    std::string titulo_activo() const override;
    void marca_opciones(bool fecha_definida) override;
    void prepara(bool primera) override;
    void coloca_pe() override;
    void grafica_pe() override;
    void pagina_pe(platform::Surface& s, drawing::Destino d) override;
    void cuspides_hora() override;

private:
    void pr_texto_pe_casas(platform::Surface& s, double ex, double ey, double u);

    charts::EspacioCasas espacio_;
};

FrmPecas1& frm_pecas1();

} // namespace vt::agepoint::ui
