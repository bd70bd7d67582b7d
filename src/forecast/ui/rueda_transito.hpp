// frmTransito: the circular transit window
#pragma once
// The circular transit window frmTransito: the client's radix wheel with
// the transiting bodies of a date on an outer ring, their table in Pictra,
// their aspects to the radix, the Date and Time panels, the stored events
// while event analysis is on, and one landscape page.
#include "drawing/destino.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "forecast/rueda_transito.hpp"
#include "forecast/transitos.hpp"
#include "platform/ui/menus.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace vt::forecast::ui {

class FrmTransito : public charts::ui::VentanaCarta {
public:
    FrmTransito();

    bool Form_Unload() override;

    void op_Click(int indice);
    void planeta_transito_Click(int indice);
    void orb_Click();
    void aclear_Click();
    void salir_Click();
    void print_Click(int indice) override;
    void preview_Click(int indice) override;
    // Date panel: a step of +-1, 7, 30 or 365 days; "O&THER" a typed date.
    void paso_fecha(int dias);
    void otra_fecha_Click();
    // Time panel: "+1" (+4 minutes), "-1" (-4), "&OTHER" typed minutes.
    void minuto(int signo);
    void otros_minutos_Click();
    void evento_Click(int indice);

    platform::ui::MenuArray& op() { return *op_; }
    platform::ui::MenuArray& tra5() { return *menu_planeta_transito_; }
    platform::ui::SurfaceWidget* Pictra() const { return Pictra_; }
    QLabel* Labeltra() const { return Labeltra_; }
    QLabel* Label5() const { return Label5_; }
    QLabel* Label6() const { return Label6_; }
    QLabel* Label9() const { return Label9_; }
    QGroupBox* Frame2() const { return Frame2_; }
    QGroupBox* Frame3() const { return Frame3_; }
    QComboBox* Combo1() const { return Combo1_; }
    QPushButton* boton(const char* nombre) const;

    const agepoint::Fecha& fecha_transito() const { return fecha_; }
    double hora_transito() const { return hora_; }
    double orbe_transito() const { return orbe_; }
    const LongitudesTransito& longitudes() const { return longitudes_; }
    const agepoint::MomentoPe& momento_radix() const { return radix_; }

protected:
    // The activation's steps: the client's radix, whatever window was in front.
    drawing::CartaEnPantalla tipo_mostrado() const override;
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    // The radix record and the date of the transits (asked when pending);
    // false, the window hidden, when either is missing.
    bool carga_activacion() override;

private:
    void radix_transito();
    // The wheel's frame and the controls for the window's present size.
    void coloca_transito();
    // Behind another window: the transits it holds drawn for a new size.
    void dibuja_para_tamano() override;
    bool define_fecha_transito();
    // The wheel, the table and the transits held, in the window's own frame.
    void graf_transito();
    // The transits of the window's date and time in its radix's zodiac (the
    // date put in force as the date of interest), and their drawing.
    void calcula_transitos();
    void dibuja_transitos();
    // A command's redraw: the transits computed anew and drawn, the chart
    // put in force and the state kept.
    void transitos_de_nuevo();
    void copia_interes();
    void desplaza(double minutos);
    OpcionesTransito opciones() const;
    TablaTransito tabla() const;
    void pagina(platform::Surface& s, drawing::Destino d);

    std::unique_ptr<platform::ui::MenuArray> op_, menu_planeta_transito_;
    platform::ui::SurfaceWidget* Pictra_;
    QLabel* Labeltra_;
    QLabel* Label5_;
    QLabel* Label6_;
    QLabel* Label9_;
    QGroupBox* Frame2_;
    QGroupBox* Frame3_;
    QComboBox* Combo1_;

    agepoint::Fecha fecha_;
    double hora_ = 0;
    double orbe_ = 2;
    LongitudesTransito longitudes_{};
    agepoint::MomentoPe radix_;
    int n_eventos_ = 0;
    // The activation under way is an opening (not a window brought back or
    // redrawn for a new size): it asks the date anew.
    bool apertura_ = false;
};

FrmTransito& frm_transito();

// Installs the window under "frmTransito" for the calculation window.
void instala_ventana_transito();

} // namespace vt::forecast::ui
