// frmCasas, frmNodal (frm_derivada): the house and nodal chart windows
#pragma once
// The house chart window frmCasas and the nodal chart window frmNodal: the
// chart of datos.tmp in house space (every house 30 degrees) or in the nodal
// frame (cusp 1 on the node, houses running back, the zodiac mirrored), on
// the radix windows' base, with their options, panels, year scale, aspect
// grid, figures and (nodal) balance entries, and a portrait and a landscape
// page for printer and preview.
#include "drawing/destino.hpp"
#include "charts/espacio_casas.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "platform/ui/menus.hpp"

#include <memory>

namespace vt::charts::ui {

class FrmDerivada : public VentanaCarta {
public:
    explicit FrmDerivada(bool nodal);

    bool Form_Unload() override;
    drawing::CartaEnPantalla tipo_mostrado() const override;

    void op_Click(int indice);
    void balance_Click(int indice);
    void aspe_Click();
    void estru_Click();
    void salir_Click();
    // The whole window: wheel, panels and (Show Years) the year scale.
    void grafica();

    bool nodal() const { return nodal_; }
    platform::ui::MenuArray& op() { return *op_; }
    platform::ui::MenuArray* bk37() { return menu_balance_.get(); }
    QAction* aspe() const { return aspe_; }
    QAction* estru() const { return estru_; }
    const EspacioCasas& espacio() const { return espacio_; }

private:
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    bool carga_activacion() override;
    void prepara_sub_ventanas() override;
    void dibuja_para_tamano() override;
    void parametros();
    void paneles();
    void pagina(platform::Surface& s, drawing::Destino d, int indice) override;

    bool nodal_;
    EspacioCasas espacio_;
    std::unique_ptr<platform::ui::MenuArray> op_;
    std::unique_ptr<platform::ui::MenuArray> menu_balance_;
    QAction* aspe_ = nullptr;
    QAction* estru_ = nullptr;
};

FrmDerivada& frm_casas();
FrmDerivada& frm_nodal();

} // namespace vt::charts::ui
