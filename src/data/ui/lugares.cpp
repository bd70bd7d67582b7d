/*
 * Builds the atlas and home-location windows and carries a place between them. Activating the
 * atlas seeds its panel with a country and city, taken from the subject while relocating and
 * otherwise from the boxes of the home window that opened it. Accepting sends the result back the
 * same way, through the relocation hook or into those boxes. The two windows share only the
 * `origen` pointer, which has to be set before the atlas is shown.
 */
#include "data/ui/lugares.hpp"

#include "data/ui/twips.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data::ui {

namespace {

QPointer<Lugares> instancia_lugares;
QPointer<Ubicacion> instancia_ubicacion;
// Set when the home window opens the atlas and not reset afterwards; being a QPointer, it turns
// null by itself once that window is destroyed.
QPointer<Ubicacion> origen;

std::string textos_lugares(int n) { return settings::ajustes_textos().textos[n]; }

void fondo(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 255));
    w->setPalette(p);
    // Qt fills a child widget with its palette's Window colour only when this flag is on.
    w->setAutoFillBackground(true);
}

// With no hook installed this is false, so the atlas works in home-place mode.
bool reubicando() {
    const auto& g = ganchos_lugares();
    return g.en_reubicacion && g.en_reubicacion();
}

} // namespace

GanchosLugares& ganchos_lugares() {
    static GanchosLugares g;
    return g;
}

Lugares& lugares() { return platform::ui::load_window(instancia_lugares); }
Ubicacion& ubicacion() { return platform::ui::load_window(instancia_ubicacion); }
Ubicacion* form_origen() { return origen; }

// --- lugares -------------------------------------------------------------------------

Lugares::Lugares() {
    fondo(this);
    set_fixed_frame(true);
    // A blank caption: an empty one would leave the bar without height and
    // move the client area and every window in it.
    menus().add_menu(" ");
    ControlesPanel c = crea_panel_lugar(this, this, FormaPanel::Lugares, 100, 150);
    Command9 = new QPushButton(this);
    coloca(Command9, 100, 2050, 1300, 420);
    Command7 = new QPushButton(this);
    coloca(Command7, 6285, 2550, 1200, 720);
    Command6 = new QPushButton(this);
    coloca(Command6, 7575, 2550, 1200, 720);
    panel_ = new PanelLugarUi(this, FormaPanel::Lugares, c);
    // `activated` fires only on a choice by the user, so filling the combo boxes from code does
    // not run these handlers.
    connect(c.DBCombo1, &QComboBox::activated, this, [this] { panel_->corre([](PanelLugar& p) { p.pais_Click(); }); });
    connect(c.list3, &QComboBox::activated, this, [this] { panel_->corre([](PanelLugar& p) { p.ciudad_Click(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { acepta_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { cancela_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { zonas_Click(); });
}

void Lugares::Form_Activate() {
    // Hiding the window can hand the activation back to it; a hidden atlas
    // keeps what it shows.
    if (!shown()) return;
    const auto& a = settings::ajustes_perfil();
    set_caption(textos_lugares(400));
    Command7->setText(q(textos_lugares(4)));
    Command6->setText(q(textos_lugares(5)));
    Command9->setText(q(textos_lugares(406)));
    pon_textos_panel(this, panel_->controles(), FormaPanel::Lugares);
    // The grid is hidden together with the reset of the button to text 406, because zonas_Click
    // takes its toggle state from the grid's visibility.
    panel_->controles().DBGrid1->hide();
    // Both stay empty when not relocating and no home window has opened the atlas.
    std::string pais, ciudad;
    if (reubicando()) {
        pais = engine::sujeto().pais_ubic;
        ciudad = engine::sujeto().ciudad_ubic;
    } else if (Ubicacion* u = form_origen()) {
        pais = cp(u->cajas[2]->text());
        ciudad = cp(u->cajas[1]->text());
    }
    panel_->corre([&](PanelLugar& p) { arranca_atlas(p, pais, ciudad); });
    // Subtracting the window's own width puts it against the right edge: a screen 15360 twips wide
    // gives 5960, and 5960 + 9400 = 15360.
    place_twips(0, a.screen_width - 9400, 9400, 7800);
    set_pointer(platform::ui::Pointer::Default);
}

void Lugares::acepta_Click() {
    panel_->lee();
    PanelLugar& p = panel_->panel();
    // Without a city nothing is handed over and the atlas stays open.
    if (p.cajas.ciudad.empty()) return;
    if (reubicando()) {
        if (std::optional<Reubicacion> r = reubicacion_elegida(p); r && ganchos_lugares().reubica) ganchos_lugares().reubica(*r);
    } else if (Ubicacion* u = form_origen()) {
        // Result 0 goes to box 1 and result 4 to box 5, since the boxes count from 1. With no
        // result the boxes keep their text.
        if (std::optional<std::array<std::string, 5>> c = lugar_para_casa(p))
            for (int i = 0; i < 5; ++i) u->cajas[i + 1]->setText(q((*c)[static_cast<std::size_t>(i)]));
    }
    quit();
}

void Lugares::cancela_Click() {
    if (ganchos_lugares().cancela_reubicacion) ganchos_lugares().cancela_reubicacion();
    quit();
}

bool Lugares::Form_Unload() {
    // Closing the window counts as a cancel, so the relocation hook hears of it too.
    cancela_Click();
    return true;
}

void Lugares::zonas_Click() {
    QTableWidget* g = panel_->controles().DBGrid1;
    if (g->isVisible()) {
        Command9->setText(q(textos_lugares(406)));
        g->hide();
        return;
    }
    Command9->setText(q(textos_lugares(407)));
    if (!panel_->llena_zonas()) {
        platform::dialogs().message("The places database cannot be read, so the zones cannot be shown.", platform::Buttons::Ok,
                                    platform::Icon::Exclamation, "");
        // The caption was switched before the zones were read, so a failed read has to put it back
        // while the grid is still hidden.
        Command9->setText(q(textos_lugares(406)));
        return;
    }
    coloca(g, 5000, 3450, 4215, 3945);
    g->show();
    panel_->ajusta_zonas();
    g->raise();
}

// --- ubicacion ------------------------------------------------------------------------

Ubicacion::Ubicacion() {
    fondo(this);
    set_fixed_frame(true);
    menus().add_menu(" ");
    // Row 0 is a filler that lets the row number match the box number; each row holds x, y and
    // width.
    const double sitios[6][3] = {{0, 0, 0}, {1305, 165, 2805}, {1305, 630, 2805}, {1305, 1080, 1455}, {1305, 1575, 1335}, {4560, 1560, 1335}};
    for (int i = 1; i <= 5; ++i) {
        cajas[i] = new QLineEdit(this);
        coloca(cajas[i], sitios[i][0], sitios[i][1], sitios[i][2], 375);
    }
    // The limit also cuts text set from code, so a longer name coming from the atlas is shortened
    // to 25 characters.
    cajas[1]->setMaxLength(25);
    cajas[2]->setMaxLength(25);
    const struct {
        double x, y, w, h;
        int texto;
    } etiquetas[] = {{10, 225, 1250, 330, 355}, {10, 615, 1250, 300, 356}, {10, 1005, 1250, 495, 357}, {10, 1476, 1250, 492, 358},
                     {3255, 1530, 1245, 495, 359}};
    for (const auto& e : etiquetas) {
        auto* l = new QLabel(q(textos_lugares(e.texto)), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The 60 twips taken off keep the right-aligned text clear of its box: the first label
        // ends at 10 + 1190 = 1200 and the box starts at 1305.
        coloca(l, e.x, e.y, e.w - 60, e.h);
    }
    Command3 = new QPushButton(q(textos_lugares(364)), this);
    coloca(Command3, 4245, 150, 1605, 870);
    Command5 = new QPushButton(q(textos_lugares(4)), this);
    coloca(Command5, 648, 2208, 1515, 576);
    Command6 = new QPushButton(q(textos_lugares(5)), this);
    coloca(Command6, 3645, 2205, 1515, 612);
    set_caption(textos_lugares(880));
    place_twips(0, settings::ajustes_perfil().screen_width / 3.8, 6200, 3500);
    const engine::SujetoCarta& s = engine::sujeto();
    // The order must follow boxes 1 to 5. They are filled here once, not at each activation, so
    // places written in by the atlas are not overwritten when this window comes back to the front.
    const std::string* casa[] = {&s.ciudad_ubic, &s.pais_ubic, &s.dgmt_ubic, &s.lat_ubic, &s.lon_ubic};
    for (int i = 0; i < 5; ++i) cajas[i + 1]->setText(q(*casa[i]));
    connect(Command3, &QPushButton::clicked, this, [this] { atlas_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { acepta_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { cancela_Click(); });
}

void Ubicacion::acepta_Click() {
    std::array<std::string, 5> c;
    for (int i = 0; i < 5; ++i) c[static_cast<std::size_t>(i)] = cp(cajas[i + 1]->text());
    int foco = 0;
    const bool hecho = acepta_casa(c, foco);
    // Boxes 3 to 5 are rewritten from `c` even when the place is refused, so they show whatever
    // acepta_casa left there; box 3 takes c[2].
    for (int i = 3; i <= 5; ++i) cajas[i]->setText(q(c[static_cast<std::size_t>(i - 1)]));
    if (!hecho) {
        // `foco` is a box number from 1; 0 means there is no box to go to.
        if (foco > 0) cajas[foco]->setFocus();
        return;
    }
    quit();
}

void Ubicacion::cancela_Click() { quit(); }

bool Ubicacion::Form_Unload() {
    quit();
    return false;
}

void Ubicacion::atlas_Click() {
    set_pointer(platform::ui::Pointer::Hourglass);
    // Must come before show_window, because the atlas reads its starting place from this window
    // when it is activated.
    origen = this;
    lugares().show_window();
    set_pointer(platform::ui::Pointer::Default);
}

} // namespace vt::data::ui
