#pragma once
// The radix age-point window frmpedad1: the radix (or relocated) chart of
// datos.tmp with the age points of a date of interest, the age ring, the
// Date and Time panels, the stored events while event analysis is on, and
// one landscape page for printer and preview.
#include "agepoint/edad.hpp"
#include "agepoint/hora_pe.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "data/eventos_lectura.hpp"
#include "platform/ui/menus.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vt::agepoint::ui {

class FrmPedad1 : public charts::ui::VentanaCarta {
public:
    FrmPedad1();

    void Form_Activate() override;
    bool Form_Unload() override;

    void op_Click(int indice);
    void orpe36_Click();
    void pe35_Click(int indice);
    void aclear_Click();
    void salir_Click();
    void ap37_Click(int indice) override;
    void vp36_Click(int indice) override;

    // Date panel: a step of +-1, 7, 30 or 365 days; a typed date.
    void paso_fecha(int dias);
    void Command10_Click();
    // Time panel: one minute forward (+1) or back (-1); typed minutes.
    void minuto(int signo);
    void Command7_Click();
    void Combo1_Click(int indice);

    platform::ui::MenuArray& op() { return *op_; }
    platform::ui::MenuArray& pe35() { return *pe35_; }
    QGroupBox* Frame2() const { return Frame2_; }
    QGroupBox* Frame3() const { return Frame3_; }
    QComboBox* Combo1() const { return Combo1_; }
    QLabel* Label5() const { return Label5_; }
    QLabel* Label6() const { return Label6_; }
    QLabel* Label9() const { return Label9_; }
    QLabel* Labelped() const { return Labelped_; }
    QPushButton* boton(const char* nombre) const;

    const Fecha& progresion() const { return progresion_; }
    double orbe_dias() const { return orbe_dias_; }
    const MomentoPe& nacimiento() const { return nacimiento_; }
    double edad_dias() const { return edad_dias_; }

private:
    void prepara_pe(bool primera);
    void grafica_pe();
    bool toma_fecha_pe();
    void lee_eventos();
    void cuspides_hora();
    void copia_interes();
    void pagina();

    std::unique_ptr<platform::ui::MenuArray> op_, pe35_;
    QGroupBox* Frame2_;
    QGroupBox* Frame3_;
    QComboBox* Combo1_;
    QLabel* Label5_;
    QLabel* Label6_;
    QLabel* Label9_;
    QLabel* Labelped_;

    Fecha progresion_;
    double orbe_dias_ = 0;
    MomentoPe nacimiento_;
    double edad_dias_ = 0, edad_interes_ = 0;
    std::vector<data::EventoLeido> eventos_;
};

FrmPedad1& frm_pedad1();

// The current event group (a table of eventos.mdb) the event lists read:
// the events store's by default.
std::function<std::string()>& grupo_eventos_pe();

// Installs the age-point windows under "frmpedad1" and "frmPedre" for the
// calculation window.
void instala_ventanas_pe();

} // namespace vt::agepoint::ui
