/*
 * Builds the calculation window's controls and menus, and keeps in calculo_ the last radix
 * computed with the failure met on the way. Calculation first fills calculo_ through
 * calcula_eleccion and calcula_sujeto; activation then lists and draws it, and computes it again
 * only when the client choice has changed. Menu entries, toolbar buttons and a double click on the
 * listing meet in menu_Click, which dispatches them and shows the window named in reply. The
 * listing target, the chart on display and the settings are shared with other windows, so each
 * activation puts this window's own values back before it draws.
 */
#include "app/ui/calculo.hpp"

#include "app/calculo.hpp"
#include "app/estado.hpp"
#include "app/grupo_calculo.hpp"
#include "app/listado.hpp"
#include "app/par_cartas.hpp"
#include "app/registro.hpp"
#include "app/rueda_calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "app/ui/ventanas.hpp"
#include "data/clientes_estado.hpp"
#include "data/grupo.hpp"
#include "data/peticion.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/eventos.hpp"
#include "data/ui/peticion.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QKeySequence>
#include <QPalette>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace vt::app::ui {

namespace {

using platform::ui::MenuArray;

// Program strings are held in code page 1252 and Qt wants Unicode, so text passes through here on
// its way to a widget; utf8_to_cp1252 takes it back when a widget's text is read.
QString q(const std::string& cp1252) { return QString::fromStdString(text::cp1252_to_utf8(cp1252)); }

// A child widget paints its palette's Window colour only with autoFillBackground on; without that
// line the colour would be set and not seen.
void fondo(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Layout of the submenus: header caption, the menu array shown inside it.
struct Submenu { Menu menu; int indice; const char* caption; };

// A step the user asked for that failed: said, and the window goes on.
void avisa_fallo(const std::string& que, const std::exception& e, const std::string& titulo) {
    platform::dialogs().message(que + ":\r\n" + e.what(), platform::Buttons::Ok, platform::Icon::Exclamation, titulo);
}

} // namespace

// One computation and its outcome. A radix and a failure can stand together: a group that failed
// before the subject was computed, or a radix computed but not written.
struct FRMKalculo::Calculo {
    std::optional<Radix> radix;  // none: it could not be computed
    std::string fallo;           // what could not be computed or written
    int eleccion = 0;            // the data::clientes().eleccion it belongs to
    bool mostrado = false;       // listed and drawn on the window
};

FRMKalculo::FRMKalculo() {
    set_fixed_frame(true);
    set_follows_main_window(true);
    fondo(this, Qt::white);
    // The controls come first: construye_menus calls muestra_analisis, which can hide Label2_, and
    // both add to con_ventana_.
    construye_controles();
    construye_menus();
    // The event window's two exits switch the analysis here.
    data::ui::ganchos_eventos().analisis = [](bool on) {
        // The hook captures no window pointer, as it can outlive this window; it asks
        // frm_kalculo() for the current one at each call.
        FRMKalculo& k = frm_kalculo();
        k.marca_analisis(on, true);
        if (on) k.show_window();
    };
}

// The shared listing points into a child widget that is destroyed with this window, so the pointer
// is dropped here. The comparison leaves alone a listing that another window has since directed to
// its own surface.
FRMKalculo::~FRMKalculo() {
    // Closed by its close box: the listing it leaves is no one's surface.
    if (listado().superficie == &Picture1_->surface()) listado() = Listado{};
}

void FRMKalculo::marca_analisis(bool on, bool etiqueta) {
    menu_analisis_eventos_->set_checked(0, on);
    menu_analisis_eventos_->set_checked(1, !on);
    // With (true, false), the menu's own call, the label stays as it was; with (true, true), the
    // event window's hook, it appears; with on false it is hidden whatever `etiqueta` says.
    if (etiqueta || !on) Label2_->setVisible(on);
    // Stored before refresca_entradas, which reads the setting to decide on pe34(3).
    settings::ajustes_perfil().analisis_eventos = on;
    // pe34(3) follows the switch once its window is installed.
    refresca_entradas();
}

void FRMKalculo::muestra_analisis() {
    const bool on = settings::ajustes_perfil().analisis_eventos;
    menu_analisis_eventos_->set_checked(0, on);
    menu_analisis_eventos_->set_checked(1, !on);
    if (!on) Label2_->hide();
}

void FRMKalculo::analisis_eventos_Click(int indice) {
    if (indice == 0) {
        // Activating from the menu does not show the label yet: that waits for the event window to
        // report back through the hook set in the constructor.
        data::ui::data_eve().show_window();
        marca_analisis(true, false);
    } else {
        marca_analisis(false, false);
    }
}

void FRMKalculo::construye_controles() {
    Toolbar1_ = new QToolBar(this);
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1_->setIconSize(QSize(24, 24));
    for (const auto& b : botones_barra()) {
        // Each button shows its picture (scripts/gen-icons draws them); its
        // key stays the action's text, its name the tooltip.
        const QIcon imagen(QPixmap(QString::fromStdString(platform::folders().program_folder + "barra/" + b.clave + ".xpm")));
        QAction* a = Toolbar1_->addAction(imagen, QString::fromLatin1(b.clave));
        a->setToolTip(QString::fromLatin1(b.ayuda));
        // A copy of the key goes into the lambda, so a later click does not depend on the loop's
        // reference.
        const std::string clave = b.clave;
        connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
        // The button shares the enabling rule of the menu entry it stands for. One with no
        // matching entry is not registered, so refresca_entradas leaves it enabled.
        if (const EntradaMenu* e = entrada(b.menu, b.indice)) con_ventana_.push_back({a, e->ventana});
    }

    Label_as_ = new QLabel(this);
    Label1_ = new QLabel(this);
    Label2_ = new QLabel(QStringLiteral("Event Analysis Activated"), this);
    Label2_->setAlignment(Qt::AlignCenter);
    Label2_->setFrameShape(QFrame::Box);
    Label2_->hide();

    Combo2_ = new QComboBox(this);
    Combo2_->setFont(QFont(QStringLiteral("Arial Narrow"), 9));
    Combo2_->hide();
    // activated is emitted for the user's choice only, not for clear() or setCurrentIndex(), so
    // pasos_grupo can refill the list without setting off a computation for each change.
    connect(Combo2_, qOverload<int>(&QComboBox::activated), this, [this](int) { miembro_grupo_Click(); });

    Pic_ex1_ = new QWidget(this);
    fondo(Pic_ex1_, Qt::white);
    Picture1_ = new platform::ui::SurfaceWidget(Pic_ex1_);
    // Both the surface and its frame are watched: the surface for double clicks, and either of
    // them for the mouse wheel. eventFilter tells them apart.
    Picture1_->installEventFilter(this);
    Pic_ex1_->installEventFilter(this);
    VScroll1_ = new QScrollBar(Qt::Vertical, this);
    VScroll1_->setSingleStep(10);
    VScroll1_->hide();
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this] { desplazamiento_Change(); });

    Picgraf_ = new platform::ui::SurfaceWidget(this);
    Picgraf_->hide();
    // The label and the Close button are children of the wheel panel, so hiding the panel hides
    // them too.
    Label12_ = new QLabel(Picgraf_);
    QPalette p = Label12_->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0x40, 0x00));
    Label12_->setPalette(p);
    Label12_->move(8, 8);
    Command1_ = new QPushButton(QStringLiteral("Close"), Picgraf_);
    connect(Command1_, &QPushButton::clicked, this, [this] { cierra_rueda_Click(); });

    Frame3_ = new QFrame(this);
    // This frame lies over the listing at a fixed place; disposicion does not move it, and
    // define_clientes_Click raises it when it is shown.
    fondo(Frame3_, QColor(0x00, 0xC0, 0xC0));
    Frame3_->setFrameShape(QFrame::Box);
    Frame3_->setGeometry(20, 80, 300, 330);
    auto* titulo = new QLabel(QStringLiteral("Multiple Client Selection"), Frame3_);
    titulo->setGeometry(8, 4, 280, 20);
    List1_ = new QListWidget(Frame3_);
    List1_->setGeometry(8, 28, 284, 160);
    auto boton = [this](const char* t, int x, int y, void (FRMKalculo::*h)()) {
        auto* b = new QPushButton(QString::fromLatin1(t), Frame3_);
        b->setGeometry(x, y, 90, 26);
        connect(b, &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    boton("Client 1", 8, 196, &FRMKalculo::cliente_1_Click);
    boton("Client 2", 8, 228, &FRMKalculo::cliente_2_Click);
    boton("&OK", 8, 290, &FRMKalculo::acepta_seleccion_Click);
    boton("&Cancel", 110, 290, &FRMKalculo::cancela_seleccion_Click);
    Label11_ = new QLabel(Frame3_);
    Label13_ = new QLabel(Frame3_);
    // Each label stands at the height of the button that fills it: 196 for Client 1, 228 for
    // Client 2.
    for (auto [l, y] : {std::pair{Label11_, 196}, std::pair{Label13_, 228}}) {
        l->setGeometry(104, y, 188, 26);
        l->setFrameShape(QFrame::Box);
        fondo(l, QColor(0xFF, 0xFF, 0xC0));
    }
    Frame3_->hide();
}

void FRMKalculo::construye_menus() {
    auto& bar = menus();
    // One array per Menu value, made on first use. Its handler carries the Menu with it, so
    // menu_Click receives the same (menu, index) pair that the entry table uses.
    auto array = [this](Menu m) -> MenuArray& {
        auto& slot = arrays_[m];
        if (!slot) slot = std::make_unique<MenuArray>([this, m](int i) { menu_Click(m, i); });
        return *slot;
    };
    // Adds the table's entries of one Menu to any popup. Several arrays can share a popup, as ck5,
    // ck6 and va5 do below, and each keeps its own indices.
    auto entradas = [&](QMenu* dentro, Menu m) {
        for (const auto& e : entradas_menu()) {
            if (e.menu != m) continue;
            QAction* a = array(m).add(dentro, e.indice, e.caption);
            if (*e.atajo) a->setShortcut(QKeySequence(QString::fromLatin1(e.atajo)));
            con_ventana_.push_back({a, e.ventana});
            // Synastry entries are also kept in a second list, because an installed window is not
            // enough to enable them: the two clients must be known as well.
            if (m == Menu::sin35 || m == Menu::sin36 || m == Menu::sin37 || m == Menu::sin38)
                sinastria_.push_back(a);
        }
    };
    // `cabecera_de` is the menu whose common steps run just before the popup opens, while `m` is
    // the array shown inside it. The two differ for the Huber submenus, which all run the steps of
    // hu46.
    auto submenu = [&](QMenu* dentro, Menu cabecera_de, const char* caption, Menu m) {
        QMenu* s = dentro->addMenu(platform::ui::caption_text(caption));
        connect(s, &QMenu::aboutToShow, this, [cabecera_de] { pasos_comunes(cabecera_de); });
        entradas(s, m);
        return s;
    };

    QMenu* huber = bar.add_menu("&Huber Method");
    submenu(huber, Menu::hu46, "&Radix Analysis", Menu::na46);
    submenu(huber, Menu::hu46, "&House Analysis", Menu::ca46);
    submenu(huber, Menu::hu46, "&Nodal Analysis", Menu::no46);
    // Built by hand rather than with submenu(), because an information line has to go in after the
    // entry of index 0.
    QMenu* local = huber->addMenu(platform::ui::caption_text("&Local Analysis"));
    connect(local, &QMenu::aboutToShow, this, [] { pasos_comunes(Menu::hu46); });
    for (const auto& e : entradas_menu()) {
        if (e.menu != Menu::lo46) continue;
        QAction* a = array(Menu::lo46).add(local, e.indice, e.caption);
        if (*e.atajo) a->setShortcut(QKeySequence(QString::fromLatin1(e.atajo)));
        con_ventana_.push_back({a, e.ventana});
        if (e.indice == 0) {
            // This line is never clickable; Form_Activate writes the current place into it.
            lo46_1_ = local->addAction(QString());
            lo46_1_->setEnabled(false);
            local->addSeparator();
        }
    }
    submenu(huber, Menu::hu46, "&Energy", Menu::en46);
    submenu(huber, Menu::hu46, "&Double Presentation", Menu::do46);
    huber->addSeparator();
    entradas(huber, Menu::hu46);

    QMenu* otras = bar.add_menu("&Other Techniques");
    entradas(otras, Menu::ck5);
    otras->addSeparator();
    entradas(otras, Menu::ck6);
    otras->addSeparator();
    entradas(otras, Menu::va5);
    QMenu* estrellas = otras->addMenu(platform::ui::caption_text("&Fixed Stars"));
    const char* const tablas_estrellas[] = {"&Positions", "&Aspects to Radix"};
    for (int i = 1; i <= 2; ++i) {
        // The window name is composed from the index, es36(1) and es36(2), and serves both for
        // opening the window and for enabling the entry.
        const std::string ventana = "es36(" + std::to_string(i) + ")";
        QAction* a = platform::ui::add_entry(estrellas, tablas_estrellas[i - 1], [ventana] { muestra_ventana(ventana); });
        con_ventana_.push_back({a, ventana});
    }
    QMenu* sabianos = otras->addMenu(platform::ui::caption_text("Sa&bian Symbols"));
    // Each opens the Sabian window in its mode once that window is installed.
    const char* const modos[] = {"Degree", "Planets", "Oracle"};
    for (int i = 1; i <= 3; ++i) {
        const std::string ventana = "gr37(" + std::to_string(i) + ")";
        QAction* a = platform::ui::add_entry(sabianos, modos[i - 1], [ventana] { muestra_ventana(ventana); });
        con_ventana_.push_back({a, ventana});
    }
    // These two popups were not made with submenu(), so their common steps are connected here.
    for (QMenu* m : {estrellas, sabianos})
        connect(m, &QMenu::aboutToShow, this, [] { pasos_comunes(Menu::va5); });

    QMenu* pronos = bar.add_menu("&Forecast");
    QMenu* eventos = pronos->addMenu(platform::ui::caption_text("&Events Analysis"));
    menu_analisis_eventos_ = std::make_unique<MenuArray>([this](int i) { analisis_eventos_Click(i); });
    menu_analisis_eventos_->add(eventos, 0, "&Activate");
    menu_analisis_eventos_->add(eventos, 1, "&Deactivate");
    // The marks show the switch in force, also before the first choice and
    // after a client choice switched it off.
    muestra_analisis();
    connect(eventos, &QMenu::aboutToShow, this, [this] { muestra_analisis(); });
    // The dated techniques fill the request window and show it; enabled
    // once the technique chart window is installed.
    using data::MenuTecnica;
    auto tecnica = [this](QMenu* dentro, const char* caption, MenuTecnica m) {
        QAction* a = platform::ui::add_entry(dentro, caption, [m] {
            // The time is read at the click, inside the lambda; read outside it, it would be
            // frozen at the moment the menu was built.
            const std::string ahora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
            data::ui::data_par().abre(data::llenado_menu(m, ahora));
        });
        con_ventana_.push_back({a, "Carta_h"});
    };
    QMenu* secun = pronos->addMenu(platform::ui::caption_text("&Secondary Directions"));
    tecnica(secun, "&A Day for a Year", MenuTecnica::DiaPorAnio);
    tecnica(secun, "&Solar Arc", MenuTecnica::ArcoSolar);
    tecnica(secun, "&Naibod Arc", MenuTecnica::Naibod);
    tecnica(pronos, "Primar&y Directions", MenuTecnica::Directas);
    QMenu* revo = pronos->addMenu(platform::ui::caption_text("&Returns"));
    tecnica(revo, "&Solar", MenuTecnica::Solar);
    tecnica(revo, "&Lunar", MenuTecnica::Lunar);
    tecnica(revo, "&Mercury", MenuTecnica::Mercurio);
    tecnica(revo, "&Venus", MenuTecnica::Venus);
    tecnica(revo, "Ma&rs", MenuTecnica::Marte);
    tecnica(pronos, "&Daily Chart", MenuTecnica::Diaria);
    tecnica(pronos, "&Horary Chart", MenuTecnica::Horaria);
    // The technique aspect list of the chart on show, and its orb.
    QMenu* aspectos = pronos->addMenu(platform::ui::caption_text("&Aspects"));
    for (const auto& [caption, ventana] : {std::pair{"&Show Aspects to Radix", "aspectos_tecnica"}, std::pair{"&Orb", "orbe_aspectos"}}) {
        QAction* a = platform::ui::add_entry(aspectos, caption, [v = std::string(ventana)] { muestra_ventana(v); });
        con_ventana_.push_back({a, ventana});
    }
    // Two charts of the working folder in the comparison window.
    QMenu* graficas = pronos->addMenu(platform::ui::caption_text("&Charts"));
    std::vector<QAction*> pares;
    // `p` refers to an element of app::pares_cartas itself, not to a loop copy, so capturing it by
    // reference stays valid after the loop ends.
    for (const app::ParCartas& p : app::pares_cartas)
        pares.push_back(platform::ui::add_entry(graficas, p.caption, [&p] {
            // A value returned is the text of a failure: it is shown and the comparison window
            // does not open. No value means that the pair was written.
            if (const std::optional<std::string> e = app::escribe_par(platform::folders().temp_folder, p.primero, p.segundo)) {
                platform::dialogs().message(*e, platform::Buttons::Ok, platform::Icon::None, "");
                return;
            }
            muestra_ventana("frmComparar");
        }));
    // Whether a pair can be compared depends on the working folder at that moment, so these
    // entries are judged each time the menu opens and are kept out of con_ventana_. Actions and
    // pairs match by position.
    connect(graficas, &QMenu::aboutToShow, this, [pares] {
        const bool comparar = ventana_instalada("frmComparar");
        for (std::size_t i = 0; i < pares.size(); ++i)
            pares[i]->setEnabled(comparar && app::par_disponible(platform::folders().temp_folder, app::pares_cartas[i]));
    });
    pronos->addSeparator();
    QMenu* pedad = submenu(pronos, Menu::pe34, "A&ge Progression (Huber Method)", Menu::pe34);
    // The submenu's own action, kept so that activation can disable the whole submenu at once.
    pedad2_ = pedad->menuAction();
    submenu(pronos, Menu::tr34, "&Transits", Menu::tr34);

    QMenu* sina = bar.add_menu("&Synastry");
    sina_ = sina->menuAction();
    platform::ui::add_entry(sina, "Define Clients", [this] { define_clientes_Click(); });
    sina->addSeparator();
    entradas(sina, Menu::sin35);
    sina->addSeparator();
    entradas(sina, Menu::sin36);
    sina->addSeparator();
    entradas(sina, Menu::sin37);
    entradas(sina, Menu::sin38);

    QMenu* hora = bar.add_menu("&Chart Time");
    nhna2_ = std::make_unique<MenuArray>([this](int i) { hora_carta_Click(i); });
    nhna2_->add(hora, 1, "&Modify");

    QMenu* ay = bar.add_menu("H&elp");
    menu_ayuda_ = std::make_unique<MenuArray>([this](int i) { ayuda_Click(i); });
    menu_ayuda_->add(ay, 0, "Topic Help of Vantorell")->setShortcut(QKeySequence(Qt::Key_F1));
    menu_ayuda_->add(ay, 1, "&About Vantorell");

    bar.add_command("&Data", [this] { kdatos_Click(); });
}

// Gives null for a Menu that had no array built, so callers test the result.
QAction* FRMKalculo::entrada_menu(Menu menu, int indice) const {
    auto it = arrays_.find(menu);
    return it == arrays_.end() ? nullptr : it->second->at(indice);
}

// Recomputes every registered entry from the start. The first pass enables by installed window;
// the next two can only take away. A synastry entry whose window is not installed therefore stays
// disabled even with both clients defined, and one disabled earlier can come back.
void FRMKalculo::refresca_entradas() {
    for (auto& [accion, ventana] : con_ventana_) accion->setEnabled(ventana_instalada(ventana));
    for (QAction* a : sinastria_)
        if (a->isEnabled()) a->setEnabled(sinastria_on_);
    if (QAction* rect = entrada_menu(Menu::pe34, 3))
        rect->setEnabled(rect->isEnabled() && settings::ajustes_perfil().analisis_eventos);
}

void FRMKalculo::sinastria_habilitada(bool si) {
    sinastria_on_ = si;
    refresca_entradas();
}

// Places are fractions of the area below the toolbar, truncated to whole pixels. With a width of
// 1000, a height of 740 and a toolbar of 40, H is 700: the listing frame goes to x 10, y 145 and
// measures 250 by 588, and the wheel is a square of side 658.
void FRMKalculo::disposicion() {
    const int y0 = Toolbar1_->sizeHint().height();
    Toolbar1_->setGeometry(0, 0, width(), y0);
    const double W = width(), H = height() - y0;
    auto en = [&](QWidget* w, double left, double top, double ancho, double alto) {
        w->setGeometry(static_cast<int>(left), y0 + static_cast<int>(top), static_cast<int>(ancho),
                       static_cast<int>(alto));
    };
    en(Combo2_, 0.01 * W, 0.06 * H, 0.2 * W, Combo2_->sizeHint().height());
    Label2_->move(static_cast<int>(0.22 * W), y0 + static_cast<int>(0.06 * H));
    Label2_->adjustSize();
    en(Pic_ex1_, 0.01 * W, 0.15 * H, 0.25 * W, 0.84 * H);
    const double lado = 0.94 * H;
    en(Picgraf_, 0.345 * W, 0.06 * H - 0.06 * H, lado, lado);
    Command1_->move(static_cast<int>(lado - Command1_->sizeHint().width() - 8),
                    static_cast<int>(lado - Command1_->sizeHint().height() - 8));
    Label_as_->move(static_cast<int>(0.01 * W), y0 + static_cast<int>(0.01 * H));
    Label1_->move(static_cast<int>(0.01 * W), y0 + static_cast<int>(0.11 * H));
}

// Needs disposicion to have run, since the surface and the scroll bar are sized from Pic_ex1_.
// Must also come before lista_radix, which receives the radix but no surface.
void FRMKalculo::prepara_listado() {
    // The listing surface takes its size once; later computations only
    // clear it (it used to grow at each one).
    if (!dispuesto_) {
        // Room for every row (about 50 lines, each some 0.064 x the frame
        // width at the listing's font), so the node rows after Pluto are
        // reachable on a wide screen too.
        Picture1_->setGeometry(0, 0, Pic_ex1_->width() + 10, std::max(1000, int(3.4 * Pic_ex1_->width())));
        dispuesto_ = true;
        tam_dispuesto_ = size();
    }
    VScroll1_->setVisible(app().cuerpos_activos >= 18 || Picture1_->height() > Pic_ex1_->height());
    VScroll1_->setGeometry(Pic_ex1_->x() + Pic_ex1_->width(), Pic_ex1_->y(),
                           VScroll1_->sizeHint().width(), Pic_ex1_->height());
    // The range is the part of the surface that does not fit. With a frame of 250 by 588 the
    // surface is max(1000, 850) = 1000 high, so the bar runs to 412 with a page step of 51. Both
    // limits guard a surface shorter than its frame: the maximum stays at 0 and the page step at
    // 1.
    VScroll1_->setMaximum(std::max(0, Picture1_->height() - Pic_ex1_->height()));
    VScroll1_->setPageStep(std::max(1, VScroll1_->maximum() / 8));
    // Every listing starts at its top: the next client's is not shown from
    // where the last one was left.
    VScroll1_->setValue(0);
    // setValue emits nothing when the bar already stands at 0, so the surface is put back at the
    // top explicitly.
    Picture1_->move(0, 0);
    // Replaces the shared listing whole, so nothing left from another window's listing carries
    // over.
    listado() = Listado{&Picture1_->surface(), static_cast<double>(Pic_ex1_->width())};
}

void FRMKalculo::calcula() {
    calcula_eleccion();
    // Already in front, it is not activated by its showing.
    auto* principal = platform::ui::main_window();
    // Must be read before show_window, which may itself bring the window to the front. Read
    // afterwards, it would be true in both cases and the activation could run twice.
    const bool al_frente = shown() && principal && principal->active_child() == this;
    show_window();
    if (al_frente) Form_Activate();
}

// Settles who the chart subject is, then computes that subject. A group failure does not stop the
// work: its text is passed on and the subject's radix is still tried.
void FRMKalculo::calcula_eleccion() {
    refresca_zodiaco();
    std::string fallo;
    if (data::clientes().analisis_grupo) {
        try {
            // Every member into datos-do.tmp, then the member of the tab chosen in the group folder.
            const auto miembros = data::miembros_grupo();
            calcula_grupo(miembros);
            // Tabs count from 0 and member entries from 1, so tab 0 is member 1. A negative tab
            // becomes a huge unsigned number, fails the range test below and selects no one.
            const std::size_t k = static_cast<std::size_t>(data::carpeta_grupo().pestania);
            if (k < miembros.size()) elige_miembro(miembros, entrada_miembro(int(k) + 1, miembros[k].nombre), true);
        } catch (const std::exception& e) {
            fallo = e.what();
        }
    } else {
        // The client DATA ENTRY highlights, whoever wrote the subject since.
        data::toma_sujeto_resaltado();
    }
    calcula_sujeto(fallo);
}

void FRMKalculo::calcula_sujeto(const std::string& fallo) {
    // Built aside and moved into calculo_ at the end, so the new result starts with mostrado false
    // and the next activation knows that it has to be listed and drawn.
    auto c = std::make_unique<Calculo>();
    // Form_Activate compares this number with the current choice; while they agree, coming back to
    // the window computes nothing.
    c->eleccion = data::clientes().eleccion;
    c->fallo = fallo;
    try {
        // The radix is stored before it is put in force and written. If writing throws, it is
        // still there to be listed, with the failure told beside it.
        c->radix = calcula_radix();
        publica_radix(*c->radix);
        escribe_radix(*c->radix, true);
    } catch (const std::exception& e) {
        // The first failure is kept: a group error passed in is not replaced by one that follows
        // it.
        if (c->fallo.empty()) c->fallo = e.what();
    }
    set_caption(engine::sujeto().nombre_cli);
    calculo_ = std::move(c);
}

// calculo_ must exist. Without a radix the surface is cleared, so the previous client's listing
// does not stay under the new caption. The message comes after the listing has been dealt with.
void FRMKalculo::lista_calculo(const char* fallo) {
    prepara_listado();
    if (calculo_->radix) lista_radix(*calculo_->radix);
    else Picture1_->surface().clear();
    if (!calculo_->fallo.empty()) avisa_fallo(fallo, std::runtime_error(calculo_->fallo), caption());
}

void FRMKalculo::muestra_calculo(const char* fallo) {
    Label1_->setText(QStringLiteral("RADIX"));
    Label1_->adjustSize();
    lista_calculo(fallo);
    muestra_radix();
    // Set even when the computation failed, so the message is given once and not at every later
    // activation.
    calculo_->mostrado = true;
}

// What follows a radix computation: the small wheel drawn from the radix record.
void FRMKalculo::muestra_radix() {
    Picture1_->update();
    drawing::aspectos().modo_huber = true;
    Label12_->setText(QStringLiteral("RADIX"));
    Label12_->adjustSize();
    Picgraf_->show();
    dibuja_radix();
    Picgraf_->update();
    // Saved after the drawing, so that a resize behind another window can redraw under the state
    // this radix was drawn with.
    propio_.guarda();
}

void FRMKalculo::dibuja_radix() {
    carta_.presentacion_multiple = false;
    carta_.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Radix);
    // The year ring's birth date, also for the wheel drawn anew behind another window.
    carta_.fecha_anios = engine::sujeto().fecha_cli;
    try {
        // The result tells whether a radix record was read into carta_; publica_carta and
        // frame_resized rely on it before using that chart.
        con_carta_ = grafica_W(Picgraf_->surface(), carta_);
    } catch (const std::exception& e) {
        con_carta_ = true;  // only the drawing throws, after the record was read
        avisa_fallo("The radix wheel could not be drawn", e, caption());
    }
    publica_carta(true);
}

void FRMKalculo::publica_carta(bool opciones) {
    auto& en_pantalla = drawing::carta();
    // Both settings are read before the assignment below, which overwrites the whole chart on
    // display, these two included.
    const bool varias = en_pantalla.presentacion_multiple, anios = en_pantalla.muestra_anios;
    // Without a radix record read, only the settings go on display.
    if (con_carta_) en_pantalla = carta_;
    en_pantalla.presentacion_multiple = opciones ? carta_.presentacion_multiple : varias;
    en_pantalla.muestra_anios = opciones ? carta_.muestra_anios : anios;
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
}

void FRMKalculo::frame_resized() {
    disposicion();
    // Nothing is redrawn before the first layout, at an unchanged size, for a group or without a
    // computation. A group is left to its next activation, which finds that the size differs and
    // lists and draws it then.
    if (!dispuesto_ || size() == tam_dispuesto_ || data::clientes().analisis_grupo || !calculo_) return;
    // The radix held listed and its wheel drawn again from the chart held: no
    // file is read or written, and the active window's state is back in
    // force afterwards.
    propio_.dibuja_en_el_suyo([this] {
        // Cleared so that prepara_listado sizes the surface anew and records the current window
        // size.
        dispuesto_ = false;
        prepara_listado();
        // On a failure the recorded size becomes an invalid QSize, which equals no real window
        // size; the next activation therefore sees a change and redraws.
        try {
            if (calculo_->radix) lista_radix(*calculo_->radix);
            if (con_carta_) dibuja_rueda_calculo(Picgraf_->surface(), carta_);
        } catch (const std::exception&) {
            // The listing as far as it got; the next activation draws it again.
            tam_dispuesto_ = QSize();
        }
        Picture1_->update();
        Picgraf_->update();
    });
}

void FRMKalculo::Form_Activate() {
    registra_activa(this);
    auto& a = settings::ajustes_perfil();
    auto& orbes = settings::ajustes_orbes();
    auto& m = engine::motor();
    set_pointer(platform::ui::Pointer::Icon, platform::folders().program_folder + "carta.ico");
    // A stored size of zero or less falls back to 14925 by 10260 twips. This can resize the
    // window, so the layout and the size comparison come after it.
    place_twips(0, 0, a.screen_width > 0 ? a.screen_width : 14925,
                app().window_height > 0 ? app().window_height : 10260);
    disposicion();
    // The listing and the wheel are drawn for the window's size: a window
    // that has changed size since lists and draws its radix again.
    const bool otro_tamano = dispuesto_ && size() != tam_dispuesto_;
    if (otro_tamano) dispuesto_ = false;
    lo46_1_->setText(q("Actual: " + app().lugar_actual));
    // Counts the bodies switched on, reading at most 60 table rows. It has to precede any listing,
    // because prepara_listado shows the scroll bar from 18 active bodies on.
    int activos = 0;
    for (int b = 1; b <= orbes.n_cuerpos && b <= 60; ++b)
        if (orbes.tabla_cuerpos[b][0] == 1) ++activos;
    app().cuerpos_activos = activos;
    setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    Label_as_->setText(q("Vantorell " + a.version_programa));
    Label_as_->adjustSize();
    set_pointer(platform::ui::Pointer::Hourglass);
    app().orbe_minutos = 5;
    refresca_zodiaco();
    publica_carta(false);

    refresca_entradas();
    muestra_analisis();
    // The whole Age Progression submenu is offered only under Koch houses.
    pedad2_->setEnabled(m.sistema_casas == engine::SistemaCasas::koch);
    // Coming back after DATA ENTRY chose a client (or changed the group),
    // the window works on that choice: computed as Calculation does.
    const bool nueva = !calculo_ || calculo_->eleccion != data::clientes().eleccion;
    // After calcula() the choice numbers agree and this is skipped. It runs when the window is
    // shown without a computation, or after another client was chosen. From here on calculo_ is
    // never null.
    if (nueva) calcula_eleccion();
    if (data::clientes().analisis_grupo) {
        // mostrado is tested as well because calcula() computes before activation: `nueva` is then
        // false although the group has just been computed.
        pasos_grupo(nueva || !calculo_->mostrado);
    } else {
        Combo2_->hide();
        sina_->setVisible(false);
        sinastria_habilitada(false);
    }
    // Coming back with the same client and the same size leaves the listing and the wheel as they
    // are.
    if (!calculo_->mostrado || otro_tamano) muestra_calculo();
    set_pointer(platform::ui::Pointer::Default);
}

// Fills the member list, selects the member of the group folder's tab and decides whether synastry
// is open. It runs at every activation in group mode, also when nothing was computed.
void FRMKalculo::pasos_grupo(bool calculado) {
    Combo2_->show();
    Combo2_->clear();
    const auto miembros = data::miembros_grupo();
    for (size_t k = 0; k < miembros.size(); ++k)
        Combo2_->addItem(q(entrada_miembro(static_cast<int>(k + 1), miembros[k].nombre)));
    Combo2_->setCurrentIndex(data::carpeta_grupo().pestania);
    elige_miembro(miembros, text::utf8_to_cp1252(Combo2_->currentText().toStdString()), true);
    sina_->setVisible(true);
    // With exactly two members the pair can only be 1 and 2, so no selection is needed. For any
    // other count, the pair already accepted survives a plain return to the window and is dropped
    // once the group is computed again.
    if (app().miembros_grupo == 2) {
        app().cliente_1 = "1";
        app().cliente_2 = "2";
        sinastria_habilitada(true);
    } else if (calculado) {
        // A group just computed has no clients of the synastry charts yet.
        sinastria_habilitada(false);
        Label11_->clear();
        Label13_->clear();
    }
}

// Closing the window takes the same way as the Data command, so the user lands in DATA ENTRY.
bool FRMKalculo::Form_Unload() {
    kdatos_Click();
    return true;
}

void FRMKalculo::hora_carta_Click(int indice) {
    // When no time is taken, the radix and the drawing stay untouched.
    if (indice != 1 || !pide_hora_carta()) return;
    // The new time is taken; a record that cannot be written stays as it was.
    calcula_sujeto();
    muestra_calculo("The chart could not be computed for the new time");
}

// The surface moves up by the bar's value: at 120 its top lies at y = -120 inside the frame, which
// clips it.
void FRMKalculo::desplazamiento_Change() { Picture1_->move(0, -VScroll1_->value()); }

void FRMKalculo::cierra_rueda_Click() { Picgraf_->hide(); }

void FRMKalculo::listado_dblClick() { menu_Click(Menu::listado, 0); }

// Returning true ends the event here; anything else goes on to the base class.
bool FRMKalculo::eventFilter(QObject* o, QEvent* e) {
    if (o == Picture1_ && e->type() == QEvent::MouseButtonDblClick) {
        listado_dblClick();
        return true;
    }
    // The mouse wheel over the listing scrolls it, as its scroll bar does.
    if ((o == Picture1_ || o == Pic_ex1_) && e->type() == QEvent::Wheel && VScroll1_->isVisible()) {
        // The bar handles the event itself, and its valueChanged then moves the surface. With the
        // bar hidden the event is not intercepted.
        QCoreApplication::sendEvent(VScroll1_, e);
        return true;
    }
    return ChildWindow::eventFilter(o, e);
}

void FRMKalculo::Toolbar1_ButtonClick(const std::string& clave) {
    // A key with no button in the table is ignored.
    if (const BotonBarra* b = boton(clave)) menu_Click(b->menu, b->indice);
}

void FRMKalculo::menu_Click(Menu menu, int indice) {
    const EntradaMenu* e = entrada(menu, indice);
    // This test also covers calls that bypass the enabled state of the menus, such as the double
    // click on the listing. A pair without a table entry passes it and is left to despacha.
    if (e && !ventana_instalada(e->ventana)) return;
    try {
        // despacha does the entry's work and returns the name of the window to show, or nothing
        // when none is to be opened.
        if (auto ventana = despacha(menu, indice)) muestra_ventana(*ventana);
    } catch (const std::exception& e) {
        // A chart record that cannot be written (the local chart) opens no
        // window on a stale one.
        avisa_fallo("The chart could not be prepared", e, caption());
    }
}

// Nothing after quit() uses a member of this window, and that must stay so if steps are added,
// since the window is then on its way out.
void FRMKalculo::kdatos_Click() {
    kdatos();
    quit();
    data::ui::frm_datos().show_window();
}

// The same help as the main window's, whichever calculation window asks.
void FRMKalculo::ayuda_Click(int indice) {
    if (MDIBASE* m = mdibase()) m->ayuda_Click(indice);
}

// Follows muestra_calculo but does not show the wheel panel: a wheel the user has closed stays
// closed while its drawing is renewed.
void FRMKalculo::miembro_grupo_Click() {
    const auto miembros = data::miembros_grupo();
    elige_miembro(miembros, text::utf8_to_cp1252(Combo2_->currentText().toStdString()), false);
    // The member's radix only: datos-do.tmp and the synastry clients stay.
    calcula_sujeto();
    lista_calculo();
    Picture1_->update();
    dibuja_radix();
    Picgraf_->update();
    propio_.guarda();
    calculo_->mostrado = true;
}

void FRMKalculo::define_clientes_Click() {
    Frame3_->show();
    Frame3_->raise();
    List1_->clear();
    // The rows are copied from Combo2_, so the names picked here have the same form as the member
    // entries there.
    for (int i = 0; i < Combo2_->count(); ++i) List1_->addItem(Combo2_->itemText(i));
}

void FRMKalculo::cliente_1_Click() {
    auto* item = List1_->currentItem();
    // With no row current, the label is emptied, and OK then passes an empty name on.
    Label11_->setText(item ? item->text() : QString());
}

void FRMKalculo::cliente_2_Click() {
    auto* item = List1_->currentItem();
    Label13_->setText(item ? item->text() : QString());
}

void FRMKalculo::acepta_seleccion_Click() {
    // The names go back to code page 1252 for the application's side. If the pair is refused, the
    // message is shown and the frame stays open for another choice.
    if (!acepta_clientes(text::utf8_to_cp1252(Label11_->text().toStdString()),
                         text::utf8_to_cp1252(Label13_->text().toStdString()))) {
        platform::dialogs().message(aviso_dos_clientes, platform::Buttons::Ok,
                                    platform::Icon::Exclamation, "Define Clients");
        return;
    }
    sinastria_habilitada(true);
    Frame3_->hide();
}

// Only hides the frame: the names picked stay in the labels but are not handed to acepta_clientes,
// so a pair accepted earlier remains in force.
void FRMKalculo::cancela_seleccion_Click() { Frame3_->hide(); }

FRMKalculo& frm_kalculo() {
    // QPointer turns null by itself when the window is deleted, so load_window is not handed a
    // dangling pointer after the window has been closed.
    static QPointer<FRMKalculo> slot;
    return platform::ui::load_window(slot);
}

} // namespace vt::app::ui
