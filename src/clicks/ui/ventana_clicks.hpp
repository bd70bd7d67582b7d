#pragma once
// What the clicks windows have in common: a white fixed window with one wheel,
// two positions boxes, the orbs and good-will labels, the "&Print" and "&Quit"
// menus, and printer and preview commands that only warn while no chart is on
// the wheel. Each window adds its own labels, menu, loading and page.
//
// Each window holds its own chart (carta_): it loads its records into it,
// projects them there and draws from it, on the window, behind another and
// on paper. It puts that chart in force as the chart on display only at the
// end of its activation and commands (guarda_estado), for the windows not
// holding a chart of their own yet, which read it as they always have.
#include "app/ui/estado_compartido.hpp"
#include "clicks/pagina_clicks.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/rueda.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>
#include <QString>

#include <functional>
#include <string>

namespace vt::clicks::ui {

// A bold or plain label that lets the mouse through to the wheel.
QLabel* etiqueta(QWidget* padre, bool negrita);

// A chart header's lines one under another.
QString lineas(std::string t);

class VentanaClicks : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    ~VentanaClicks() override;

    bool Form_Unload() override;
    virtual void ksalir_Click();
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    // Behind another window: drawn anew for the new size (by
    // dibuja_para_tamano, in the state its activation kept).
    void frame_resized() override;

    QLabel* laborbe() const { return laborbe_; }
    QLabel* labelgood() const { return labelgood_; }
    platform::ui::SurfaceWidget* picPos1() const { return picPos1_; }
    platform::ui::SurfaceWidget* picpos2() const { return picpos2_; }
    // The wheel drawn last on the window.
    const drawing::GeometriaCarta& geometria() const { return marco_; }

protected:
    // `aviso` is the warning of a window with nothing on the wheel.
    VentanaClicks(const char* caption, const char* aviso);

    // The boxes and the two labels, made after the window's own labels.
    void crea_controles();
    // "&Print" and "&Quit", after the window's own menu.
    void anade_imprimir();
    // Sized as the settings say, the canvas filling it.
    void ajusta_ventana();
    // This window becomes the drawing target.
    void registra();
    void rotulo_orbes();
    void avisa();
    void vacia_cajas();
    static void coloca(QWidget* c, double top, double left, double ancho, double alto);
    // One person's positions in a box.
    static void muestra_posiciones(platform::ui::SurfaceWidget* box, const PersonaClicks& p, int n, double ey,
                                   const char* titulo = " HOUSE");
    // The height the rows of n points take in such a box, at most.
    static int alto_posiciones(platform::ui::SurfaceWidget* box, int n, double ey);

    // The wheel on the window; `datos` is asked for once the frame is set.
    void dibuja_ventana(const drawing::ParametrosRueda& fila, double cuspide,
                        const std::function<drawing::DatosRueda()>& datos);
    // The wheel on the printed page; returns its frame.
    drawing::GeometriaCarta dibuja_papel(platform::Surface& s, drawing::Destino d, const drawing::ParametrosRueda& fila,
                                         double cuspide, const std::function<drawing::DatosRueda()>& datos);

    virtual void pagina(platform::Surface& s, drawing::Destino d) = 0;
    virtual void antes_de_vista_previa() {}
    // What the activation draws once the charts are loaded, for the window's
    // present size; a window without it is drawn anew only on activation.
    virtual void dibuja_para_tamano() {}
    // At the end of the activation and of a command that draws anew: the
    // chart published as the chart on display, then the state its drawing read.
    void guarda_estado();

    double SW();
    double SH();

    bool cargada_ = false;
    drawing::GeometriaCarta marco_;
    // The window's own chart: the records it loaded last, projected.
    drawing::EstadoCarta carta_;

    QLabel* laborbe_ = nullptr;
    QLabel* labelgood_ = nullptr;
    platform::ui::SurfaceWidget* picPos1_ = nullptr;
    platform::ui::SurfaceWidget* picpos2_ = nullptr;

private:
    // The chart on display as carta_, its kind and Show Years as they were
    // (no clicks window has either).
    void publica_carta();

    const char* aviso_;
    app::ui::EstadoPropio propio_;
};

} // namespace vt::clicks::ui
