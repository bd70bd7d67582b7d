#pragma once
// The pocket chart window: a small radix page (wheel, planet ring, optional
// age-year ring, header and positions tables, footer) on screen, on the
// printer and in the preview, with three display options of its own: they
// change this page only, never the profile or another window's wheel. The
// window draws the radix it loads at each activation into a chart of its
// own, put in force as the chart on display (its own options left out).
#include "app/ui/estado_compartido.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/surface_window.hpp"

#include <functional>
#include <memory>

namespace vt::charts::ui {

class Pocket : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    Pocket();
    ~Pocket() override;

    void Form_Activate() override;
    bool Form_Unload() override;
    // Behind another window: the wheel drawn last, for the new size.
    void frame_resized() override;

    void op_Click(int indice);
    // One page layout: the preview's Print calls back without an index.
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void salir_Click();

    platform::ui::MenuArray& op() { return *op_; }
    QMenu* opciones() const { return opciones_; }
    // The wheel drawn last on the window.
    const drawing::GeometriaCarta& geometria() const { return marco_; }

    // The data-entry window that gets the focus after an option and comes
    // back at Quit (none in a window of its own).
    std::function<platform::ui::ChildWindow*()> ventana_datos;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void textos_menus();
    void registra();
    void dibuja_ventana();
    void dibuja_pagina(platform::Surface& s, drawing::Destino d);
    void publica_carta();

    std::unique_ptr<platform::ui::MenuArray> op_;
    drawing::GeometriaCarta marco_;
    QMenu* opciones_ = nullptr;
    QMenu* imprimir_ = nullptr;
    QAction* menu_impresora_ = nullptr;
    QAction* menu_previa_ = nullptr;
    drawing::EstadoCarta carta_;
    app::ui::EstadoPropio propio_;
};

Pocket& pocket();

} // namespace vt::charts::ui
