#include "forecast/ui/carta_tecnica.hpp"

#include "drawing/tipo_carta.hpp"
#include "forecast/carta_tecnica.hpp"
#include "forecast/ui/listado_aspectos.hpp"

#include <QFontMetrics>
#include <QPointer>

#include <algorithm>

#include "app/par_cartas.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/radix.hpp"
#include "charts/ui/abre.hpp"
#include "data/clientes_estado.hpp"
#include "data/eventos_estado.hpp"
#include "data/eventos_lectura.hpp"
#include "data/peticion.hpp"
#include "data/selector_eventos.hpp"
#include "data/ui/twips.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda_radix.hpp"
#include "drawing/tablas_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::forecast::ui {

namespace {

QPointer<CartaH> instancia;

std::string archivo() { return data::archivo_eventos(platform::folders().program_folder); }

void avisa(const std::string& t) { platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::None, ""); }

std::string hasta_corchete(const std::string& t) { return t.substr(0, t.find('[')); }

// A technique's title that names a chart already ("Daily Chart") is shown
// without that word, which the captions and pages add after it.
std::string sin_carta(std::string t) {
    const std::string carta = " Chart";
    if (t.size() > carta.size() && t.compare(t.size() - carta.size(), carta.size(), carta) == 0)
        t.erase(t.size() - carta.size());
    return t;
}

} // namespace

CartaH& carta_h() { return platform::ui::load_window(instancia); }

CartaH::CartaH()
    : FrmHuber(
          false,
          [this](platform::ui::MenuBar& m) { return m.add_command("&Compare to Natal", [this] { compara_natal_Click(); }); }) {
    con36 = accion_propia();
    Combo1 = new QComboBox(this);
    Combo1->setEditable(false);
    Combo1->setFont(QFont(QStringLiteral("Arial Narrow"), 8));
    Combo1->setStyleSheet(QStringLiteral("QComboBox { background: #FFC080; }"));
    Combo1->hide();
    connect(Combo1, &QComboBox::activated, this, [this](int) { evento_Click(); });
}

void CartaH::toma_tecnica(const data::PeticionTecnica& p, const std::string& titulo) {
    peticion_ = p;
    toma_registro();
    titulo_ = sin_carta(titulo);
}

void CartaH::cabecera_tecnica() {
    // The label ends the header, so the pages print it as its fourth line
    // (and the sub-windows, which take the chart as it is put in force).
    // The first line names the chart whole, as its record's loading names it.
    auto& c = carta_dibujada();
    c.encabezado_carta = hasta_corchete(c.encabezado_carta) + (peticion_ ? peticion_->rotulo : std::string());
    cabecera();
    // A first line too long for the box breaks before the client's name;
    // the header rule then breaks it at blanks past that.
    QLabel* l = Label10();
    const QFontMetrics fm(l->font());
    QStringList lineas = platform::ui::header_text(l).split(QChar('\n'));
    const QString cliente = QChar(' ') + data::ui::q(text::to_upper(nombre_cliente_));
    if (!lineas.isEmpty() && fm.horizontalAdvance(lineas[0]) + 2 > l->contentsRect().width() &&
        lineas[0].endsWith(cliente) && lineas[0].size() > cliente.size()) {
        const QString tecnica = lineas[0].left(lineas[0].size() - cliente.size());
        lineas[0] = cliente.mid(1);
        lineas.insert(0, tecnica);
    }
    platform::ui::fit_header(l, lineas.join(QChar('\n')), sitio_cabecera());
}

void CartaH::dibuja_para_tamano() {
    FrmHuber::dibuja_para_tamano();
    cabecera_tecnica();
}

bool CartaH::tecnica_horaria() const {
    return peticion_ ? peticion_->tecnica == data::MenuTecnica::Horaria : FrmHuber::tecnica_horaria();
}

void CartaH::pagina(platform::Surface& s, drawing::Destino d, int indice) {
    drawing::EstadoCarta& c = carta_dibujada();
    const drawing::GeometriaCarta g = indice == 1 ? drawing::pr_grafica_radix_vertical(s, d, c, caption())
                                                  : drawing::pr_grafica_radix(s, d, c, caption());
    const double fondo = charts::pr_titulo_carta(s, g, c);
    if (indice != 1 && op().checked(3)) drawing::pr_tablas(s, g, c, fondo);
    drawing::pie_pagina_pr(s, caption());
}

void CartaH::antes_de_colocar() {
    nombre_cliente_ = engine::sujeto().nombre_cli;
    const auto& a = settings::ajustes_perfil();
    if (!a.analisis_eventos) {
        Combo1->hide();
    } else {
        const data::ListaSelector l = data::llena_selector(archivo(), data::eventos().grupo_eventos,
                                                           data::FormaNombre::Mayusculas);
        {
            const QSignalBlocker b(Combo1);
            Combo1->clear();
            for (const std::string& n : l.entradas) Combo1->addItem(data::ui::q(n));
            Combo1->setCurrentIndex(Combo1->findText(data::ui::q(l.texto), Qt::MatchExactly));
        }
        Combo1->show();
        if (!l.leida) avisa("The stored events of the group \"" + data::eventos().grupo_eventos + "\" cannot be read.");
    }
    FrmHuber::antes_de_colocar();
}

void CartaH::prepara_sub_ventanas() {
    FrmHuber::prepara_sub_ventanas();
    // Energy Balance and the Idemon method, once hidden by the Huber mode,
    // stay hidden while the window is loaded.
    if (huber()) balance_oculto_ = true;
    if (balance_oculto_) {
        bk37().set_visible(2, false);
        bk37().set_visible(3, false);
    }
    coloca(Combo1, Combo1->y(), 0.78 * SW(), 0.22 * SW(), Combo1->height());
    Combo1->raise();
    con36->setEnabled(app::ui::ventana_instalada("frmComparar"));
}

drawing::CartaEnPantalla CartaH::tipo_mostrado() const {
    const std::string t = titulo_.empty() ? sin_carta(data::tipo_tecnica()) : titulo_;
    return {drawing::tipo_de_texto(t), t};
}

std::string CartaH::titulo_activo() const {
    return charts::titulo_radix(tipo_mostrado().texto, engine::sujeto().nombre_cli, "");
}

void CartaH::evento_Click() {
    const std::string grupo = data::eventos().grupo_eventos;
    data::EventoLeido e;
    bool leido = false;
    if (!data::elige_evento(archivo(), grupo, Combo1->currentIndex(), data::FormaNombre::Mayusculas,
                            [&] { leido = true; }, &e)) {
        if (leido) avisa("The stored events of the group \"" + grupo + "\" cannot be read; the chart stays.");
        return;  // past the end of the group: nothing changes
    }
    const engine::SujetoCarta& s = engine::sujeto();
    // The request of the chart on show, for the event now chosen.
    std::optional<data::DespachoTecnica> d;
    if (peticion_) {
        d = data::despacha_tecnica(*peticion_, true);
        data::publica_titulo(*d);
    }
    if (d && d->instalada && !d->resultado.hecho) {
        avisa("The chart \"" + d->titulo + "\" could not be computed for this event" +
              (d->resultado.motivo.empty() ? "." : ": " + d->resultado.motivo));
        return;
    }
    if (d && d->instalada) toma_tecnica(*peticion_, d->titulo);
    else toma_registro();
    // The caption and the pages say the title of the chart now shown.
    pon_tipo_mostrado();
    set_caption(titulo_activo());
    // The label follows the chosen event's place.
    std::string codigo;
    if (const std::size_t g = e.pais.find('-'); g != std::string::npos) codigo = e.pais.substr(0, g);
    if (peticion_)
        peticion_->rotulo = data::rotulo_peticion(e.ciudad, codigo, s.hora_evento, peticion_->opciones.relocacion,
                                                  s.rotulo_natal);
    carga_carta(op());
    parametros_rueda();
    cabecera_tecnica();
    redibuja();
    if (huber()) drawing::tabla_zonas_casas(dibujo_, carta_dibujada());
    lineas_horarias();
    evento_horario();
    guarda_estado();
}

void CartaH::compara_natal_Click() {
    // The natal chart inside, the technique's outside.
    if (const std::optional<std::string> error = app::escribe_par(platform::folders().temp_folder, "datosn.tmp", "datos.tmp")) {
        avisa(*error);
        return;
    }
    app::ui::muestra_ventana("frmComparar");
}

void instala_carta_h() {
    app::ui::instala_ventana("Carta_h", [] { charts::ui::abre_ventana(carta_h()); });
    app::ui::instala_ventana("aspectos_tecnica", [] { muestra_aspectos_tecnica(); });
    app::ui::instala_ventana("orbe_aspectos", pide_orbe);
    data::ganchos_peticion().muestra_carta = [](const data::PeticionTecnica& p, const std::string& titulo) {
        CartaH& w = carta_h();
        w.toma_tecnica(p, titulo);
        w.toma_cliente(data::clientes().clave_elegida);
        charts::ui::abre_ventana(w);
    };
}

} // namespace vt::forecast::ui
