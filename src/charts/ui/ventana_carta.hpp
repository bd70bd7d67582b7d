#pragma once
// What the radix, local and draconic chart windows share: a persistent
// drawing in pixels with the controls the shared wheel routines reach by
// name (the data frame with picPos, piccas and Picture1, the labels laborbe,
// labelgood and Label10), their registration as the drawing target, and the
// wheel frame each window keeps for its own redraws, so that a page printed
// in between never moves the next screen drawing, and the chart it draws:
// its own, loaded from its record at each activation and put on display
// (drawing::carta()), with the aspects its drawing found, for the
// sub-windows it opens.
#include "app/ui/estado_compartido.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"
#include "charts/ui/tipo_abierto.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/surface_window.hpp"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>

#include <memory>
#include <string>

namespace vt::drawing { struct Dibujo; }

namespace vt::charts::ui {

class VentanaCarta : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    explicit VentanaCarta(const std::string& caption_diseno);
    ~VentanaCarta() override;

    // The activation every chart window runs, in this order: the window's
    // first steps, its place, its options, its chart kind put in force, its
    // registration as the drawing target, its caption, its chart loaded,
    // its drawing for the present size, what only an activation adds to it,
    // its sub-windows' commands and the state that drawing read kept for
    // its later redraws. Whatever window was active before, the kind is the
    // one this window declares.
    void Form_Activate() override;
    // The kind of chart the window shows (its caption and page titles say
    // it). A window that declares none shows the kind its opener put in
    // force (toma_tipo_abierto), else the kind in force.
    virtual drawing::CartaEnPantalla tipo_mostrado() const { return tipo_abierto_.actual(); }
    // Called by the opener as it opens the window: the kind in force now is
    // the window's from then on, whatever window comes in front meanwhile.
    void toma_tipo_abierto() { tipo_abierto_.toma(); }

    // The data panel: a framed scroll area whose boxes scroll when the
    // window is too small for their rows.
    QFrame* Frame1() const { return Frame1_; }
    platform::ui::SurfaceWidget* picPos() const { return picPos_; }
    platform::ui::SurfaceWidget* piccas() const { return piccas_; }
    platform::ui::SurfaceWidget* Picture1() const { return Picture1_; }
    QLabel* laborbe() const { return laborbe_; }
    QLabel* labelgood() const { return labelgood_; }
    QLabel* Label10() const { return Label10_; }
    // The frame the window draws its wheel in.
    const drawing::GeometriaCarta& geometria() const { return marco_; }
    // The chart the window draws: its own, or the chart on display (under the
    // house system, zodiac and motion marks in force) for a window built on it.
    drawing::EstadoCarta& carta_dibujada();
    // The window shows the client's radix (datosn.tmp) at every load, as
    // each of its openers does, whatever chart another window wrote since.
    void sigue_radix() { sigue_radix_ = true; }
    bool sigue_el_radix() const { return sigue_radix_; }
    // Printer and Preview, 1 portrait, 2 landscape (see agrega_impresion).
    void print_Click(int indice) override;
    void preview_Click(int indice) override;
    // Behind another window, the chart drawn last is drawn again for the
    // window's new size (by dibuja_para_tamano, in the state it was drawn in).
    void frame_resized() override;

protected:
    // The steps of Form_Activate a window fills in.
    virtual void antes_de_colocar() {}
    virtual void opciones_activacion() {}
    virtual std::string titulo_activo() const { return caption(); }
    // False when there is no chart to draw: the activation stops there.
    virtual bool carga_activacion() { return true; }
    // Drawn once the drawing for the present size is done, by the
    // activation only (the horizontal transits' curves of every body).
    virtual void completa_dibujo() {}
    virtual void prepara_sub_ventanas() {}
    // The window's kind, in its chart and in force as the kind on display:
    // the one hand-over between chart windows.
    void pon_tipo_mostrado();
    // A window with its own chart puts it in force as the chart on display,
    // after its activation and the commands that draw it anew (guarda_estado),
    // for the sub-windows it opens and the windows that read that chart.
    void publica_carta();

    // Top left of the main window's client area, the child-window size.
    void coloca_ventana();
    // form_activo, and the window's drawing: this window, its boxes and labels.
    void registra();
    // The wheel on the window, in the window's own frame.
    virtual void redibuja();
    // What the activation draws once the chart is loaded, for the window's
    // present size; a window without it is drawn anew only on activation.
    virtual void dibuja_para_tamano() {}
    // At the end of the activation and of the commands that draw it anew: its
    // chart put in force and the state its drawing read kept.
    void guarda_estado();
    // The subject's birth date (year ring) and event name (horary question)
    // into the chart drawn, once it is loaded.
    void toma_sujeto();
    // True while the window is drawn anew for a new size (frame_resized): the
    // drawing then reads what the window took before, never the engine's
    // state, and leaves that state to the window in front.
    bool dibujando_detras() const { return detras_; }
    // The Print menu of the windows with a portrait (1) and a landscape (2)
    // page: Printer and Preview of each, drawn by pagina(indice).
    void agrega_impresion(QMenu* imprimir);
    virtual void pagina(platform::Surface& s, drawing::Destino d, int indice) {}

    double SW() const;   // inner width, pixels
    double SH() const;
    double W() const;    // outer width, twips
    double H() const;
    // A control at a place given in pixels or in twips.
    static void coloca(QWidget* w, double top, double left, double width, double height);
    static void coloca_twips(QWidget* w, double top, double left, double width, double height);

    // Options 1 to 3 of both windows: the two aspect switches and Show Data,
    // all checked.
    static void agrega_opciones(platform::ui::MenuArray& op, QMenu* menu);
    // Show Data follows the profile's drawing option at each activation.
    void sigue_opcion_datos(platform::ui::MenuArray& op);
    // The aspect switches from the window's check marks, white lines and
    // record 1 of datos.tmp (the radix put there first when the window
    // follows it) into the window's chart; without a record there, the chart
    // on display under the window's kind.
    void carga_carta(const platform::ui::MenuArray& op);
    // Options 1 to 3 once the entry's check was reversed; false for the rest.
    bool opcion_comun(const platform::ui::MenuArray& op, int indice);

    void rotulo_orbes();
    void cabecera();  // Label10 with the chart header
    // Label10's text fitted to its box as placed (platform/ui/header_fit):
    // after the box moves, for the header it shows.
    void ajusta_cabecera();
    // The room it is fitted in: down to the data box that stands below it
    // (shown or not); a window that draws something else below says so.
    virtual platform::ui::HeaderRoom sitio_cabecera() const;
    void prepara_sub_ventana(QAction* a, const char* nombre);
    // Opens the sub-window by its name with this window's chart, the aspects
    // of its last drawing and their point count, which it keeps as it opens
    // (charts/ui/abre.hpp, abre_con_carta).
    void muestra_sub_ventana(const char* nombre);

    // After the panel's boxes are placed: each box grows to the rows it
    // writes (a row per body on in the positions box, 12 in the others), the
    // boxes below move down so none covers another, and the panel's content
    // takes their extent; the panel itself grows or shrinks to that extent
    // within the window's height (so its scroll bars show only when needed).
    void apila_datos();

    drawing::GeometriaCarta marco_;
    // What the window hands the drawing routines; its geometry is the wheel's
    // the side tables space their rows by. Held apart so that the windows'
    // headers need not know its layout.
    std::unique_ptr<drawing::Dibujo> dibujo_propio_;
    drawing::Dibujo& dibujo_;

private:
    std::unique_ptr<platform::ui::MenuArray> menu_impresora_;
    std::unique_ptr<platform::ui::MenuArray> menu_previa_;
    bool eventFilter(QObject* o, QEvent* e) override;
    void ajusta_contenido();

    QScrollArea* Frame1_;
    QWidget* contenido_;
    platform::ui::SurfaceWidget* picPos_;
    platform::ui::SurfaceWidget* piccas_;
    platform::ui::SurfaceWidget* Picture1_;
    QLabel* laborbe_;
    QLabel* labelgood_;
    QLabel* Label10_;
    QLabel* aviso_casas_;  // cusps held at their limits (polar latitudes)
    bool sigue_radix_ = false;
    bool detras_ = false;
    double oblicuidad_ = 0;  // the engine's, as guarda_estado kept it
    TipoAbierto tipo_abierto_;
    drawing::EstadoCarta carta_;  // the window's own, when it holds one
    app::ui::EstadoPropio propio_;
};

} // namespace vt::charts::ui
