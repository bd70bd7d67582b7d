// Click_ind, integra: the individual clicks and integration windows
#pragma once
// The individual clicks window Click_ind and the integration window integra:
// the client of datos.tmp as a nodal chart (inner ring) and a house chart
// (outer ring) on one wheel with the contacts between the two, restricted to
// the ego planets by the "&Aspects" menu; the house and nodal positions
// beside it; one landscape page for printer and preview. The two windows
// differ only by the row of VarianteIndividual they hold.
#include "drawing/destino.hpp"
#include "clicks/contactos.hpp"
#include "clicks/transformas.hpp"
#include "clicks/ui/ventana_clicks.hpp"

#include <memory>
#include <string>

namespace vt::clicks::ui {

struct VarianteIndividual {
    const char* caption;           // design caption and printed title
    const char* todos;             // caption of asp35(0)
    FiltroEgo filtro_inicial;
    bool marcas;                   // the Aspects menu shows check marks
    bool integracion;              // every angle drawn; 2000 placement tries
};

extern const VarianteIndividual variante_click_ind;
extern const VarianteIndividual variante_integra;

inline constexpr const char* aviso_sin_carta = "There is no chart to show: calculate the client's chart first";

class ClickInd : public VentanaClicks {
public:
    explicit ClickInd(const VarianteIndividual& v);

    void Form_Activate() override;

    void aspectos_Click(int indice);
    void graf_cli();

    FiltroEgo filtro_ego() const { return filtro_; }
    platform::ui::MenuArray& asp35() { return *menu_aspectos_; }
    QLabel* Label1() const { return Label1_; }
    const std::string& encabezado_cli() const { return encabezado_cli_; }

private:
    void dibuja_para_tamano() override;
    void acomoda_cli();
    void posiciones_cli();
    void pon_marcas();
    drawing::DatosRueda datos(bool papel);
    void pagina(platform::Surface& s, drawing::Destino d) override;
    void antes_de_vista_previa() override { conserva_filtro_ = true; }

    const VarianteIndividual& v_;
    FiltroEgo filtro_;
    bool conserva_filtro_ = false;  // the activation after a preview keeps the filter
    std::string encabezado_cli_;
    // The house chart (person I) and the nodal chart (person O) of carta_.
    EstadoTransformas transformas_;

    QLabel* Label1_;
    std::unique_ptr<platform::ui::MenuArray> menu_aspectos_;
};

ClickInd& click_ind();
ClickInd& integra();

// Registers "Click_ind" and "integra", which enables "Individual &Clicks
// Chart" and "&Integration Chart" and their toolbar buttons.
void instala_ventanas_individuales();

} // namespace vt::clicks::ui
