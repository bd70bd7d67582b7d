// frmHuber, frmLocal: the radix and relocated chart windows
#pragma once
// The radix chart window frmHuber and its twin for the relocated chart,
// frmLocal: the chart of datos.tmp as a Huber wheel with its data panels,
// options, sub-windows (aspect grid, balance, quadrants, figures) and a
// portrait and a landscape page for printer and preview.
#include "drawing/destino.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "platform/ui/menus.hpp"

#include <functional>
#include <memory>
#include <string>

namespace vt::charts::ui {

class FrmHuber : public VentanaCarta {
public:
    // `antes_de_imprimir` adds a window's own entry before "&Print" (the
    // technique chart's comparison); it is kept as accion_propia().
    explicit FrmHuber(bool local, const std::function<QAction*(platform::ui::MenuBar&)>& antes_de_imprimir = {});

    bool Form_Unload() override;
    drawing::CartaEnPantalla tipo_mostrado() const override;

    void op_Click(int indice);
    void balance_Click(int indice);
    void aspe_Click();
    void cuadra_Click();
    void estru_Click();
    void salir_Click();

    // Record 1 of datos.tmp taken as the chart this window shows: each
    // activation puts it back as record 1, so a window coming back draws
    // its own chart, not the one another window wrote last.
    void toma_registro();
    const std::string& registro() const { return registro_; }

    platform::ui::MenuArray& op() { return *op_; }
    platform::ui::MenuArray& bk37() { return *menu_balance_; }
    QAction* aspe() const { return aspe_; }
    QAction* cuadra() const { return cuadra_; }
    QAction* estru() const { return estru_; }
    bool local() const { return local_; }

protected:
    void antes_de_colocar() override;
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    bool carga_activacion() override;
    void prepara_sub_ventanas() override;
    void dibuja_para_tamano() override;
    void parametros_rueda();
    void paneles_por_modo();
    // The horary chart's four rising and setting lines, and the question
    // line (the event's name) of a horary chart.
    void lineas_horarias();
    void evento_horario();
    // Whether the technique of the chart on show is the horary chart: the
    // request window's last technique, for a window that keeps none.
    virtual bool tecnica_horaria() const;
    void pagina(platform::Surface& s, drawing::Destino d, int indice) override;
    bool huber() const { return huber_; }
    QAction* accion_propia() const { return propia_; }

private:
    // datos.tmp made the window's own chart again.
    void restaura_registro();

    bool local_;
    bool huber_ = false;
    std::string registro_;
    std::unique_ptr<platform::ui::MenuArray> op_;
    std::unique_ptr<platform::ui::MenuArray> menu_balance_;
    QAction* aspe_ = nullptr;
    QAction* cuadra_ = nullptr;
    QAction* estru_ = nullptr;
    QAction* propia_ = nullptr;
};

FrmHuber& frm_huber();
FrmHuber& frm_local();

} // namespace vt::charts::ui
