// frmPedadhor, frmPeNodhor: the horizontal age-point windows
#pragma once
// The horizontal age-point windows frmPedadhor (radix or local chart, with
// the Rectification Tool) and frmPeNodhor (nodal chart): one class with its
// variant. Period of whole years or the three years around a stored event,
// orb, the graph of horizontal.hpp on the window, one landscape page.
#include "drawing/destino.hpp"
#include "agepoint/horizontal.hpp"
#include "agepoint/hora_pe.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "drawing/escala_tiempo.hpp"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <string>

namespace vt::agepoint::ui {

class FrmPeHorizontal : public charts::ui::VentanaCarta {
public:
    explicit FrmPeHorizontal(VarianteHorizontal v);

    bool Form_Unload() override;

    void orb_Click();
    void peri_Click();
    void rectificacion_Click();
    void minuto_mas_Click();  // +1 minute
    void minuto_menos_Click();  // -1 minute
    void otros_minutos_Click();  // typed minutes
    void evento_Click(int indice);
    void print_Click(int indice) override;
    void preview_Click(int indice) override;
    void salir_Click();

    VarianteHorizontal variante() const { return variante_; }
    QComboBox* Combo1() const { return Combo1_; }
    QLabel* Labelped() const { return Labelped_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label9() const { return Label9_; }
    QPushButton* boton(const char* nombre) const;
    QAction* peri() const { return peri_; }
    QAction* menu_rectificacion() const { return menu_rectificacion_; }

    int anio_inicio() const { return anio_inicio_; }
    int anio_fin() const { return anio_fin_; }
    double orbe_dias() const { return orbe_dias_; }
    const MomentoPe& rectificacion() const { return rectif_; }
    const double* cuspides() const { return cuspides_; }
    bool panel_rectificacion() const { return panel_; }
    const GraficaPe& grafica() const { return grafica_; }

private:
    void opciones_activacion() override;
    std::string titulo_activo() const override;
    bool carga_activacion() override;
    void prepara_ventana(bool primera);
    // The graph's scale and the controls for the window's present size.
    void coloca_horizontal();
    void encaja_cabecera();
    void dibuja_para_tamano() override;
    bool define_periodo();
    void dibuja_grafica();
    void grafica_horizontal();
    EntradaHorizontal entrada(double W, double H, double fx, double fy) const;
    void pagina(platform::Surface& s, drawing::Destino d);
    void desplaza(double minutos);
    void lee_eventos();
    bool con_evento() const;
    // The selected event's date, held for the window's drawings.
    void toma_evento();
    std::string titulo() const;

    const VarianteHorizontal variante_;
    QAction* peri_ = nullptr;
    QAction* menu_rectificacion_ = nullptr;
    QComboBox* Combo1_;
    QLabel* Labelped_;
    QLabel* Label2_;
    QLabel* Label3_ = nullptr;
    QLabel* Label9_ = nullptr;
    QPushButton* Command7_ = nullptr;
    QPushButton* Command8_ = nullptr;
    QPushButton* Command9_ = nullptr;

    drawing::Periodo periodo_;
    int anio_inicio_ = 0, anio_fin_ = 0;
    Fecha nacimiento_;
    double orbe_dias_ = 165;
    double escala_x_ = 1, escala_y_ = 1;
    double cuspides_[13] = {};
    double puntos_[12] = {};
    double nodo_ = 0;  // the record's lunar node
    std::optional<Fecha> evento_;  // the selected event's date, in event mode
    MomentoPe rectif_;
    bool panel_ = false;
    bool eventos_ = false;
    int n_eventos_ = 0;
    MarcasEnCurso marcas_;
    GraficaPe grafica_;
};

FrmPeHorizontal& frm_pedadhor();
FrmPeHorizontal& frm_penodhor();
// Installs both windows under their names for the calculation window.
void instala_ventanas_horizontales();

} // namespace vt::agepoint::ui
