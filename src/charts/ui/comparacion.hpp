#pragma once
// The comparison windows: two charts on the one comparison wheel, the first
// inside and the second outside, with the cross aspects under the window's
// own fixed orb or the synastry table; the comparative aspects grid; one
// landscape page. One class; the windows differ by their row:
//   frmComparar  two records of datos-do.tmp (cliente_1 inside, cliente_2
//                outside), "&Invert", every activation back to the orb 2
//   frmComTD     record 1 of datos.tmp inside, its draconic form outside;
//                the orb is 2 when opened and kept across activations
// The lateral presentation (two wheels side by side) is not offered yet.
#include "drawing/rueda_geometria.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>

#include <memory>
#include <string>

namespace vt::charts::ui {

struct FilaComparacion {
    const char* caption;          // design caption
    const char* menu_fijo;        // orb(1)
    const char* menu_tabla;       // orb(2)
    double centro_y_entre;        // the wheel's centre at H / this
    bool dos_registros;           // datos-do.tmp; else datos.tmp and its draconic form
    bool invertir;                // the "&Invert" command
    bool reinicia_orbe;           // every activation: the fixed orb 2
    const char* titulo_papel;
};

extern const FilaComparacion fila_comparar;
extern const FilaComparacion fila_com_td;

// What a two-record comparison shows when the second record is missing.
inline constexpr const char* aviso_un_cliente = "It is not possible to perform a Group Analysis with just ONE Client";

class VentanaComparacion : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    explicit VentanaComparacion(const FilaComparacion& fila);
    ~VentanaComparacion() override;

    // The opener's call: the fixed orb back to 2, then the window shown.
    void abre();

    void Form_Activate() override;
    void op_Click(int indice);
    void orb_Click(int indice);
    void cuadro_Click();
    void invertir_Click();
    void ap37_Click(int indice = 0) override;
    void vp36_Click(int indice = 0) override;
    void salir_Click();

    double orbe() const { return orbe_; }
    bool cargada() const { return cargada_; }
    const drawing::GeometriaCarta& marco() const { return marco_; }
    const std::string& rotulo_1() const { return rotulo_1_; }
    const std::string& rotulo_2() const { return rotulo_2_; }
    const double* planetas_internos() const { return pos_; }
    QLabel* Label10() const { return Label10_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* laborbe() const { return laborbe_; }
    platform::ui::MenuArray& op() { return *op_; }
    QAction* invertir() const { return invertir_; }

private:
    void registra();
    void marco_superpuesta();
    bool carga_cartas();
    bool carga_dos_registros();
    bool carga_draconica();
    void pone_cartas();
    void dibuja();
    void pagina();
    void avisa(const std::string& texto);

    const FilaComparacion& fila_;
    QLabel* Label10_;
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* laborbe_;
    QAction* invertir_ = nullptr;
    std::unique_ptr<platform::ui::MenuArray> op_;
    std::unique_ptr<platform::ui::MenuArray> orb_;
    double orbe_ = 2;  // its own: single-chart searches and table mode never change it
    bool cargada_ = false;
    std::string aviso_;
    drawing::GeometriaCarta marco_;
    std::string rotulo_1_, rotulo_2_, cabecera_1_, cabecera_2_;
    double pos_[61] = {}, cusp_[13] = {};
    double pos_2_[61] = {}, cusp_2_[13] = {};
    double lat_vel_1_[61][4] = {}, lat_vel_2_[61][4] = {};
};

VentanaComparacion& frm_comparar();
VentanaComparacion& frm_com_td();

// Registers "frmComparar" and "frmComTD", which enables "Chart Comparison"
// and "Radix-Draconic &Comparison". The technique chart window's "&Compare
// to Natal" writes datos-do.tmp and cliente_1/2, then calls abre_comparacion().
void instala_ventanas_comparacion();
void abre_comparacion();

} // namespace vt::charts::ui
