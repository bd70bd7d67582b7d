// frmTHN: the horizontal transit window
#pragma once
// The horizontal transit window frmTHN: the transiting longitudes of a
// period of whole years against time, with the natal aspect levels, the
// cusp lines, tropical or draconic frames, the year moves or the stored
// events, and one landscape page.
#include "drawing/destino.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "forecast/grafica_horizontal.hpp"
#include "forecast/transitos_horizontales.hpp"
#include "platform/ui/menus.hpp"

#include <QComboBox>

#include <memory>
#include <optional>
#include <string>

namespace vt::forecast::ui {

class FrmThn : public charts::ui::VentanaCarta {
public:
    FrmThn();

    bool Form_Unload() override;

    void cuerpo_transito_Click(int indice);
    void pp_Click(int indice);
    void tro_Click(int indice);
    void peri_Click();
    void avan_Click();
    void retra_Click();
    void limpia_Click();
    void salir_Click();
    void print_Click(int indice) override;
    void preview_Click(int indice) override;
    void evento_Click(int indice);

    platform::ui::MenuArray& pp1() { return *menu_cuerpo_transito_; }
    platform::ui::MenuArray& pp() { return *pp_; }
    platform::ui::MenuArray& tro() { return *tro_; }
    QAction* peri() const { return peri_; }
    QAction* avan() const { return avan_; }
    QAction* retra() const { return retra_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    platform::ui::SurfaceWidget* Picture1() const { return Picture1_; }
    platform::ui::SurfaceWidget* Picture2() const { return Picture2_; }
    platform::ui::SurfaceWidget* Picture3() const { return Picture3_; }
    QComboBox* Combo1() const { return Combo1_; }

    const Periodo& periodo() const { return periodo_; }
    const Muestreo& muestreo() const { return muestreo_; }
    const MarcoHorizontal& marco_grafica() const { return marco_h_; }
    const std::string& tipo_transito() const { return tipo_; }

protected:
    // The activation's steps: the client's radix, whatever window was in front.
    drawing::CartaEnPantalla tipo_mostrado() const override;
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    // The radix record and the period (asked when pending) sampled; false,
    // the window hidden, when either is missing.
    bool carga_activacion() override;
    // The curves of every body offered ("All").
    void completa_dibujo() override;

private:
    bool define_periodo();
    void muestrea();
    void radix_tropical();
    // The graph's scale and the controls for the window's present size.
    void coloca_grafica();
    // The header reaches down to the graph's top rule: the glyph column's
    // box above that rule is blank.
    platform::ui::HeaderRoom sitio_cabecera() const override;
    // Behind another window: the graph of its own period for a new size.
    void dibuja_para_tamano() override;
    // The chosen event's date the graph marks, kept at the activation and
    // at each choice; none without event analysis or a choice.
    void toma_evento();
    void graf_horizontal();
    GraficaHorizontal grafica(double ex, double ey) const;
    void rotulos_periodo();
    void pagina(platform::Surface& s, drawing::Destino d);

    std::unique_ptr<platform::ui::MenuArray> menu_cuerpo_transito_, pp_, tro_;
    QAction* peri_ = nullptr;
    QAction* avan_ = nullptr;
    QAction* retra_ = nullptr;
    QLabel* Label1_;
    QLabel* Label2_;
    platform::ui::SurfaceWidget* Picture1_;
    platform::ui::SurfaceWidget* Picture2_;
    platform::ui::SurfaceWidget* Picture3_;
    QComboBox* Combo1_;

    Periodo periodo_;
    Muestreo muestreo_;
    MarcoHorizontal marco_h_;
    double escala_x_ = 1, escala_y_ = 1;
    bool draconico_ = false;
    std::string tipo_ = "TROPIC - TROPIC";
    double hora_natal_ = 0;
    agepoint::MomentoPe nacimiento_;
    int n_eventos_ = 0;
    std::optional<std::string> evento_;  // the marker's date
};

FrmThn& frm_thn();

// Installs the window under "frmTHN" for the calculation window.
void instala_ventana_thn();

} // namespace vt::forecast::ui
