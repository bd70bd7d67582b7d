// frmpenod1: the nodal age-point window
#pragma once
// The nodal age-point window frmpenod1: the nodal chart of datos.tmp (cusps
// back from the lunar node, the zodiac clockwise) with the nodal age point
// of a date of interest, its aspects, the age scale, the Date and Time
// panels (the time moves the Ascendant, point 11), the stored events while
// event analysis is on, and one page.
#include "drawing/destino.hpp"
#include "agepoint/ui/ventana_progresion.hpp"

namespace vt::agepoint::ui {

class FrmPenod1 : public VentanaProgresion {
public:
    FrmPenod1();

protected:
    drawing::CartaEnPantalla tipo_mostrado() const override;
    std::string titulo_activo() const override;
    void marca_opciones(bool fecha_definida) override;
    void prepara(bool primera) override;
    void coloca_pe() override;
    void grafica_pe() override;
    void pagina_pe(platform::Surface& s, drawing::Destino d) override;
    void cuspides_hora() override;
};

FrmPenod1& frm_penod1();

} // namespace vt::agepoint::ui
