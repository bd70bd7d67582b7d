// frmCarta1: the harmonic chart window
#pragma once
// The harmonic chart window frmCarta1, opened by the harmonics window's
// "&Draw Chart": the wheel of one harmonic among the natal cusps, its
// Options (aspects of the transpersonal planets and of the lunar node), the
// aspects grid and a landscape page. The window holds its own chart: the
// chart on display when Draw Chart gave it its harmonic (the client's
// radix, as the calculation window shows it), with the harmonic in its
// wheel arrays and its kind; it draws its wheel and page from it and puts
// it on display for the aspects grid it opens.
#include "drawing/destino.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "tables/carta_armonica.hpp"

#include <memory>

namespace vt::tables::ui { class VentanaTexto; }

namespace vt::tables::ui {

class FrmCarta1 : public charts::ui::VentanaCarta {
public:
    FrmCarta1();
    ~FrmCarta1() override;

    drawing::CartaEnPantalla tipo_mostrado() const override;
    void op_Click(int indice);
    void cuadro_Click();
    void salir_Click();
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    // The wheel on the window from the window's own chart.
    void grafica_W();

    // The chart to show (Draw Chart), before the window is shown: harmonic
    // `a` in the wheel arrays of `natal`, the chart it belongs to.
    void define_carta(const CartaArmonica& a, const drawing::EstadoCarta& natal);
    const CartaArmonica& carta() const { return armonica_; }
    platform::ui::MenuArray& op() { return *op_; }
    QAction* cuadro() const { return cuadro_; }

private:
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    bool carga_activacion() override;
    void dibuja_para_tamano() override;
    void prepara_sub_ventanas() override;
    void medidas_carta();
    void pagina(platform::Surface& s, drawing::Destino d);
    CartaArmonica armonica_;
    bool definida_ = false;  // Draw Chart gave the window its chart
    std::unique_ptr<platform::ui::MenuArray> op_;
    QAction* cuadro_ = nullptr;
};

FrmCarta1& frm_carta1();

// The harmonics window's "&Draw Chart" and "&Compare Charts".
void dibuja_carta_Click();
void compara_cartas_Click();
// Adds those two menus to the harmonics window.
void menus_armonica(VentanaTexto& w);
void instala_carta_armonica();

// Page title of harmonic chart `c` (its kind) on `s` beside its wheel `g`
// (a title that would reach the wheel's labels breaks onto a second line).
void titulo_carta(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c);

} // namespace vt::tables::ui
