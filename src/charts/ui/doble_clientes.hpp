// frmdoble_na, frmdoble_no, frmdoble_ca: the two-client chart windows
#pragma once
// The Double Radix, Double Nodal and Double House Chart windows
// (frmdoble_na, frmdoble_no, frmdoble_ca) and the two double charts with
// clicks (frmdoble_no_cli, frmdoble_ca_cli): one class, each window a
// DobleClientes row. Client I's wheel left, client O's right, each carrying
// its own years; both records are loaded from datos-do.tmp at activation
// and every drawing (window, printer, preview, anew behind another window)
// draws them as loaded then; the clicks windows then draw their combined
// wheel between the two. Both records must exist.
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "charts/multiple.hpp"
#include "charts/ui/ventana_multiple.hpp"

#include <string>

namespace vt::charts::ui {

class FrmDobleClientes : public VentanaMultiple {
public:
    explicit FrmDobleClientes(const DobleClientes& d);

    const DobleClientes& diseno() const { return d_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    const drawing::GeometriaCarta& geometria(int i) const { return marcos_[i]; }
    // Client I's and client O's header texts and birth dates, as last loaded.
    const std::string& rotulo(int i) const { return rotulos_[i]; }
    const std::string& fecha(int i) const { return fechas_[i]; }
    // The clicks windows' values the combined wheel reads: its kind (set
    // after the second side wheel) and "N" (the clicks) or "S" (each
    // client's own aspects); activation sets "N".
    int tipo_carta_cli() const { return tipo_carta_cli_; }
    const std::string& modo_superpuesta() const { return modo_superpuesta_; }

    // Client i's record into `c` as a load leaves it, without the load's
    // changes to what is in force.
    void toma_cliente(drawing::EstadoCarta& c, int i) const;

protected:
    std::string titulo() const override;
    bool carga() override;
    std::string aviso() const override;
    void grafica() override;
    void pagina(platform::Surface& s, drawing::Destino d) override;
    // The clicks windows' combined wheel, after both side wheels on the same
    // surface (its window class lives with the clicks charts).
    virtual void rueda_combinada(platform::Surface& s, drawing::Destino d);
    // That wheel as last drawn, which client I's printed header keeps clear
    // of; none without it.
    virtual const drawing::GeometriaCarta* rueda_entre() const { return nullptr; }

private:
    // Loads client i (0, 1); false when its record cannot be read.
    bool carga_cliente(int i);
    void dibuja(platform::Surface& s, drawing::Destino d, bool papel, const double* prop);

    const DobleClientes& d_;
    int registros_[2] = {};
    drawing::EstadoCarta clientes_[2];
    std::string rotulos_[2], fechas_[2], nombres_[2];
    drawing::GeometriaCarta marcos_[2];
    int tipo_carta_cli_ = 0;
    std::string modo_superpuesta_;
    QLabel* Label1_;
    QLabel* Label2_;
};

FrmDobleClientes& frm_doble_na();
FrmDobleClientes& frm_doble_no();
FrmDobleClientes& frm_doble_ca();

// Registers the three windows, which enables "Double Radix Chart",
// "Double Nodal Chart" and "Double House Chart".
void instala_dobles_clientes();

} // namespace vt::charts::ui
