#pragma once
// ESTRUCTURAS, "Aspect Figures": the figures of the chart a chart window
// drew last, one small wheel per figure in boxes on a 6 x 4 grid, 22 to a
// page; options for the model tables and linked linear figures; a click on a
// box (or "&Complete Chart") opens the figure detail window on the same
// chart; printed and previewed pages of the same figures. The window
// receives the chart of the window that opens it, with the aspects of that
// window's last drawing, and recognises and draws from them alone.
#include "app/ui/estado_compartido.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "figures/cajas.hpp"
#include "figures/reconoce.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <vector>

namespace vt::figures::ui {

class ESTRUCTURAS : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    ESTRUCTURAS();
    ~ESTRUCTURAS() override;

    void Form_Activate() override;
    // The opener's chart with its aspects, kept until the next opening.
    void recibe_carta(const drawing::EstadoCarta& c);
    // Behind the active window: the page of boxes drawn anew for the new size.
    void frame_resized() override;
    bool Form_Unload() override;

    void opciones_figuras_Click(int indice);  // the two model-table options
    void figuras_lineales_Click();  // Linear Figures Linked
    void carta_completa_Click();  // Complete Chart
    void figura_Click(int k);     // a figure box
    void siguiente_Click();       // Next
    void anterior_Click();        // Previous
    void asalir_Click();          // Quit
    void print_Click(int indice) override;
    void preview_Click(int indice) override;

    // For tests and the screenshot harness.
    const Figuras& figuras() const { return figuras_; }
    const std::vector<EntradaFigura>& entradas() const { return entradas_; }
    int pagina_cajas() const { return pagina_; }
    const drawing::EstadoCarta& carta_dibujada() const { return carta_; }
    platform::ui::SurfaceWidget* Picture3(int k) const;
    QLabel* Label1(int k) const;
    QLabel* Label10() const { return Label10_; }
    QPushButton* siguiente() const { return siguiente_; }
    QPushButton* anterior() const { return anterior_; }
    bool linked_checked() const;

private:
    void carga_modelos_figuras();
    void coloca_cuadros();
    void recalcula();     // matrix, recognition, boxes
    void figuras_cajas(); // draws every box, first page on view
    void dibuja_cajas();
    void rotula_metodo();
    // The boxes, labels and footer for the window's present size, the figures as recognised.
    void dibuja_para_tamano();
    void muestra_pagina(int pagina);
    void caja_en_celda(int k);
    void registra();
    void dibuja_pagina(platform::Surface& s, drawing::Destino d, int pagina);

    std::unique_ptr<platform::ui::MenuArray> opciones_figuras_;
    QAction* menu_figuras_lineales_ = nullptr;
    QLabel* Label10_;
    QPushButton* siguiente_;
    QPushButton* anterior_;
    std::vector<platform::ui::SurfaceWidget*> cajas_;
    std::vector<QLabel*> rotulos_;

    ModelosFiguras modelos_;
    MatrizAspectos matriz_;
    Figuras figuras_;
    std::vector<EntradaFigura> entradas_;
    int pagina_ = 1;
    bool aviso_base_ = false;  // the unreadable database was reported
    // The chart whose figures are shown, with its aspects and the Huber mode
    // its window drew in (the window's "Huber Method"), as received.
    drawing::EstadoCarta carta_;
    bool recibida_ = false;
    app::ui::EstadoPropio propio_;
};

ESTRUCTURAS& estructuras();

// Installs the figures and detail windows under their names, so that the
// chart windows' "Aspect &Figures" entries are enabled.
void instala_ventanas_figuras();

} // namespace vt::figures::ui
