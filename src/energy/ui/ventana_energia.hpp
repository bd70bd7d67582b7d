#pragma once
// What the four Huber-method windows of the energy analysis share: a white
// fixed window in pixels with the chart header in Label10, the Print and
// Quit menus, registration as form_activo, the window's own chart (or a
// message and nothing drawn), and the Printer and Preview commands of one
// landscape page. Each window adds its drawing and its page, both from its
// own chart. A window opened from a chart window receives that window's
// chart as it opens and keeps it; the others load record 1 of datos.tmp at
// every activation.
#include "app/ui/estado_compartido.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>

#include <string>

namespace vt::energy::ui {

inline constexpr const char* aviso_sin_carta_energia =
    "There is no chart to analyse: calculate the client's chart first";

class VentanaEnergia : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    ~VentanaEnergia() override;

    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    virtual void salir_Click() { quit(); }
    // Behind another window: the drawing of the last activation, for the new size.
    void frame_resized() override;

    QLabel* Label10() const { return Label10_; }
    bool cargada() const { return cargada_; }
    // Opened from a chart window (charts/ui/abre.hpp, abre_con_carta): its
    // chart, kept until the next opening, in place of the record.
    void recibe_carta(const drawing::EstadoCarta& c);

protected:
    explicit VentanaEnergia(const char* caption);
    // Place, clear, caption, hourglass, form_activo and the record, loaded
    // into carta_ over the chart on display (whose kind it keeps). False (with
    // the footer drawn, the pointer back and the message shown) without a chart.
    bool activa(const std::string& caption);
    void registra();
    // Label10 holds the header, at the top left fraction of the window given.
    void muestra_cabecera(double ancho = 0.253);
    // What the activation draws once the chart is loaded, for the window's
    // present size, on the cleared window.
    virtual void dibuja_para_tamano() = 0;
    // At the end of the activation: the chart on display becomes this
    // window's, as the windows opened after it expect, and the state its
    // drawing read is kept.
    void guarda_estado();
    // The page, drawn on the surface the print command gives.
    virtual void pagina(platform::Surface& s, drawing::Destino d) = 0;
    // "<que> for <kind> Chart of <client>": the received chart's kind and
    // client, else the kind on display and the subject's name.
    std::string titulo_de(const std::string& que) const;
    // The Huber mode of the received chart's drawing, else the one in force.
    bool huber() const;
    // The Preview command also sets fecha_definida (all but the quadrants).
    bool define_fecha_ = true;

    QLabel* Label10_;
    bool cargada_ = false;
    bool recibida_ = false;
    // The chart this window draws and prints.
    drawing::EstadoCarta carta_;

private:
    void avisa();

    app::ui::EstadoPropio propio_;
};

// A bold "MS Sans Serif" 8.25 label on the window.
QLabel* etiqueta_energia(QWidget* padre, Qt::Alignment alineacion);
// A label left centred in the place its window gave it while its text fits
// there; a longer text (a technique's name) widens it about that centre,
// kept right of the header `cabecera` and inside a window `ancho_ventana`
// pixels wide.
void ensancha_a_su_texto(QLabel* l, const QWidget* cabecera, int ancho_ventana);

} // namespace vt::energy::ui
