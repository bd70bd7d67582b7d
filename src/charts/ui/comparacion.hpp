#pragma once
// The comparison windows: two charts on the one comparison wheel, the first
// inside and the second outside, with the cross aspects under the window's
// own fixed orb or the synastry table; or side by side as two wheels (the
// lateral presentation); the comparative aspects grid; one landscape page.
// One class; the windows differ by their row:
//   frmComparar  two records of datos-do.tmp (cliente_1 inside, cliente_2
//                outside), "&Invert", every activation back to the orb 2
//   frmComTD     record 1 of datos.tmp inside, its draconic form outside;
//                the orb is 2 when opened and kept across activations
//   frmComCN     a natal chart and a composite, handed over by the
//                composite window's Compare menu
//   frmComN_Ar   the radix and one of its harmonics, handed over by the
//                harmonic window's "&Compare Charts"
// The windows fed by an opener take their charts when it hands them over,
// never again from the shared wheel arrays a lateral drawing overwrites.
// Every ring carries its own chart's motions (a harmonic ring n times the
// natal ones, a composite ring none). The window draws from a chart of its
// own whose kind is the outer ring's, and puts the record it loaded and the
// wheel arrays it drew in force as the chart on display, leaving the kind on
// display as it was; the comparative grid it opens receives that chart with
// the contacts and captions of the window's last superposed drawing.
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "charts/comparacion.hpp"
#include "drawing/rueda_geometria.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/menus.hpp"
#include "app/ui/estado_compartido.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>

#include <memory>
#include <string>

namespace vt::drawing { struct Dibujo; }

namespace vt::charts::ui {

enum class FuenteCartas { registros, draconica, opener };
enum class Rotulos { comparar, draconica, compuesta, armonica };

struct FilaComparacion {
    const char* caption;          // design caption
    const char* menu_cuadro;      // the aspects grid entry
    const char* menu_fijo;        // orb(1); nullptr: "&Orb" is one command (fixed orb)
    const char* menu_tabla;       // orb(2)
    drawing::MarcoRueda marco;    // the superposition's centre, radius and scales
    FuenteCartas fuente;
    Rotulos rotulos;              // the labels' places and texts
    bool invertir;                // the "&Invert" command
    bool reinicia_orbe;           // every activation: the fixed orb 2 and its rule
    bool lateral;                 // "&Lateral Presentation"
    bool signos_fuera;            // lateral sign glyphs at 0.12 / 0.10 R
    const char* tipo_2;           // chart kind of the outer ring while it is drawn
    const TituloSuperpuesta* titulo;
    const TituloLateral* titulo_lateral;
};

extern const FilaComparacion fila_comparar;
extern const FilaComparacion fila_com_td;
extern const FilaComparacion fila_com_cn;
extern const FilaComparacion fila_com_n_ar;

// What a two-record comparison shows when the second record is missing.
inline constexpr const char* aviso_un_cliente = "It is not possible to perform a Group Analysis with just ONE Client";

class VentanaComparacion : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    explicit VentanaComparacion(const FilaComparacion& fila);
    ~VentanaComparacion() override;

    // The opener's call: the fixed orb back to 2, then the window shown.
    void abre();
    // The opener's hand-over: both rings (pos_planetas, planetas_2), their
    // cusps and motions (carta_lat_vel_1, _2) from `c`, the captions from
    // the chart windows' shared labels, then the window shown.
    void recibe_cartas(const drawing::EstadoCarta& c);

    void Form_Activate() override;
    // Behind another window: the presentation on display for the new size.
    void frame_resized() override;
    void op_Click(int indice);
    void presentacion_lateral_Click();
    void orb_Click(int indice);
    void cuadro_Click();
    void invertir_Click();
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void salir_Click();

    double orbe() const { return orbe_; }
    bool cargada() const { return cargada_; }
    bool lateral() const { return lateral_; }
    const drawing::GeometriaCarta& marco() const { return marco_; }
    const drawing::GeometriaCarta& rueda_lateral(int i) const { return laterales_[i]; }
    const std::string& rotulo_1() const { return rotulo_1_; }
    const std::string& rotulo_2() const { return rotulo_2_; }
    const double* planetas_internos() const { return pos_; }
    const double* planetas_externos() const { return pos_2_; }
    const double (*lat_vel(int i) const)[4] { return i == 1 ? lat_vel_1_ : lat_vel_2_; }
    QLabel* Label10() const { return Label10_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* laborbe() const { return laborbe_; }
    platform::ui::MenuArray& op() { return *op_; }
    QAction* invertir() const { return invertir_; }
    QAction* com36() const { return menu_presentacion_lateral_; }
    QAction* cuadro() const { return cuadro_; }
    QAction* orb36() const { return orb36_; }

private:
    void registra();
    void marco_superpuesta();
    bool carga_cartas();
    bool carga_dos_registros();
    bool carga_draconica();
    void pone_rotulos();
    // The two headers fitted to their texts (the superposition's labels).
    void encaja_rotulos();
    void pone_cartas();
    // The chart drawn last in force as the chart on display (see above).
    void publica_carta();
    void dibuja();
    void dibuja_lateral(platform::Surface& s, drawing::Destino d);
    void muestra_presentacion();
    void pagina(platform::Surface& s, drawing::Destino d);
    void avisa(const std::string& texto);

    const FilaComparacion& fila_;
    QLabel* Label10_;
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* laborbe_;
    QAction* invertir_ = nullptr;
    QAction* menu_presentacion_lateral_ = nullptr;
    QAction* cuadro_ = nullptr;
    QAction* orb36_ = nullptr;
    std::unique_ptr<platform::ui::MenuArray> op_;
    std::unique_ptr<platform::ui::MenuArray> orb_;
    double orbe_ = 2;  // its own: single-chart searches and table mode never change it
    bool cargada_ = false;
    bool recibida_ = false;  // the opener handed the charts over
    bool lateral_ = false;   // com36 reads "&Superposition"
    std::string aviso_;
    drawing::GeometriaCarta marco_;
    std::unique_ptr<drawing::Dibujo> dibujo_propio_;
    drawing::Dibujo& dibujo_;  // this window, its caption and its orb label
    drawing::GeometriaCarta laterales_[2];
    drawing::EstadoCarta carta_;  // the one the wheels draw
    app::ui::EstadoPropio propio_;
    std::string rotulo_1_, rotulo_2_, cabecera_1_, cabecera_2_;
    double pos_[61] = {}, cusp_[13] = {};
    double pos_2_[61] = {}, cusp_2_[13] = {};
    double lat_vel_1_[61][4] = {}, lat_vel_2_[61][4] = {};
};

VentanaComparacion& frm_comparar();
VentanaComparacion& frm_com_td();
VentanaComparacion& frm_com_cn();
VentanaComparacion& frm_com_n_ar();

// Registers "frmComparar", "frmComTD", "frmComCN", "frmComN_Ar" and the
// composite window "frmCompuesta", which enables "Chart Comparison",
// "Radix-Draconic C&omparison", "Composite Chart", the composite's Compare
// menu and the harmonic window's "&Compare Charts". The technique chart
// window's "&Compare to Natal" writes datos-do.tmp and cliente_1/2, then
// calls abre_comparacion().
void instala_ventanas_comparacion();
void abre_comparacion();

// The harmonic of a "Harmonic  n" caption; 1 when it names none.
int numero_de_armonico(const std::string& rotulo);

} // namespace vt::charts::ui
