/*
 * Edits the orb file's two grids and the sixteen palette colours, holding every change in the
 * widgets until guarda() passes them to guarda_configura under a typed name. One grid shows at a
 * time; its keys reach teclea, where tecla_celda derives the new cell text from edicion_. Both
 * grids share that one edit state, so it is restarted with entra_celda whenever the current cell
 * or the grid on show changes. Form_Activate loads the contents once, guarded by cargada_, and
 * Form_Unload lifts the guard.
 */
#include "settings/ui/configura.hpp"

#include <stdexcept>

#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/ui/fonts.hpp"
#include "platform/ui/tab_order.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/ventanas_nombres.hpp"

namespace vt::settings::ui {

configura::configura() {
    set_fixed_frame(true);
    guardar_ = menus().add_command("&Save and Quit", [this] { guarda(); });
    cancelar_ = menus().add_command("&Cancel", [this] { descarga(); });

    marco_ = new QGroupBox("Colours and Lines", this);
    for (int i = 0; i < 16; ++i) {
        const auto k = static_cast<std::size_t>(i);
        numeros_[k] = new QLabel(marco_);
        numeros_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        paleta_[k] = new CajaColor(marco_);
        paleta_[k]->al_doble_pulsar = [this, i] {
            // The mixer's OK reports only a colour, so the index of the box that opened it is kept
            // for al_aceptar.
            caja_editada_ = i;
            mezclador_->raise();
            mezclador_->abre(paleta_[static_cast<std::size_t>(i)]->color());
        };
    }
    leyenda_ = new QLabel(marco_);
    leyenda_->setAutoFillBackground(true);
    leyenda_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    leyenda_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    leyenda_->setStyleSheet("background: white");

    titulo_rejilla_ = new QLabel(this);
    radix_ = new RejillaOrbesVista(this);
    sinastria_ = new RejillaOrbesVista(this);
    for (RejillaOrbesVista* r : {radix_, sinastria_}) {
        r->al_teclear = [this](char t) { teclea(t); };
        connect(r, &QTableWidget::currentCellChanged, this, [this, r](int, int, int, int) {
            // Selecting a cell in the hidden grid, as carga_rejillas does, raises this signal too;
            // the test keeps it from replacing the edit state of the grid on show.
            if (r == rejilla_visible()) entra_celda(edicion_, r->texto_actual());
        });
    }
    ver_radix_ = new QPushButton("Radix Orbs", this);
    ver_sinastria_ = new QPushButton("Synastry Orbs ", this);
    connect(ver_radix_, &QPushButton::clicked, this, [this] { muestra_rejilla(true); });
    connect(ver_sinastria_, &QPushButton::clicked, this, [this] { muestra_rejilla(false); });

    mezclador_ = new MezcladorColor(this, {"OK", "Cancel", "Close"});
    // Changes the box alone; the palette leaves the window only through guarda().
    mezclador_->al_aceptar = [this](long c) { paleta_[static_cast<std::size_t>(caja_editada_)]->pon_color(c); };

    // Tab leaves the grid on show for the mixer, when it is open over it,
    // and the buttons below.
    MezcladorColor& m = *mezclador_;
    platform::ui::chain_tab_order({{radix_, sinastria_},
                                   {m.HScroll(0), m.Text(0), m.HScroll(1), m.Text(1), m.HScroll(2), m.Text(2),
                                    m.Command1(), m.Command2(), m.Command4()},
                                   {ver_radix_, ver_sinastria_}});
}

void configura::Form_Activate() {
    const auto& a = ajustes_fuentes();
    const auto& colores = ajustes_colores();
    const double alto = alto_ventana_twips(), ancho = ancho_ventana_twips();
    place_twips(0, 0, ancho, alto);
    if (!frame()) setGeometry(0, 0, px(ancho), px(alto));
    // The placement above is repeated on each activation, but loading again would overwrite edited
    // cells and colours.
    if (cargada_) return;

    // Grid text in the text font, about six pixels a character, so that a
    // five-character field fits its column.
    const QFont letra = platform::ui::make_font(a.fuente_texto.empty() ? "Lucida Sans Typewriter" : a.fuente_texto,
                                                10, false, false);
    for (RejillaOrbesVista* r : {radix_, sinastria_}) {
        // The font goes first, because pon_anchos then fits the columns to headings already in
        // that font.
        r->pon_fuente(letra);
        r->pon_anchos(ancho_columna_twips);
    }
    for (int i = 0; i < 16; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // paleta_colores is used from 1 and the boxes from 0: box 0 shows colour 1, box 15 colour
        // 16.
        paleta_[k]->pon_color(colores.paleta_colores[i + 1]);
        numeros_[k]->setText(QString::number(i + 1));
    }
    leyenda_->setText("Line Code\n1.CONTINUOUS\n2.DASH\n3.POINT\n4.POINT, DASH\n5.POINT, POINT, DASH");
    set_caption(titulo_configura());
    carga_rejillas();
    // Comes after the loading because it restarts the edit state from the current cell's text. On
    // a second load cell 1,1 may already be current, and then selecting it raises no signal that
    // would do so.
    muestra_rejilla(true);
    cargada_ = true;
}

bool configura::Form_Unload() {
    // The next activation reads the orb file and the palette afresh, which is how cancelled edits
    // disappear.
    cargada_ = false;
    return true;
}

void configura::resizeEvent(QResizeEvent* e) {
    ChildWindow::resizeEvent(e);
    dispone();
}

// Places are mostly fractions of the window's size, so each resize runs this again. The children
// of the group box use its width and height, which must therefore be set first.
void configura::dispone() {
    const double w = width(), h = height();
    auto r = [](double v) { return static_cast<int>(v + 0.5); };
    marco_->setGeometry(r(0.001 * w), r(0.001 * h), r(0.19 * w), r(0.99 * h));
    const double fw = marco_->width(), fh = marco_->height();
    for (int i = 0; i < 16; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // In a group 1000 pixels high each row takes 40 and the first starts at 30, so the
        // sixteenth ends at 670, just above the legend at 675.
        const double alto = 0.04 * fh, arriba = 0.03 * fh + i * alto;
        numeros_[k]->setGeometry(r(0.01 * fw), r(arriba), r(0.15 * fw), r(alto));
        paleta_[k]->setGeometry(r(0.3 * fw), r(arriba), r(0.4 * fw), r(alto));
    }
    leyenda_->setGeometry(r(0.01 * fw), r(0.675 * fh), r(0.97 * fw), r(0.19 * fh));
    // Both grids get the same rectangle, so switching between them only changes which one is
    // visible.
    for (RejillaOrbesVista* g : {radix_, sinastria_}) g->setGeometry(r(0.212 * w), r(0.1 * h), r(0.7 * w), r(0.7 * h));
    titulo_rejilla_->setGeometry(marco_->geometry().right() + px(150), r(0.03 * h), r(0.3 * w), px(300));
    ver_radix_->setGeometry(r(0.212 * w), r(0.82 * h), px(1600), px(400));
    ver_sinastria_->setGeometry(r(0.212 * w) + px(1750), r(0.82 * h), px(1600), px(400));
    mezclador_->move(r(0.212 * w) + px(300), r(0.1 * h) + px(300));
}

void configura::carga_rejillas() {
    const auto& a = ajustes_orbes();
    RejillaOrbes radix{}, sinastria{};
    lee_rejillas_orbes(platform::file_in_folder(platform::folders().program_folder, a.archivo_orbes + ".orb"), radix, sinastria);
    radix_->carga(radix);
    sinastria_->carga(sinastria);
    // Row 0 and column 0 hold headings, so 1,1 is the first cell that can be edited; with it
    // selected, typing has a target at once.
    radix_->elige(1, 1);
    sinastria_->elige(1, 1);
}

void configura::muestra_rejilla(bool radix) {
    radix_->setVisible(radix);
    sinastria_->setVisible(!radix);
    titulo_rejilla_->setText(radix ? "Radix Orbs" : "Synastry Orbs");
    // Without this the next key would be applied to the text of the cell left behind in the other
    // grid.
    entra_celda(edicion_, rejilla_visible()->texto_actual());
}

// isVisibleTo tells whether the grid would show if this window did, so the answer also holds while
// the window is still hidden; isVisible would then be false for both.
RejillaOrbesVista* configura::rejilla_visible() { return sinastria_->isVisibleTo(this) ? sinastria_ : radix_; }

void configura::teclea(char tecla) {
    // An empty result leaves the cell as it is.
    if (auto nuevo = tecla_celda(edicion_, tecla)) rejilla_visible()->pon_texto_actual(*nuevo);
}

void configura::guarda() {
    auto& a = ajustes_orbes();
    // The question is the prompt itself: without a window manager a box has no title bar.
    const std::string escrito = platform::dialogs().input_name("Orbs File Name", "Orbs File Name ", a.archivo_orbes);
    // An empty answer gives up the save but leaves the window open with its edits.
    if (escrito.empty()) return;
    const NombreTecleado respuesta = nombre_tecleado(escrito);
    const std::string nombre = nombre_orbes_de_respuesta(respuesta.nombre);
    // A rejection of the typed text comes first; only without one is the derived orb name checked,
    // so a single message is shown.
    if (auto rechazo = respuesta.rechazo ? respuesta.rechazo : rechazo_nombre(nombre)) {
        platform::dialogs().message(*rechazo, platform::Buttons::Ok, platform::Icon::Exclamation, "Orbs File Name ");
        return;
    }
    std::array<long, 16> paleta{};
    for (std::size_t i = 0; i < paleta.size(); ++i) paleta[i] = paleta_[i]->color();
    set_pointer(platform::ui::Pointer::Hourglass);
    try {
        guarda_configura(nombre, radix_->rejilla(), sinastria_->rejilla(), paleta);
    } catch (const std::runtime_error& e) {
        // The pointer is restored before the message box, so that the user does not answer it
        // under an hourglass.
        set_pointer(platform::ui::Pointer::Default);
        platform::dialogs().message(e.what(), platform::Buttons::Ok, platform::Icon::Exclamation, "Orbs File Name ");
        return;
    }
    set_pointer(platform::ui::Pointer::Default);
    descarga();
}

void configura::descarga() {
    // Hidden first, so that the mixer is not still lying over the grid when the window is shown
    // again.
    mezclador_->hide();
    if (frame()) frame()->close();
    else close();
}

} // namespace vt::settings::ui
