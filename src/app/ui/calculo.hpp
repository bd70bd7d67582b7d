// FRMKalculo: the calculation window
#pragma once
// The calculation window FRMKalculo: holds the radix of the chosen client
// (computed with every member of a group) that Calculation computed and
// wrote, lists it, draws the small wheel and opens every chart, report,
// table and technique window from its menus, toolbar and listing.
//
// The wheel's chart is the window's own: the radix record read back into
// it, drawn from it, and put on display with the radix kind at each
// activation and each drawing, for the windows opened from here that read
// the chart on display (the tables' page header, the harmonic chart).
#include "app/despacho.hpp"
#include "app/ui/estado_compartido.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/ui/child_window.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/menus.hpp"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vt::app::ui {

class FRMKalculo : public platform::ui::ChildWindow {
public:
    FRMKalculo();
    ~FRMKalculo() override;

    // Calculation (the main window's command, a double click on a client in
    // DATA ENTRY): the chosen client's radix, or the group's, computed and
    // written first; then the window is shown, and its activation lists and
    // draws the radix it holds.
    void calcula();
    void Form_Activate() override;
    // Behind another window, the listing and the wheel drawn before are
    // laid out and drawn again for the new size, from the chart they show.
    void frame_resized() override;
    bool Form_Unload() override;

    void hora_carta_Click(int indice);  // "&Chart Time" / "&Modify"
    void desplazamiento_Change();
    void cierra_rueda_Click();  // Close of the wheel panel
    void listado_dblClick();
    void Toolbar1_ButtonClick(const std::string& clave);
    void menu_Click(Menu menu, int indice);
    void kdatos_Click();
    void ayuda_Click(int indice);
    // "&Events Analysis": 0 "&Activate" shows the event window, 1 "&Deactivate".
    void analisis_eventos_Click(int indice);
    // The check marks of sk6, the label (shown only when `etiqueta`, hidden
    // whenever off), pe34(3) and analisis_eventos for the switch.
    void marca_analisis(bool on, bool etiqueta);
    // The marks of sk6 from analisis_eventos; the label hidden when off.
    void muestra_analisis();
    platform::ui::MenuArray& sk6() { return *menu_analisis_eventos_; }
    QLabel* Label2() const { return Label2_; }

    // Group analysis.
    void miembro_grupo_Click();
    void define_clientes_Click();
    void cliente_1_Click();
    void cliente_2_Click();
    void acepta_seleccion_Click();
    void cancela_seleccion_Click();

    platform::ui::ImageSurface& listado_superficie() { return Picture1_->surface(); }
    platform::ui::ImageSurface& rueda_superficie() { return Picgraf_->surface(); }
    QWidget* Picture1() const { return Picture1_; }
    QWidget* Picgraf() const { return Picgraf_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    QScrollBar* VScroll1() const { return VScroll1_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label11() const { return Label11_; }
    QLabel* Label13() const { return Label13_; }
    QComboBox* Combo2() const { return Combo2_; }
    QListWidget* List1() const { return List1_; }
    QFrame* Frame3() const { return Frame3_; }
    QAction* entrada_menu(Menu menu, int indice) const;
    QAction* sina() const { return sina_; }
    QAction* pedad2() const { return pedad2_; }
    QAction* lo46_1() const { return lo46_1_; }


private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void construye_menus();
    void construye_controles();
    void disposicion();
    void prepara_listado();
    // The radix of the client chosen, or of every member of the group and
    // then of the member chosen, computed, put in force and written. The
    // window holds it until it has listed and drawn it.
    void calcula_eleccion();
    // The chart subject's radix alone; `fallo`: what a step before it could not do.
    void calcula_sujeto(const std::string& fallo = {});
    // The radix held listed; what could not be computed or written told
    // under `fallo`.
    void lista_calculo(const char* fallo = "The radix could not be computed");
    // That, and the wheel drawn.
    void muestra_calculo(const char* fallo = "The radix could not be computed");
    void muestra_radix();
    // The wheel drawn from the radix record read into the window's chart,
    // and that chart put on display.
    void dibuja_radix();
    // The window's chart on display under the radix kind; `opciones`: with
    // its several-wheels and Show Years settings too (after a drawing), else
    // those stay as the chart on display has them.
    void publica_carta(bool opciones);
    // `calculado`: the group was computed for this showing.
    void pasos_grupo(bool calculado);
    void sinastria_habilitada(bool si);
    void refresca_entradas();

    platform::ui::SurfaceWidget* Picture1_;
    QWidget* Pic_ex1_;
    QScrollBar* VScroll1_;
    platform::ui::SurfaceWidget* Picgraf_;
    QPushButton* Command1_;
    QLabel* Label12_;
    QLabel* Label1_;
    QLabel* Label_as_;
    QLabel* Label2_;
    QComboBox* Combo2_;
    QFrame* Frame3_;
    QListWidget* List1_;
    QLabel* Label11_;
    QLabel* Label13_;
    QToolBar* Toolbar1_;

    std::map<Menu, std::unique_ptr<platform::ui::MenuArray>> arrays_;
    std::unique_ptr<platform::ui::MenuArray> menu_analisis_eventos_;
    std::vector<std::pair<QAction*, std::string>> con_ventana_;  // entry, window
    std::vector<QAction*> sinastria_;
    bool sinastria_on_ = false;
    QAction* sina_ = nullptr;
    QAction* pedad2_ = nullptr;
    QAction* lo46_1_ = nullptr;
    std::unique_ptr<platform::ui::MenuArray> nhna2_;
    std::unique_ptr<platform::ui::MenuArray> menu_ayuda_;
    // The radix the window shows, with the client choice it was computed for.
    struct Calculo;
    std::unique_ptr<Calculo> calculo_;
    bool dispuesto_ = false;
    QSize tam_dispuesto_;  // the window's size the listing and the wheel were laid out for
    // The chart the wheel was drawn from; con_carta_: the last reading of
    // the radix record found one.
    drawing::EstadoCarta carta_;
    bool con_carta_ = false;
    // The shared state as the last radix was listed and drawn (the chart
    // is the window's own).
    EstadoPropio propio_;
};

FRMKalculo& frm_kalculo();

} // namespace vt::app::ui
