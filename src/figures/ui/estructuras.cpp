/*
 * Recognises the aspect figures of one received chart and shows them as small wheels in pages of
 * boxes. The chart arrives through recibe_carta; Form_Activate loads the model tables, and
 * recalcula turns the chart's own aspects into matriz_, then figuras_, then entradas_, the list
 * that the boxes, the printed pages and the preview are all drawn from. A change of option runs
 * recalcula again, while a resize draws from the stored results. A click on a box or on Complete
 * Chart writes the choice to the shared figura_detalle and hands the same chart to the detail
 * window.
 */
#include "figures/ui/estructuras.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "figures/estado.hpp"
#include "figures/modelos.hpp"
#include "figures/ui/carta_figuras.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/printer_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <cstdio>

namespace vt::figures::ui {
namespace {

using platform::ui::Pointer;
using platform::ui::SurfaceWidget;

QString q(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

// A figure box: answers clicks; its name label does not.
class CajaFigura : public SurfaceWidget {
public:
    CajaFigura(QWidget* padre, std::function<void()> al_pulsar) : SurfaceWidget(padre), pulsar_(std::move(al_pulsar)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Other buttons do nothing, and an empty callback is passed over.
        if (e->button() == Qt::LeftButton && pulsar_) pulsar_();
    }

private:
    std::function<void()> pulsar_;
};

class RotuloCaja : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Qt hands an ignored press on to the parent widget, here the box; accepting it keeps a click
    // on the name from opening the figure.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
};

QPointer<ESTRUCTURAS> g_ventana;

} // namespace

ESTRUCTURAS::ESTRUCTURAS() {
    set_fixed_frame(true);
    set_caption("Aspect Figures");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    surface().set_back_color(platform::rgb(255, 255, 255));
    surface().set_font_name("MS Sans Serif");
    surface().set_font_size(8.25);
    surface().set_font_bold(true);

    auto& m = menus();
    QMenu* opciones = m.add_menu("&Options");
    opciones_figuras_ = std::make_unique<platform::ui::MenuArray>([this](int i) { opciones_figuras_Click(i); });
    // The numbers 1 and 2 tie these entries to Form_Activate, which sets their ticks, and to
    // opciones_figuras_Click, which accepts no others.
    opciones_figuras_->add(opciones, 1, "&Include New 16 Four Cornered Figures");
    opciones_figuras_->add(opciones, 2, "Include Incomplete Four Cornered Figures");
    menu_figuras_lineales_ = platform::ui::add_entry(opciones, "Linear Figures Linked", [this] { figuras_lineales_Click(); });
    menu_figuras_lineales_->setCheckable(true);
    m.add_command("&Complete Chart", [this] { carta_completa_Click(); });
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(0); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(0); });
    m.add_command("&Quit", [this] { asalir_Click(); });

    Label10_ = new QLabel(this);
    Label10_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label10_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    anterior_ = new QPushButton(QStringLiteral("&Previous"), this);
    siguiente_ = new QPushButton(QStringLiteral("&Next"), this);
    connect(siguiente_, &QPushButton::clicked, this, [this] { siguiente_Click(); });
    connect(anterior_, &QPushButton::clicked, this, [this] { anterior_Click(); });
    const double tpp = platform::ui::screen_twips_per_pixel();
    // At 15 twips per pixel Previous stands at (155, 74) and Next at (155, 105), both 101 x 23
    // pixels.
    anterior_->setGeometry(int(2325 / tpp), int(1110 / tpp), int(1515 / tpp), int(345 / tpp));
    siguiente_->setGeometry(int(2325 / tpp), int(1575 / tpp), int(1515 / tpp), int(345 / tpp));
    siguiente_->hide();
    anterior_->hide();
    set_pointer(Pointer::Hourglass);
}

ESTRUCTURAS::~ESTRUCTURAS() { app::ui::suelta_destino(surface()); }

// Null for a number outside the boxes made so far. A box left over from a longer list is still
// returned, though it is hidden.
SurfaceWidget* ESTRUCTURAS::Picture3(int k) const {
    return k >= 0 && k < static_cast<int>(cajas_.size()) ? cajas_[k] : nullptr;
}

QLabel* ESTRUCTURAS::Label1(int k) const {
    return k >= 0 && k < static_cast<int>(rotulos_.size()) ? rotulos_[k] : nullptr;
}

bool ESTRUCTURAS::linked_checked() const { return menu_figuras_lineales_->isChecked(); }

void ESTRUCTURAS::registra() {
    app::ui::registra_destino(this, surface());
}

void ESTRUCTURAS::recibe_carta(const drawing::EstadoCarta& c) {
    carta_ = c;
    recibida_ = true;
    // A chart that carries its own date and name keeps them; an empty one takes those of the
    // current subject. The date later goes to the detail window for the year ring.
    if (carta_.fecha_anios.empty()) carta_.fecha_anios = engine::sujeto().fecha_cli;
    if (carta_.nombre_cliente.empty()) carta_.nombre_cliente = engine::sujeto().nombre_cli;
}

void ESTRUCTURAS::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    // Shown without an opening: the chart on display and the aspects last drawn, once.
    if (!recibida_) {
        drawing::EstadoCarta c = drawing::carta();
        drawing::toma_aspectos_dibujados(c);
        recibe_carta(c);
    }
    // The next preview starts at page 1, since preview_Click takes its page from this shared
    // number.
    platform::print_state().preview_page = 1;
    const double alto = app::app().window_height;
    if (a.screen_width > 0 && alto > 0) place_twips(0, 0, a.screen_width, alto);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    surface().clear();
    siguiente_->hide();
    anterior_->hide();
    opciones_figuras_->set_checked(1, a.incluye_16_nuevas);
    opciones_figuras_->set_checked(2, a.incluye_incompletas);
    // Must come before recalcula: figuras_cajas reads the linked choice from this tick, not from
    // the settings.
    menu_figuras_lineales_->setChecked(a.lineales_enlazadas);
    registra();
    set_caption("ASPECT FIGURES for " + carta_.tipo.texto + " Chart of " + carta_.nombre_cliente);
    rotula_metodo();
    set_pointer(Pointer::Hourglass);
    Label10_->setText(q(carta_.encabezado_carta).replace(QChar('\r'), QChar('\n')));
    // The models come first, since recalcula matches against them. Boxes already made then get
    // their cells, so that they are drawn at the present size; new ones are placed as
    // figuras_cajas makes them.
    carga_modelos_figuras();
    coloca_cuadros();
    recalcula();
    drawing::pie_pagina(surface());
    // Saved once the page is complete, so that frame_resized can draw it later in this same state.
    propio_.guarda();
    set_pointer(Pointer::Default);
}

void ESTRUCTURAS::rotula_metodo() {
    if (!carta_.modo_huber) return;
    auto& s = surface();
    // The font is put back at the end, so that this larger italic does not carry over to text
    // printed on the surface afterwards.
    const platform::Font guardada = s.font();
    s.set_font_name("Arial");
    s.set_font_size(13);
    s.set_font_italic(true);
    s.set_font_bold(false);
    s.move_to(0.05 * s.scale_width(), 0.12 * s.scale_height());
    s.print("Huber");
    s.move_to(0.05 * s.scale_width(), 0.15 * s.scale_height());
    s.print("Method");
    s.set_font_name(guardada.name);
    s.set_font_size(guardada.size);
    s.set_font_italic(guardada.italic);
    s.set_font_bold(guardada.bold);
}

// Works from entradas_ as they stand, without recognising anything again, and stays on the page in
// view, whereas recalcula goes back to page 1.
void ESTRUCTURAS::dibuja_para_tamano() {
    surface().clear();
    rotula_metodo();
    coloca_cuadros();
    for (auto* c : cajas_) c->surface().clear();
    dibuja_cajas();
    muestra_pagina(pagina_);
    drawing::pie_pagina(surface());
}

void ESTRUCTURAS::frame_resized() {
    propio_.dibuja_detras(*this, [this] { dibuja_para_tamano(); });
}

void ESTRUCTURAS::carga_modelos_figuras() {
    const auto& a = settings::ajustes_perfil();
    std::string error;
    // The load stands first in the test, so the tables are read on every call; aviso_base_ holds
    // back just the message once a failure has been reported.
    if (!carga_modelos(platform::folders().data_folder + "idiomaVT.mdb", a.incluye_16_nuevas, a.incluye_incompletas,
                       modelos_, error) &&
        !aviso_base_) {
        aviso_base_ = true;
        platform::dialogs().message(
            "The figure models of the language database cannot be read, so no four-cornered figures or "
            "triangles can be recognised; linear figures and unaspected points are still shown.\r" + error,
            platform::Buttons::Ok, platform::Icon::Exclamation, "");
    }
}

void ESTRUCTURAS::caja_en_celda(int k) {
    // With a canvas 1200 wide and the footer's line at 800, a cell is 200 x 200 and its label
    // starts at 174, 26 high and 190 wide, over the foot of the box.
    const int sw = canvas()->width(), sh = canvas()->height();
    // The rows end at the footer's line, so the last one leaves it in view.
    const int w = sw / 6, h = int(drawing::tope_pie_pagina(sh) / 4);
    SurfaceWidget* c = cajas_[k];
    c->setGeometry(columna_de_caja(k) * w, fila_de_caja(k) * h, w, h);
    QLabel* l = rotulos_[k];
    l->setGeometry(0, int(0.87 * h), int(0.95 * w), int(0.13 * h));
}

void ESTRUCTURAS::coloca_cuadros() {
    const int sw = canvas()->width(), sh = canvas()->height();
    for (size_t k = 0; k < cajas_.size(); ++k) caja_en_celda(static_cast<int>(k));
    Label10_->setGeometry(int(0.01 * sw), int(0.001 * sh), int(0.35 * sw), int(0.101 * sh));
    platform::ui::fit_header(Label10_);
}

void ESTRUCTURAS::recalcula() {
    // The aspects received: the working file may be another chart's by now.
    lee_aspectos(matriz_, carta_.aspectos_dibujados);
    EntradaFiguras e;
    // Handed over by address: matriz_ must already be filled from the chart, and modelos_ loaded,
    // when reconoce_figuras runs.
    e.matriz = &matriz_;
    e.modelos = &modelos_;
    e.pos_planetas = carta_.pos_planetas;
    e.cuspide_1 = carta_.cuspides[1];
    e.textos = textos_figuras();
    figuras_ = reconoce_figuras(e);
    figuras_cajas();
}

void ESTRUCTURAS::figuras_cajas() {
    entradas_ = entradas_figuras(figuras_, menu_figuras_lineales_->isChecked());
    const int n = static_cast<int>(entradas_.size());
    // Boxes grow with the figures; the ones beyond stay hidden.
    while (static_cast<int>(cajas_.size()) < n) {
        const int k = static_cast<int>(cajas_.size());
        // The click carries the box's number and not a figure, so a box kept from an earlier list
        // opens whatever entradas_ holds at that place now. figura_Click checks the number against
        // the present list.
        auto* c = new CajaFigura(this, [this, k] { figura_Click(k); });
        c->set_back_color(platform::rgb(255, 255, 255));
        c->surface().set_font_name("MS Sans Serif");
        c->surface().set_font_size(8.25);
        QPixmap icono;
        // If the picture cannot be loaded, the box keeps its normal cursor.
        if (icono.load(QString::fromStdString(platform::folders().program_folder + "carta.ico")))
            c->setCursor(QCursor(icono));
        auto* l = new RotuloCaja(c);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        l->setPalette(p);
        QFont f(QString::fromStdString(settings::ajustes_fuentes().fuente_texto), 7);
        f.setBold(false);
        l->setFont(f);
        cajas_.push_back(c);
        rotulos_.push_back(l);
        // Both vectors must have grown by now, because caja_en_celda reads the box and its label
        // at k.
        caja_en_celda(k);
    }
    for (auto* c : cajas_) {
        c->surface().clear();
        c->hide();
    }
    siguiente_->hide();
    anterior_->hide();
    dibuja_cajas();
    // A list that just fills one page needs no buttons. They were made before the boxes, which Qt
    // therefore stacks above them, so they are raised to stay in reach.
    if (n > kFigurasPorPagina) {
        siguiente_->show();
        anterior_->show();
        siguiente_->raise();
        anterior_->raise();
    }
    muestra_pagina(1);
}

void ESTRUCTURAS::dibuja_cajas() {
    // Built once for the whole list, from the same matrix and chart the figures were recognised
    // from.
    const VistaFiguras v = vista_figuras(matriz_, carta_);
    for (int k = 0; k < static_cast<int>(entradas_.size()); ++k) {
        cajas_[k]->resize(cajas_[k]->size());
        // The figure's number is passed counting from 1 here, while figura_Click gives
        // texto_detalle the index counting from 0.
        dibuja_caja(cajas_[k]->surface(), entradas_[k], k + 1, v);
        rotulos_[k]->setText(q(text::to_upper(entradas_[k].rotulo)));
    }
}

void ESTRUCTURAS::muestra_pagina(int pagina) {
    const int n = static_cast<int>(entradas_.size());
    const int ultima = paginas_figuras(n);
    // Requests beyond either end are held at the nearest page: with two pages, asking for 3 shows
    // 2. The outer max keeps the page at 1 even for a last page of 0.
    pagina_ = std::max(1, std::min(pagina, ultima));
    for (int k = 0; k < static_cast<int>(cajas_.size()); ++k)
        cajas_[k]->setVisible(k < n && pagina_de_caja(k) == pagina_);
    siguiente_->setEnabled(pagina_ < ultima);
    anterior_->setEnabled(pagina_ > 1);
    // The header ends short of the boxes this page shows beside it.
    platform::ui::fit_header(Label10_);
}

void ESTRUCTURAS::siguiente_Click() { muestra_pagina(pagina_ + 1); }
void ESTRUCTURAS::anterior_Click() { muestra_pagina(pagina_ - 1); }

void ESTRUCTURAS::opciones_figuras_Click(int indice) {
    if (indice != 1 && indice != 2) return;
    auto& a = settings::ajustes_perfil();
    opciones_figuras_->toggle(indice);
    // Both settings are read back from the ticks after the toggle, so menu and settings agree
    // before the models are loaded by them.
    a.incluye_16_nuevas = opciones_figuras_->checked(1);
    a.incluye_incompletas = opciones_figuras_->checked(2);
    registra();
    set_pointer(Pointer::Hourglass);
    Label10_->setText(q(carta_.encabezado_carta).replace(QChar('\r'), QChar('\n')));
    carga_modelos_figuras();
    recalcula();
    // The footer drawn at activation stays: printed again over itself it
    // would thicken.
    set_pointer(Pointer::Default);
}

void ESTRUCTURAS::figuras_lineales_Click() {
    // Tick and setting change together, because figuras_cajas reads the tick and the detail window
    // reads the setting.
    settings::ajustes_perfil().lineales_enlazadas = platform::ui::toggle(menu_figuras_lineales_);
    recalcula();
}

void ESTRUCTURAS::carta_completa_Click() {
    // Written before the window opens, since opening it can draw at once from this shared text.
    estado_figuras().figura_detalle = "TODOS";
    frm_carta_r().abre_completa(carta_, carta_.fecha_anios);
}

void ESTRUCTURAS::figura_Click(int k) {
    if (k < 0 || k >= static_cast<int>(entradas_.size())) return;
    estado_figuras().figura_detalle = texto_detalle(entradas_[k], k, settings::ajustes_orbes().nombres_orbe);
    frm_carta_r().abre_figura(carta_, carta_.fecha_anios);
}

void ESTRUCTURAS::asalir_Click() {
    // Asks first, so that quitting does not load a detail window merely to hide it.
    if (hay_frm_carta_r()) frm_carta_r().limpia_y_oculta();
    quit();
}

bool ESTRUCTURAS::Form_Unload() {
    // Closing the window takes the same path as Quit, so the detail window is cleared and hidden
    // too.
    asalir_Click();
    return true;
}

// Print and preview both draw through here, from the same entradas_ as the boxes, whatever page
// the window itself is showing.
void ESTRUCTURAS::dibuja_pagina(platform::Surface& s, drawing::Destino d, int pagina) {
    pr_figuras(s, d, entradas_, pagina, vista_figuras(matriz_, carta_));
    pr_titulo_figuras(s, pagina, carta_.encabezado_carta);
    drawing::pie_pagina_pr_informe(s, caption());
}

void ESTRUCTURAS::print_Click(int) {
    auto& imp = platform::print_state();
    const int paginas = paginas_figuras(static_cast<int>(entradas_.size()));
    // One prompt; every page after the first follows on a new sheet.
    platform::ui::print_command(*this, 0, [&](auto& s, auto d) {
        for (int p = 1; p <= paginas; ++p) {
            // The shared page number follows the sheet being drawn. Three pages make two page
            // breaks, so no blank sheet comes before the first or after the last.
            imp.preview_page = p;
            if (p > 1) platform::ui::new_printer_page();
            dibuja_pagina(s, d, p);
        }
    });
}

void ESTRUCTURAS::preview_Click(int) {
    auto& imp = platform::print_state();
    const int paginas = paginas_figuras(static_cast<int>(entradas_.size()));
    // The number may date from a longer list: 3 becomes 2 when an option has since left two pages.
    imp.preview_page = std::max(1, std::min(imp.preview_page, paginas));
    const int pagina = imp.preview_page;
    platform::ui::preview_command(*this, 0, [&](auto& s, auto d) { dibuja_pagina(s, d, pagina); });
    auto& vp = platform::ui::preview_window();
    // Page 2 of 3 shows both buttons, page 1 of 1 neither.
    vp.next_button()->setVisible(pagina < paginas);
    vp.previous_button()->setVisible(pagina > 1);
}

ESTRUCTURAS& estructuras() {
    return platform::ui::load_window(g_ventana);
}

void instala_ventanas_figuras() {
    // Each chart window's Aspect Figures: the detail window starts afresh.
    app::ui::instala_ventana("ESTRUCTURAS", [] {
        // A detail window that does not exist yet needs no mark, since it begins with an empty
        // label and list. One that does is marked before the figures window opens on the new
        // chart.
        if (hay_frm_carta_r()) frm_carta_r().carta_nueva();
        charts::ui::abre_con_carta(estructuras());
    });
}

} // namespace vt::figures::ui
