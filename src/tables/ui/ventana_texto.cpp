/*
 * Provides the common window for the text tables and registers the entries that open them. A
 * FilaVentanaTexto row describes each window, and ventana_texto keeps one loaded window for each
 * row. An entry calls muestra_tabla with a code and a writer: it shows the window, picks one of up
 * to two boxes and lets the writer fill it. Print and preview do not copy the box; they have
 * pagina_tabla write the page from the code, caption and chart header. The code must therefore be
 * set through fija_codigo before either command.
 */
#include "tables/ui/ventana_texto.hpp"

#include <algorithm>

#include "app/estado.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventanas.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"
#include "tables/estrellas.hpp"
#include "tables/lunaciones.hpp"
#include "tables/mensajes_luna.hpp"
#include "tables/pagina_tabla.hpp"
#include "tables/medios.hpp"
#include "tables/tablas_texto.hpp"
#include "tables/ui/carta_armonica.hpp"
#include "tables/ui/efemerides.hpp"
#include "tables/ui/sabianos.hpp"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>

#include <map>

namespace vt::tables::ui {

namespace {

// The table background smoothly scaled to a window's area, once per size for
// every text window of the run: a label scaling its contents does it again
// for each new window, and at a full screen that was most of its opening.
QPixmap fondo_de_tabla(QSize tam, double escala) {
    // The image is read on the first call and kept. If it cannot be read, the result is an empty
    // pixmap and the next call tries the file again.
    static QImage original;
    static std::vector<std::pair<std::pair<QSize, double>, QPixmap>> hechos;  // the latest few sizes
    if (original.isNull())
        original = QImage(QString::fromStdString(platform::folders().program_folder + "fondo_tabla.xpm"));
    if (original.isNull() || tam.isEmpty()) return {};
    for (const auto& [clave, p] : hechos)
        if (clave.first == tam && clave.second == escala) return p;
    // The copy is made in device pixels and then marked with the scale: a 1000 by 600 area at
    // scale 2 gets a 2000 by 1200 pixmap that still covers 1000 by 600.
    QPixmap p = QPixmap::fromImage(original.scaled(tam * escala, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setDevicePixelRatio(escala);
    // At most four sizes are kept. The one added first goes, even if it was used a moment ago,
    // since a hit does not change the order.
    if (hechos.size() >= 4) hechos.erase(hechos.begin());
    hechos.push_back({{tam, escala}, p});
    return p;
}

using platform::ui::MenuArray;
using platform::ui::SurfaceWidget;

} // namespace

// These rows are also identities: ventana_texto finds a window by the row's address, so callers
// must pass these objects and not copies of them.
const FilaVentanaTexto fila_valor_texto = {
    "Valor_texto", "Radix Data", true, 8.25, {{"pictexto", 11130, 7050, 60, 105}, {}}, true};
const FilaVentanaTexto fila_especulo = {
    "Especulo", "Speculum", false, 9, {{"Pictexto_spe", 8685, 5235, 1335, 1440}, {}}, false};
const FilaVentanaTexto fila_armonica = {
    "armonica", "Harmonic Charts", false, 8.25, {{"pictexto_ara", 12240, 8532, 0, 36}, {}}, false};
// The last true is set for this row alone: its box grows with the window and its text is written
// again at the new size.
const FilaVentanaTexto fila_puntos_med = {
    "Puntos_med", "Midpoints", false, 8.25, {{"pictexto_med", 11145, 9270, 528, -12}, {}}, false, true};
const FilaVentanaTexto fila_partes_ar = {
    "Partes_Ar", "Arabic Parts", false, 9, {{"pictexto_ara", 5220, 5730, 2625, 1005}, {}}, false};
const FilaVentanaTexto fila_lunaciones = {
    "Lunaciones", "Lunation", true, 8.25, {{"pictexto_lun", 9795, 8025, 984, 12}, {}}, false};
const FilaVentanaTexto fila_sabianos = {"S_sabianos", "Sabian Symbol", true, 9.75, {{}, {}}, false};
const FilaVentanaTexto fila_estrellas = {"Estrellas", "Fixed Stars", false, 6.75,
    {{"pictexto_est", 10860, 8925, 600, 15}, {"pictexto_asp", 11160, 8910, 480, -15}}, false};
const FilaVentanaTexto fila_mensaje_lu = {
    "Mensaje_lu", "Moon's Messages", true, 8.25, {{"pictexto_lun", 9795, 7965, 1170, 105}, {}}, false};

VentanaTexto::VentanaTexto(const FilaVentanaTexto& fila, const std::function<void(VentanaTexto&)>& antes_de_imprimir)
    : fila_(fila) {
    set_fixed_frame(true);
    set_caption(fila.caption);
    setAutoFillBackground(true);

    Image1_ = new QLabel(this);
    Image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1_->lower();

    const double tpp = platform::ui::screen_twips_per_pixel();
    for (int i = 0; i < 2; ++i) {
        const CajaTexto& c = fila.cajas[i];
        // A row may have one box or none; the missing one leaves its place in cajas_ unset, which
        // is why later code tests the pointer.
        if (!c.nombre) continue;
        auto* w = new SurfaceWidget(this);
        w->setObjectName(QString::fromLatin1(c.nombre));
        w->setCursor(Qt::ArrowCursor);
        w->setGeometry(int(c.izquierda / tpp), int(c.arriba / tpp), int(c.ancho / tpp), int(c.alto / tpp));
        w->set_back_color(platform::rgb(255, 255, 255));
        auto& s = w->surface();
        s.set_font_name("Arial");
        s.set_font_size(fila.tamanio_fuente);
        s.clear();
        cajas_[i] = w;
    }

    auto& m = menus();
    // Run at this point so that a window's own menu entries come before Print and Quit. The boxes
    // already exist, but no table code has been set yet.
    if (antes_de_imprimir) antes_de_imprimir(*this);
    // The "&Print" title only opens its menu (it never prints by itself).
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });

    // Placed last because a change of size leads to resizeEvent, which uses the background label
    // and the boxes.
    coloca_ventana();
    app::ui::registra_activa(this);
}

VentanaTexto::~VentanaTexto() = default;

// Takes the width from the profile settings and the height from the application state. While
// either is 0 the window keeps the size it has.
void VentanaTexto::coloca_ventana() {
    const double ancho = settings::ajustes_perfil().screen_width;
    const double alto = app::app().window_height;
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
}

void VentanaTexto::resizeEvent(QResizeEvent* e) {
    ChildWindow::resizeEvent(e);
    Image1_->setGeometry(rect());
    // The label gets its new geometry first, since the background is scaled to the label's size.
    Image1_->setPixmap(fondo_de_tabla(Image1_->size(), Image1_->devicePixelRatioF()));
    coloca_cajas();
}

// Enlarges the boxes of a growing row in proportion to their design size, starting each time from
// the design and not from the current geometry, so repeated resizing adds no rounding error. The
// top left corner stays where it is.
void VentanaTexto::coloca_cajas() {
    if (!fila_.caja_crece) return;
    const double tpp = platform::ui::screen_twips_per_pixel();
    for (int i = 0; i < 2; ++i) {
        const CajaTexto& c = fila_.cajas[i];
        SurfaceWidget* w = cajas_[i];
        if (!c.nombre || !w) continue;
        const QRect diseno(int(c.izquierda / tpp), int(c.arriba / tpp), int(c.ancho / tpp), int(c.alto / tpp));
        // The smaller of the two factors wins, and 1.0 is the least, so a box never gets smaller
        // than designed. For a 700 by 600 box at (30, 0) in a 1160 by 902 window, the width allows
        // 1100 / 700 = 1.57 and the height 900 / 600 = 1.5, giving 1050 by 900.
        const double k = std::max(1.0, std::min(double(width() - 2 * diseno.x()) / diseno.width(),
                                                double(height() - diseno.y() - 2) / diseno.height()));
        const QRect r(diseno.topLeft(), QSize(int(diseno.width() * k), int(diseno.height() * k)));
        // Without this test, each resize event would write the whole table again even when the box
        // had not changed.
        if (r == w->geometry()) continue;
        w->setGeometry(r);
        // isVisibleTo(this) asks whether the box itself is hidden, whether or not the window is on
        // screen. Before the first muestra_tabla there is no writer, and the box only changes
        // size.
        if (reescribe_ && w->isVisibleTo(this)) reescribe_(w->surface());
    }
}

// Ties a menu entry to a window that may be registered later: the entry is set now, and
// Form_Activate checks it again each time. The name is moved only after it has been used for the
// first check.
void VentanaTexto::sigue_ventana(QAction* entrada, std::string nombre) {
    entrada->setEnabled(app::ui::ventana_instalada(nombre));
    con_ventana_.emplace_back(entrada, std::move(nombre));
}

void VentanaTexto::Form_Activate() {
    coloca_ventana();
    for (const auto& [entrada, nombre] : con_ventana_) entrada->setEnabled(app::ui::ventana_instalada(nombre));
    app::ui::registra_activa(this);
}

bool VentanaTexto::Form_Unload() {
    if (fila_.muestra_calculo_al_cerrar) app::ui::frm_kalculo().show_window();
    return true;
}

void VentanaTexto::fija_codigo(const std::string& codigo) {
    codigo_ = codigo;
    // The header is copied now, so a chart put on display later does not change the heading of
    // this table's pages.
    encabezado_ = drawing::carta().encabezado_carta;
}

void VentanaTexto::print_Click(int) {
    const std::string codigo = codigo_;
    platform::ui::print_command(*this, 0,
                                [this, codigo](auto& s, auto) { pagina_tabla(s, codigo, caption(), encabezado_); });
}

void VentanaTexto::preview_Click(int) {
    const std::string codigo = codigo_;
    platform::ui::preview_command(*this, 0,
                                  [this, codigo](auto& s, auto) { pagina_tabla(s, codigo, caption(), encabezado_); });
}

void VentanaTexto::salir_Click() {
    quit();
    app::ui::frm_kalculo().show_window();
}

// caja must be 0 or 1. The window is shown and its code, boxes and caption are set before the
// writer runs; a caller that wants a caption of its own must set it after this returns, or
// caption_tabla may replace it.
void VentanaTexto::muestra_tabla(int caja, const std::string& codigo,
                                 const std::function<void(platform::Surface&)>& escribe) {
    show_window();
    fija_codigo(codigo);
    for (int i = 0; i < 2; ++i)
        if (cajas_[i]) cajas_[i]->setVisible(i == caja);
    SurfaceWidget* w = cajas_[caja];
    if (!w) return;
    w->raise();
    const std::string c = caption_tabla(codigo);
    if (!c.empty()) set_caption(c);
    set_pointer(platform::ui::Pointer::Hourglass);
    // Only a growing row keeps its writer, so that writer must own everything it captures. In the
    // other rows it runs once, just below, and may refer to the caller's local variables, as those
    // of estrellas_Click do.
    if (fila_.caja_crece) reescribe_ = escribe;
    escribe(w->surface());
    set_pointer(platform::ui::Pointer::Default);
}

VentanaTexto& ventana_texto(const FilaVentanaTexto& fila) {
    // Map elements do not move when others are added, so the reference taken below stays valid. A
    // closed window leaves a null pointer in its place, ready for the next load.
    static std::map<const FilaVentanaTexto*, QPointer<VentanaTexto>> cargadas;
    QPointer<VentanaTexto>& w = cargadas[&fila];
    if (&fila == &fila_armonica) return platform::ui::load_window(w, fila, menus_armonica);
    return platform::ui::load_window(w, fila);
}

// Entry 1 asks for a date and lists the star positions in box 0; entry 2 uses the client's birth
// date and shows the aspects in box 1. Both boxes are cleared first, so a cancelled date leaves an
// empty table and not an old one.
void estrellas_Click(int indice) {
    VentanaTexto& w = ventana_texto(fila_estrellas);
    for (int i = 0; i < 2; ++i) {
        platform::Surface& s = w.caja(i)->surface();
        s.set_font_name(settings::ajustes_fuentes().fuente_texto);
        s.set_font_size(8);
        s.clear();
    }
    if (indice == 1) {
        // The date typed last stays for the page.
        std::string& f = tablas().fecha_tabla;
        f = platform::dialogs().input("<dd/mm/yyyy>", "Date for Fixed Stars", engine::fechas().fecha_hoy);
        if (f.empty()) return;
        // The text to check is a copy because f itself receives the result.
        std::string dato = f;
        // An abandoned re-prompt ends the command too (never a table of day 0).
        if (!engine::verifica_fecha(dato, f) || f.empty()) {
            f.clear();
            return;
        }
        app::app().tipo_texto = "SFP";
        w.muestra_tabla(0, "SFP", [&f](platform::Surface& s) { estrellas_pos(s, false, f); });
        // Set after muestra_tabla, which may have put a caption based on the code.
        w.set_caption(caption_estrellas_pos(f));
        return;
    }
    app::app().tipo_texto = "SFA";
    const std::string f = engine::sujeto().fecha_cli;
    w.muestra_tabla(1, "SFA", [&w, &f](platform::Surface& s) {
        // The positions are written to box 0, which muestra_tabla has just hidden, so only the
        // aspects are seen.
        estrellas_pos(w.caja(0)->surface(), false, f);
        estrellas_asp(s, false, f);
    });
    w.set_caption("Fixed Star - Aspects to Radix of " + engine::sujeto().nombre_cli);
}

void instala_ventana_estrellas() {
    for (int i = 1; i <= 2; ++i)
        app::ui::instala_ventana("es36(" + std::to_string(i) + ")", [i] { estrellas_Click(i); });
}

void instala_ventanas_tablas() {
    struct Entrada {
        const FilaVentanaTexto* fila;
        const char* codigo;
        void (*rutina)(platform::Surface&, bool);
    };
    static const Entrada entradas[] = {
        {&fila_valor_texto, "DAT", datos_texto}, {&fila_especulo, "SPE", speculo},
        {&fila_armonica, "CAR", armonicas},
        {&fila_partes_ar, "PAR", partes_arab},   {&fila_mensaje_lu, "MLU", mensaje_luna},
    };
    // Each closure copies its entry, whose pointers lead to the global rows, string literals and
    // functions, all of which last for the whole run.
    for (const Entrada& e : entradas)
        app::ui::instala_ventana(e.fila->nombre, [e] {
            if (std::string(e.codigo) == "DAT") app::app().tipo_texto = "DAT";
            ventana_texto(*e.fila).muestra_tabla(0, e.codigo, [e](platform::Surface& s) { e.rutina(s, false); });
        });
    // The midpoints box grows with the window and is written again at each
    // new size: from the tables computed as it was shown, not from whatever
    // client's natal copies are in force by then.
    app::ui::instala_ventana(fila_puntos_med.nombre, [] {
        // The tables are computed anew each time the entry is run, before muestra_tabla shows the
        // window. The kept writer owns its copy until another showing replaces it.
        ventana_texto(fila_puntos_med).muestra_tabla(0, "PME", [t = medios_natales()](platform::Surface& s) {
            puntos_medios(s, false, t);
        });
    });
    app::ui::instala_ventana(fila_lunaciones.nombre, [] {
        // The date is asked inside the writer, so the prompt appears over a window already shown
        // and cleared. This row's box does not grow, so the writer is not kept and a resize does
        // not ask again.
        ventana_texto(fila_lunaciones).muestra_tabla(0, "LUN", [](platform::Surface& s) {
            s.set_font_name(settings::ajustes_fuentes().fuente_texto);
            s.clear();
            // The date typed last stays for the page, even an empty one.
            std::string& f = tablas().fecha_tabla;
            f = platform::dialogs().input("<dd/mm/yyyy>", "Date for Lunation", engine::fechas().fecha_hoy);
            if (f.empty()) return;
            std::string dato = f;
            if (!engine::verifica_fecha(dato, f) || f.empty()) {
                f.clear();
                return;
            }
            lunacion(s, false, f);
        });
    });
    // The remaining windows have their own installers, so this one call registers every table
    // window handled here.
    instala_ventana_estrellas();
    instala_efemerides();
    instala_carta_armonica();
    instala_sabianos();
}

} // namespace vt::tables::ui
