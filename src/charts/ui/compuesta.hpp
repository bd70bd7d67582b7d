#pragma once
// The composite chart window frmCompuesta: the inner or outer midpoint
// composite of the clients cliente_1 and cliente_2 of datos-do.tmp on the
// single-chart wheel, with the Data panel, the Values table of both natal
// charts beside both composites, the aspect grid and energy balance of the
// shown chart, the Compare menu that hands a natal chart and a composite to
// the composite-radix comparison (frmComCN), and one landscape page.
//
// The two kept charts and both composites live in the window object. A
// composite value of exactly 360 stays 360 there, and is drawn, placed and
// listed as 0 Aries. The composite has no latitudes or motions: its wheel's
// aspects carry no parallels and no motion marks.
#include "drawing/destino.hpp"
#include "charts/comparacion.hpp"
#include "charts/ui/ventana_carta.hpp"

#include <QFrame>
#include <QLabel>

#include <memory>
#include <string>

namespace vt::charts::ui {

class FrmCompuesta : public VentanaCarta {
public:
    FrmCompuesta();

    bool Form_Unload() override;
    drawing::CartaEnPantalla tipo_mostrado() const override;

    void op_Click(int indice);
    void cuadro_Click();
    void bal_Click(int indice);
    void mos_Click();
    void compu_Click(int indice);
    void comp_Click(int indice);
    void salir_Click();
    // One landscape page: the preview's Print calls back without an index.
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;

    platform::ui::MenuArray& op() { return *op_; }
    platform::ui::MenuArray& bal() { return *bal_; }
    platform::ui::MenuArray& compu() { return *compu_; }
    platform::ui::MenuArray& comp() { return *comp_; }
    QAction* mos() const { return mos_; }
    QLabel* Label1() const { return Label1_; }
    QFrame* Frame2() const { return Frame2_; }
    platform::ui::SurfaceWidget* valores() const { return valores_; }

    bool cargada() const { return cargada_; }
    const CartaGuardada& carta_1() const { return carta_1_; }
    const CartaGuardada& carta_2() const { return carta_2_; }
    const Compuesta& compuesta() const { return compuesta_; }
    const std::string& rotulo_1() const { return rotulo_1_; }
    const std::string& rotulo_2() const { return rotulo_2_; }

    // The Values table into `s` at the window's scales.
    void valores_compuesta(platform::Surface& s) const;

private:
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    bool carga_activacion() override;
    double y_sistema_valores() const;
    bool carga();
    void guarda_carta_1();
    // The wheel's frame and the controls for the window's present size.
    void coloca_compuesta();
    void encaja_rotulos();
    void dibuja_para_tamano() override;
    void guarda_carta_2();
    void calcula_compuesta();
    // The composite checked in the Composite menu (outer when none) into the wheel arrays.
    void pone_compuesta(bool interior);
    void dibuja();
    void pagina(platform::Surface& s, drawing::Destino d);
    // The title, both headers (their names short of the wheel g) and the lists.
    void pr_datos_compuesta(platform::Surface& s, const drawing::GeometriaCarta& g);

    std::unique_ptr<platform::ui::MenuArray> op_, bal_, compu_, comp_;
    QAction* cuadro_ = nullptr;
    QAction* mos_ = nullptr;
    QLabel* Label1_;
    QFrame* Frame2_;
    platform::ui::SurfaceWidget* valores_;
    bool cargada_ = false;
    std::string aviso_;
    CartaGuardada carta_1_, carta_2_;
    Compuesta compuesta_;
    std::string rotulo_1_, rotulo_2_;
};

FrmCompuesta& frm_compuesta();

// Registers "frmCompuesta" (enables "Composite Chart"): the entry checks
// "&Inner", unchecks "&Outer" and shows the window.
void instala_ventana_compuesta();

} // namespace vt::charts::ui
