// frmpedad1: the radix age-point window
#pragma once
// The radix age-point window frmpedad1: the radix (or relocated) chart of
// datos.tmp with the age points of a date of interest, the age ring, the
// Date and Time panels, the stored events while event analysis is on, and
// one landscape page for printer and preview.
#include "drawing/destino.hpp"
#include "agepoint/ui/ventana_progresion.hpp"

namespace vt::agepoint::ui {

class FrmPedad1 : public VentanaProgresion {
public:
    FrmPedad1();

protected:
    std::string titulo_activo() const override;
    void marca_opciones(bool fecha_definida) override;
    void prepara(bool primera) override;
    void coloca_pe() override;
    void grafica_pe() override;
    void pagina_pe(platform::Surface& s, drawing::Destino d) override;
};

FrmPedad1& frm_pedad1();

// Installs the age-point windows for the calculation window.
void instala_ventanas_pe();

} // namespace vt::agepoint::ui
