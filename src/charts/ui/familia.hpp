#pragma once
// The family-model window `familia`: the chart of datos.tmp with only the
// aspects of the Sun, the Moon and Saturn, those three drawn larger, its
// data frame switched by "Show &Years", the aspect grid and the aspect
// figures of the same aspects, and one landscape page.
#include "drawing/destino.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "platform/ui/menus.hpp"

#include <memory>

namespace vt::charts::ui {

class Familia : public VentanaCarta {
public:
    Familia();

    bool Form_Unload() override;
    drawing::CartaEnPantalla tipo_mostrado() const override;

    void op_Click(int indice);
    void aspe_Click();
    void estru_Click();
    void salir_Click();
    // One page layout: the preview's Print calls back without an index.
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;

    platform::ui::MenuArray& op() { return *op_; }
    QAction* aspe() const { return aspe_; }
    QAction* estru() const { return estru_; }

protected:
    void redibuja() override;

private:
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    bool carga_activacion() override;
    void prepara_sub_ventanas() override;
    void dibuja_para_tamano() override;
    void parametros_familia();
    void pagina(platform::Surface& s, drawing::Destino d);

    std::unique_ptr<platform::ui::MenuArray> op_;
    QAction* aspe_ = nullptr;
    QAction* estru_ = nullptr;
};

Familia& familia();
void abre_familia();

} // namespace vt::charts::ui
