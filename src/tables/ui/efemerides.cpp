/*
 * Runs the ephemeris window, which shows either a grid of positions or a list of lunations. Each
 * activation asks for a start date, then modo_posiciones asks for a time and a number of days and
 * llena_efemerides builds the grid from them. Lunations are drawn on Picture1 instead, and
 * modo_efemerides_ records which of the two was chosen last. The print command and feci_Click
 * choose by that mode, so both lists depend on a start date already accepted by Form_Activate.
 */
#include "tables/ui/efemerides.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "drawing/pagina.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/print_target.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"
#include "tables/efemerides.hpp"

#include <QPointer>

#include <algorithm>

namespace vt::tables::ui {

namespace {

// The grid's 14 columns take 19600 twips together, about 1306 pixels at 15 twips per pixel.
constexpr double ancho_columna = 1400, alto_fila = 200;  // twips

} // namespace

FrmEfem::FrmEfem() {
    set_fixed_frame(true);
    set_caption("EPHEMERIS");
    setAutoFillBackground(true);
    const double tpp = platform::ui::screen_twips_per_pixel();
    Picture1_ = new platform::ui::SurfaceWidget(this);
    Picture1_->setObjectName("Picture1");
    // Twips are divided down to pixels and truncated: at 15 twips per pixel the left edge 915
    // becomes 61 and the width 9990 becomes 666.
    Picture1_->setGeometry(int(915 / tpp), int(15 / tpp), int(9990 / tpp), int(8295 / tpp));
    Picture1_->set_back_color(platform::rgb(255, 255, 255));
    auto& s = Picture1_->surface();
    s.set_scale_mode(platform::ScaleMode::Twips);
    s.set_font_name("Arial");
    s.set_font_size(9);
    s.clear();
    Picture1_->hide();

    auto& m = menus();
    m.add_command("P&ositions", [this] { kpos_Click(); });
    m.add_command("&Lunations", [this] { klun_Click(); });
    m.add_command("&Change Start Date/Time", [this] { feci_Click(); });
    m.add_command("&Print", [this] { Aprint_Click(); });
    m.add_command("&Quit", [this] { ksalir_Click(); });
    app::ui::registra_activa(this);
}

void FrmEfem::resizeEvent(QResizeEvent* e) {
    ChildWindow::resizeEvent(e);
    // Grid1_ stays null until llena_efemerides builds the first table, while Picture1_ exists from
    // the constructor on.
    if (Grid1_) Grid1_->setGeometry(rect());
    // Down to the window's bottom: the design height cuts the list's last lines.
    const QRect r = Picture1_->geometry();
    // The height can grow but not shrink here: with top 1 and height 553, a 700 pixel window gives
    // 699, and a later 600 pixel window keeps 699.
    Picture1_->resize(r.width(), std::max(r.height(), height() - r.top()));
}

void FrmEfem::Form_Activate() {
    const double ancho = settings::ajustes_perfil().screen_width;
    const double alto = app::app().window_height;
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    app::ui::registra_activa(this);
    if (Grid1_) Grid1_->hide();
    Picture1_->hide();
    // This is a reference, so the typed text lands directly in the engine's shared date, and a
    // cancelled prompt leaves that date empty.
    std::string& interes = engine::fechas().fecha_interes;
    interes = platform::dialogs().input("Starting Date <dd/mm/yyyy>", "Define Date of Interest",
                                        engine::fechas().fecha_hoy);
    if (interes.empty()) {
        quit();
        return;
    }
    std::string dato = interes;
    // An abandoned re-prompt is a cancelled start date (never a table of day 0).
    if (!engine::verifica_fecha(dato, fecha_inicio_) || fecha_inicio_.empty()) {
        fecha_inicio_.clear();
        quit();
        return;
    }
    modo_posiciones();
}

void FrmEfem::modo_posiciones() {
    modo_efemerides_ = "POSICIONES";
    app::ui::registra_activa(this);
    std::string hora = platform::dialogs().input("Time <hh:mm:ss>", "Define Time of Interest", "00:00:00");
    if (hora.empty()) return;
    engine::verifica_hora(hora, hora_efemerides_);
    set_caption(caption_efemerides(hora_efemerides_, engine::motor().texto_zodiaco, fecha_inicio_));
    const double n = text::val(platform::dialogs().input("Define quantity of days", "", "30"));
    // Not a number, 0 or below: the table stays as it was.
    if (!(n >= 1)) return;
    // The limit is tested on the double, before int(n), because converting a number too large for
    // an int is undefined. An entry of 30.7 gives 30 days.
    cantidad_dias_ = n > dias_efemerides_max ? dias_efemerides_max : int(n);
    llena_efemerides();
}

void FrmEfem::llena_efemerides() {
    set_pointer(platform::ui::Pointer::Hourglass);
    const auto t = tabla_efemerides(calcula_efemerides(fecha_inicio_, hora_efemerides_, cantidad_dias_));
    // The number of rows follows the number of days, so the grid is replaced rather than refilled.
    // Deleting the old one also takes it off the window's child list; any pointer obtained earlier
    // from Grid1() is invalid afterwards.
    delete Grid1_;
    Grid1_ = new platform::ui::FixedGrid(int(t.size()), 14, this);
    Grid1_->setObjectName("Grid1");
    QFont f(QString::fromStdString(settings::ajustes_fuentes().fuente_texto));
    f.setPointSizeF(8);
    Grid1_->setFont(f);
    for (int c = 0; c < 14; ++c) Grid1_->set_column_width_twips(c, ancho_columna);
    for (int r = 0; r < int(t.size()); ++r) {
        Grid1_->set_row_height_twips(r, alto_fila);
        // The second bound lets a row have fewer than 14 texts; its remaining cells are simply not
        // set.
        for (int c = 0; c < 14 && c < int(t[r].size()); ++c) Grid1_->set_text(r, c, t[r][c]);
    }
    Grid1_->setGeometry(rect());
    Grid1_->show();
    set_pointer(platform::ui::Pointer::Default);
}

void FrmEfem::kpos_Click() {
    Picture1_->hide();
    modo_posiciones();
}

void FrmEfem::klun_Click() {
    if (Grid1_) Grid1_->hide();
    lista_lunaciones();
}

void FrmEfem::lista_lunaciones() {
    set_pointer(platform::ui::Pointer::Hourglass);
    Picture1_->show();
    Picture1_->raise();
    modo_efemerides_ = "LUNACIONES";
    // Every line in the text font at 8 points: the position writer leaves
    // that font, so the heading and the first line would differ otherwise.
    auto& s = Picture1_->surface();
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_size(8);
    // The qualified name is needed: inside the class, plain lista_lunaciones finds this method and
    // not the free function that writes the list.
    tables::lista_lunaciones(s, false, fecha_inicio_);
    Picture1_->update();
    set_pointer(platform::ui::Pointer::Default);
}

void FrmEfem::feci_Click() {
    if (modo_efemerides_ == "POSICIONES") modo_posiciones();
    else if (modo_efemerides_ == "LUNACIONES") lista_lunaciones();
}

bool FrmEfem::Aprint_Click() {
    // The page is drawn from copies of the mode, date, time and day count, so what is printed is
    // the choice in force when the command was given.
    const std::string modo = modo_efemerides_, fecha = fecha_inicio_, hora = hora_efemerides_;
    const int dias = cantidad_dias_;
    // One landscape page, "Printing in " and the device.
    return platform::ui::print_command(*this, 0, [=](auto& s, auto) {
        if (modo == "POSICIONES") pr_efemerides(s, fecha, hora, dias);
        else if (modo == "LUNACIONES") tables::lista_lunaciones(s, true, fecha);
        drawing::pie_pagina_pr_lista(s);
    });
}

void FrmEfem::ksalir_Click() { quit(); }

FrmEfem& frm_efem() {
    // QPointer turns null when the window is destroyed, so a closed window is not reached through
    // a stale pointer.
    static QPointer<FrmEfem> w;
    return platform::ui::load_window(w);
}

void instala_efemerides() {
    app::ui::instala_ventana("frmEfem", [] { frm_efem().show_window(); });
}

} // namespace vt::tables::ui
