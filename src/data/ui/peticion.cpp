#include "data/ui/peticion.hpp"

#include <cctype>

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QSignalBlocker>

#include "data/clientes_editor.hpp"
#include "data/clientes_tabla.hpp"
#include "data/eventos_estado.hpp"
#include "data/eventos_lugar.hpp"
#include "data/lugares_base.hpp"
#include "data/selector_eventos.hpp"
#include "data/ui/twips.hpp"
#include "data/zona_horaria.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/sujeto.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/ui/tab_order.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

// Sections: construction and loading, activation and the stored events,
// the entry handlers, the zone buttons, Calculate and close.

namespace vt::data::ui {

namespace {

QPointer<DataPar> instancia_peticion;

bool en_eventos() { return settings::ajustes_perfil().analisis_eventos; }

std::string archivo() { return archivo_eventos(platform::folders().program_folder); }

int marca(const QCheckBox* c) {
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

} // namespace

DataPar& data_par() { return platform::ui::load_window(instancia_peticion); }
bool data_par_cargada() { return static_cast<bool>(instancia_peticion); }

// --- Construction and loading ---------------------------------------------------------

DataPar::DataPar() {
    // A blank bar in place of the main window's menus, as the atlas has:
    // none of them is chosen while the form waits for its OK or Cancel.
    menus().add_menu(" ");
    SSTab1 = new QTabWidget(this);
    coloca(SSTab1, 100, 100, 7950, 6900);
    auto* pagina = new QWidget;
    SSTab1->addTab(pagina, "");
    auto* rejillas = new QWidget;
    SSTab1->addTab(rejillas, "");
    auto* mapa = new QWidget;
    SSTab1->addTab(mapa, "");

    // The moment: date with its calendar, time, offset and the look-up's explanation.
    const ColumnaMomento m = columna_momento(pagina, this, 100);
    cajas[10] = m.fecha, Command6 = m.Command6, Option3[0] = m.Option3[0], Option3[1] = m.Option3[1];
    mehora = m.mehora, SSCommand3 = m.SSCommand3, Combo1 = m.Combo1, Command22 = m.Command22;
    Command14 = m.Command14, Label2 = m.Label2;
    Label2->setAutoFillBackground(true);
    Label2->setStyleSheet("background: white");

    // The place.
    ColumnaLugar col = columna_lugar(pagina, rejillas, mapa, 2530, 7600);
    ControlesPanel& c = col.c;
    c.Label2 = Label2;
    DBCombo2 = c.DBCombo2, DBCombo1 = c.DBCombo1, list3 = c.list3, Text1 = c.Text1, Command9 = col.Command9;
    for (int i = 1; i <= 5; ++i) cajas[i] = c.cajas[i];
    DBGrid2 = c.DBGrid2, DBGrid1 = c.DBGrid1, Command13 = c.Command13, Command15 = c.Command15;
    Command8 = c.Command8, Command11 = c.Command11, SSCommand1 = c.SSCommand1;

    // The stored event and the options on the right.
    Combo2 = new QComboBox(pagina);
    Combo2->setEditable(false);
    coloca(Combo2, 5050, 100, 2750, 315);
    Combo2->hide();
    Check4 = new QCheckBox(pagina);
    coloca(Check4, 5050, 600, 2750, 300);
    Check2 = new QCheckBox(pagina);
    coloca(Check2, 5050, 950, 2750, 300);
    Check3 = new QCheckBox(pagina);
    coloca(Check3, 5050, 1300, 2750, 300);

    Calendar1 = new platform::ui::VTCalendarWidget(pagina);
    Calendar1->model().InitProperties();
    coloca(Calendar1, 1450, 420, 3630, 2700);
    Calendar1->hide();

    panel_ = new PanelLugarUi(this, FormaPanel::DataPar, c);

    Command34 = boton(this, 100, 7100, 3000, 500);
    Command10 = boton(this, 5050, 7100, 3000, 500);

    for (int i : {1, 2, 3, 4, 5, 10}) cajas[i]->installEventFilter(this);
    Command10->installEventFilter(this);
    // The moment and place column, the stored event and options on its
    // right, the grids' page, then OK and Cancel.
    platform::ui::chain_tab_order({{SSTab1->tabBar()}, m.orden(), orden_lugar(col),
        {Combo2, Check4, Check2, Check3, DBGrid2, DBGrid1, Command34, Command10}});

    fecha_ = std::make_unique<FamiliaFecha>(cajas[10], mehora, Option3[0], Calendar1);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { pestana_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this](int) { evento_Click(); });
    connect(DBCombo2, &QComboBox::activated, this, [this] { panel_->corre([](PanelLugar& p) { p.continente_Click(); }); });
    connect(DBCombo1, &QComboBox::activated, this, [this] { panel_->corre([](PanelLugar& p) { p.pais_Click(); }); });
    connect(list3, &QComboBox::activated, this, [this] { panel_->corre([](PanelLugar& p) { p.ciudad_Click(); }); });
    const std::pair<QPushButton*, void (DataPar::*)()> botones[] = {
        {Command34, &DataPar::calcula_Click}, {Command10, &DataPar::cierra_Click},
        {Command22, &DataPar::historial_zona_Click}, {Command14, &DataPar::offset_Click},
        {Command9, &DataPar::zonas_Click},   {Command11, &DataPar::mapa_Click},
        {Command6, &DataPar::abre_calendario_Click},   {SSCommand3, &DataPar::ahora_Click}};
    for (const auto& [b, h] : botones) connect(b, &QPushButton::clicked, this, [this, h = h] { (this->*h)(); });
    connect(Calendar1, &platform::ui::VTCalendarWidget::clicked, this, [this] { calendario_Click(); });
    connect(Calendar1, &platform::ui::VTCalendarWidget::doubleClicked, this, [this] { Calendar1->hide(); });
    connect(Calendar1, &platform::ui::VTCalendarWidget::lostFocus, this, [this] { Calendar1->hide(); });

    Form_Load();
}

void DataPar::Form_Load() {
    const std::pair<const char*, int> etiquetas[] = {
        {"Label1_1", 352},  {"Label1_2", 353},   {"Label1_3", 357},   {"Label1_4", 355},
        {"Label1_5", 358},  {"Label1_6", 359},   {"Label1_7", 356},   {"Label1_11", 1543},
        {"Label1_12", 1413}, {"Label1_13", 1545}, {"Label5_0", 1415}};
    for (const auto& [nombre, n] : etiquetas)
        if (auto* l = findChild<QLabel*>(nombre)) l->setText(q(textos(n)));
    const std::pair<QAbstractButton*, int> titulos[] = {
        {Command10, 5},     {Command34, 4},     {Check4, 1141},     {Check2, 1142},    {Check3, 1145},
        {Command22, 365},   {Command14, 1502},  {Command9, 406},    {Option3[0], 1440}, {Option3[1], 1441},
        {SSCommand3, 1119}, {SSCommand1, 98},   {Command6, 1522},   {Command15, 370},  {Command13, 367},
        {Command8, 401},    {Command11, 404}};
    for (const auto& [b, n] : titulos) b->setText(q(textos(n)));
    SSTab1->setTabText(0, q(textos(517)));
    SSTab1->setTabText(1, q(textos(1546)));
    SSTab1->setTabText(2, q(textos(1547)));
    SSTab1->setCurrentIndex(0);
    Calendar1->hide();
    muestra_calendario();
    const auto& a = settings::ajustes_perfil();
    Check4->setChecked(a.con_relocacion);
    Check2->setChecked(a.corrige_precesion);
    SSCommand3->show();
    panel_->corre([](PanelLugar& p) { p.mapa.visible = false; });
    DBGrid1->hide();
}

std::string DataPar::texto(int index) const { return cp(cajas[index]->text()); }
void DataPar::pon_texto(int index, const std::string& t) { cajas[index]->setText(q(t)); }

void DataPar::pon_fecha(const std::string& f) {
    std::string d = f;
    const char letra = d.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(d.back())));
    // Without a letter the date is Gregorian, as the computation reads it.
    const bool con_letra = letra == 'G' || letra == 'J';
    if (con_letra) d.pop_back();
    Option3[letra == 'J' ? 1 : 0]->setChecked(true);
    pon_texto(10, d);
}

std::string DataPar::fecha_con_calendario() const {
    const std::string f = texto(10);
    const std::string t = recorta(f);
    if (t.empty() || std::isalpha(static_cast<unsigned char>(t.back())) || !Option3[1]->isChecked()) return f;
    return t + "J";
}

void DataPar::muestra_calendario() { Command6->setVisible(engine::campo_numerico(texto(10), 7, 4) >= 100); }

void DataPar::abre(const LlenadoPeticion& l) {
    fecha_->validando = true;
    pon_fecha(l.fecha);
    if (l.calendario) {
        const platform::DateParts p = fecha_para_calendario(l.fecha, l.fecha);
        try {
            Calendar1->model().Value(platform::CalDate{p.year, p.month, p.day});
        } catch (const std::exception&) {
            // A date the calendar cannot show leaves it where it was; the box keeps the typed date.
        }
    }
    mehora->setText(q(l.hora));
    pon_texto(1, l.ciudad);
    DBCombo1->setCurrentText(q(l.pais));
    list3->setCurrentText(q(l.ciudad));
    if (l.codigo) Text1->setText(q(*l.codigo));
    pais_llenado_ = l.codigo ? *l.codigo + "-" + l.pais : l.pais;
    nombre_llenado_ = l.pais;
    pon_texto(3, l.gmt);
    pon_texto(4, l.latitud);
    pon_texto(5, l.longitud);
    fecha_->validando = false;
    // The chart subject's place, not the one picked for an earlier request.
    panel_->corre([](PanelLugar& p) { p.olvida_lugar(); });
    peticion().tecnica = l.tecnica;
    show_window();
    Check3->setEnabled(l.converse_activo);
    if (l.precesion_activa) Check2->setEnabled(*l.precesion_activa);
}

// --- Activation and the stored events ----------------------------------------------------

void DataPar::Form_Activate() {
    panel_->corre([](PanelLugar& p) { p.mapa_inicial = true; });
    cajas[10]->setFocus();
    caja_GotFocus(10);
    SSTab1->setCurrentIndex(0);
    set_caption(textos(1143) + " " + texto_peticion());
    Label2->clear();
    if (en_eventos()) {
        Combo2->show();
        const std::string grupo = eventos().grupo_eventos;
        const ListaSelector l = llena_selector(archivo(), grupo, FormaNombre::Mayusculas);
        {
            const QSignalBlocker b(Combo2);
            Combo2->clear();
            for (const std::string& n : l.entradas) Combo2->addItem(q(n));
            const int k = engine::sujeto().indice_evento;
            Combo2->setCurrentIndex(k >= 0 && k < Combo2->count() ? k : -1);
        }
        EventoLeido e;
        if (elige_evento(archivo(), grupo, engine::sujeto().indice_evento, FormaNombre::Mayusculas, {}, &e)) {
            pon_evento(e);
            parte_lugar(e.pais, e.ciudad, false);
        } else {
            parte_lugar("", "", false);
        }
    } else {
        Combo2->hide();
        // The boxes keep what the menu put in them; only the lists follow the
        // country, the atlas's where the client's own place agrees.
        panel_->corre([&](PanelLugar& p) {
            std::string pais = p.cajas.pais, codigo = p.cajas.codigo;
            const std::string ciudad = p.cajas.ciudad;
            if (recorta(pais) == recorta(nombre_llenado_)) {
                const VinculoPanel& v = p.forma();
                if (const std::optional<std::string> t =
                        p.pais_suelto(pais_llenado_, {ciudad, p.cajas.caja[v.caja_lat], p.cajas.caja[v.caja_lon]}))
                    parte_pais(*t, codigo, pais);
            }
            p.pais_actual = pais;
            p.cod_pais_actual = codigo;
            try {
                BaseLugares b(p.ruta());
                if (std::optional<FilaPais> f = b.pais_por_codigo(settings::ajustes_textos().codigo_idioma, codigo))
                    p.cajas.continente = f->continente;
            } catch (const platform::DatabaseError&) {
                // llena_listas just below reads the same atlas and tells why it cannot.
            }
            p.llena_listas();
            p.cajas.pais = pais;
            p.cajas.codigo = codigo;
            p.cajas.ciudad = ciudad;
        });
        offset_Click();
    }
    muestra_calendario();
    SSTab1->setCurrentIndex(0);
    const double ancho = 8200;
    const double izquierda = settings::ajustes_perfil().screen_width - ancho;
    place_twips(0, izquierda > 0 ? izquierda : 0, ancho, 8000);
}

void DataPar::evento_Click() {
    EventoLeido e;
    if (!elige_evento(archivo(), eventos().grupo_eventos, Combo2->currentIndex(), FormaNombre::Mayusculas, {}, &e)) {
        parte_lugar("", "", true);
        return;
    }
    pon_evento(e);
    parte_lugar(e.pais, e.ciudad, true);
}

void DataPar::pon_evento(const EventoLeido& e) {
    const engine::SujetoCarta& s = engine::sujeto();
    fecha_->validando = true;
    pon_texto(1, e.ciudad);
    pon_fecha(s.fecha_evento);
    pon_texto(4, s.lat_evento);
    pon_texto(5, s.lon_evento);
    pon_texto(3, s.gmt_evento);
    mehora->setText(q(s.hora_evento));
    fecha_->validando = false;
}

void DataPar::parte_lugar(const std::string& pais, const std::string& ciudad, bool eleccion) {
    bool situado = false;
    panel_->corre([&](PanelLugar& p) {
        p.olvida_lugar();
        const std::string t = recorta(pais);
        if (!t.empty() && t != "*" && !t.starts_with('-')) {
            // The stored country, as this program or another wrote it, is
            // the atlas's where the event's own place agrees.
            const VinculoPanel& v = p.forma();
            situado = situa_registro(p, t, {ciudad, p.cajas.caja[v.caja_lat], p.cajas.caja[v.caja_lon]}, true);
        } else if (t.empty() || t == "*") {
            // No country of its own: the place part works on the form's.
            p.cod_pais_actual = p.cajas.codigo;
            p.pais_actual = p.cajas.pais;
            if (!p.cajas.codigo.empty()) {
                situa_guardado(p, p.cajas.codigo + "-" + p.cajas.pais, ciudad, true);
                situado = true;
            }
        }
        // A choice empties the lists where no country code is left to show.
        if (!situado && eleccion && (t.starts_with('-') || p.cajas.codigo.empty())) {
            p.cajas.continente.clear();
            p.cajas.pais.clear();
            p.cajas.ciudad.clear();
        }
    });
    if (situado) offset_Click();
}

// --- Entry handlers -------------------------------------------------------------------

bool DataPar::eventFilter(QObject* o, QEvent* e) {
    if (o == Command10 && e->type() == QEvent::FocusOut && fecha_sin_ver_ && shown() &&
        QApplication::focusWidget() != cajas[10]) {
        // From Cancel on to another control: the date is checked now.
        fecha_sin_ver_ = false;
        fecha_->sale(true);
    }
    for (int i : {1, 2, 3, 4, 5, 10}) {
        if (o != cajas[i]) continue;
        if (e->type() == QEvent::FocusIn) caja_GotFocus(i);
        if (e->type() == QEvent::FocusOut) caja_LostFocus(i);
    }
    return ChildWindow::eventFilter(o, e);
}

void DataPar::caja_GotFocus(int index) {
    if (index == 10) {
        fecha_sin_ver_ = false;
        fecha_->entra();
    }
    Calendar1->hide();
}

void DataPar::caja_LostFocus(int index) {
    if (fecha_->validando) return;
    if (index == 10) {
        // Cancel, and the window going away, take the box as it stands: a
        // date that is no date must not keep the user from giving up.
        if (QApplication::focusWidget() == Command10 || !shown()) {
            fecha_sin_ver_ = true;
            return;
        }
        fecha_->sale(true);
    } else if (index == 1) {
        panel_->sale_ciudad(SSTab1);
    }
}

void DataPar::abre_calendario_Click() { fecha_->calendario(); }
void DataPar::calendario_Click() { fecha_->elige(); }
void DataPar::ahora_Click() { fecha_->ahora(engine::fechas().fecha_hoy.substr(0, 10)); }

void DataPar::pestana_Click() { panel_->pestana(SSTab1); }

void DataPar::mapa_Click() { panel_->abre_mapa(SSTab1); }

// --- The zone buttons -----------------------------------------------------------------

void DataPar::historial_zona_Click() {
    // A menu's fill shows the client's place in the lists without choosing
    // it there: the look-up places it first.
    panel_->corre([](PanelLugar& p) { situa_listas(p); });
    panel_->consulta_zona(texto(10), cp(mehora->text()), Combo1);
}

void DataPar::offset_Click() {
    // The stored total of the event against the zone the place panel wrote;
    // outside event mode the box itself, so no offset.
    std::string referencia = en_eventos() ? engine::sujeto().gmt_evento : std::string();
    if (std::optional<std::string> o = offset_registro(cp(list3->currentText()), texto(3), referencia))
        pon_offset(Combo1, *o);
}

void DataPar::zonas_Click() { panel_->abre_zonas(SSTab1); }

// --- Calculate and close --------------------------------------------------------------

void DataPar::enfoca(CampoPeticion c) {
    switch (c) {
    case CampoPeticion::Fecha: cajas[10]->setFocus(); break;
    case CampoPeticion::Hora: mehora->setFocus(); break;
    case CampoPeticion::Gmt: cajas[3]->setFocus(); break;
    case CampoPeticion::Latitud: cajas[4]->setFocus(); break;
    case CampoPeticion::Longitud: cajas[5]->setFocus(); break;
    case CampoPeticion::Ninguno: break;
    }
}

void DataPar::calcula_Click() {
    EntradaPeticion e;
    // The zone and offset on show before the look-up, which proposes anew.
    e.gmt = texto(3);
    e.extra = offset_de(Combo1);
    historial_zona_Click();
    e.check4 = marca(Check4);
    e.check2 = marca(Check2);
    e.check3 = marca(Check3);
    e.fecha = fecha_con_calendario();
    e.hora = cp(mehora->text());
    if (e.hora.find_first_of("0123456789") == std::string::npos) e.hora.clear();
    e.latitud = texto(4);
    e.longitud = texto(5);
    e.ciudad = texto(1);
    e.codigo = cp(Text1->text());
    e.oculta = [this] { quit(); };
    recuerda_opciones(opciones_de(e));
    set_pointer(platform::ui::Pointer::Hourglass);
    fecha_->validando = true;
    const ResultadoPeticion r = calcula_peticion(e);
    pon_fecha(e.fecha);
    pon_texto(3, e.gmt);
    pon_texto(4, e.latitud);
    pon_texto(5, e.longitud);
    fecha_->validando = false;
    set_pointer(platform::ui::Pointer::Default);
    if (!r.valida) enfoca(r.foco);
}

void DataPar::cierra_Click() { quit(); }

} // namespace vt::data::ui
