#pragma once
// The rectification window frmPedre: the radix wheel with the natal age
// point of every stored event of the current group, the events in a grid
// and a scrolling list, and the Time panel that shifts the birth time by
// minutes and recomputes the cusps; one landscape page for printer and
// preview.
#include "agepoint/hora_pe.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "data/eventos_lectura.hpp"
#include "platform/ui/menus.hpp"

#include <QGroupBox>
#include <QScrollArea>
#include <QTableWidget>

#include <memory>
#include <vector>

namespace vt::agepoint::ui {

class FrmPedre : public charts::ui::VentanaCarta {
public:
    FrmPedre();

    void Form_Activate() override;
    bool Form_Unload() override;

    void op_Click(int indice);
    void orpe36_Click();
    void aclear_Click();
    void salir_Click();
    void minuto(int signo);
    void Command7_Click();
    void ap37_Click(int indice) override;
    void vp36_Click(int indice) override;

    platform::ui::MenuArray& op() { return *op_; }
    QTableWidget* Grid1() const { return Grid1_; }
    QScrollArea* Pic_ex1() const { return Pic_ex1_; }
    platform::ui::SurfaceWidget* lista() const { return lista_; }
    QGroupBox* Frame3() const { return Frame3_; }
    QLabel* Label9() const { return Label9_; }
    QLabel* Labelped() const { return Labelped_; }
    const MomentoPe& nacimiento() const { return nacimiento_; }
    double orbe_pe() const { return orbe_pe_; }
    // The events drawn last, in their order, with their ages.
    const std::vector<data::EventoLeido>& eventos() const { return eventos_; }
    const std::vector<double>& edades() const { return edades_; }

private:
    void prepara_ventana_pe(bool primera);
    void grafica_pe();
    void eventos_pe();
    void lee_eventos();
    void pagina();
    void pr_texto_pe(double u);

    std::unique_ptr<platform::ui::MenuArray> op_;
    QTableWidget* Grid1_;
    QScrollArea* Pic_ex1_;
    platform::ui::SurfaceWidget* lista_;
    QGroupBox* Frame3_;
    QLabel* Label9_;
    QLabel* Labelped_;

    MomentoPe nacimiento_;
    double anio_nac_ = 0;
    double orbe_pe_ = 165;
    std::vector<data::EventoLeido> eventos_;
    std::vector<double> edades_;
    bool aviso_dado_ = false;
};

FrmPedre& frm_pedre();

} // namespace vt::agepoint::ui
