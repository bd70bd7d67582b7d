/*
 * Serves both the radix and the local chart with one window class, told apart by local_. Sizing
 * computes the frame marco_, lays out the panels for the mode held in huber_, draws the wheel and
 * then writes tables and horary text over it. The window can keep the first record of datos.tmp
 * and write it back before it is placed, so that its own chart is loaded even if another one has
 * used the file since. Options, sub-windows and printing all work on the chart from
 * carta_dibujada().
 */
#include "charts/ui/radix.hpp"

#include "app/estado.hpp"
#include "app/registro.hpp"
#include "charts/estado.hpp"
#include "charts/radix.hpp"
#include "data/peticion.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda_radix.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_perfil.hpp"

#include <QPointer>

namespace vt::charts::ui {
namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

} // namespace

// The optional callback gets the menu bar after Aspect Figures and before Print, so an entry it
// adds lands between them; its action is kept in propia_. A null callback adds nothing.
FrmHuber::FrmHuber(bool local, const std::function<QAction*(platform::ui::MenuBar&)>& antes_de_imprimir)
    : VentanaCarta(local ? "Local Chart" : "Radix Chart"), local_(local) {
    auto& m = menus();
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    agrega_opciones(*op_, opciones);
    // Index 4 is the one op_Click treats by itself; the lower ones go to opcion_comun.
    op_->add(opciones, 4, "Show &Years");
    op_->set_checked(4, false);

    aspe_ = m.add_command("&Aspects Grid", [this] { aspe_Click(); });
    menu_balance_ = std::make_unique<MenuArray>([this](int i) { balance_Click(i); });
    QMenu* balance = m.add_menu("&Balance");
    menu_balance_->add(balance, 1, "&Dynamic Counting");
    menu_balance_->add(balance, 2, "Energy &Balance");
    menu_balance_->add(balance, 3, "Richard Idemon &Method");
    cuadra_ = m.add_command("&Dynamic Quadrants", [this] { cuadra_Click(); });
    estru_ = m.add_command("Aspect &Figures", [this] { estru_Click(); });
    if (antes_de_imprimir) propia_ = antes_de_imprimir(m);

    QMenu* imprimir = m.add_menu("&Print");
    agrega_impresion(imprimir);
    m.add_command("&Quit", [this] { salir_Click(); });
    // The hourglass is set from the moment of construction.
    set_pointer(Pointer::Hourglass);
}

void FrmHuber::toma_registro() {
    try {
        const std::vector<std::string> l =
            text::read_lines(platform::file_in_folder(platform::folders().temp_folder, "datos.tmp"));
        // An empty file leaves the record kept before in place.
        if (!l.empty()) registro_ = l.front();
    } catch (const std::exception&) {
        // The opener that writes the file says when it fails; the chart kept last stays.
    }
}

void FrmHuber::restaura_registro() {
    // The radix window takes the radix as it loads its chart (carga_carta).
    if (sigue_el_radix() || registro_.empty()) return;
    try {
        // The kept record is written as a single line, the same first line that toma_registro()
        // reads.
        text::write_lines(platform::file_in_folder(platform::folders().temp_folder, "datos.tmp"), {registro_});
    } catch (const std::exception&) {
        // The file the window cannot write keeps what it holds.
    }
}

void FrmHuber::antes_de_colocar() {
    // The record goes back into the file before the window is brought forward.
    restaura_registro();
    if (!local_ && frame()) frame()->raise();
}

void FrmHuber::opciones_activacion() {
    auto& a = settings::ajustes_perfil();
    sigue_opcion_datos(*op_);
    // Chart flag and menu check take the same value, so they agree after each activation: a stored
    // 1 gives on, a 0 gives off.
    const bool anios = a.opciones_dibujo[8] == 1;
    carta_dibujada().muestra_anios = anios;
    op_->set_checked(4, anios);
}

drawing::CartaEnPantalla FrmHuber::tipo_mostrado() const {
    const drawing::TipoCarta t = local_ ? drawing::TipoCarta::Local : drawing::TipoCarta::Radix;
    return {t, drawing::texto_tipo(t)};
}

std::string FrmHuber::titulo_activo() const {
    return titulo_radix(tipo_mostrado().texto, engine::sujeto().nombre_cli, app::app().lugar_actual);
}

bool FrmHuber::carga_activacion() {
    // The flag is set from the menu before the chart is loaded.
    carta_dibujada().muestra_anios = op_->checked(4);
    carga_carta(*op_);
    return true;
}

void FrmHuber::prepara_sub_ventanas() {
    prepara_sub_ventana(aspe_, "frmAspecto");
    for (int i = 1; i <= 3; ++i)
        if (QAction* b = menu_balance_->at(i)) prepara_sub_ventana(b, "frmBalance1");
    prepara_sub_ventana(cuadra_, "frmCuadrante");
    prepara_sub_ventana(estru_, "ESTRUCTURAS");
}

// The order matters: parametros_rueda() sets the marco_ that the horary text is placed by, and
// paneles_por_modo() sets the huber_ tested below. The tables and texts follow redibuja() so that
// they go on top of the fresh wheel.
void FrmHuber::dibuja_para_tamano() {
    rotulo_orbes();
    parametros_rueda();
    paneles_por_modo();
    cabecera();
    redibuja();
    if (huber_) drawing::tabla_zonas_casas(dibujo_, carta_dibujada());
    else Picture1()->hide();
    if (!local_) lineas_horarias();
    evento_horario();
}

void FrmHuber::parametros_rueda() {
    copia_rueda(carta_dibujada());
    marco_ = marco_radix(SW(), SH());
    coloca(Label10(), 0.001 * SH(), 0.01 * SW(), 0.253 * SW(), 0.101 * SH());
    coloca(labelgood(), 0.03 * SH(), 0.3 * SW(), 0.15 * SW(), 0.023 * SH());
}

void FrmHuber::paneles_por_modo() {
    // The mode is copied here, and later clicks on option 4 go by the copy until the next sizing.
    // With it on, the menus offer one balance entry, the quadrants, the figures and Show Years;
    // with it off, three balance entries and none of the others.
    huber_ = drawing::aspectos().modo_huber;
    menu_balance_->set_visible(1, true);
    menu_balance_->set_visible(2, !huber_);
    menu_balance_->set_visible(3, !huber_);
    cuadra_->setVisible(huber_);
    estru_->setVisible(huber_);
    op_->set_visible(4, huber_);
    const double sw = SW(), sh = SH(), w = W(), h = H();
    if (huber_) {
        // Top, left, width, height again: 0.11 + 0.89 fills the window's height. The boxes follow
        // one another down the panel, picPos ending at 0.29 where piccas starts.
        coloca(Frame1(), 0.11 * sh, 0.001 * sw, 0.28 * sw, 0.89 * sh);
        coloca_twips(picPos(), 0.02 * h, 0.01 * w, 0.18 * w, 0.27 * h);
        coloca_twips(piccas(), 0.29 * h, 0.01 * w, 0.18 * w, (local_ ? 0.28 : 0.27) * h);
        coloca_twips(Picture1(), 0.57 * h, 0.01 * w, 0.26 * w, 0.27 * h);
        Picture1()->show();
    } else if (local_) {
        // Without the third box the panel starts lower, at 0.2, and picPos grows to 0.43, so
        // piccas starts at 0.45.
        coloca(Frame1(), 0.2 * sh, 0.001 * sw, 0.24 * sw, 0.8 * sh);
        coloca_twips(picPos(), 0.02 * h, 0.01 * w, 0.22 * w, 0.43 * h);
        coloca_twips(piccas(), 0.45 * h, 0.01 * w, 0.22 * w, 0.28 * h);
    } else {
        // The radix panel is narrower and ends at 0.2 + 0.63 = 0.83 of the height, above the lines
        // that lineas_horarias() may print at the lower left.
        coloca(Frame1(), 0.2 * sh, 0.001 * sw, 0.16 * sw, 0.63 * sh);
        coloca_twips(picPos(), 0.02 * h, 0.01 * w, 0.14 * w, 0.3 * h);
        coloca_twips(piccas(), 0.32 * h, 0.01 * w, 0.14 * w, 0.27 * h);
    }
    if (!huber_) Picture1()->hide();  // before the panel is sized to its boxes
    apila_datos();
}

bool FrmHuber::tecnica_horaria() const { return data::peticion().tecnica == data::MenuTecnica::Horaria; }

void FrmHuber::lineas_horarias() {
    const auto& estado = ventanas_carta();
    if (!tecnica_horaria()) return;
    auto& s = surface();
    s.set_font_size(9);
    // Positions are in the wheel's own units, so the text moves with the window size; 420 units
    // down is the first line.
    s.move_to(marco_.escala_x, 420 * marco_.escala_y);
    for (int i = 1; i <= 4; ++i) {
        // Set anew for each line, so the four start at the same left edge wherever the last print
        // left the position. Entry 0 is not printed.
        s.set_current_x(marco_.escala_x);
        s.print(estado.lineas_entra_sale[i]);
    }
}

void FrmHuber::evento_horario() {
    // The horary chart's record is named "H(", so a chart of the horary
    // technique under event analysis counts as well as a "HORARY" header.
    const std::string cabeza = text::to_upper(carta_dibujada().encabezado_carta.substr(0, 6));
    const bool horaria = settings::ajustes_perfil().analisis_eventos && tecnica_horaria();
    // A header "Horary chart" gives "HORARY" and passes by itself. One beginning "H(" fails that
    // test and needs both event analysis and the horary technique. A header shorter than six
    // letters is compared whole.
    if (cabeza != "HORARY" && !horaria) return;
    auto& s = surface();
    s.set_font_size(9);
    s.move_to(280 * marco_.escala_x, marco_.escala_y);
    s.print(carta_dibujada().pregunta_horaria);
}

void FrmHuber::op_Click(int indice) {
    op_->toggle(indice);
    if (indice == 4) {
        const bool si = op_->checked(4);
        // This option is stored in the profile, where opciones_activacion() finds it at the next
        // activation.
        settings::ajustes_perfil().opciones_dibujo[8] = si ? 1 : 0;
        carta_dibujada().muestra_anios = si;
        redibuja();
        if (huber_) drawing::tabla_zonas_casas(dibujo_, carta_dibujada());
        else Picture1()->hide();
    } else {
        opcion_comun(*op_, indice);
    }
    // Comes after the redraw, so that the question is written over the new wheel.
    evento_horario();
    guarda_estado();
}

void FrmHuber::balance_Click(int indice) {
    // The empty first entry lets the menu index be used directly: 2 gives "BE". The range test has
    // to stay ahead of the lookup.
    static const char* const tipos[4] = {"", "CD", "BE", "RI"};
    if (indice < 1 || indice > 3) return;
    // Set before the window is shown, so that it is in place when the window opens.
    ventanas_carta().tipo_balance = tipos[indice];
    muestra_sub_ventana("frmBalance1");
}

void FrmHuber::aspe_Click() { muestra_sub_ventana("frmAspecto"); }
void FrmHuber::cuadra_Click() { muestra_sub_ventana("frmCuadrante"); }

void FrmHuber::estru_Click() {
    muestra_sub_ventana("ESTRUCTURAS");
}

void FrmHuber::salir_Click() { quit(); }

bool FrmHuber::Form_Unload() {
    salir_Click();
    return true;
}

void FrmHuber::pagina(platform::Surface& s, drawing::Destino d, int indice) {
    drawing::EstadoCarta& c = carta_dibujada();
    if (indice == 1) {
        // The wheel is drawn first, since its geometry is the argument of the title. This layout
        // has no tables, whatever option 3 says.
        pr_titulo_carta(s, drawing::pr_grafica_radix_vertical(s, d, c, caption()), c);
    } else {
        const drawing::GeometriaCarta g = drawing::pr_grafica_radix(s, d, c, caption());
        // The title's result is passed on to the tables, so it has to be printed before them.
        const double fondo = pr_titulo_carta(s, g, c);
        if (op_->checked(3)) drawing::pr_tablas(s, g, c, fondo);
    }
    drawing::pie_pagina_pr(s, caption());
}

FrmHuber& frm_huber() {
    static QPointer<FrmHuber> w;
    // sigue_radix() is called on a newly built window alone; an existing one is returned as it is.
    if (!w) platform::ui::load_window(w, false, nullptr).sigue_radix();
    return *w;
}

// No sigue_radix() here: this window relies on the record it keeps, which restaura_registro()
// writes back.
FrmHuber& frm_local() {
    static QPointer<FrmHuber> w;
    return platform::ui::load_window(w, true, nullptr);
}

} // namespace vt::charts::ui
