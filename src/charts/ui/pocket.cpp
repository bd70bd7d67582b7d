/*
 * Draws a small radix page on its own surface and on paper, from a chart copy, carta_, that the
 * window owns. Activation sizes the window, registers the surface, loads or copies the chart,
 * draws it and then publishes it as the chart on display. The three menu options are lent to the
 * shared profile and the chart just for the length of one drawing, through a scoped object. Screen
 * and page each compute their own geometry, and the screen's is kept in marco_.
 */
#include "charts/ui/pocket.hpp"

#include "app/estado.hpp"
#include "app/ui/ventana_principal.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/bolsillo_cabecera.hpp"
#include "charts/bolsillo_disposicion.hpp"
#include "charts/bolsillo_rueda.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/printer_surface.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

#include <exception>

namespace vt::charts::ui {
namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

// A language text, or the design caption while the table has none.
std::string texto_o(int numero, const std::string& diseno) {
    // The number has to be an index the table holds; an entry that is present but empty gives the
    // design caption.
    const std::string& t = settings::ajustes_textos().textos[numero];
    return t.empty() ? diseno : t;
}

// The window's three options in force while it draws, and the aspect and
// year settings of the profile and the chart back as they were afterwards:
// the options are the pocket chart's own, and no other window's wheel
// changes with them.
class ConOpcionesPropias {
public:
    // The initialisers copy the old values before the body overwrites them. With the profile's
    // transpersonal setting off and option 1 checked, the setting is on during the drawing and off
    // again after it.
    ConOpcionesPropias(const MenuArray& op, drawing::EstadoCarta& c)
        : carta_(c), transpersonales_(settings::ajustes_perfil().asp_transpersonales),
          nodo_(settings::ajustes_perfil().asp_nodo_lunar), anios_(c.muestra_anios) {
        auto& a = settings::ajustes_perfil();
        a.asp_transpersonales = op.checked(1);
        a.asp_nodo_lunar = op.checked(2);
        c.muestra_anios = op.checked(3);
    }
    // Runs at the end of the drawing function's scope, so an early return there would still put
    // the three values back.
    ~ConOpcionesPropias() {
        auto& a = settings::ajustes_perfil();
        a.asp_transpersonales = transpersonales_;
        a.asp_nodo_lunar = nodo_;
        carta_.muestra_anios = anios_;
    }
    // Not copyable: a second object would write the saved values back a second time, at some later
    // moment.
    ConOpcionesPropias(const ConOpcionesPropias&) = delete;
    ConOpcionesPropias& operator=(const ConOpcionesPropias&) = delete;

private:
    // A reference, so the chart has to outlive this object.
    drawing::EstadoCarta& carta_;
    bool transpersonales_, nodo_, anios_;
};

} // namespace

Pocket::Pocket() {
    set_fixed_frame(true);
    set_caption("Pocket");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The same white as the window's palette, so canvas and window background do not differ.
    surface().set_back_color(platform::rgb(255, 255, 255));
    surface().set_font_name("MS Sans Serif");
    surface().set_font_size(8.25);
    surface().set_font_bold(true);

    auto& m = menus();
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    opciones_ = m.add_menu("&Options");
    op_->add(opciones_, 1, "&Transpersonal Aspects");
    op_->add(opciones_, 2, "&Nodal Aspects");
    op_->add(opciones_, 3, "Show &Dates");
    // Both aspect options on; the year ring as the profile shows it.
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    // The profile is read here once, at construction; from then on the check changes through
    // op_Click and is not written back to the profile.
    op_->set_checked(3, settings::ajustes_perfil().opciones_dibujo[8] == 1);
    imprimir_ = m.add_menu("&Print");
    menu_impresora_ = platform::ui::add_entry(imprimir_, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir_);
    menu_previa_ = platform::ui::add_entry(imprimir_, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

Pocket::~Pocket() {
    // The surface belongs to the base class and still exists here, because this body runs before
    // the base destructor.
    app::ui::suelta_destino(surface());
}

// Runs at each activation, so the captions follow the text table as it stands then.
void Pocket::textos_menus() {
    opciones_->setTitle(platform::ui::caption_text(texto_o(500, "&Options")));
    op_->set_caption(1, texto_o(501, "&Transpersonal Aspects"));
    op_->set_caption(2, texto_o(502, "&Nodal Aspects"));
    op_->set_caption(3, texto_o(504, "Show &Dates"));
    imprimir_->setTitle(platform::ui::caption_text(texto_o(512, "&Print")));
    menu_impresora_->setText(platform::ui::caption_text(texto_o(540, "&Printer")));
    menu_previa_->setText(platform::ui::caption_text(texto_o(541, "Pre&view")));
}

void Pocket::registra() {
    app::ui::registra_destino(this, surface());
    // No Good Will label on this page.
    drawing::aspectos().rotulo_good_will = nullptr;
}

void Pocket::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    auto& orbes = settings::ajustes_orbes();
    auto& a_textos = settings::ajustes_textos();
    const double ancho = a.screen_width, alto = app::app().window_height;
    // With a width or height of zero the window keeps its present place and size.
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    // Delivers the pending layout requests now, so that rect() on the next line is read after
    // them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    textos_menus();
    // Calling an empty std::function throws, so it is tested first; the window it returns may also
    // be null.
    platform::ui::ChildWindow* datos = ventana_datos ? ventana_datos() : nullptr;
    if (datos) datos->set_pointer(Pointer::Hourglass);
    set_pointer(Pointer::Hourglass);

    bolsillo().n_puntos = orbes.n_cuerpos;
    drawing::aspectos().num_puntos = orbes.n_cuerpos;
    if (auto* principal = platform::ui::main_window()) {
        principal->set_caption(app::ui::titulo_propio() + " - " + a_textos.textos[1514] + " " + a_textos.textos[451] + " " +
                               engine::sujeto().nombre_cli);
    }
    registra();
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    // The menu's year and several-wheels settings, not the record's.
    carta_.muestra_anios = drawing::carta().muestra_anios;
    carta_.presentacion_multiple = drawing::carta().presentacion_multiple;
    // The calculation window writes the file first; without it the chart on display stays.
    if (!drawing::carga_carta_si_hay(carta_, "datos.tmp", 1)) {
        // The assignment below replaces the whole chart, the year flag with it, so the flag taken
        // from the menu is set aside and put back.
        const bool anios = carta_.muestra_anios;
        carta_ = drawing::carta_en_vigor();
        carta_.muestra_anios = anios;
    }
    // Date and type are set after the load or the copy, since either one may have replaced them.
    carta_.fecha_anios = engine::sujeto().fecha_cli;
    carta_.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Radix);
    drawing::publica_tipo_carta(carta_.tipo);
    dibuja_ventana();
    // Comes after dibuja_ventana(), whose scoped options have ended by now: the published chart
    // carries the year flag set above, not the one of option 3.
    publica_carta();
    propio_.guarda();
    set_pointer(Pointer::Default);
}

void Pocket::publica_carta() { drawing::carta() = carta_; }

void Pocket::frame_resized() {
    // The callback registers this surface again before drawing and uses carta_ as it is, without
    // reading the file or publishing.
    propio_.dibuja_detras(*this, [this] {
        registra();
        dibuja_ventana();
    });
}

void Pocket::dibuja_ventana() {
    // Has to be a named object: an unnamed temporary would end with this statement and take the
    // options back before anything is drawn.
    const ConOpcionesPropias propias(*op_, carta_);
    // The set-up is an argument, so it is finished before the wheel starts; the frame that comes
    // back is what geometria() hands out.
    marco_ = grafica_rp(surface(), carta_, parametros_rp(surface(), carta_));
    texto_pocket(surface(), carta_);
    drawing::pie_pagina(surface());
}

void Pocket::op_Click(int indice) {
    // Indexes are 1 to 3, as added in the constructor; 0 or 4 leaves the checks alone.
    if (indice < 1 || indice > 3) return;
    op_->toggle(indice);
    // The focus stays here: given to the data-entry window, it would
    // bring that window over the chart the user is working on.
    dibuja_ventana();
    publica_carta();
    propio_.guarda();
}

void Pocket::dibuja_pagina(platform::Surface& s, drawing::Destino d) {
    // The page obeys the same three options as the window. Its geometry stays in a local, so
    // marco_ still describes the wheel on screen.
    const ConOpcionesPropias propias(*op_, carta_);
    const drawing::GeometriaCarta g = pr_grafica_rp(s, d, carta_, pr_parametros_rp(s, carta_));
    pr_texto_huca(s, carta_, g, d);
    drawing::pie_pagina_pr(s, caption());
}

void Pocket::print_Click(int) {
    // A copy, so that the fallback wording does not end up in the text table.
    std::string pregunta = settings::ajustes_textos().textos[450];
    if (pregunta.empty()) pregunta = "Printing in";
    platform::ui::print_command(
        *this, 0, [this](auto& s, auto d) { dibuja_pagina(s, d); }, pregunta);
}

void Pocket::preview_Click(int) {
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0,
                                       [this](auto& s, auto d) { dibuja_pagina(s, d); });
}

void Pocket::salir_Click() {
    quit();
    // The main window's own title back, not an empty one.
    if (auto* principal = platform::ui::main_window()) principal->set_caption(app::ui::titulo_propio());
    if (platform::ui::ChildWindow* datos = ventana_datos ? ventana_datos() : nullptr) datos->show_window();
}

bool Pocket::Form_Unload() {
    salir_Click();
    return true;
}

// The menu is placed in screen coordinates, hence globalPosition(); other buttons go on to the
// base class.
void Pocket::mousePressEvent(QMouseEvent* e) {
    // The right button pops up the options.
    if (e->button() == Qt::RightButton) opciones_->popup(e->globalPosition().toPoint());
    else SurfaceWindow::mousePressEvent(e);
}

// The QPointer goes null if the window is destroyed, so it is never left dangling between calls.
Pocket& pocket() {
    static QPointer<Pocket> w;
    return platform::ui::load_window(w);
}

} // namespace vt::charts::ui
