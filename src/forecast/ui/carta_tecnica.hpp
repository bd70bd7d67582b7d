// Carta_h: the technique chart window
#pragma once
// The technique chart window Carta_h: the radix window's wheel, panels,
// options, sub-windows and pages for the chart a dated technique wrote,
// with the group's stored events in Combo1 (a choice recomputes the
// technique for that event) and "&Compare to Natal".
//
// The window keeps the request its chart was computed for, the record line
// its technique wrote (its loading names the chart whole) and the
// technique's title (toma_tecnica, by the request and by a stored-event
// choice) and shows them at each activation: its caption "<title> Chart
// for <client>" and its pages' "<title> Chart" agree. It holds the chart it draws, its header
// rewritten as the window shows it (cabecera_tecnica), and puts it in force
// as the chart on display for its sub-windows (the aspect grid, the
// balances, the quadrants, the figures).
#include <QComboBox>

#include <optional>
#include <string>

#include "charts/ui/radix.hpp"
#include "data/peticion.hpp"

namespace vt::forecast::ui {

class CartaH : public charts::ui::FrmHuber {
public:
    CartaH();

    void evento_Click();
    // Takes what the technique just computed for `p` as the chart this
    // window shows: its request, record and `titulo`.
    void toma_tecnica(const data::PeticionTecnica& p, const std::string& titulo);
    // The request of the chart on show; none before the first.
    const std::optional<data::PeticionTecnica>& peticion() const { return peticion_; }
    void compara_natal_Click();

    QComboBox* Combo1;
    QAction* con36 = nullptr;

    // The key of the client the request computed the chart for (a chart
    // belongs to its client; empty before the first request).
    const std::string& cliente() const { return cliente_; }
    void toma_cliente(const std::string& clave) { cliente_ = clave; }

protected:
    // The radix window's activation, with the stored events listed first
    // and its own entries set among the sub-windows' commands.
    void antes_de_colocar() override;
    void prepara_sub_ventanas() override;
    // The technique's title is the kind it shows, and its caption.
    drawing::CartaEnPantalla tipo_mostrado() const override;
    std::string titulo_activo() const override;
    void dibuja_para_tamano() override;
    // Of the request the chart was computed for.
    bool tecnica_horaria() const override;
    // The radix window's pages, headed by the chart's whole name.
    void pagina(platform::Surface& s, drawing::Destino d, int indice) override;

private:
    // The chart's header and Label10: the chart's whole name, the header's
    // next lines cut before its first "[", then the request's place label.
    void cabecera_tecnica();

    bool balance_oculto_ = false;
    std::optional<data::PeticionTecnica> peticion_;
    std::string cliente_;
    std::string titulo_;  // the technique's title, without a closing " Chart"
    std::string nombre_cliente_;  // the client's, as the activation found it
};

CartaH& carta_h();

// Installs "Carta_h" and the request's hook that shows it.
void instala_carta_h();

} // namespace vt::forecast::ui
