// frmAspecto, frmAspecto2: the aspect grid windows
#pragma once
// The aspect grid windows: frmAspecto, the aspects of the chart on display
// (salida.d), and frmAspecto2, the cross-aspects of a comparison
// (salida1.d). Both show their grid on a canvas larger than its frame,
// moved by two scroll bars while more than 13 points are active, and print
// or preview it as one landscape page. Each receives the chart of the
// window that opens it, with what that window's last drawing found (the
// aspect list, or the cross contacts and the two charts' captions, and the
// point count), and draws its screen and its page from them alone, however
// often it is brought back.
#include "app/ui/estado_compartido.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "charts/rejilla.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/surface_window.hpp"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include <string>
#include <vector>

namespace vt::charts::ui {

class VentanaRejilla : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    explicit VentanaRejilla(const std::string& caption);
    ~VentanaRejilla() override;

    void desplazamiento_horizontal_Change();
    void desplazamiento_vertical_Change();
    void salir_Click() { quit(); }
    void print_Click(int indice) override;
    void preview_Click(int indice) override;
    // Behind the active window: the grid drawn anew for the new size, from
    // what the window read at its activation.
    void frame_resized() override;

    QFrame* Pic_ex1() const { return Pic_ex1_; }
    platform::ui::SurfaceWidget* Pic_in2() const { return Pic_in2_; }
    QScrollBar* HScroll1() const { return HScroll1_; }
    QScrollBar* VScroll1() const { return VScroll1_; }

protected:
    // Canvas at (0, 0) of the frame, larger than it; bars only beyond 13 points.
    void prepara_lienzo(int activos);
    // The grid's frame at its place in the window, the scroll bars along it.
    void coloca_marco(double left, double top, double width, double height);
    void registra();
    virtual void pagina(platform::Surface& s, drawing::Destino d) = 0;
    static QLabel* rotulo(QWidget* padre, bool borde);
    void coloca(QWidget* w, double left, double top, double width, double height);

    virtual void dibuja_para_tamano() = 0;

    drawing::EstadoCarta carta_;
    QFrame* Pic_ex1_;
    platform::ui::SurfaceWidget* Pic_in2_;
    QScrollBar* HScroll1_;
    QScrollBar* VScroll1_;
    int activos_ = 0;  // the points the grid shows
    app::ui::EstadoPropio propio_;
};

class frmAspecto : public VentanaRejilla {
public:
    frmAspecto();
    void Form_Activate() override;
    // The opener's chart with its aspects and points, kept until the next opening.
    void recibe_carta(const drawing::EstadoCarta& c);
    QLabel* laborbe() const { return laborbe_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label10() const { return Label10_; }
    const Recuento& recuento() const { return recuento_; }

protected:
    void pagina(platform::Surface& s, drawing::Destino d) override;

private:
    QLabel* laborbe_;
    QLabel* Label2_;
    QLabel* Label10_;
    Recuento recuento_;

    void coloca_rotulos();
    void dibuja_rejilla();
    void dibuja_para_tamano() override;
    // The points the grid lays out and what it reads of the chart, both as
    // received: the aspect state in force may be another window's by now.
    PuntosRejilla puntos() const;
    VistaRejilla vista() const;
    bool recibida_ = false;
};

class frmAspecto2 : public VentanaRejilla {
public:
    frmAspecto2();
    void Form_Activate() override;
    // The opener's call before it opens the grid: the second chart's caption
    // (Label1, Label2), or the house system (Label3) for the radix-draconic
    // comparison.
    void muestra_rotulos(bool segunda_carta);
    // The comparison's chart with its contacts, points and captions, kept
    // until the next opening (charts/ui/abre.hpp, abre_con_carta).
    void recibe_carta(const drawing::EstadoCarta& c);
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Label10() const { return Label10_; }

protected:
    void pagina(platform::Surface& s, drawing::Destino d) override;

private:
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* Label10_;

    void coloca_marco_comparado();
    void coloca_rotulos();
    void dibuja_rejilla();
    void dibuja_para_tamano() override;
    // The bodies switched on up to the point count received.
    PuntosRejilla puntos() const;
    bool recibida_ = false;
};

frmAspecto& frm_aspecto();
frmAspecto2& frm_aspecto2();

} // namespace vt::charts::ui
