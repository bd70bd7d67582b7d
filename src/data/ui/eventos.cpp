/*
 * Runs the window where events, kept in named groups in a database, are listed, entered, changed,
 * deleted and chosen for analysis. The constructor builds and connects the controls; each
 * activation checks the file's format, then loads the groups and the events of the current one. A
 * click on an event stores it in engine::sujeto() and fills the boxes; saving goes the other way,
 * from the boxes through entrada to guarda_evento. The row in List1 doubles as the event's
 * position in its group, so the list has to keep the order in which it was read. The current
 * group's name lives in eventos(), which outlasts the window.
 */
#include "data/ui/eventos.hpp"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "data/base_ilegible.hpp"
#include "data/clientes_editor.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/eventos_estado.hpp"
#include "data/eventos_lugar.hpp"
#include "data/selector_eventos.hpp"
#include "data/ui/controles.hpp"
#include "data/ui/twips.hpp"
#include "data/zona_horaria.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/sujeto.hpp"
#include "platform/text.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/ui/tab_order.hpp"
#include "settings/estado_perfil.hpp"

// Sections: construction and captions, activation and the lists, the entry
// handlers, the event commands, the group commands, the exits.

namespace vt::data::ui {

namespace {

// A QPointer turns null when its window is destroyed, so this never refers to a window that is
// gone.
QPointer<DataEve> instancia_eventos;

} // namespace

// One set of hooks for the whole program, made on the first call. A hook not installed is an empty
// function, so the exits test it before calling.
GanchosEventos& ganchos_eventos() {
    static GanchosEventos g;
    return g;
}

DataEve& data_eve() { return platform::ui::load_window(instancia_eventos); }

// --- Construction ------------------------------------------------------------------

DataEve::DataEve() {
    // A blank bar in place of the main window's menus, as the atlas has:
    // none of them is chosen while the form waits for its OK or Cancel.
    menus().add_menu(" ");
    SSTab1 = new QTabWidget(this);
    coloca(SSTab1, 100, 100, 9100, 6900);
    auto* pagina = new QWidget;
    SSTab1->addTab(pagina, "");
    auto* rejillas = new QWidget;
    SSTab1->addTab(rejillas, "");
    auto* mapa = new QWidget;
    SSTab1->addTab(mapa, "");

    // The event: name, date with its calendar, time, offset and explanation.
    etiqueta(pagina, "Label1_0", 120, 120, 1300);
    // The indices of cajas are used throughout: 0 name, 1 city, 3 GMT, 4 latitude, 5 longitude and
    // 6 date. Boxes 1 to 5 come from the place column, 0 and 6 are made for the event, and the
    // time has its own masked box, mehora.
    cajas[0] = caja(pagina, 1450, 100, 3400, 25);
    // The column starts at 500 and its note ends at 2840, just above the place column at 2930.
    const ColumnaMomento m = columna_momento(pagina, this, 500);
    cajas[6] = m.fecha, Command6 = m.Command6, Option3[0] = m.Option3[0], Option3[1] = m.Option3[1];
    mehora = m.mehora, SSCommand3 = m.SSCommand3, Combo1 = m.Combo1, Command22 = m.Command22;
    Command14 = m.Command14, Label2 = m.Label2;

    // The place.
    ColumnaLugar col = columna_lugar(pagina, rejillas, mapa, 2930, 8800);
    ControlesPanel& c = col.c;
    // The moment column's note is handed over before the panel is made from c, so both work on the
    // same label.
    c.Label2 = Label2;
    DBCombo2 = c.DBCombo2, DBCombo1 = c.DBCombo1, list3 = c.list3, Text1 = c.Text1, Command9 = col.Command9;
    for (int i = 1; i <= 5; ++i) cajas[i] = c.cajas[i];
    DBGrid2 = c.DBGrid2, DBGrid1 = c.DBGrid1, Command13 = c.Command13, Command15 = c.Command15;
    Command8 = c.Command8, Command11 = c.Command11, SSCommand1 = c.SSCommand1;

    // Groups and events on the right.
    labeldato = new QLabel(pagina);
    labeldato->setFrameShape(QFrame::Box);
    labeldato->setAutoFillBackground(true);
    labeldato->setStyleSheet("background: white");
    labeldato->setAlignment(Qt::AlignCenter);
    labeldato->setWordWrap(true);
    coloca(labeldato, 5050, 100, 3850, 1600);
    listtablas = new QComboBox(pagina);
    listtablas->setEditable(false);
    coloca(listtablas, 5050, 1800, 3850, 315);
    Command24 = boton(pagina, 5050, 2200, 1900);
    Command26 = boton(pagina, 7000, 2200, 1900);
    List1 = new QListWidget(pagina);
    coloca(List1, 5050, 2700, 3850, 2600);
    Command1 = boton(pagina, 5050, 5380, 1250);
    Command4 = boton(pagina, 6350, 5380, 1250);
    Command5 = boton(pagina, 7650, 5380, 1250);
    Command25 = boton(pagina, 5050, 5830, 1900);
    Command7 = boton(pagina, 7000, 5830, 1900);

    // The upgrade's panel over the page.
    panel_cambio = new QPlainTextEdit(pagina);
    panel_cambio->setReadOnly(true);
    coloca(panel_cambio, 1000, 1500, 6900, 1800);
    barra_cambio = new QProgressBar(pagina);
    barra_cambio->setRange(0, 20);
    barra_cambio->setValue(0);
    coloca(barra_cambio, 1000, 3350, 6900, 300);
    panel_cambio->hide();
    barra_cambio->hide();

    Calendar1 = new platform::ui::VTCalendarWidget(pagina);
    Calendar1->model().InitProperties();
    coloca(Calendar1, 1450, 820, 3630, 2700);
    Calendar1->hide();

    // Made after c has its controls and its note label, since it is built from them.
    panel_ = new PanelLugarUi(this, FormaPanel::DataEve, c);

    Command10 = boton(this, 7300, 7100, 1900, 500);
    Command21 = boton(this, 100, 7100, 4000, 500);

    for (int i = 0; i < 7; ++i) cajas[i]->installEventFilter(this);
    // The event's column, the groups and events on its right, the grids'
    // page, then Select and Exit and Cancel.
    platform::ui::chain_tab_order({{SSTab1->tabBar(), cajas[0]}, m.orden(), orden_lugar(col),
        {listtablas, Command24, Command26, List1, Command1, Command4, Command5, Command25, Command7, DBGrid2, DBGrid1,
         Command21, Command10}});

    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { pestana_Click(); });
    // activated comes only from the user's choice, not from setCurrentIndex; code that changes the
    // group itself has to call listtablas_Click, as elige_grupo does.
    connect(listtablas, &QComboBox::activated, this, [this](int) { listtablas_Click(); });
    // itemClicked is not sent when the program moves the selection, which is why guarda calls
    // evento_Click by hand.
    connect(List1, &QListWidget::itemClicked, this, [this] { evento_Click(); });
    connect(DBCombo2, &QComboBox::activated, this, [this] { panel_->corre([](PanelLugar& p) { p.continente_Click(); }); });
    connect(DBCombo1, &QComboBox::activated, this, [this] { panel_->corre([](PanelLugar& p) { p.pais_Click(); }); });
    connect(list3, &QComboBox::activated, this, [this] { panel_->corre([](PanelLugar& p) { p.ciudad_Click(); }); });
    const std::pair<QPushButton*, void (DataEve::*)()> botones[] = {
        {Command1, &DataEve::nuevo_evento_Click},   {Command4, &DataEve::agrega_evento_Click},   {Command5, &DataEve::modifica_evento_Click},
        {Command7, &DataEve::borra_evento_Click},   {Command25, &DataEve::muestra_evento_Click}, {Command24, &DataEve::anade_grupo_Click},
        {Command26, &DataEve::borra_grupo_Click}, {Command21, &DataEve::elige_y_sale_Click}, {Command10, &DataEve::cierra_Click},
        {Command22, &DataEve::historial_zona_Click}, {Command14, &DataEve::offset_Click}, {Command6, &DataEve::abre_calendario_Click},
        {SSCommand3, &DataEve::ahora_Click}, {Command9, &DataEve::zonas_Click}, {Command11, &DataEve::mapa_Click}};
    // The member pointer is copied into the lambda because the loop's own binding is gone by the
    // time a button is clicked.
    for (const auto& [b, h] : botones) connect(b, &QPushButton::clicked, this, [this, h = h] { (this->*h)(); });
    // The focus handlers use fecha_ without a null check, so it has to exist before the window can
    // take the focus.
    fecha_ = std::make_unique<FamiliaFecha>(cajas[6], mehora, Option3[0], Calendar1);
    // One click picks the day and leaves the calendar open; a double click, or the focus going
    // elsewhere, closes it.
    connect(Calendar1, &platform::ui::VTCalendarWidget::clicked, this, [this] { calendario_Click(); });
    connect(Calendar1, &platform::ui::VTCalendarWidget::doubleClicked, this, [this] { Calendar1->hide(); });
    connect(Calendar1, &platform::ui::VTCalendarWidget::lostFocus, this, [this] { Calendar1->hide(); });

    // Comes last because it captions and hides controls that all have to exist by now.
    Form_Load();
}

// Sets what stays the same while the window is loaded: captions in the program's language, the
// first tab and the position. What has to be fresh at each visit is done in Form_Activate.
void DataEve::Form_Load() {
    const std::pair<const char*, int> etiquetas[] = {
        {"Label1_0", 1377}, {"Label1_1", 352},  {"Label1_2", 353},   {"Label1_3", 357}, {"Label1_4", 355},
        {"Label1_5", 358},  {"Label1_6", 359},  {"Label1_7", 356},   {"Label1_11", 1543}, {"Label1_12", 1413},
        {"Label1_13", 1545}, {"Label5_0", 1415}};
    // Labels are found by the object names given when they were made; a name not found is skipped
    // without a message, so a renamed label just stays without its caption.
    for (const auto& [nombre, n] : etiquetas)
        if (auto* l = findChild<QLabel*>(nombre)) l->setText(q(textos(n)));
    const std::pair<QAbstractButton*, int> titulos[] = {
        {Command24, 1383}, {Command26, 1384}, {Command25, 1386}, {Command21, 1388}, {Command1, 1584}, {Command4, 370},
        {Command5, 367},   {Command7, 401},   {Command22, 365},  {Command14, 1502}, {Command10, 5},    {Option3[0], 1440},
        {Option3[1], 1441}, {SSCommand3, 1119}, {SSCommand1, 98}, {Command6, 1522}, {Command15, 370}, {Command13, 367},
        {Command8, 401},   {Command11, 404},  {Command9, 406}};
    for (const auto& [b, n] : titulos) b->setText(q(textos(n)));
    SSTab1->setTabText(0, q(textos(517)));
    SSTab1->setTabText(1, q(textos(1546)));
    SSTab1->setTabText(2, q(textos(1547)));
    SSTab1->setCurrentIndex(0);
    SSCommand3->show();
    panel_->corre([](PanelLugar& p) { p.mapa.visible = false; });
    DBGrid1->hide();
    Calendar1->hide();
    const double ancho = 9350;
    // Places the window against the right edge of the screen: with a width of 15360 the left side
    // is at 6010. On a screen narrower than 9350 it starts at 0 instead of a negative position.
    const double izquierda = settings::ajustes_perfil().screen_width - ancho;
    place_twips(0, izquierda > 0 ? izquierda : 0, ancho, 8000);
}

std::string DataEve::archivo() const { return archivo_eventos(platform::folders().program_folder); }
std::string DataEve::texto(int index) const { return cp(cajas[index]->text()); }
void DataEve::pon_texto(int index, const std::string& t) { cajas[index]->setText(q(t)); }

// --- Activation and the lists ----------------------------------------------------------

void DataEve::Form_Activate() {
    set_caption(textos(1378));
    Combo1->setCurrentText("");
    DBCombo1->setCurrentText("");
    Text1->clear();
    Label2->clear();
    labeldato->clear();
    list3->setCurrentText("");
    panel_->corre([](PanelLugar& p) {
        p.olvida_lugar();  // the place went with the boxes
        p.mapa_inicial = true;
        p.mapa.visible = false;
    });
    cajas[0]->setFocus();
    SSTab1->setCurrentIndex(0);
    Option3[0]->setChecked(true);
    DBGrid2->hide();
    DBGrid1->hide();
    {
        const QSignalBlocker b(listtablas);
        listtablas->clear();
    }
    const std::string ruta = archivo();
    AvisosCambio avisos;
    // The upgrade's panel and bar lie over controls of the page, so they are raised when shown;
    // the hourglass lasts as long as they are visible.
    avisos.visible = [this](bool v) {
        panel_cambio->setVisible(v);
        barra_cambio->setVisible(v);
        panel_cambio->raise();
        barra_cambio->raise();
        set_pointer(v ? platform::ui::Pointer::Hourglass : platform::ui::Pointer::Default);
    };
    // Each call replaces the whole text, so the caller passes all the lines to be seen, not only
    // the new ones.
    avisos.lineas = [this](const std::vector<std::string>& l) {
        panel_cambio->clear();
        for (const std::string& t : l) panel_cambio->appendPlainText(q(t));
    };
    avisos.barra = [this](int v) { barra_cambio->setValue(v); };
    // Has to come before llena_grupos, so the groups are read from the file as the check leaves
    // it.
    verifica_formato_evento(ruta, avisos);
    llena_grupos();
    panel_->corre([](PanelLugar& p) { p.llena_listas(); });

    // A remembered group that no longer exists makes the first group current.
    const std::string& g = eventos().grupo_eventos;
    // Group names are compared with their case, so "Boda" and "boda" are different groups. With no
    // group remembered the search is skipped and the first group is taken.
    const int i = g.empty() ? -1 : listtablas->findText(q(g), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        const QSignalBlocker b(listtablas);
        listtablas->setCurrentIndex(i);
        // Only the events are listed here; going through listtablas_Click would also blank the
        // entry boxes.
        lista_eventos(g);
    } else {
        // Emptied first because elige_grupo does nothing when there are no groups, and the old
        // events would stay listed.
        List1->clear();
        elige_grupo(0);
    }
}

// Reloads the names and leaves no group chosen, so the caller has to select one afterwards. If the
// read fails the list stays empty and the failure is reported; base_leida is reached only after a
// complete read.
void DataEve::llena_grupos() {
    const QSignalBlocker b(listtablas);
    listtablas->clear();
    try {
        for (const std::string& g : grupos_eventos(archivo())) listtablas->addItem(q(g));
        base_leida(archivo());
    } catch (const platform::DatabaseError& e) {
        avisa_base_ilegible(archivo(), "the event groups", e.what());
    }
    listtablas->setCurrentIndex(-1);
}

// Chooses a group as a user's click would: the index is set quietly, then the handler is called
// once. An index out of range, such as the -1 of a failed search or 0 in an empty list, changes
// nothing.
void DataEve::elige_grupo(int indice) {
    if (indice < 0 || indice >= listtablas->count()) return;
    {
        const QSignalBlocker b(listtablas);
        listtablas->setCurrentIndex(indice);
    }
    listtablas_Click();
}

// Rows are added just as eventos_grupo returns them. Saving, deleting and showing pass the row
// number on as the event's position, so sorting or filtering this list would make them act on
// another event.
void DataEve::lista_eventos(const std::string& grupo) {
    List1->clear();
    try {
        for (const EventoLeido& e : eventos_grupo(archivo(), grupo)) List1->addItem(q(e.nombre));
        base_leida(archivo());
    } catch (const platform::DatabaseError& e) {
        avisa_base_ilegible(archivo(), "the events of " + grupo, e.what());
    }
    // With no current row, the commands that need an event do nothing until one is chosen.
    List1->setCurrentRow(-1);
}

// Makes the shown group the current one, lists its events and blanks the entry. Without a group it
// leaves everything as it is.
void DataEve::listtablas_Click() {
    const std::string g = cp(listtablas->currentText());
    if (g.empty()) return;
    eventos().grupo_eventos = g;
    lista_eventos(g);
    // A single space, not an empty text: entra puts today's date only into an exactly empty box,
    // so the date box stays blank when it is entered.
    for (int i = 0; i < 7; ++i) pon_texto(i, " ");
    mehora->setText(" ");
}

void DataEve::evento_Click() {
    engine::SujetoCarta& s = engine::sujeto();
    // The subject's event is cleared before anything can fail, so when no row is chosen or the
    // read fails, no earlier event stays behind as the chosen one.
    s.nombre_evento.clear();
    s.fecha_evento.clear();
    s.hora_evento.clear();
    s.gmt_evento.clear();
    s.lat_evento.clear();
    s.lon_evento.clear();
    const int k = List1->currentRow();
    std::vector<EventoLeido> ev;
    try {
        // Only names are kept in List1; the other fields are read again from the file and the row
        // picks the event.
        ev = eventos_grupo(archivo(), cp(listtablas->currentText()));
    } catch (const platform::DatabaseError&) {
        return;
    }
    // The file may have fewer events than were listed, so the row is checked against what has just
    // been read.
    if (k < 0 || k >= static_cast<int>(ev.size())) return;
    const EventoLeido& e = ev[static_cast<std::size_t>(k)];
    pon_evento_elegido(e, FormaNombre::Recortado);
    const std::string lugar = e.ciudad + ", " + e.pais;
    // The summary is written from the subject's fields, after pon_evento_elegido, so it shows the
    // event as the charts will get it.
    labeldato->setText(q(s.nombre_evento + "\n" + s.fecha_evento + "\n" + textos(1389) + ": " + s.hora_evento + "\n" +
                         textos(1390) + ": " + s.gmt_evento + "\n" + s.lat_evento + " / " + s.lon_evento + "\n" + lugar));
    // Fills the entry boxes from the same row, reading the group once more.
    muestra_evento_Click();
}

// --- Entry handlers -----------------------------------------------------------------

bool DataEve::eventFilter(QObject* o, QEvent* e) {
    // Turns the focus events of the seven boxes into calls with the box's index. The event is
    // still passed on, so the box does its own focus work too.
    for (int i = 0; i < 7; ++i) {
        if (o != cajas[i]) continue;
        if (e->type() == QEvent::FocusIn) caja_GotFocus(i);
        if (e->type() == QEvent::FocusOut) caja_LostFocus(i);
    }
    return ChildWindow::eventFilter(o, e);
}

void DataEve::caja_GotFocus(int index) {
    if (index == 6) fecha_->entra();
    if (index == 0) pon_texto(0, nombre_propio(texto(0)));
    // Entering one of the boxes closes the calendar, which would otherwise cover part of the page.
    Calendar1->hide();
}

void DataEve::caja_LostFocus(int index) {
    // While a check runs or the program fills the boxes, a prompt may take the focus away; without
    // this test that would start a second check inside the first.
    if (fecha_->validando) return;
    if (index == 6) {
        fecha_->sale(true);
    } else if (index == 0 && tag0_.empty()) {
        // setText sends the cursor to the end, so its position is kept as text, for example "3",
        // and put back afterwards. While tag0_ is not empty the name is being rewritten, and a
        // second loss of focus does not enter here.
        tag0_ = std::to_string(cajas[0]->cursorPosition());
        pon_texto(0, nombre_propio(texto(0)));
        cajas[0]->setCursorPosition(std::stoi(tag0_));
        tag0_.clear();
    } else if (index == 1) {
        panel_->sale_ciudad(SSTab1);
    }
}

void DataEve::abre_calendario_Click() { fecha_->calendario(); }
void DataEve::calendario_Click() { fecha_->elige(); }
void DataEve::ahora_Click() { fecha_->ahora(engine::fechas().fecha_hoy.substr(0, 10)); }

void DataEve::pestana_Click() { panel_->pestana(SSTab1); }

void DataEve::mapa_Click() { panel_->abre_mapa(SSTab1); }

void DataEve::zonas_Click() { panel_->abre_zonas(SSTab1); }

// Looks up the zone for the date and time in the boxes. The offset combo itself is handed over,
// which is why guarda reads the entry before calling this.
void DataEve::historial_zona_Click() {
    panel_->consulta_zona(texto(6), cp(mehora->text()), Combo1);
}

void DataEve::offset_Click() {
    // Works from the place in list3, the GMT box and the total stored with the event. When no
    // offset comes back the combo keeps what it shows.
    if (std::optional<std::string> o = offset_registro(cp(list3->currentText()), texto(3), gmt_registro_))
        pon_offset(Combo1, *o);
}

// --- Event commands -------------------------------------------------------------------

void DataEve::nuevo_evento_Click() {
    // Spaces again, so the date box does not take today's date by itself when it is entered.
    for (int i = 0; i < 7; ++i) pon_texto(i, " ");
    mehora->setText(" ");
    DBCombo1->setCurrentText("");
    Text1->clear();
    list3->setCurrentText("");
    // Nothing of the event before: its offset, explanation and stored total
    // would otherwise go into the new one's zone.
    Combo1->setCurrentText("");
    Label2->clear();
    gmt_registro_.clear();
    panel_->corre([](PanelLugar& p) { p.olvida_lugar(); });
    cajas[0]->setFocus();
}

// Collects the boxes as they stand, without checking them; refusing a field is left to
// guarda_evento, which names the one to return to.
EntradaEvento DataEve::entrada() const {
    EntradaEvento e;
    e.nombre = texto(0);
    e.fecha = texto(6);
    e.hora = cp(mehora->text());
    // The mask keeps its colons when nothing is typed, so a blank time reads "::". Having neither
    // digits nor spaces it becomes an empty text, while "12:30:00" goes through unchanged.
    if (e.hora.find_first_of("0123456789") == std::string::npos && e.hora.find(' ') == std::string::npos) e.hora.clear();
    e.gmt = texto(3);
    // The extra offset travels apart from the GMT box, so the two are not yet added together here.
    e.extra = offset_de(Combo1);
    e.latitud = texto(4);
    e.longitud = texto(5);
    e.ciudad = texto(1);
    e.pais_codigo = cp(Text1->text());
    e.pais_nombre = cp(DBCombo1->currentText());
    e.gregoriano = Option3[0]->isChecked();
    e.juliano = Option3[1]->isChecked();
    return e;
}

// Puts the cursor in the box of the field that stopped the save; Ninguno leaves the focus where it
// is.
void DataEve::enfoca(CampoEvento c) {
    switch (c) {
    case CampoEvento::Nombre: cajas[0]->setFocus(); break;
    case CampoEvento::Fecha: cajas[6]->setFocus(); break;
    case CampoEvento::Hora: mehora->setFocus(); break;
    case CampoEvento::Gmt: cajas[3]->setFocus(); break;
    case CampoEvento::Latitud: cajas[4]->setFocus(); break;
    case CampoEvento::Longitud: cajas[5]->setFocus(); break;
    case CampoEvento::Pais: DBCombo1->setFocus(); break;
    case CampoEvento::Ninguno: break;
    }
}

// Saves the entry: -1 adds a new event, 0 or more replaces the one at that row. The entry is taken
// first, then the zone is looked up, then the event is written.
void DataEve::guarda(int posicion) {
    const std::string grupo = cp(listtablas->currentText());
    EntradaEvento e = entrada();  // the offset shown before the click
    historial_zona_Click();
    set_pointer(platform::ui::Pointer::Hourglass);
    // Prompts during the save can move the focus, so the boxes' own checks are held off until the
    // texts are back in place.
    fecha_->validando = true;
    const ResultadoEvento r = guarda_evento(e, archivo(), grupo, posicion);
    // The fields return to the boxes even when the save is refused, so the user goes on from the
    // texts as guarda_evento left them.
    pon_texto(0, e.nombre);
    pon_texto(6, e.fecha);
    pon_texto(3, e.gmt);
    pon_texto(4, e.latitud);
    pon_texto(5, e.longitud);
    fecha_->validando = false;
    set_pointer(platform::ui::Pointer::Default);
    if (!r.guardado) {
        // Nothing was stored: the list is not reloaded and the entry stays for correction.
        enfoca(r.foco);
        return;
    }
    lista_eventos(eventos().grupo_eventos);
    // After adding, no event is selected; the boxes keep the entry just saved.
    if (posicion < 0) return;
    // The changed event, by its stored name, becomes the selection again.
    const QList<QListWidgetItem*> m = List1->findItems(q(e.nombre), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (m.isEmpty()) return;
    // When several events share the name, the first of them is selected.
    List1->setCurrentItem(m.front());
    evento_Click();
}

void DataEve::agrega_evento_Click() {
    // An event has to belong to a group, so without one nothing is saved.
    if (listtablas->currentText().isEmpty()) return;
    guarda(-1);
}

void DataEve::modifica_evento_Click() {
    // Needs both a group and a highlighted event, since the row says which event is replaced.
    if (listtablas->currentText().isEmpty() || List1->currentRow() < 0) return;
    guarda(List1->currentRow());
}

void DataEve::borra_evento_Click() {
    QListWidgetItem* it = List1->currentItem();
    if (!it || List1->currentRow() < 0) return;
    // Deleting needs an explicit Yes; closing the question in another way leaves the event alone.
    if (platform::dialogs().message(textos(1585) + " " + cp(it->text()), platform::Buttons::YesNo, platform::Icon::Critical,
                                    "") != platform::Answer::Yes)
        return;
    const std::string grupo = cp(listtablas->currentText());
    try {
        borra_evento(archivo(), grupo, List1->currentRow());
    } catch (const platform::DatabaseError& x) {
        avisa(std::string("The event was not deleted: ") + x.what());
    }
    // The list is read again after a failure too, so it shows what the file really holds.
    lista_eventos(grupo);
    // Emptied here instead of filled with a space, so entering the date box next offers today's
    // date.
    for (int i = 0; i < 7; ++i) pon_texto(i, "");
    mehora->clear();
    labeldato->clear();  // it described the event just deleted
}

// Fills the entry boxes from the highlighted event. The plain fields go first and the place after
// them, because the place is matched using the event's own city and coordinates, and the offset
// needs both.
void DataEve::muestra_evento_Click() {
    const int k = List1->currentRow();
    if (k < 0 || !List1->currentItem()) return;
    SSTab1->show();
    cajas[0]->setFocus();
    std::vector<EventoLeido> ev;
    try {
        ev = eventos_grupo(archivo(), cp(listtablas->currentText()));
    } catch (const platform::DatabaseError& x) {
        avisa(std::string("The events of this group cannot be read: ") + x.what());
        return;
    }
    fecha_->validando = true;
    // Cleared before the row is checked, so an event no longer in the file leaves empty boxes and
    // not those of the event before.
    for (int i = 0; i < 7; ++i) pon_texto(i, "");
    mehora->clear();
    fecha_->validando = false;
    if (k >= static_cast<int>(ev.size())) return;
    const EventoLeido& e = ev[static_cast<std::size_t>(k)];
    fecha_->validando = true;
    pon_texto(0, recorta(e.nombre));
    pon_texto(6, e.fecha);
    fecha_->validando = false;
    // Years below 100 never go to the calendar, whose own click refuses them too; the box still
    // shows the stored date.
    if (engine::campo_numerico(e.fecha, 7, 4) >= 100) {
        const platform::DateParts p = fecha_para_calendario(e.fecha.substr(0, 10), engine::fechas().fecha_hoy);
        try {
            Calendar1->model().Value(platform::CalDate{p.year, p.month, p.day});
        } catch (const std::exception&) {
            // A date the calendar cannot show leaves it where it was; the box keeps the typed date.
        }
    }
    // "J" or "j" means the Julian calendar; anything else, an empty mark included, selects the
    // Gregorian.
    Option3[text::to_upper(e.cale) == "J" ? 1 : 0]->setChecked(true);
    mehora->setText(q(e.hora));
    pon_texto(1, e.ciudad);
    pon_texto(3, e.gmt);
    // The total is kept apart because the GMT box can change later, and offset_Click needs the
    // stored figure to work out the extra part.
    gmt_registro_ = e.gmt;
    pon_texto(4, e.latitud);
    pon_texto(5, e.longitud);
    raise();
    // The event is placed from its own place or not at all.
    panel_->corre([](PanelLugar& p) { p.olvida_lugar(); });
    // The stored country, as this program or another wrote it ("ES-Spain",
    // "CA"), is the atlas's where the event's own place agrees.
    bool situado = false;
    panel_->corre([&](PanelLugar& p) { situado = situa_registro(p, e.pais, {e.ciudad, e.latitud, e.longitud}, true); });
    if (!situado) {
        DBCombo2->setCurrentText("");
        list3->setCurrentText("");
        // The GMT box holds the stored total: no offset on top of it.
        Combo1->setCurrentText("+00:00");
        return;
    }
    // Runs last, since it reads the place in list3 and the GMT box as the placing left them.
    offset_Click();
}

// --- Group commands -------------------------------------------------------------------

void DataEve::anade_grupo_Click() {
    // The subject's name is offered as the new group's name; an empty answer is taken as a cancel.
    const std::string nombre = platform::dialogs().input(textos(923), engine::sujeto().nombre_cli, "");
    if (nombre.empty()) return;
    for (int i = 0; i < listtablas->count(); ++i)
        if (cp(listtablas->itemText(i)) == nombre) {
            avisa(textos(316) + " " + nombre);
            return;
        }
    try {
        // An empty reason means the name is accepted; otherwise the reason itself is shown and
        // nothing is created.
        if (const std::string motivo = grupo_rechazado(archivo(), nombre); !motivo.empty()) {
            avisa(motivo);
            return;
        }
        agrega_grupo(archivo(), nombre);
    } catch (const platform::DatabaseError& x) {
        avisa(std::string("The group was not created: ") + x.what());
        return;
    }
    llena_grupos();
    // The reload leaves no group chosen, so the events of the former group are removed before the
    // new one is selected.
    List1->clear();
    elige_grupo(listtablas->findText(q(nombre), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void DataEve::borra_grupo_Click() {
    const std::string nombre = platform::dialogs().input(textos(1459), "", "");
    if (nombre.empty()) return;
    // The group on show cannot be deleted, so the events listed always belong to a group that this
    // command leaves alone.
    if (nombre == cp(listtablas->currentText())) {
        avisa(textos(1460));
        return;
    }
    bool listado = false;
    // The name was typed, so it has to match a listed group letter for letter, case included,
    // before the question is asked.
    for (int i = 0; i < listtablas->count() && !listado; ++i) listado = cp(listtablas->itemText(i)) == nombre;
    if (!listado) {
        avisa(nombre + "  " + textos(1461));
        return;
    }
    if (platform::dialogs().message(textos(319) + " " + nombre, platform::Buttons::YesNo, platform::Icon::Critical, "") !=
        platform::Answer::Yes)
        return;
    try {
        borra_grupo(archivo(), nombre);
    } catch (const platform::DatabaseError& x) {
        avisa("The group " + nombre + " was not deleted: " + x.what());
    }
    llena_grupos();
    // Success or failure, the list was reloaded without a choice, so the first group becomes
    // current.
    elige_grupo(0);
}

// --- Exits -------------------------------------------------------------------------

void DataEve::elige_y_sale_Click() {
    settings::ajustes_perfil().analisis_eventos = true;
    const int k = List1->currentRow();
    // With no event highlighted the index is 0, the same as for the first event.
    engine::sujeto().indice_evento = k < 0 ? 0 : k;
    eventos().grupo_eventos = cp(listtablas->currentText());
    if (ganchos_eventos().analisis) ganchos_eventos().analisis(true);
    quit();
}

// Leaves with event analysis off. The group and the index are not written here, and an event
// clicked earlier stays in the subject.
void DataEve::cierra_Click() {
    settings::ajustes_perfil().analisis_eventos = false;
    if (ganchos_eventos().analisis) ganchos_eventos().analisis(false);
    quit();
}

} // namespace vt::data::ui
