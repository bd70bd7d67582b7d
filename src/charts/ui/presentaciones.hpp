// frmHuNo, frmHuCa, frmCaNo, frHuCaNo: the presentation windows
#pragma once
// The double presentations frmHuNo, frmHuCa, frmCaNo and the triple
// presentation frHuCaNo: one class, each window a Presentacion row (its
// captions, its wheels in drawing order, their labels and page titles).
// Each activation loads record 1 of datos.tmp and draws the members one
// after the other, set-up then wheel, with the centre fractions the window
// was opened with.
#include "drawing/destino.hpp"
#include "charts/multiple.hpp"
#include "charts/ui/ventana_multiple.hpp"

namespace vt::charts::ui {

class FrmPresentacion : public VentanaMultiple {
public:
    explicit FrmPresentacion(const Presentacion& p);

    const Presentacion& presentacion() const { return p_; }
    // The centre fractions the opening command gave, member by member.
    void fija_fracciones(const double* prop);
    double fraccion(int i) const { return prop_[i]; }
    QLabel* rotulo(int i) const { return rotulos_[i]; }
    // The wheels' frames as last drawn on the window.
    const drawing::GeometriaCarta& geometria(int i) const { return marcos_[i]; }

protected:
    std::string titulo() const override;
    bool carga() override;
    std::string aviso() const override;
    void grafica() override;
    void pagina(platform::Surface& s, drawing::Destino d) override;

private:
    const Presentacion& p_;
    double prop_[3] = {};
    QLabel* rotulos_[3] = {};
    drawing::GeometriaCarta marcos_[3];
};

FrmPresentacion& frm_hu_no();
FrmPresentacion& frm_hu_ca();
FrmPresentacion& frm_ca_no();
FrmPresentacion& fr_hu_ca_no();

// Opens a window as the calculation window's command does, with the
// fractions that command has just set (app().prop_carta1..3).
void abre_presentacion(FrmPresentacion& w);

// Registers the four windows under their names: opening one takes the
// fractions the calculation window's command has just set.
void instala_presentaciones();

} // namespace vt::charts::ui
