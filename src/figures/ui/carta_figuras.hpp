// frmCarta_r: the complete chart or figures as detail window
#pragma once
// frmCarta_r, "Complete Chart or Figures as Detail": the chart the figures
// window hands it as a full wheel with all its aspects, or with the aspects
// of the figures the user picks in the figures window, which add up until
// the window is cleared; the list of the figures shown at its left. It
// draws that chart whatever window was in front since: brought back in
// front, it draws it again.
#include "app/ui/estado_compartido.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda_geometria.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace vt::figures::ui {

class frmCarta_r : public platform::ui::SurfaceWindow {
public:
    frmCarta_r();
    ~frmCarta_r() override;

    void Form_Activate() override;
    // Behind the active window: the wheel and the figures on it drawn anew for the new size.
    void frame_resized() override;
    bool Form_Unload() override;
    void redibuja_Click();

    // Openers of the figures window: the complete chart ("Complete Chart"
    // label) or the figure now in figura_detalle, of chart c, whose year
    // ring counts from `fecha_anios` (the birth date).
    void abre_completa(const drawing::EstadoCarta& c, const std::string& fecha_anios);
    void abre_figura(const drawing::EstadoCarta& c, const std::string& fecha_anios);
    // Quit of the figures window: erased, list emptied, hidden.
    void limpia_y_oculta();
    // The figures window opened anew by a chart window's Aspect Figures: the
    // next activation starts afresh (the drawing erased, and the list but
    // for a complete chart just asked for).
    void carta_nueva() { carta_nueva_ = true; }

    QLabel* Label1() const { return Label1_; }
    QToolButton* SSCommand1() const { return SSCommand1_; }
    const drawing::GeometriaCarta& geometria() const { return marco_; }
    const drawing::EstadoCarta& carta_dibujada() const { return carta_; }

private:
    void dimensiona_carta();
    void grafica_W();
    // `figura` of chart c over the wheel; `rotula` says the good-will label too.
    void aspec(const std::string& figura, bool rotula, drawing::EstadoCarta& c);
    void limpia();
    void dibuja_para_tamano();

    QLabel* Label1_;
    QToolButton* SSCommand1_;
    drawing::GeometriaCarta marco_;  // the wheel's frame, for the aspects drawn over it
    drawing::EstadoCarta carta_;     // the chart the wheel shows, as the figures window handed it
    std::string fecha_anios_;        // the year ring's birth date
    bool nueva_eleccion_ = false;  // an opener chose; a mere return appends nothing
    bool carta_nueva_ = false;

    // The figures on the wheel since it was cleared, each on the chart and
    // in the state it was drawn in.
    struct FiguraDibujada {
        std::string figura;
        drawing::EstadoCarta carta;
        std::unique_ptr<app::ui::EstadoPropio> estado;
    };
    std::vector<FiguraDibujada> dibujadas_;
    // The state the wheel was drawn in last.
    app::ui::EstadoPropio rueda_;
};

frmCarta_r& frm_carta_r();
bool hay_frm_carta_r();

} // namespace vt::figures::ui
