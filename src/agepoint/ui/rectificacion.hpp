// frmPedre: the rectification window
#pragma once
// The rectification window frmPedre: the radix wheel with the natal age
// point of every stored event of the current group, the events in a grid
// and a scrolling list, and the Time panel that shifts the birth time by
// minutes and recomputes the cusps; one landscape page for printer and
// preview.
#include "drawing/destino.hpp"
#include "agepoint/ui/ventana_progresion.hpp"

#include <QGroupBox>
#include <QScrollArea>
#include <QTableWidget>

#include <memory>
#include <vector>

namespace vt::agepoint::ui {

class FrmPedre : public VentanaProgresion {
public:
    FrmPedre();

    void aclear_Click() override;

    QTableWidget* Grid1() const { return Grid1_; }
    QScrollArea* Pic_ex1() const { return Pic_ex1_; }
    platform::ui::SurfaceWidget* lista() const { return lista_; }
    double orbe_pe() const { return orbe_dias_; }
    // The events drawn last, in their order, with their ages.
    const std::vector<data::EventoLeido>& eventos() const { return eventos_; }
    const std::vector<double>& edades() const { return edades_; }

protected:
    drawing::CartaEnPantalla tipo_mostrado() const override;
    std::string titulo_activo() const override;
    void marca_opciones(bool fecha_definida) override;
    void prepara(bool primera) override;
    void coloca_pe() override;
    void grafica_pe() override;
    void pagina_pe(platform::Surface& s, drawing::Destino d) override;

private:
    void eventos_pe();
    void pr_texto_pe(platform::Surface& s, double u);

    QTableWidget* Grid1_;
    QScrollArea* Pic_ex1_;
    platform::ui::SurfaceWidget* lista_;

    double anio_nac_ = 0;
    std::vector<double> edades_;
};

FrmPedre& frm_pedre();

} // namespace vt::agepoint::ui
