// frmBalance1: the balance window
#pragma once
// The balance window frmBalance1, "Dynamic Counting / Energy Balance": the
// natal chart computed last, scored by the table that tipo_balance names
// ("CD" dynamic counting, "BE" energy balance, "RI" the Richard Idemon
// method), on the window and on one landscape page for printer and preview.
// The Balance entries of the chart windows set tipo_balance and open it by
// the name "frmBalance1", handing over their chart; the window keeps both,
// with the engine's natal points, from that opening on.
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/fixed_grid.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/surface_window.hpp"

#include <QGroupBox>
#include <QLabel>

#include <memory>
#include <string>

namespace vt::drawing { struct Dibujo; }

namespace vt::energy::ui {

class FrmBalance1 : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    FrmBalance1();
    ~FrmBalance1() override;

    void Form_Activate() override;
    // The opener's chart, scored until the next opening (charts/ui/abre.hpp).
    void recibe_carta(const drawing::EstadoCarta& c);
    void parametros();
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void detalle_planetas_Click();
    void muestra_datos_Click();
    void salir_Click();

    QLabel* Label10() const { return Label10_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label4() const { return Label4_; }
    QGroupBox* Frame1() const { return Frame1_; }
    QGroupBox* Frame2() const { return Frame2_; }
    platform::ui::FixedGrid* Grid1() const { return Grid1_; }
    platform::ui::FixedGrid* Grid2() const { return Grid2_; }
    platform::ui::SurfaceWidget* picPos() const { return picPos_; }
    platform::ui::SurfaceWidget* piccas() const { return piccas_; }
    QAction* det35() const { return menu_detalle_planetas_; }
    QAction* ver35() const { return menu_muestra_datos_; }

private:
    void registra();
    void conteo_dinamico();
    void balance_energia();
    void balance_idemon();
    void pagina(platform::Surface& s, drawing::Destino d);

    QLabel* Label10_;
    QLabel* Label3_;
    QLabel* Label4_;
    QGroupBox* Frame2_;
    platform::ui::FixedGrid* Grid1_;
    platform::ui::FixedGrid* Grid2_;
    QGroupBox* Frame1_;
    platform::ui::SurfaceWidget* picPos_;
    platform::ui::SurfaceWidget* piccas_;
    std::unique_ptr<drawing::Dibujo> dibujo_propio_;
    drawing::Dibujo& dibujo_;  // this window, its positions boxes and its caption
    QAction* menu_muestra_datos_ = nullptr;
    QAction* menu_detalle_planetas_ = nullptr;
    // The chart scored and its table ("CD", "BE", "RI"), taken as the window opens.
    drawing::EstadoCarta carta_;
    std::string tipo_;
    bool recibida_ = false;
};

FrmBalance1& frm_balance1();

// Registers the window under "frmBalance1", which enables the Balance
// entries of the chart windows.
void instala_ventana_balance();

} // namespace vt::energy::ui
