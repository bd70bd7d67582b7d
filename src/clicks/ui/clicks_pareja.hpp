// Frmclick: the clicks chart window of two clients
#pragma once
// The clicks chart window Frmclick: the two clients of datos-do.tmp on one
// wheel, person I inside and person O outside, each as a house chart or a
// nodal chart ("&Chart Type"), with the clicks between them (superpuesta
// "N") or each one's own aspects ("S", the overlapping chart), a positions
// box per person, and one landscape page for printer and preview.
#include "drawing/destino.hpp"
#include "clicks/contactos.hpp"
#include "clicks/pagina_clicks.hpp"
#include "clicks/transformas.hpp"
#include "clicks/ui/ventana_clicks.hpp"

#include <memory>
#include <string>

namespace vt::clicks::ui {

inline constexpr const char* aviso_un_cliente = "It isn't possible doing a Group Analysis with just ONE Client";

class Frmclick : public VentanaClicks {
public:
    Frmclick();

    void Form_Activate() override;

    void tipo_carta_Click(int indice);
    void graf_cli();

    int tipo_cartas() const { return tipo_cartas_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label1(int i) const { return i == 0 ? Label1_0_ : Label1_2_; }
    platform::ui::MenuArray& tf2() { return *menu_tipo_carta_; }
    const std::string& rotulo_cli_1() const { return rotulo_cli_1_; }
    const std::string& rotulo_cli_2() const { return rotulo_cli_2_; }
    // The wheel drawn last on the window.
    const drawing::GeometriaCarta& geometria() const { return marco_; }

private:
    void dibuja_para_tamano() override;
    void coloca_controles();
    // The two clients' headers fitted to their boxes (platform/ui/header_fit).
    void encaja_cabeceras();
    void posiciones_cli();
    bool casas_1() const { return tipo_cartas_ == 1 || tipo_cartas_ == 2; }
    bool casas_2() const { return tipo_cartas_ == 1 || tipo_cartas_ == 3; }
    PersonaClicks persona(int n) const;
    drawing::DatosRueda datos(const clicks::FilaClicks& fila);
    // The page's wheel, its frame returned.
    drawing::GeometriaCarta pr_graf_cli(platform::Surface& s, drawing::Destino d);
    void pagina(platform::Surface& s, drawing::Destino d) override;

    int tipo_cartas_ = 0;  // kept from one opening to the next
    std::string rotulo_cli_1_, rotulo_cli_2_;
    // Each person's motion marks, as its record gave them.
    std::string marcas_1_[61], marcas_2_[61];
    // Person I and person O of carta_, each as a house or a nodal chart.
    EstadoTransformas transformas_;
    // "S" overlapping, "N" clicks: the calculation window's choice at activation.
    std::string superpuesta_;

    QLabel* Label2_;
    QLabel* Label1_0_;
    QLabel* Label3_;
    QLabel* Label1_2_;
    std::unique_ptr<platform::ui::MenuArray> menu_tipo_carta_;
};

Frmclick& frmclick();

// Registers the window as "Frmclick", which enables the calculation
// window's "Clicks Chart" and "Overlapping Chart".
void instala_ventana_clicks();

} // namespace vt::clicks::ui
