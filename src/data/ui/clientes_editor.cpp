/*
 * Builds and runs the client editor window: it loads the client highlighted in the picker, lets
 * the user change it, and saves, copies or deletes it. Form_Activate() fills the form and ends by
 * recording a signature of its contents; later comparisons with that signature decide whether
 * there are unsaved changes. Saves gather the form through entrada() and pass through guarda(),
 * which renews the signature before the window closes. Place and zone work goes to the panel, date
 * work to fecha_, and several commands run through hooks that have to be installed first.
 */
#include "data/ui/clientes_editor.hpp"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include "data/clientes_editor.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_lista.hpp"
#include "data/clientes_tabla.hpp"
#include "data/horario_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/controles.hpp"
#include "data/ui/twips.hpp"
#include "data/zona_horaria.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/tab_order.hpp"
#include "settings/estado_perfil.hpp"

#include <optional>
#include <vector>

// Sections: construction and captions (Form_Load), activation (loading a
// record), the entry handlers, the saves and the other commands.

namespace vt::data::ui {

namespace {

// A QPointer turns null when its window is deleted, so the test in editor_puede_perder_cambios()
// cannot meet a dangling pointer.
QPointer<Data> instancia;

// Calling an empty std::function throws, so a hook nobody installed is passed over here.
void corre(const std::function<void()>& f) {
    if (f) f();
}

} // namespace

GanchosEditor& ganchos_editor() {
    static GanchosEditor g;
    return g;
}

Data& data_editor() { return platform::ui::load_window(instancia); }

// Asks the window directly instead of through data_editor(), which would load an editor just to
// learn that it holds no changes.
bool editor_puede_perder_cambios() { return !instancia || instancia->puede_perder_cambios(); }

// --- Construction -------------------------------------------------------------

Data::Data() {
    SSTab1 = new QTabWidget(this);
    // Positions and sizes are given as left, top, width and height in twips, 1440 to the inch.
    coloca(SSTab1, 100, 100, 8600, 6900);
    auto* pagina = new QWidget;
    SSTab1->addTab(pagina, "");
    auto* zonas = new QWidget;
    SSTab1->addTab(zonas, "");
    SSTab1->addTab(new QWidget, "");
    // Connected after the tabs are added: adding the first one changes the current index, and
    // pestana_Click() would then use panel_, which is created further down.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { pestana_Click(); });

    // Person and birth data, the record buttons on the right.
    etiqueta(pagina, "Label1_8", 120, 120, 1500, 255);
    cajas[0] = caja(pagina, 1700, 100, 4800, 25);
    etiqueta(pagina, "Label1_0", 120, 500, 1500, 255);
    cajas[1] = caja(pagina, 1700, 480, 4800, 25);
    // The kind and calendar buttons share one parent, within which radio buttons exclude one
    // another by default. The two groups keep a choice of calendar from clearing the kind.
    auto* tipo = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(pagina);
        coloca(Option1[i], 1700 + 1300 * i, 860, 1250, 255);
        tipo->addButton(Option1[i]);
    }
    etiqueta(pagina, "Label1_1", 120, 1260, 1500, 255);
    cajas[2] = caja(pagina, 2100, 1240, 1500);
    Command6 = boton(pagina, 1080, 1635, 950, 465);
    auto* calendario = new QButtonGroup(this);
    Option3[0] = new QRadioButton("Gregorian", pagina);
    Option3[1] = new QRadioButton("Julian", pagina);
    coloca(Option3[0], 3700, 1260, 1350, 255);
    coloca(Option3[1], 5050, 1260, 1000, 255);
    calendario->addButton(Option3[0]);
    calendario->addButton(Option3[1]);
    Option3[0]->setChecked(true);
    etiqueta(pagina, "Label1_2", 2100, 1700, 1500, 255);
    mehora = caja(pagina, 3600, 1680, 1200, 8);
    // Typed digits fill hh:mm:ss as the old masked box did, so "143000"
    // is 14:30:00 and never a time read by position.
    mehora->setInputMask("99:99:99;_");
    SSCommand3 = boton(pagina, 4900, 1660, 1600, 360);
    etiqueta(pagina, "Label1_12", 120, 2200, 1500, 255);
    DBCombo2 = new QComboBox(pagina);
    DBCombo2->setEditable(true);
    // The continent box holds its longest name; the country box takes the
    // rest of the row up to the button column.
    coloca(DBCombo2, 1700, 2180, 2100, 315);
    // The code box holds a US state's four letters ("USCA") whole.
    etiqueta(pagina, "Label1_7", 3840, 2200, 720, 255);
    Text1 = caja(pagina, 4570, 2180, 580, 8);
    DBCombo1 = new QComboBox(pagina);
    DBCombo1->setEditable(true);
    coloca(DBCombo1, 5190, 2180, 1480, 315);
    etiqueta(pagina, "Label1_11", 120, 2600, 1500, 255);
    list3 = new QComboBox(pagina);
    list3->setEditable(true);
    coloca(list3, 1700, 2580, 2100, 315);
    // The activated signal comes from a choice by the user, not from text set by code, so filling
    // the lists while a record loads does not run these hooks. The hook is looked up at the moment
    // of the choice and may be installed after the window is built.
    connect(list3, &QComboBox::activated, this, [] { corre(ganchos_editor().ciudad_Click); });
    connect(DBCombo1, &QComboBox::activated, this, [] { corre(ganchos_editor().pais_Click); });
    etiqueta(pagina, "Label1_13", 3880, 2600, 1200, 255);
    Combo1 = new QComboBox(pagina);
    Combo1->setEditable(true);
    Combo1->addItems({" 00:00", "-01:00", "-02:00", "-03:00"});
    coloca(Combo1, 5170, 2580, 1480, 315);
    for (QComboBox* c : {DBCombo2, DBCombo1, list3}) muestra_desde_inicio(c);
    Label2 = new QLabel(pagina);
    Label2->setFrameShape(QFrame::Box);
    Label2->setWordWrap(true);
    // The look-up's explanation runs to three long lines: the box takes the
    // page's width under the button column and the room of four lines.
    coloca(Label2, 120, 2960, 8180, 870);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command12 = boton(pagina, 6700, 735, 1300, 450);
    Command7 = boton(pagina, 6700, 2085, 1300, 450);
    Command4 = boton(pagina, 6700, 1185, 1300, 450);
    Command5 = boton(pagina, 6700, 1635, 1300, 450);

    // Place data.
    const double y = 3850;
    // The rows from here down to the comments are placed relative to y, so changing it moves them
    // together. The lowest ends at 3850 + 2040 + 500 = 6390, within the 6900 of the tab widget.
    etiqueta(pagina, "Label1_4", 120, y, 1500, 255);
    cajas[3] = caja(pagina, 1700, y, 2800, 25);
    Label2->setObjectName("Label2");
    etiqueta(pagina, "Label5_0", 4600, y, 1000, 255);
    cajas[4] = caja(pagina, 5700, y, 800);
    etiqueta(pagina, "Label1_3", 120, y + 400, 1500, 255);
    cajas[5] = caja(pagina, 1700, y + 400, 1200);
    etiqueta(pagina, "Label1_5", 120, y + 800, 1500, 255);
    cajas[6] = caja(pagina, 1700, y + 800, 1500);
    etiqueta(pagina, "Label1_6", 3400, y + 800, 1200, 255);
    cajas[7] = caja(pagina, 4700, y + 800, 1500);
    // The zone's sign is the opposite of what most people type; the
    // coordinates show their pattern before any error does.
    const QString signo_zona = QString::fromUtf8("+ west / \u2212 east of Greenwich (universal time = local time + difference)");
    cajas[5]->setToolTip(signo_zona);
    cajas[5]->setPlaceholderText(QString::fromUtf8("+W / \u2212E"));
    findChild<QLabel*>("Label1_3")->setToolTip(signo_zona);
    cajas[6]->setPlaceholderText(QStringLiteral("46.57.00 N"));
    cajas[7]->setPlaceholderText(QStringLiteral("007.26.00 E"));
    Command22 = boton(pagina, 6700, y + 400, 1300, 450);
    connect(Command22, &QPushButton::clicked, this, [] { corre(ganchos_editor().historial_zona); });

    // The place panel's buttons.
    Command13 = boton(pagina, 120, y + 1200, 1000, 400);
    Command15 = boton(pagina, 1170, y + 1200, 1000, 400);
    Command8 = boton(pagina, 2220, y + 1200, 1000, 400);
    Command9 = boton(pagina, 3270, y + 1200, 1000, 400);
    Command11 = boton(pagina, 4320, y + 1200, 1000, 400);
    SSCommand1 = boton(pagina, 5370, y + 1200, 1300, 400);

    // Table, attribute and comments.
    etiqueta(pagina, "Label40", 120, y + 1680, 1500, 255);
    Combo3 = new QComboBox(pagina);
    coloca(Combo3, 1700, y + 1660, 2300, 315);
    etiqueta(pagina, "Label1_10", 4100, y + 1680, 1000, 255);
    Combo5 = new QComboBox(pagina);
    coloca(Combo5, 5200, y + 1660, 2300, 315);
    etiqueta(pagina, "Label1_9", 120, y + 2040, 1500, 255);
    comentarios = new QPlainTextEdit(pagina);
    coloca(comentarios, 1700, y + 2040, 5800, 500);
    // Tab and Shift+Tab go on through the form, as from every other box;
    // a comment holds no tab.
    comentarios->setTabChangesFocus(true);

    // Time table and zones (tab 1), world map (tab 2).
    DBGrid2 = new QTableView(zonas);
    coloca(DBGrid2, 120, 120, 8300, 5600);
    for (int i = 0; i < 4; ++i) {
        Command2[i] = boton(zonas, 120 + 1400 * i, 5900, 1300, 450);
        Command2[i]->setText(QStringList{"Edit Record", "Copy Record", "Paste Record", "Delete Record"}[i]);
        // Kept out of sight until pestana_Click() finds the time table grid showing.
        Command2[i]->hide();
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { horario_Click(i); });
    }
    QWidget* mapa = SSTab1->widget(2);
    Label6 = new QLabel(mapa);
    Label6->setFrameShape(QFrame::Box);
    coloca(Label6, 300, 700, 3345, 330);
    // The place panel works on the editor's own widgets, not on copies. The pointers are taken
    // here, so a control has to be created before its line below; one created later would be
    // handed over unset.
    ControlesPanel c;
    c.DBCombo2 = DBCombo2;
    c.DBCombo1 = DBCombo1;
    c.list3 = list3;
    c.Text1 = Text1;
    for (int i = 0; i < 8; ++i) c.cajas[i] = cajas[i];
    c.Label2 = Label2;
    c.Label6 = Label6;
    c.DBGrid2 = DBGrid2;
    c.DBGrid1 = DBGrid1 = new QTableWidget(zonas);
    coloca(DBGrid1, 120, 120, 4500, 5600);
    c.Command13 = Command13;
    c.Command15 = Command15;
    c.Command8 = Command8;
    c.Command11 = Command11;
    c.SSCommand1 = SSCommand1;
    c.pagina_mapa = mapa;
    panel_ = new PanelLugarUi(this, FormaPanel::Data, c);
    connect(Command11, &QPushButton::clicked, this, [] { corre(ganchos_editor().mapa_Click); });
    connect(Command9, &QPushButton::clicked, this, [this] { zonas_Click(); });

    Command10 = boton(this, 6885, 7050, 1770, 585);

    Calendar1 = new platform::ui::VTCalendarWidget(pagina);
    Calendar1->model().InitProperties();
    coloca(Calendar1, 3090, 990, 3630, 2700);
    Calendar1->hide();

    // Tab follows the form as it reads: the tabs, then the person and birth
    // frame (names, kind, date and calendar, time, continent, country and
    // city) with the record buttons on its right, the place frame, table,
    // attribute and comments; the time table page; Close. (Enter in the time
    // box still goes to the city list.)
    platform::ui::chain_tab_order({{SSTab1->tabBar(), cajas[0], cajas[1], Option1[0], Option1[1], Option1[2], cajas[2],
        Option3[0], Option3[1], Command6, mehora, SSCommand3, DBCombo2, Text1, DBCombo1, list3, Combo1, Command12,
        Command4, Command5, Command7, cajas[3], cajas[4], cajas[5], Command22, cajas[6], cajas[7], Command13, Command15,
        Command8, Command9, Command11, SSCommand1, Combo3, Combo5, comentarios, DBGrid2, DBGrid1, Command2[0],
        Command2[1], Command2[2], Command2[3], Command10}});
    // eventFilter() sees just the widgets registered here. A box left out would lose its work on
    // leaving, such as the capitals of the names or the date check.
    for (int i = 0; i < 8; ++i) cajas[i]->installEventFilter(this);
    Calendar1->installEventFilter(this);
    mehora->installEventFilter(this);

    connect(Command4, &QPushButton::clicked, this, [this] { agrega_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { modifica_Click(); });
    // A choice in the table box copies the client at once, with no further button. Since the
    // activated signal does not fire for changes made by code, selecting the current table during
    // loading copies nothing.
    connect(Combo3, &QComboBox::activated, this, [this](int) { guarda_en_tabla_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { borra_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { cierra_Click(); });
    connect(Command12, &QPushButton::clicked, this, [this] { limpia_Click(); });
    fecha_ = std::make_unique<FamiliaFecha>(cajas[2], mehora, Option3[0], Calendar1);
    connect(Command6, &QPushButton::clicked, this, [this] { abre_calendario_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { ahora_Click(); });
    connect(Calendar1, &platform::ui::VTCalendarWidget::clicked, this, [this] { calendario_Click(); });
    connect(Calendar1, &platform::ui::VTCalendarWidget::doubleClicked, this, [this] { calendario_Acepta(); });
    connect(Calendar1, &platform::ui::VTCalendarWidget::lostFocus, this, [this] { Calendar1->hide(); });

    // Comes last because it looks the labels up by name and uses panel_, so both must exist.
    Form_Load();
}

void Data::Form_Load() {
    const auto& a = settings::ajustes_perfil();
    const double ancho = 8900;
    // Puts the form against the right edge of the screen: a width of 15360 leaves 15360 - 8900 =
    // 6460 before it. A screen no wider than the form gives 0 instead of a negative place.
    place_twips(0, a.screen_width > ancho ? a.screen_width - ancho : 0, ancho, 8000);
    set_caption(textos(350));
    const std::pair<const char*, int> etiquetas[] = {
        {"Label40", 369},  {"Label1_0", 303},  {"Label1_1", 352},  {"Label1_2", 353}, {"Label1_10", 354},
        {"Label1_11", 1543}, {"Label1_12", 1413}, {"Label1_13", 1545}, {"Label1_4", 1544}, {"Label1_7", 356},
        {"Label1_3", 357}, {"Label1_5", 358},  {"Label1_6", 359},  {"Label1_8", 304}, {"Label1_9", 362},
        {"Label5_0", 1415}};
    // Labels are found by object name, so a renamed label keeps its old text without any error. A
    // new label needs both its name at construction and an entry here.
    for (const auto& [nombre, n] : etiquetas)
        if (auto* l = findChild<QLabel*>(nombre)) l->setText(q(textos(n)));
    for (int i = 0; i < 3; ++i) Option1[i]->setText(q(textos(1442 + i)));
    Command7->setText(q(textos(401)));
    Command5->setText(q(textos(367)));
    Command4->setText(q(textos(370)));
    Command12->setText(q(textos(1456)));
    Command10->setText(q(textos(1100)));
    SSCommand3->setText(q(textos(1119)));
    Command6->setText(q(textos(1522)));
    Command22->setText(q(textos(365)));
    pon_textos_panel(SSTab1->widget(0), panel_->controles(), FormaPanel::Data);
    Command9->setText(q(textos(406)));
    SSTab1->setTabText(0, q(textos(517)));
    SSTab1->setTabText(1, q(textos(1546)));
    SSTab1->setTabText(2, q(textos(1547)));
    SSTab1->setCurrentIndex(0);
}

// The index is shared by the four text accessors: 0 surname, 1 first name, 2 date, 3 city, 5 zone,
// 6 latitude, 7 longitude, 8 comments. This one gives code page text, in which characters outside
// Windows-1252 are lost; texto8() keeps them.
std::string Data::texto(int index) const {
    return index == 8 ? cp(comentarios->toPlainText()) : cp(cajas[index]->text());
}

void Data::pon_texto(int index, const std::string& t) {
    if (index == 8) comentarios->setPlainText(q(t));
    else cajas[index]->setText(q(t));
}

std::string Data::texto8(int index) const {
    return (index == 8 ? comentarios->toPlainText() : cajas[index]->text()).toStdString();
}

// Names, city and comments of a record are loaded through this one, so that letters the code page
// lacks reach the boxes intact.
void Data::pon_texto8(int index, const std::string& utf8) {
    const QString t = QString::fromStdString(utf8);
    if (index == 8) comentarios->setPlainText(t);
    else cajas[index]->setText(t);
}

// --- Activation ----------------------------------------------------------------

void Data::Form_Activate() {
    const EstadoClientes& c = clientes();
    // Coming back to an edit of the client still highlighted keeps the edit.
    if (cambios_sin_guardar() && c.tabla_elegida == tabla_cargada_ && c.nro_elegido == nro_cargado_) return;
    set_pointer(platform::ui::Pointer::Hourglass);
    // These are the names as loaded, which caja_LostFocus() leaves as they are. The former
    // client's are forgotten before the boxes are emptied and refilled.
    for (QString& n : nombres_cargados_) n.clear();
    panel_->corre([](PanelLugar& p) {
        p.olvida_lugar();
        p.mapa_inicial = true;
        p.mapa.visible = false;
        p.llena_listas();
    });
    const auto& a = settings::ajustes_perfil();
    // Everything is emptied before the record is read, so a client that cannot be found leaves a
    // blank form and not the values of the one before.
    for (int i = 0; i <= 8; ++i) pon_texto(i, "");
    Combo1->setCurrentText("");
    cajas[0]->setFocus();
    SSTab1->setCurrentIndex(0);
    DBGrid2->hide();
    DBGrid1->hide();
    Label2->clear();
    Option1[0]->setChecked(true);
    Option3[0]->setChecked(true);
    mehora->clear();

    Combo5->clear();
    for (const std::string& t : lista_atributos(platform::file_in_folder(platform::folders().data_folder, "idiomaVT.mdb")))
        Combo5->addItem(q(t));
    Combo5->setCurrentIndex(Combo5->count() > 0 ? 0 : -1);

    // No record, as when nothing is highlighted, leads to the blank form of the else branch.
    if (std::optional<RegistroEditor> r = lee_registro(a.base_actual, c.tabla_elegida, c.nro_elegido)) {
        pon_texto8(0, r->apellido8);
        pon_texto8(1, r->nombre8);
        // Read back from the boxes rather than taken from the record, so that a change made by the
        // box itself, such as a cut to its length, does not pass for typing.
        for (int k = 0; k < 2; ++k) nombres_cargados_[k] = cajas[k]->text();
        pon_texto(2, r->fecha);
        if (r->fija_calendario) {
            try {
                // The calendar gets just the first ten characters, the length of "dd/mm/yyyy";
                // whatever the stored date carries after them stays in the box.
                Calendar1->model().Value(std::string_view(r->fecha).substr(0, 10));
            } catch (const std::exception&) {
                // A date the calendar cannot show leaves it where it was; the box keeps the typed date.
            }
        }
        Option3[r->juliano ? 1 : 0]->setChecked(true);
        // tipo is used as an index and has to be 0, 1 or 2, the same values entrada() gives back.
        Option1[r->tipo]->setChecked(true);
        mehora->setText(q(r->hora));
        pon_texto8(8, r->comentarios8);
        // The record's own attribute, also one the list lacks (another
        // language's, another program's) or none: Modify stores it unchanged.
        int i = Combo5->findText(q(r->atributo), Qt::MatchFixedString);
        // A record with a blank attribute that the list lacks keeps i at -1. No entry is then
        // selected, and entrada() reports atributo_elegido as false.
        if (i < 0 && !recorta(r->atributo).empty()) {
            Combo5->addItem(q(r->atributo));
            i = Combo5->count() - 1;
        }
        Combo5->setCurrentIndex(i);
        // The stored country, as this program or another wrote it ("GB",
        // "CA"), is the atlas's where the record's own place agrees.
        const std::optional<std::string> pais =
            panel_->panel().pais_suelto(r->con_pais ? r->pais_codigo + "-" + r->pais_nombre : r->pais_nombre,
                                        {r->ciudad, r->latitud, r->longitud});
        // A blank stored zone counts as "00:00" only when the country was recognised.
        // offset_Click() compares with this value, so it has to be set before the offset hook runs
        // below.
        gmt_guardado_ = pais && r->gmt.empty() ? "00:00" : r->gmt;
        // The place boxes show the record's own place, also where the atlas
        // has its city: the lists below stand on that city, and the offset
        // completes the atlas's standard zone to the stored total.
        pon_texto8(3, r->ciudad8);
        pon_texto(5, r->gmt);
        pon_texto(6, r->latitud);
        pon_texto(7, r->longitud);
        Text1->setText(q(r->pais_codigo));
        DBCombo1->setCurrentText(q(r->pais_nombre));
        DBCombo2->setCurrentText("");
        list3->setCurrentText(q(r->ciudad));
        if (pais) {
            panel_->corre([&](PanelLugar& p) {
                p.muestra_lugar(*pais, r->ciudad, false);
                p.llena_listas();
            });
            // Runs after the place is shown, because offset_Click() reads the city list, the zone
            // box and gmt_guardado_. Moved further up it would work with the former client's
            // values or with empty boxes.
            corre(ganchos_editor().offset);
        }
    } else {
        Text1->clear();
        DBCombo1->setCurrentText("");
        DBCombo2->setCurrentText("");
        list3->setCurrentText("");
    }
    SSCommand3->show();
    Command22->show();
    // The zone history and the world map belong to windows not built yet:
    // their controls stay disabled until those install their handlers.
    Command22->setEnabled(static_cast<bool>(ganchos_editor().historial_zona));
    SSTab1->setTabEnabled(1, static_cast<bool>(ganchos_editor().historial_zona));
    SSTab1->setTabEnabled(2, static_cast<bool>(ganchos_editor().mapa_Click));
    Calendar1->hide();

    // A blank form (or a record without names) starts from the home country.
    const std::string& casa = engine::sujeto().pais_ubic;
    // The home country is expected as code and name joined by "-"; without the hyphen the place
    // stays empty.
    const std::size_t guion = casa.find('-');
    if (recorta(texto(0)).empty() && recorta(texto(1)).empty() && guion != std::string::npos) {
        panel_->corre([&](PanelLugar& p) {
            p.muestra_lugar(casa, "", false);
            p.llena_listas();
        });
    }

    // Silences the table box until the function returns, so that neither the refill nor the
    // selection is taken for a change.
    QSignalBlocker bloqueo(Combo3);
    Combo3->clear();
    for (const std::string& t : tablas_para_copia(a.base_actual)) Combo3->addItem(q(t));
    Combo3->setCurrentIndex(entrada_de_tabla(Combo3, q(c.tabla_elegida)));
    tabla_cargada_ = c.tabla_elegida;
    nro_cargado_ = c.nro_elegido;
    // Has to follow the last change made to the form, the home country included. Taken earlier,
    // the loading itself would look like an edit, and closing an untouched client would ask
    // whether to save it.
    firma_cargada_ = firma();
    set_pointer(platform::ui::Pointer::Default);
}

bool Data::Form_Unload() { return puede_perder_cambios(); }

std::string Data::firma() const {
    const EntradaCliente e = entrada();
    std::string f;
    // The separator after each text keeps neighbouring fields apart: "ab" and "c" would otherwise
    // give the same signature as "a" and "bc", and text moved from one box to the next would go
    // unnoticed.
    for (const std::string* t : {&e.apellido, &e.nombre, &e.fecha, &e.hora, &e.gmt, &e.extra, &e.latitud,
                                 &e.longitud, &e.ciudad, &e.pais_codigo, &e.pais_nombre, &e.atributo,
                                 &e.comentarios})
        f += *t + '\x1f';
    // Two texts alike in Windows-1252 ("??") may still differ.
    for (const std::string* t : {&e.utf8->apellido, &e.utf8->nombre, &e.utf8->ciudad, &e.utf8->comentarios})
        f += *t + '\x1f';
    // The three values are one digit each and need no separator: Gregorian, kind 2 and an
    // attribute chosen end the signature with "021".
    return f + std::to_string(e.juliano) + std::to_string(e.tipo) + std::to_string(e.atributo_elegido);
}

// An empty signature means that nothing has been loaded yet. A hidden editor does not count as
// changed either, whatever its boxes hold.
bool Data::cambios_sin_guardar() const { return shown() && !firma_cargada_.empty() && firma() != firma_cargada_; }

bool Data::puede_perder_cambios() {
    // True tells the caller it may go on: nothing was changed, the edit was dropped, or it was
    // saved. False means that the user stays in the editor and the caller has to give up its move.
    if (!cambios_sin_guardar()) return true;
    const platform::Answer r = platform::dialogs().message(
        "The changes to this client have not been saved.\r\n\r\n"
        "Save them, discard them, or cancel to go on editing?",
        platform::Buttons::SaveDiscardCancel, platform::Icon::Question, caption());
    if (r == platform::Answer::No) {
        firma_cargada_ = firma();  // dropped: the next activation loads afresh
        return true;
    }
    // Saves to the table and number noted at loading, not to those highlighted now, since the
    // picker may already stand on another client. An empty number marks a new client, which is
    // added.
    if (r == platform::Answer::Yes &&
        guarda(nro_cargado_.empty() ? Guardado::Agregar : Guardado::Modificar, tabla_cargada_, nro_cargado_))
        return true;
    show_window();  // Cancel, or a save the checks refused: the edit stays in view
    return false;
}

// --- Entry handlers ---------------------------------------------------------------

bool Data::eventFilter(QObject* o, QEvent* e) {
    // Escape and Enter are consumed by returning true, so they do not go on to the calendar after
    // it has been closed. Other keys reach it normally.
    if (o == Calendar1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape) {
            // Closed unchanged: the box gets back what it had when the picker opened.
            pon_texto(2, fecha_antes_calendario_);
            Calendar1->hide();
            cajas[2]->setFocus();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            calendario_Acepta();
            return true;
        }
        return false;
    }
    if (o == mehora && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Moves the focus but returns false, so the time box still handles the key itself.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) list3->setFocus();
        return false;
    }
    // Leaving a box is noticed here, but the event is passed on, because the box needs it for its
    // own focus handling.
    if (e->type() == QEvent::FocusOut)
        for (int i = 0; i < 8; ++i)
            if (o == cajas[i]) caja_LostFocus(i);
    return ChildWindow::eventFilter(o, e);
}

void Data::caja_LostFocus(int index) {
    // Puts names into capitals and small letters on leaving the box, unless the text is still the
    // one loaded: a stored "de la Cruz" keeps its small letters until it is edited. A non-empty
    // tag_ marks a rewrite in progress and keeps a second call for the same box out.
    if ((index == 0 || index == 1) && tag_[index].empty() &&
        (nombres_cargados_[index].isEmpty() || cajas[index]->text() != nombres_cargados_[index])) {
        // Holds the cursor position as well as marking the rewrite: setText() sends the cursor to
        // the end, and the value is used to bring it back before the tag is cleared.
        tag_[index] = std::to_string(cajas[index]->cursorPosition());
        const QString t = cajas[index]->text();
        // An empty result means the whole name fits the code page and can pass through
        // nombre_propio(). Otherwise the conversion would lose letters, so the work is done on the
        // Unicode text.
        if (text::outside_cp1252(t.toStdString()).empty()) {
            cajas[index]->setText(q(nombre_propio(texto(index))));
        } else {
            // Capitals of a text Windows-1252 cannot hold, by the same rule.
            QString r = t.toLower();
            // The text is already in small letters; the first letter and those after a space are
            // raised, so "ŁÓDŹ nowa" becomes "Łódź Nowa".
            for (int k = 0; k < r.size(); ++k)
                if (!r[k].isSpace() && (k == 0 || r[k - 1].isSpace())) r[k] = r[k].toUpper();
            cajas[index]->setText(r);
        }
        cajas[index]->setCursorPosition(std::stoi(tag_[index]));
        tag_[index].clear();
    } else if (index == 2) {
        fecha_->sale(false);
    }
}

void Data::calendario_Click() { fecha_->elige(); }

void Data::calendario_Acepta() {
    // The date is taken while the calendar is still open; hiding it and moving the focus come
    // after.
    calendario_Click();
    Calendar1->hide();
    cajas[2]->setFocus();
}

void Data::ahora_Click() { fecha_->ahora(engine::fechas().fecha_hoy); }

void Data::pestana_Click() {
    const int tab = SSTab1->currentIndex();
    if (tab == 0 || tab == 1)
        panel_->corre([](PanelLugar& p) { p.mapa.visible = false; });
    // With mapa_Click() installed as the hook, this call finds tab 2 already current and goes
    // straight to drawing. When the map is asked for from another tab, the first call merely
    // switches tabs and the drawing happens through here.
    if (tab == 2) corre(ganchos_editor().mapa_Click);
    if (tab == 1) {
        // The grid is locked each time the tab opens; the buttons go with it.
        panel_->horario()->permite_cambios(false);
        // isHidden() tells whether the grid itself was hidden. isVisible() would also be false
        // while the page or window around it is not on screen yet.
        const bool con_grid = !DBGrid2->isHidden();
        for (QPushButton* b : Command2) b->setVisible(con_grid);
    }
}

void Data::horario_Click(int index) {
    // Each of the four buttons unlocks the grid, and it stays unlocked until the tab is opened
    // again.
    panel_->horario()->permite_cambios(true);
    // Without a current cell the row is -1, which is passed on to the copy and delete functions as
    // it is.
    const int fila = DBGrid2->currentIndex().isValid() ? DBGrid2->currentIndex().row() : -1;
    switch (index) {
    case 0:
        DBGrid2->setFocus();
        // Editing and copying leave the rows as they are and return here; pasting and deleting go
        // on to the end, where the column widths are set anew.
        return;
    case 1:
        panel_->corre([&](PanelLugar& p) { copia_registro(p, fila, registro_copiado_); });
        return;
    case 2:
        panel_->corre([&](PanelLugar& p) { pega_registro(p, registro_copiado_); });
        break;
    case 3:
        panel_->corre([&](PanelLugar& p) { borra_registro(p, fila); });
        break;
    default:
        return;
    }
    panel_->anchos_horario();
}

void Data::mapa_Click() {
    // Showing the tab runs the tab handler, which comes back here.
    if (SSTab1->currentIndex() != 2) {
        SSTab1->setCurrentIndex(2);
        return;
    }
    Label6->setText(Text1->text() + "-" + cajas[3]->text() + "-" + DBCombo1->currentText());
    DBGrid2->hide();
    panel_->corre([](PanelLugar& p) { p.mapa_Click(); });
}

void Data::zonas_Click() {
    // The tab is changed first because pestana_Click() may show the record buttons when it opens.
    // Hiding them before the change could be undone by it.
    SSTab1->setCurrentIndex(1);
    for (QPushButton* b : Command2) b->hide();
    panel_->muestra_zonas();
}

void Data::historial_zona_Click() {
    panel_->consulta_zona(texto(2), cp(mehora->text()), Combo1);
}

void Data::offset_Click() {
    // When no offset can be worked out, the offset box keeps its text.
    if (std::optional<std::string> o = offset_registro(cp(list3->currentText()), texto(5), gmt_guardado_))
        pon_offset(Combo1, *o);
}

void instala_zona_editor() {
    // Install before the editor is activated: Form_Activate() enables the zone history button and
    // the second tab according to whether historial_zona is set. The hooks ask for the window when
    // they run, so installing them does not load it.
    GanchosEditor& g = ganchos_editor();
    g.historial_zona = [] { data_editor().historial_zona_Click(); };
    g.offset = [] { data_editor().offset_Click(); };
}

void instala_lugares_editor() {
    // The country and city hooks go straight to the place panel, while the map goes through the
    // editor, which has to change tabs and write the label first. Without mapa_Click the map tab
    // stays disabled.
    GanchosEditor& g = ganchos_editor();
    g.pais_Click = [] { data_editor().panel().corre([](PanelLugar& p) { p.pais_Click(); }); };
    g.ciudad_Click = [] { data_editor().panel().corre([](PanelLugar& p) { p.ciudad_Click(); }); };
    g.mapa_Click = [] { data_editor().mapa_Click(); };
}

// --- Saves --------------------------------------------------------------------

EntradaCliente Data::entrada() const {
    // Reads the form without changing it, which lets firma() call it at any time. A field added
    // here but not to firma() would be saved, yet editing it would not count as a change.
    EntradaCliente e;
    e.apellido = texto(0);
    e.nombre = texto(1);
    e.fecha = texto(2);
    e.hora = cp(mehora->text());
    if (e.hora.find_first_of("0123456789") == std::string::npos) e.hora.clear();  // the bare mask
    e.juliano = Option3[1]->isChecked();
    // Kind 0 is also the answer when neither of the other two buttons is checked.
    e.tipo = Option1[1]->isChecked() ? 1 : Option1[2]->isChecked() ? 2 : 0;
    e.gmt = texto(5);
    e.extra = offset_de(Combo1);
    e.latitud = texto(6);
    e.longitud = texto(7);
    e.ciudad = texto(3);
    e.pais_codigo = cp(Text1->text());
    e.pais_nombre = cp(DBCombo1->currentText());
    e.atributo = cp(Combo5->currentText());
    e.atributo_elegido = Combo5->currentIndex() >= 0;
    e.comentarios = texto(8);
    // The four free texts travel a second time in UTF-8, beside their code page form, so that
    // letters outside Windows-1252 are not lost on the way to the save.
    e.utf8 = EntradaCliente::Textos8{texto8(0), texto8(1), texto8(3), texto8(8)};
    return e;
}

void Data::enfoca(Campo campo) {
    switch (campo) {
    case Campo::Apellido: cajas[0]->setFocus(); break;
    case Campo::Nombre: cajas[1]->setFocus(); break;
    case Campo::Fecha: cajas[2]->setFocus(); break;
    case Campo::Hora: mehora->setFocus(); break;
    case Campo::Gmt: cajas[5]->setFocus(); break;
    case Campo::Latitud: cajas[6]->setFocus(); break;
    case Campo::Longitud: cajas[7]->setFocus(); break;
    case Campo::Ciudad: cajas[3]->setFocus(); break;
    case Campo::Pais: DBCombo1->setFocus(); break;
    case Campo::Atributo: Combo5->setFocus(); break;
    case Campo::Comentarios: comentarios->setFocus(); break;
    case Campo::Tabla: Combo3->setFocus(); break;
    // No field to correct: the focus stays where it is.
    case Campo::Ninguno: break;
    }
}

bool Data::guarda(Guardado operacion, const std::string& tabla, const std::string& nro) {
    set_pointer(platform::ui::Pointer::Hourglass);
    EntradaCliente e = entrada();
    if (operacion != Guardado::Copiar) {
        corre(ganchos_editor().offset);
        corre(ganchos_editor().historial_zona);
    }
    // The client number goes along just for a modification; adding and copying pass an empty one,
    // even if the caller gave a number.
    ResultadoGuardado r = guarda_cliente(e, operacion, settings::ajustes_perfil().base_actual, tabla,
                                         operacion == Guardado::Modificar ? nro : std::string());
    // Date, zone and coordinates are written back from e as guarda_cliente() left them, also after
    // a refusal, so the user sees the texts the save worked with. validando is true just while
    // these boxes are written.
    fecha_->validando = true;
    pon_texto(2, e.fecha);
    pon_texto(5, e.gmt);
    pon_texto(6, e.latitud);
    pon_texto(7, e.longitud);
    fecha_->validando = false;
    set_pointer(platform::ui::Pointer::Default);
    if (!r.guardado) {
        // The editor stays open on the field that caused the refusal, and false lets
        // puede_perder_cambios() hold back whatever was about to replace the edit.
        enfoca(r.foco);
        return false;
    }
    // A copy into a table does not save the client being edited: signature, loaded number and
    // window stay as they were, and earlier changes still count as unsaved.
    if (operacion == Guardado::Copiar) return true;
    // Renewed after the boxes were written back and before the picker and quit() are called, so a
    // check for unsaved changes on the way finds none.
    firma_cargada_ = firma();
    tabla_cargada_ = tabla;
    nro_cargado_ = r.nro;
    FrmDatos& picker = frm_datos();
    // The list is bound again before elige_nro() looks for the record, since an added client was
    // not in it before.
    picker.enlaza_lista();
    // The written record itself, not the first client that shares its key,
    // and its summary, not the one shown before.
    picker.elige_nro(r.nro);
    picker.cliente_Click();
    quit();
    picker.setFocus();
    return true;
}

// Adding goes to the table highlighted in the picker. The result of guarda() can be dropped in
// these three commands, because it has already moved the focus or closed the window itself.
void Data::agrega_Click() { guarda(Guardado::Agregar, clientes().tabla_elegida, {}); }
void Data::modifica_Click() { guarda(Guardado::Modificar, clientes().tabla_elegida, clientes().nro_elegido); }
void Data::guarda_en_tabla_Click() { guarda(Guardado::Copiar, cp(Combo3->currentText()), {}); }

// --- Other commands --------------------------------------------------------------

void Data::cierra_Click() {
    // Dropping the edit or saving it renews the signature, so a further check while the window
    // closes does not ask a second time.
    if (puede_perder_cambios()) quit();
}

void Data::limpia_Click() {
    // The table and attribute boxes are not touched and keep their choice for the next client.
    DBCombo2->setCurrentText("");
    DBCombo1->setCurrentText("");
    Text1->clear();
    list3->setCurrentText("");
    list3->clear();
    Combo1->setCurrentText("");
    for (int i = 0; i <= 8; ++i) pon_texto(i, "");
    Label2->clear();
    Option1[0]->setChecked(true);
    Option3[0]->setChecked(true);
    mehora->clear();
    nro_cargado_.clear();  // a cleared form is a new client: its save adds
    // Clearing is the user's own dropping of the edit: an empty form holds
    // nothing to save, only what is typed into it afterwards does.
    firma_cargada_ = firma();
}

void Data::borra_Click() {
    const EstadoClientes& c = clientes();
    // Deletes the client highlighted in the picker, not the one noted at loading. A false result
    // leaves both list and editor as they are.
    if (!borra_cliente(settings::ajustes_perfil().base_actual, c.tabla_elegida, c.nro_elegido, c.clave_elegida)) return;
    FrmDatos& picker = frm_datos();
    // The summary described the client just deleted, so it is emptied along with the renewal of
    // the list.
    picker.labeldato->clear();
    picker.enlaza_lista();
    quit();
    picker.setFocus();
}

void Data::abre_calendario_Click() {
    // Kept only when the calendar is about to open. A second press with it already open would
    // otherwise store a date picked meanwhile, and Escape could no longer bring back the one from
    // before.
    if (Calendar1->isHidden()) fecha_antes_calendario_ = texto(2);
    fecha_->calendario();
}

} // namespace vt::data::ui
