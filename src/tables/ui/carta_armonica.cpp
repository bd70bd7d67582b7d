/*
 * Shows one harmonic of a chart as a wheel in its own window, prints or previews it, and hands a
 * harmonic pair to the comparison window. A menu command asks for the harmonic number, builds the
 * chart and stores it in the window before opening it; activation then loads the options, and
 * sizing measures the frame, draws the wheel and adds the footer. The window draws from its own
 * copy of the chart, but the aspect options go through the shared profile settings. They are
 * therefore written again on activation and on each click.
 */
#include "tables/ui/carta_armonica.hpp"
#include "tables/ui/ventana_texto.hpp"


#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/radix.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/comparacion.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/rueda_radix.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QLabel>
#include <QPointer>

namespace vt::tables::ui {

using platform::ui::MenuArray;
using platform::ui::Pointer;

FrmCarta1::FrmCarta1() : VentanaCarta("Chart") {
    Frame1()->hide();
    auto& m = menus();
    // The array passes the index of the clicked entry, 1 or 2, to op_Click; these same indices are
    // used for reading the checks.
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Transpersonal Planets Aspects");
    op_->add(opciones, 2, "&Moon's Node Aspects");
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    // Kept as a member because prepara_sub_ventanas() enables or disables it later.
    cuadro_ = m.add_command("&Aspects Grid", [this] { cuadro_Click(); });
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// Defined here, where MenuArray is a complete type, because the unique_ptr needs that to delete
// it.
FrmCarta1::~FrmCarta1() = default;

void FrmCarta1::medidas_carta() {
    marco_ = drawing::marco_rueda(drawing::rueda_armonica_ventana.marco, SW(), SH());
}

// The window's kind is saved around the assignment, which would otherwise replace it with that of
// `natal`. The harmonic is installed last, since copying the natal chart afterwards would
// overwrite its wheel arrays.
void FrmCarta1::define_carta(const CartaArmonica& a, const drawing::EstadoCarta& natal) {
    armonica_ = a;
    definida_ = true;
    drawing::EstadoCarta& c = carta_dibujada();
    const drawing::CartaEnPantalla tipo = c.tipo;
    c = natal;
    c.tipo = tipo;
    instala_carta(c, armonica_);
}

void FrmCarta1::grafica_W() {
    drawing::EstadoCarta& c = carta_dibujada();
    const drawing::ParametrosRueda& fila = drawing::rueda_armonica_ventana;
    auto& s = surface();
    s.clear();
    // The rings are worked out from the measured frame and the first cusp, and the result replaces
    // marco_, so medidas_carta() must have run before the first drawing.
    marco_ = drawing::anillos_rueda(fila.anillos, marco_, c.cuspides[1]);
    drawing::fija_num_puntos();
    drawing::rotula_good_will();
    const auto& orbes = settings::ajustes_orbes();
    drawing::DatosRueda d = drawing::datos_carta(c, orbes.n_cuerpos, orbes.tabla_cuerpos);
    d.varias_ruedas = false;
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, fila, d);
}

// The profile settings are shared, so on activation this window's own checks are put back into
// them before it draws.
void FrmCarta1::opciones_activacion() {
    auto& a = settings::ajustes_perfil();
    a.asp_transpersonales = op_->checked(1);
    a.asp_nodo_lunar = op_->checked(2);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
}

// The harmonic drawn last; the radix before any was.
drawing::CartaEnPantalla FrmCarta1::tipo_mostrado() const {
    const std::string t = armonica_.tipo_carta.empty() ? "RADIX" : armonica_.tipo_carta;
    return {drawing::tipo_de_texto(t), t};
}

// Before Draw Chart gave it one, the window shows the chart on display.
bool FrmCarta1::carga_activacion() {
    // Until a harmonic is given, the displayed chart is copied again at each activation, keeping
    // the window's own kind. Once define_carta() has run, the stored chart is left alone.
    if (!definida_) {
        drawing::EstadoCarta& c = carta_dibujada();
        const drawing::CartaEnPantalla tipo = c.tipo;
        c = drawing::carta();
        c.tipo = tipo;
    }
    return true;
}

std::string FrmCarta1::titulo_activo() const {
    return charts::titulo_radix(tipo_mostrado().texto, engine::sujeto().nombre_cli, "");
}

// The frame is measured before the wheel that uses it, and the footer comes last because
// grafica_W() clears the surface.
void FrmCarta1::dibuja_para_tamano() {
    labelgood()->setGeometry(int(0.01 * SW()), 2, int(0.3 * SW()), 16);
    medidas_carta();
    grafica_W();
    drawing::pie_pagina(surface());
}

void FrmCarta1::prepara_sub_ventanas() { cuadro_->setEnabled(app::ui::ventana_instalada("frmAspecto")); }

// The check is toggled first and then copied to the matching setting, so the redraw already
// follows the new choice. The footer is drawn again because the wheel's redraw erased it.
void FrmCarta1::op_Click(int indice) {
    op_->toggle(indice);
    auto& a = settings::ajustes_perfil();
    if (indice == 1) a.asp_transpersonales = op_->checked(1);
    if (indice == 2) a.asp_nodo_lunar = op_->checked(2);
    grafica_W();
    drawing::pie_pagina(surface());
    guarda_estado();
}

void FrmCarta1::cuadro_Click() { muestra_sub_ventana("frmAspecto"); }

void FrmCarta1::salir_Click() { quit(); }

void titulo_carta(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c) {
    // Must remain a named variable: the title call receives a pointer to its characters.
    const std::string titulo = charts::titulo_radix(c.tipo.texto, engine::sujeto().nombre_cli, "");
    drawing::titulo_pagina(s, {.x = 10, .texto = titulo.c_str(), .reubicada = false, .cabeza = false, .rueda = &g},
                           g.unidad, "", "", c.encabezado_carta);
}

void FrmCarta1::pagina(platform::Surface& s, drawing::Destino d) {
    drawing::EstadoCarta& c = carta_dibujada();
    // The wheel goes first because it returns the geometry that the title is placed by.
    const drawing::GeometriaCarta g = drawing::pr_grafica_radix(s, d, c, caption());
    titulo_carta(s, g, c);
    drawing::pie_pagina_pr(s, caption());
}

void FrmCarta1::print_Click(int) {
    // Printing and preview pass the same page routine, so a change in pagina() affects both.
    platform::ui::print_command(*this, 0, [&](auto& s, auto d) { pagina(s, d); });
}

void FrmCarta1::preview_Click(int) {
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [&](auto& s, auto d) { pagina(s, d); });
}

FrmCarta1& frm_carta1() {
    // A QPointer turns null when its window is destroyed, so no dangling pointer is kept between
    // calls.
    static QPointer<FrmCarta1> w;
    return platform::ui::load_window(w);
}

void dibuja_carta_Click() {
    const std::string r = platform::dialogs().input("Define Harmonic Number to Graph", "", "1");
    const auto n = numero_armonico(r, OrdenArmonica::dibuja);
    // Without a usable number nothing happens: the window is neither loaded nor changed.
    if (!n) return;
    FrmCarta1& w = frm_carta1();
    // The harmonic of the chart on display: the client's radix, as the
    // calculation window that opened the harmonics shows it.
    w.define_carta(carta_armonica(*n), drawing::carta());
    charts::ui::abre_ventana(w);
}

void compara_cartas_Click() {
    const std::string r = platform::dialogs().input("Define Harmonic Number", "", "2");
    const auto n = numero_armonico(r, OrdenArmonica::compara);
    if (!n) return;
    // The pair handed to the comparison window itself, not left on display.
    drawing::EstadoCarta c;
    // The pair is built in a local chart and passed on only if the comparison window is installed;
    // otherwise it is dropped and the chart on display stays as it was.
    prepara_comparacion(c, *n);
    if (app::ui::ventana_instalada("frmComN_Ar")) charts::ui::frm_com_n_ar().recibe_cartas(c);
}

void menus_armonica(VentanaTexto& w) {
    // The actions capture nothing, so they do not depend on `w` after this call.
    w.menus().add_command("&Draw Chart", [] { dibuja_carta_Click(); });
    // Enabled once the comparison window is installed, whenever that was.
    w.sigue_ventana(w.menus().add_command("&Compare Charts", [] { compara_cartas_Click(); }), "frmComN_Ar");
}

void instala_carta_armonica() {
    // Only the opener is registered here; the window itself is requested when the opener runs.
    // Opened this way before any Draw Chart, it shows the chart on display.
    app::ui::instala_ventana("frmCarta1", [] { charts::ui::abre_ventana(frm_carta1()); });
}

} // namespace vt::tables::ui
