#pragma once
// The radix-draconic comparison window frmComTD: the natal chart of record 1
// of datos.tmp inside and its draconic form outside on the one comparison
// wheel, with the cross aspects under the window's own fixed orb or the
// synastry table; the comparative aspects grid; one landscape page.
// Opened by "Radix-Draconic &Comparison" (nothing under the draconic zodiac).
#include "drawing/rueda_geometria.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>

#include <memory>

namespace vt::charts::ui {

class FrmComTD : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    FrmComTD();
    ~FrmComTD() override;

    // The opener's one call: the fixed orb back to 2, then the window shown.
    void abre();

    void Form_Activate() override;
    void op_Click(int indice);
    void orb_Click(int indice);
    void cuadro_Click();
    void ap37_Click(int indice = 0) override;
    void vp36_Click(int indice = 0) override;
    void salir_Click();

    double orbe() const { return orbe_; }
    bool cargada() const { return cargada_; }
    const drawing::GeometriaCarta& marco() const { return marco_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* laborbe() const { return laborbe_; }
    platform::ui::MenuArray& op() { return *op_; }

private:
    void registra();
    void copia_carta_interna();
    void calcula_draconica();
    void pone_cartas();
    void dibuja();
    void pagina();
    void avisa();

    QLabel* Label10_;
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* laborbe_;
    std::unique_ptr<platform::ui::MenuArray> op_;
    std::unique_ptr<platform::ui::MenuArray> orb_;
    double orbe_ = 2;  // its own: single-chart searches never change it
    bool cargada_ = false;
    drawing::GeometriaCarta marco_;
    double pos_[61] = {}, cusp_[13] = {};
    double pos_2_[61] = {}, cusp_2_[13] = {};
};

FrmComTD& frm_com_td();

// Registers "frmComTD", which enables "Radix-Draconic &Comparison".
void instala_ventana_com_td();

} // namespace vt::charts::ui
