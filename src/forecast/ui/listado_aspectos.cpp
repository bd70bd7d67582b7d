/*
 * Computes the aspects between the radix and the technique chart on show, writes them as list
 * files in the temp folder and shows the joined lists page by page. The listing works from the
 * chart window's stored request, which is run again once direct and, where the technique has that
 * form, once converse. Those runs share datos.tmp with the chart on show, so its text is read
 * before them and written back after them. The window keeps its own copy of the joined lines, from
 * which display, printing and preview all take their pages.
 */
#include "forecast/ui/listado_aspectos.hpp"

#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "data/clientes_estado.hpp"
#include "data/peticion.hpp"
#include "data/ui/twips.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "forecast/aspectos_tecnica.hpp"
#include "forecast/pagina_aspectos.hpp"
#include "forecast/ui/carta_tecnica.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

namespace vt::forecast::ui {

namespace {

// QPointer turns null by itself when the window is destroyed, so no stale pointer is left for the
// next listado_aspectos().
QPointer<ListadoAspectos> instancia_listado;

void avisa_listado(const std::string& t) { platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::None, ""); }

// Takes lon and lat in degrees but eps in radians, and returns degrees. At lat 0 and lon 90 the
// result is the obliquity itself.
double declinacion(double lon, double lat, double eps) {
    const double r = M_PI / 180;
    return std::asin(std::sin(lat * r) * std::cos(eps) + std::cos(lat * r) * std::sin(eps) * std::sin(lon * r)) / r;
}

// A chart of the engine's tables as the list reads it: the declination
// and its change over a day from longitude, latitude and their motions.
TablaAspectos tabla(const double (&pos)[61][7], const double (&cusp)[21]) {
    // The obliquity is used without its sign, and 23.44 degrees stands in while the engine holds
    // zero. At most 25 bodies are copied, whatever the settings ask for.
    TablaAspectos t;
    const double eps = std::fabs(engine::motor().oblicuidad) > 0 ? std::fabs(engine::motor().oblicuidad) : 23.44 * M_PI / 180;
    const int n = std::min(settings::ajustes_orbes().n_cuerpos, 25);
    for (int i = 1; i <= n; ++i) {
        // The sign of the stored longitude is dropped for the trigonometry only; t.pos[i][1]
        // passes it on unchanged.
        const double lon = std::fabs(pos[i][1]), lat = pos[i][2];
        t.pos[i][1] = pos[i][1];
        t.pos[i][2] = declinacion(lon, lat, eps);
        t.pos[i][3] = pos[i][3];
        // The change is a difference, not a derivative: the declination after one day's motion
        // less the one now. From lon 0, lat 0, moving 1 degree in longitude with eps at 23.44
        // degrees, it is about 0.40.
        t.pos[i][4] = declinacion(lon + pos[i][3], lat + pos[i][4], eps) - t.pos[i][2];
    }
    for (int c = 1; c <= 12; ++c) t.cusp[c] = cusp[c];
    return t;
}

} // namespace

ListadoAspectos& listado_aspectos() { return platform::ui::load_window(instancia_listado); }

ListadoAspectos::ListadoAspectos() {
    set_caption("Aspects to Radix");
    auto* l = new QVBoxLayout(this);
    pictexto_asp = new QPlainTextEdit(this);
    pictexto_asp->setReadOnly(true);
    pictexto_asp->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f(QStringLiteral("Courier New"), 8);
    f.setStyleHint(QFont::TypeWriter);
    pictexto_asp->setFont(f);
    com_sigue = new QPushButton(QStringLiteral("&Next Page"), this);
    l->addWidget(pictexto_asp);
    l->addWidget(com_sigue);
    connect(com_sigue, &QPushButton::clicked, this, [this] { com_si(); });

    auto& m = menus();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] {
        // pagina_ counts from 0 and preview pages from 1; setting the page first makes the menu
        // preview the one on display.
        platform::print_state().preview_page = pagina_ + 1;
        preview_Click();
    });
    m.add_command("&Quit", [this] { salir_Click(); });
    place_twips(0, 0, 12600, 9000);
    app::ui::registra_activa(this);
}

void ListadoAspectos::Form_Activate() { app::ui::registra_activa(this); }

// Copies the lines, so paging and printing do not depend on the list files, which the next listing
// rewrites.
void ListadoAspectos::fine_aspe(const std::vector<std::string>& lineas, const std::string& cliente) {
    lineas_ = lineas;
    cliente_ = cliente;
    pagina_ = 0;
    muestra_pagina();
}

// Rebuilds the text from lineas_, so it has to follow each change of pagina_. With 2 pages the
// button shows on page 0 and hides on page 1.
void ListadoAspectos::muestra_pagina() {
    pictexto_asp->clear();
    for (const std::string& s : lineas_pagina_aspectos(lineas_, pagina_)) pictexto_asp->appendPlainText(data::ui::q(s));
    com_sigue->setVisible(pagina_ + 1 < paginas_aspectos(lineas_));
}

void ListadoAspectos::com_si() {
    // The button is hidden on the last page, but com_si is public and can be called without it.
    if (pagina_ + 1 >= paginas_aspectos(lineas_)) return;
    ++pagina_;
    muestra_pagina();
}

void ListadoAspectos::print_Click(int) {
    const int paginas = paginas_aspectos(lineas_);
    platform::ui::print_command(*this, 0, [this, paginas](auto& s, auto) {
        for (int p = 0; p < paginas; ++p) {
            // The break comes before each page but the first, so no blank sheet follows the last.
            if (p > 0) platform::ui::new_printer_page();
            pagina_aspectos(s, lineas_, p, cliente_, caption());
        }
    });
}

void ListadoAspectos::preview_Click(int) {
    const int paginas = paginas_aspectos(lineas_);
    auto& imp = platform::print_state();
    // The page number lives in the shared print state and may not fit this listing: 7 with 3 pages
    // becomes 3, hence index 2, with only the previous button shown.
    imp.preview_page = std::clamp(imp.preview_page, 1, paginas);
    const int p = imp.preview_page - 1;
    platform::ui::preview_command(*this, 0, [&](auto& s, auto) { pagina_aspectos(s, lineas_, p, cliente_, caption()); });
    auto& vp = platform::ui::preview_window();
    vp.next_button()->setVisible(p + 1 < paginas);
    vp.previous_button()->setVisible(p > 0);
}

void ListadoAspectos::salir_Click() { quit(); }

// Both refusals come before anything is computed, so they leave the temp files untouched. After
// that, each pass of the loop computes the technique and writes one list, and the window opens
// only if no pass failed.
bool muestra_aspectos_tecnica() {
    if (carta_h().registro().empty()) {
        avisa_listado("Show a technique chart first: the aspects are those of the chart on show.");
        return false;
    }
    // The chart on show belongs to the client it was asked for.
    if (carta_h().cliente() != data::clientes().clave_elegida) {
        avisa_listado("There is no technique chart for this client: show one first.");
        return false;
    }
    const auto& a = settings::ajustes_perfil();
    const engine::EstadoMotor& m = engine::motor();
    // The request of the chart on show, whatever request was opened since.
    const std::optional<data::PeticionTecnica>& pedida = carta_h().peticion();
    const std::optional<data::MenuTecnica> tecnica =
        pedida ? std::optional<data::MenuTecnica>(pedida->tecnica) : std::nullopt;
    const std::string nombre = tecnica ? data::texto_tecnica(*tecnica) : std::string();
    const std::string carpeta = platform::folders().temp_folder;
    const std::string datos = platform::file_in_folder(carpeta, "datos.tmp");
    // Has to be read before the first dispatch, which may write the technique's own chart to the
    // same file.
    std::string antes;
    try {
        antes = text::read_file(datos);
    } catch (const std::exception&) {
        // No chart file yet: nothing to put back afterwards.
    }
    const TipoLista tipo = tipo_lista(tecnica);
    bool bien = true;
    for (const bool directa : {true, false}) {
        // A technique with no converse form gets an empty aspec.tmp, so that no lines of an
        // earlier listing remain to be joined.
        if (!directa && !con_conversa(tecnica)) {
            text::write_lines(platform::file_in_folder(carpeta, "aspec.tmp"), {});
            break;
        }
        std::optional<data::DespachoTecnica> d;
        if (pedida) {
            // A copy is changed, so the request kept by the chart window retains its own conversa
            // option.
            data::PeticionTecnica p = *pedida;
            p.opciones.conversa = !directa;
            d = data::despacha_tecnica(p, a.analisis_eventos);
        }
        if (!d || !d->instalada || !d->resultado.hecho) {
            avisa_listado("The aspects of \"" + nombre + "\" could not be listed: the chart was not computed" +
                  (d && !d->resultado.motivo.empty() ? ": " + d->resultado.motivo : "."));
            // Leaves the loop, not the function: datos.tmp still has to be put back below.
            bien = false;
            break;
        }
        // m refers to the engine's live tables, so the technique's positions are read after this
        // pass's dispatch and before the next one.
        EntradaListaAspectos e;
        e.radix = tabla(m.posiciones_natal, m.cuspides_natal);
        e.tecnica = tabla(m.posiciones, m.cuspides_calculadas);
        e.encabezado = d->titulo;
        e.tipo = tipo.tipo;
        // An orb of zero or less is replaced by 5 minutes for this list; the stored value stays.
        e.orbe_minutos = app::app().orbe_minutos > 0 ? app::app().orbe_minutos : 5;
        e.directa = directa;
        e.n_cuerpos = settings::ajustes_orbes().n_cuerpos;
        e.tabla_cuerpos = settings::ajustes_orbes().tabla_cuerpos;
        e.nombres = settings::ajustes_textos().nombres_cuerpos;
        escribe_lista_aspectos(carpeta, directa, lista_aspectos(e));
    }
    try {
        if (!antes.empty()) text::write_file(datos, antes);
    } catch (const std::exception& e) {
        avisa_listado(std::string("The chart on show could not be put back; the chart windows may show the technique's chart: ") +
              e.what());
    }
    if (!bien) return false;
    ListadoAspectos& w = listado_aspectos();
    w.show_window();
    w.fine_aspe(junta_listas(carpeta, tipo.cabecera), engine::sujeto().nombre_cli);
    return true;
}

// The reference changes the application's orb in place. A listing already open keeps its lines;
// the new orb counts from the next muestra_aspectos_tecnica.
void pide_orbe() {
    int& orbe = app::app().orbe_minutos;
    const std::string t = platform::dialogs().input("Orb in arc minutes", "", std::to_string(orbe));
    orbe = orbe_escrito(t, orbe);
}

} // namespace vt::forecast::ui
