// Frmclick_pu, Frmclick_do: the bridge-charts and double clicks windows
#pragma once
// The bridge-charts window Frmclick_pu and the double clicks window
// Frmclick_do: one class, each window a DobleClicks row. Two double wheels
// side by side, client I inside and client O outside, each pair loaded and
// projected just before its wheel; Clicks or (double clicks) Overlapping;
// one landscape page. Both records of datos-do.tmp must exist, on screen,
// printer and preview alike.
#include "drawing/destino.hpp"
#include "clicks/rueda_doble.hpp"
#include "clicks/transformas.hpp"
#include "clicks/ui/ventana_clicks.hpp"
#include "drawing/carta_estado.hpp"

#include <memory>
#include <string>

namespace vt::clicks::ui {

class FrmclickDoble : public VentanaClicks {
public:
    explicit FrmclickDoble(const DobleClicks& d);

    void Form_Activate() override;
    bool Form_Unload() override;
    // Quit: the bridge window unloads, the double clicks window hides and keeps its mode.
    void ksalir_Click() override;
    // Both records are checked again: the page never shows another chart under the clients' names.
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void supe_Click();
    void clicks_Click();

    const DobleClicks& diseno() const { return d_; }
    bool modo_superpuesto() const { return modo_superpuesto_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label1(int i) const { return i == 0 ? Label1_0_ : Label1_2_; }
    const drawing::GeometriaCarta& geometria(int i) const { return marcos_[i]; }

private:
    // Each wheel's own chart, as its activation (or the page) prepared it.
    struct RuedaDibujada {
        drawing::EstadoCarta carta;
        EstadoTransformas transformas;
    };
    // Loads both clients into `r` and projects them for wheel k (0 left, 1 right).
    bool prepara(int k, RuedaDibujada& r);
    void comprueba_registros();
    drawing::DatosRueda datos(int k, RuedaDibujada& r, const FilaClicks& fila) const;
    void pagina(platform::Surface& s, drawing::Destino d) override;
    void coloca_rotulos();
    void prepara_superficie();
    // Wheel k on the window, from the chart prepared for it.
    void dibuja_rueda(int k);
    void dibuja_para_tamano() override;

    RuedaDibujada ruedas_[2];
    int n_ruedas_ = 0;

    const DobleClicks& d_;
    bool modo_superpuesto_ = false;
    std::string texto_1_, texto_2_, nombre_1_, nombre_2_;
    int r1_ = 0, r2_ = 0;
    drawing::GeometriaCarta marcos_[2];
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* Label1_0_;
    QLabel* Label1_2_;
};

FrmclickDoble& frmclick_pu();
FrmclickDoble& frmclick_do();

// Registers "Frmclick_pu" and "Frmclick_do", which enables "Bridge Chart"
// and "Double Click Chart".
void instala_ventanas_dobles();

} // namespace vt::clicks::ui
