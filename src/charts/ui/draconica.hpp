// frmDraco: the draconic chart window
#pragma once
// The draconic chart window frmDraco: the chart of datos.tmp measured from
// its true node, drawn by the shared wheel, with the aspect options, the
// data panels, the aspect grid and balance entries and one landscape page.
#include "drawing/destino.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "platform/ui/menus.hpp"

#include <memory>

namespace vt::charts::ui {

class FrmDraco : public VentanaCarta {
public:
    FrmDraco();

    bool Form_Unload() override;
    drawing::CartaEnPantalla tipo_mostrado() const override;

    void op_Click(int indice);
    void bal_Click(int indice);
    void aspe_Click();
    void salir_Click();
    // One page layout: the preview's Print calls back without an index.
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;

    platform::ui::MenuArray& op() { return *op_; }
    platform::ui::MenuArray& bal() { return *bal_; }
    QAction* aspe() const { return aspe_; }

private:
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    bool carga_activacion() override;
    void prepara_sub_ventanas() override;
    void dibuja_para_tamano() override;
    void transforma();
    void pagina(platform::Surface& s, drawing::Destino d);

    std::unique_ptr<platform::ui::MenuArray> op_;
    std::unique_ptr<platform::ui::MenuArray> bal_;
    QAction* aspe_ = nullptr;
};

FrmDraco& frm_draco();

} // namespace vt::charts::ui
