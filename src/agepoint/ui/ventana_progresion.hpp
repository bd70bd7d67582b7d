#pragma once
// What every age-point window shares: the Options, orb, Age Points, Clear,
// Print and Quit menus, the orb label, the Date and Time panels, the
// progression-date labels, the stored events of the current group, the
// universal birth moment with its minute shift, the date of interest and
// the day counts, and the activation that sets them up. A window adds its
// wheel (grafica_pe), its page (pagina_pe), its set-up (prepara), its layout (coloca_pe) and what a
// time shift recomputes (cuspides_hora).
#include "drawing/destino.hpp"
#include "agepoint/edad.hpp"
#include "agepoint/hora_pe.hpp"
#include "agepoint/rueda_pe.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "data/eventos_lectura.hpp"
#include "platform/ui/menus.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vt::agepoint::ui {

struct DisenoPe {
    const char* titulo = "";                          // the design caption, also of the messages
    const char* aspectos_carta = "&Radix Aspects";    // op(2)
    const char* datos = "Radix &Data";                // op(5)
    bool puntos = true;    // the "Age Points" menu pe35(1..3)
    bool limpiar = true;   // "&Clear"
    // The Date panel, the progression date and the event combo (not in the
    // rectification window, which shows every event at once).
    bool fechas = true;
    const char* rotulo_orbe_inicial = "AP Orb (Days): ";
    bool caja_arriba = true;  // Picture1 (the position lines) at the top of the window
    const char* titulo_minutos = "Change Time";  // the box of the Time panel's "&OTHER"
};

class VentanaProgresion : public charts::ui::VentanaCarta {
public:
    explicit VentanaProgresion(const DisenoPe& d);

    bool Form_Unload() override;

    void op_Click(int indice);
    void orbe_pe_Click();
    void puntos_edad_Click(int indice);
    virtual void aclear_Click();
    void salir_Click();
    void print_Click(int indice) override;
    void preview_Click(int indice) override;

    // Date panel: a step of +-1, 7, 30 or 365 days; a typed date.
    void paso_fecha(int dias);
    void otra_fecha_Click();
    // Time panel: one minute forward (+1) or back (-1); typed minutes.
    void minuto(int signo);
    void otros_minutos_Click();
    void evento_Click(int indice);

    platform::ui::MenuArray& op() { return *op_; }
    platform::ui::MenuArray& pe35() { return *menu_puntos_edad_; }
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
    // Whether the birth moment on the panel is shifted from the record's.
    bool desplazado() const { return desplazado_; }

protected:
    void opciones_activacion() override;
    bool carga_activacion() override;
    // The menu ticks of an activation (op(5) and the panels follow).
    virtual void marca_opciones(bool fecha_definida) = 0;
    // Points and cusps of an activation; `primera` after an opening command.
    virtual void prepara(bool primera) = 0;
    // The wheel's frame and the controls for the window's present size.
    virtual void coloca_pe() = 0;
    void dibuja_para_tamano() override;
    virtual void grafica_pe() = 0;
    virtual void pagina_pe(platform::Surface& s, drawing::Destino d) = 0;
    // After a minute shift: the cusps of the panel's moment (the radix windows).
    virtual void cuspides_hora();

    // The panel's moment from the record (a copy of the subject's texts), orb 165.
    void primeros_valores();
    // A redraw's wheel: Label9, the window's frame with the row's rings
    // (clockwise for direccion -1), the cleared window, the wheel steps,
    // the Good Will label; the line style left solid.
    drawing::GeometriaCarta rueda_ventana(const drawing::ParametrosRueda& fila, int direccion = 1,
                                          const double* inicio_signos = nullptr);
    // The age points of the date of interest on that wheel, their lines in
    // Picture1 and the progression date; then the footer and the frame.
    void puntos_ventana(const drawing::GeometriaCarta& g, const OpcionesPe& o, LineasPe lineas);
    // The footer and the window's frame back in the drawing context.
    void fin_ventana();
    // A page's wheel on the page it is given, in the text font of `tam`
    // points (0: the size as it is).
    drawing::GeometriaCarta rueda_pagina(platform::Surface& s, drawing::Destino d, const drawing::ParametrosRueda& fila,
                                         double tam, int direccion = 1, const double* inicio_signos = nullptr);
    // The orb, the Age Points ticks and "&Age Point Aspects".
    OpcionesPe opciones_pe() const;
    // The Age Points ticks of an activation: nodal point on, the rest off;
    // options 1, 2 and 5 on, the Date panel off.
    void marca_puntos();
    // A drawing step that may fail: the window shows what it could draw.
    static void intenta(const std::function<void()>& f);
    // The layout of the radix, house and nodal windows around Frame1.
    void coloca_controles();
    // The group's events in date order (the events ring); the reason shown
    // once per activation.
    std::vector<data::EventoLeido> lee_grupo();
    void avisa_grupo(const std::string& grupo, const std::string& motivo);
    // The events into Combo1 through the stored-event selector, the selected
    // one shown.
    void lee_eventos();
    // The date of interest from the selected event, else asked; false when
    // no date was given.
    bool toma_fecha_pe();
    void copia_interes();
    // Fecha of the shared date of interest.
    static Fecha interes();
    // Label6 with the progression date after a drawing.
    void muestra_progresion(const Fecha& f);
    // The selected event's name for a page, when the combo is shown.
    const std::string* evento_pagina(std::string& guarda) const;

    const DisenoPe diseno_;
    std::unique_ptr<platform::ui::MenuArray> op_, menu_puntos_edad_;
    QGroupBox* Frame2_ = nullptr;
    QGroupBox* Frame3_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label9_ = nullptr;
    QLabel* Labelped_ = nullptr;

    Fecha progresion_;
    double orbe_dias_ = 0;
    MomentoPe nacimiento_;
    bool desplazado_ = false;
    double edad_dias_ = 0, edad_interes_ = 0;
    std::vector<data::EventoLeido> eventos_;  // the events ring's
    int n_eventos_ = 0;                        // entries of Combo1
    bool aviso_dado_ = false;
    bool primera_ = false;  // the activation follows an opening command

private:
    void desplaza(double minutos);
};

// The current event group (a table of eventos.mdb) the event lists read:
// the events store's by default.
std::function<std::string()>& grupo_eventos_pe();

} // namespace vt::agepoint::ui
