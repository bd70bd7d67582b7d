#include "data/ui/clientes_lista.hpp"
#include "platform/ui/image_surface.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QTabBar>
#include <cmath>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>

#include "data/clientes_estado.hpp"
#include "data/clientes_formato.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_lista.hpp"
#include "data/clientes_tabla.hpp"
#include "data/grupo.hpp"
#include "data/selector.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/controles.hpp"
#include "data/ui/twips.hpp"
#include "platform/text.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/tab_order.hpp"
#include "platform/ui/wrapping_button.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::data::ui {

namespace {

QPointer<FrmDatos> instancia_lista;

constexpr int rol_nro = Qt::UserRole;

// Whether the chart subject was last read from this table of the current database.
bool sujeto_de(const std::string& tabla) {
    const EstadoClientes& c = clientes();
    return c.base_sujeto == settings::ajustes_perfil().base_actual && c.tabla_sujeto == tabla;
}

// The height in twips a word-wrapped label of that width needs for its
// text: its own height, or more when its lines take more.
double alto_para_texto(const QLabel* l, double ancho, double alto) {
    const double tpp = platform::ui::screen_twips_per_pixel();
    return std::max(alto, l->heightForWidth(static_cast<int>(std::lround(ancho / tpp))) * tpp);
}

void colores_por_defecto() {
    auto& a = settings::ajustes_colores();
    if (a.color_fuego == 0) a.color_fuego = 255;
    if (a.color_tierra == 0) a.color_tierra = 256 * 255;
    if (a.color_aire == 0) a.color_aire = 140 + 256 * 140;  // a dark yellow that reads on white
    if (a.color_agua == 0) a.color_agua = 65536 * 255;
}

} // namespace

GanchosSelector& ganchos_selector() {
    static GanchosSelector g;
    return g;
}

FrmDatos& frm_datos() { return platform::ui::load_window(instancia_lista); }

FrmDatos::FrmDatos() {
    set_caption("DATA ENTRY");
    QFont fuente("MS Sans Serif", 8);
    fuente.setBold(true);
    setFont(fuente);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    labeldato = new QLabel(this);
    labeldato->setFrameShape(QFrame::Box);
    labeldato->setAlignment(Qt::AlignCenter);
    labeldato->setWordWrap(true);
    labeldato->setAutoFillBackground(true);
    labeldato->setStyleSheet("background-color: rgb(255, 255, 224); font-weight: normal;");

    listtablas = new QComboBox(this);
    connect(listtablas, &QComboBox::activated, this, [this](int) { ListTablas_Click(); });

    DBList1 = new QListWidget(this);
    ajusta_resumen();
    // Every row is one line of the same font: the list lays out a large
    // table without measuring each row.
    DBList1->setUniformItemSizes(true);
    // A click on a client reads it through the selection it makes: a click
    // whose release a question took selects all the same.
    connect(DBList1, &QListWidget::itemDoubleClicked, this, [this] { cliente_DblClick(); });
    connect(DBList1, &QListWidget::currentRowChanged, this, [this](int) { sigue_resaltado(); });
    connect(DBList1, &QListWidget::itemSelectionChanged, this, [this] { sigue_resaltado(); });
    // Another client is highlighted only once the editor's unsaved changes are dealt with.
    DBList1->viewport()->installEventFilter(this);
    DBList1->installEventFilter(this);

    auto* marco = new QGroupBox("Sort By...", this);
    coloca(marco, 50, 3510, 4100, 525);
    Option1[0] = new QRadioButton("Name", marco);
    coloca(Option1[0], 135, 225, 1515, 255);
    Option1[1] = new QRadioButton("Last Name", marco);
    coloca(Option1[1], 1905, 210, 1455, 270);
    for (int i = 0; i < 2; ++i) connect(Option1[i], &QRadioButton::clicked, this, [this, i] { orden_Click(i); });

    Command2 = new platform::ui::WrappingButton("Activate &Group Analysis", this);
    coloca(Command2, 45, 4095, 2000, 1000);
    connect(Command2, &QPushButton::clicked, this, [this] { analisis_grupo_Click(); });
    Command8 = new platform::ui::WrappingButton("Data Editor", this);
    coloca(Command8, 2115, 4095, 2000, 1000);
    connect(Command8, &QPushButton::clicked, this, [this] { editor_Click(); });
    ssCommand1 = new platform::ui::WrappingButton("Include in the Group Folder", this);
    coloca(ssCommand1, 4170, 4095, 2000, 1000);
    ssCommand1->hide();
    connect(ssCommand1, &QPushButton::clicked, this, [this] { incluye_en_grupo_Click(); });

    // Three tabs to a row, as many rows as the eight slots take, above the page.
    constexpr int por_fila = 3;
    constexpr double alto_fila = 330;
    const int filas = (ranuras_grupo + por_fila - 1) / por_fila;
    filas_pestanas = new QWidget(this);
    coloca(filas_pestanas, 45, 5160, 4110, filas * alto_fila);
    auto* pestanas = new QButtonGroup(this);
    for (int i = 0; i < ranuras_grupo; ++i) {
        auto* b = pestana2[i] = new QToolButton(filas_pestanas);
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        coloca(b, 4110.0 * (i % por_fila) / por_fila, alto_fila * (i / por_fila), 4110.0 / por_fila, alto_fila);
        pestanas->addButton(b, i);
    }
    filas_pestanas->hide();
    SSTab2 = new QTabWidget(this);
    coloca(SSTab2, 45, 5160 + filas * alto_fila, 4110, 2655 - filas * alto_fila);
    SSTab2->tabBar()->hide();
    connect(pestanas, &QButtonGroup::idClicked, SSTab2, &QTabWidget::setCurrentIndex);
    connect(SSTab2, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < ranuras_grupo) pestana2[i]->setChecked(true);
    });
    for (int i = 0; i < ranuras_grupo; ++i) {
        auto* pagina = new QWidget;
        Label3[i] = new QLabel(pagina);
        coloca(Label3[i], 100, 100, 3495, 1260);
        Label3[i]->setWordWrap(true);
        Label3[i]->hide();
        SSTab2->addTab(pagina, "Empty");
    }
    SSTab2->hide();
    rotula_pestanas();
    connect(SSTab2, &QTabWidget::currentChanged, this, [](int i) { carpeta_grupo().pestania = std::max(0, i); });
    // Tab stops at the folder's tab that is on, however it was put on (the
    // arrow keys go on among its tabs), and goes on round the window from
    // there. The folder's own tab bar is hidden: Tab would hand the focus
    // to it and stay where it was.
    connect(pestanas, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        const int p = pestana2[i]->focusPolicy();
        pestana2[i]->setFocusPolicy(static_cast<Qt::FocusPolicy>(on ? p | Qt::TabFocus : p & ~Qt::TabFocus));
    });
    SSTab2->setFocusPolicy(Qt::NoFocus);
    platform::ui::chain_tab_order({{listtablas, DBList1, Option1[0], Option1[1], Command2, Command8, ssCommand1},
                                   {std::begin(pestana2), std::end(pestana2)}});

    Picprog = new QWidget(this);
    coloca(Picprog, 4185, 1935, 3975, 1695);
    Picprog->setAutoFillBackground(true);
    {
        QPalette gris = Picprog->palette();
        gris.setColor(QPalette::Window, QColor(224, 224, 224));
        Picprog->setPalette(gris);
    }
    Picprog_lineas = new QLabel(Picprog);
    coloca(Picprog_lineas, 0, 0, 3975, 1150);
    Picprog_lineas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picprog_lineas->setWordWrap(true);
    PB1 = new QProgressBar(Picprog);
    coloca(PB1, 90, 1170, 3705, 405);
    Picprog->hide();

    reloj_panel = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    panel_pendiente_ = new QTimer(this);
    panel_pendiente_->setSingleShot(true);
    connect(panel_pendiente_, &QTimer::timeout, this, [this] { dibuja_panel(false); });

    ProgresoFormato& pf = progreso_formato();
    pf.muestra = [this](const std::vector<std::string>& lineas) {
        lineas_panel_ = lineas;
        lineas_nuevas_ = true;
        pide_panel();
    };
    pf.barra = [this](int minimo, int maximo, int valor) {
        barra_panel_[0] = minimo, barra_panel_[1] = maximo, barra_panel_[2] = valor;
        barra_nueva_ = true;
        pide_panel();
    };
    pf.oculta = [this] {
        // The panel ends as the command left it, then goes.
        dibuja_panel(false);
        Picprog->hide();
        panel_dibujado_ = false;
    };
    pf.reloj = [this](bool ocupado) { set_pointer(ocupado ? platform::ui::Pointer::Hourglass : platform::ui::Pointer::Default); };

    Selector& sel = selector();
    sel.libera = [this] {
        QSignalBlocker bloqueo(DBList1);
        DBList1->clear();
        labeldato->clear();
        ajusta_resumen();
        publica_seleccion();
    };
    sel.lista = [this](const std::vector<std::string>& tablas) {
        QSignalBlocker bloqueo(listtablas);
        const QString antes = listtablas->currentText();
        listtablas->clear();
        for (const std::string& t : tablas) listtablas->addItem(q(t));
        listtablas->setCurrentIndex(antes.isEmpty() ? -1 : entrada_de_tabla(listtablas, antes));
    };
    sel.texto_tabla = [this] { return cp(listtablas->currentText()); };
    sel.fija_texto_tabla = [this](const std::string& t) {
        QSignalBlocker bloqueo(listtablas);
        listtablas->setCurrentIndex(t.empty() ? -1 : entrada_de_tabla(listtablas, q(t)));
    };
    sel.activa = [this] { Form_Activate(); };
    sel.toma_resaltado = [this] { sigue_resaltado(); };
    sel.deja_editor = [] { return editor_puede_perder_cambios(); };
}

void FrmDatos::pide_panel() {
    const long long ahora = reloj_panel();
    if (!panel_dibujado_ || ahora - ultimo_dibujo_ >= intervalo_panel) {
        dibuja_panel(true);
        return;
    }
    // Else the next call after the interval draws it; a prompt of the
    // command in between runs the event loop, and the panel then shows the
    // record it asks about.
    if (!panel_pendiente_->isActive()) panel_pendiente_->start(0);
}

void FrmDatos::dibuja_panel(bool con_eventos) {
    panel_pendiente_->stop();
    if (barra_nueva_) {
        barra_nueva_ = false;
        const int minimo = barra_panel_[0], maximo = std::max(minimo, barra_panel_[1]);
        PB1->setRange(minimo, maximo);
        // A short estimate keeps the bar full rather than empty.
        PB1->setValue(std::clamp(barra_panel_[2], minimo, maximo));
    }
    if (lineas_nuevas_) {
        lineas_nuevas_ = false;
        std::string t;
        for (const std::string& l : lineas_panel_) t += (t.empty() ? "" : "\n") + l;
        Picprog->raise();
        Picprog->show();
        Picprog_lineas->setText(q(t));
        // A long line wraps; the box grows downwards for the lines it then
        // needs, the bar staying under them.
        const double tpp = platform::ui::screen_twips_per_pixel();
        const int diseno = static_cast<int>(std::lround(1150 / tpp));
        const int alto = std::max(diseno, Picprog_lineas->heightForWidth(Picprog_lineas->width()));
        Picprog_lineas->resize(Picprog_lineas->width(), alto);
        PB1->move(PB1->x(), alto + static_cast<int>(std::lround(20 / tpp)));
        Picprog->resize(Picprog->width(), std::max(static_cast<int>(std::lround(1695 / tpp)),
                                                   PB1->geometry().bottom() + static_cast<int>(std::lround(120 / tpp))));
        panel_dibujado_ = true;
    }
    if (!panel_dibujado_) return;  // a bar set before the panel shows waits for its lines
    ultimo_dibujo_ = reloj_panel();
    if (con_eventos) QApplication::processEvents();
}

FrmDatos::~FrmDatos() {
    progreso_formato() = ProgresoFormato{};
    selector() = Selector{};
}

void FrmDatos::publica_seleccion() {
    EstadoClientes& c = clientes();
    c.tabla_elegida = cp(listtablas->currentText());
    // Only a selected row is a chosen client: the list makes its first row
    // current, unselected, when it takes the focus with none chosen.
    QListWidgetItem* fila = DBList1->currentItem();
    if (fila && !fila->isSelected()) fila = nullptr;
    c.nro_elegido = fila ? cp(fila->data(rol_nro).toString()) : std::string();
    c.clave_elegida = fila ? cp(fila->text()) : std::string();
}

void FrmDatos::sigue_resaltado() {
    publica_seleccion();
    const EstadoClientes& c = clientes();
    if (c.nro_elegido.empty()) return;  // none highlighted: the subject stays
    if (!sujeto_leido_de(settings::ajustes_perfil().base_actual, c.tabla_elegida, c.nro_elegido)) cliente_Click();
}

void FrmDatos::olvida_resumen() {
    labeldato->clear();
    ajusta_resumen();
    // The summary shown is gone: the next client highlighted is read again,
    // even one with the key the last subject had.
    clientes().base_sujeto.clear();
}

void FrmDatos::ajusta_resumen() {
    // A long name wraps onto a seventh line: the box grows down to its text,
    // the table box and the client list move down with it, the list giving
    // up that room.
    const double crece = alto_para_texto(labeldato, 4100, 1215) - 1215;
    coloca(labeldato, 50, 45, 4100, 1215 + crece);
    coloca(listtablas, 45, 1290 + crece, 4100, 360);
    coloca(DBList1, 45, 1665 + crece, 4095, 1815 - crece);
}

void FrmDatos::enlaza_lista() {
    QSignalBlocker bloqueo(DBList1);
    DBList1->clear();
    const auto& a = settings::ajustes_perfil();
    // Each row is made whole before the list takes it: a row made inside the
    // list and changed there is looked for among all the rows before it,
    // which makes a large table's fill grow with the square of its clients.
    std::vector<QListWidgetItem*> filas;
    {
        const std::vector<ClienteListado> listados =
            lista_clientes(a.base_actual, cp(listtablas->currentText()), a.campo_orden);
        filas.reserve(listados.size());
        for (const ClienteListado& c : listados) {
            auto* fila = new QListWidgetItem(QString::fromStdString(c.clave8));
            fila->setData(rol_nro, QString::fromLatin1(c.nro));  // the key's digits
            filas.push_back(fila);
        }
    }
    DBList1->setUpdatesEnabled(false);
    for (QListWidgetItem* fila : filas) DBList1->addItem(fila);
    DBList1->setUpdatesEnabled(true);
    DBList1->setCurrentRow(-1);
    // Whoever rebinds the list may have emptied the summary (a deleted client).
    ajusta_resumen();
    publica_seleccion();
}

void FrmDatos::elige_nro(const std::string& nro) {
    const QString buscado = q(nro);
    for (int i = 0; i < DBList1->count(); ++i)
        if (DBList1->item(i)->data(rol_nro).toString() == buscado) {
            DBList1->setCurrentRow(i);
            return;
        }
    DBList1->setCurrentRow(-1);
}

void FrmDatos::elige_texto(const std::string& texto) {
    for (int i = 0; i < DBList1->count(); ++i)
        if (cp(DBList1->item(i)->text()) == texto) {
            DBList1->setCurrentRow(i);
            return;
        }
    DBList1->setCurrentRow(-1);
}

void FrmDatos::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    set_caption("DATA ENTRY  ", a.base_actual);
    const double alto = ganchos_selector().window_height ? ganchos_selector().window_height() : 8000;
    if (a.screen_width > 0) place_twips(0, 0, a.screen_width, alto);
    listtablas->clear();
    colores_por_defecto();
    for (const std::string& t : tablas_de_clientes(a.base_actual)) listtablas->addItem(q(t));
    // Coming back to this window switches nothing off: a window hidden in
    // front of it hands it the activation in the middle of that window's
    // command (the request reads the event switch after hiding). Choosing a
    // client and the Data command switch event analysis off, and the next
    // Calculation computes anew; the group computation starts its own file.
    if (a.campo_orden.empty()) a.campo_orden = "APNOM";
    a.campo_orden = campo_orden_valido(a.campo_orden);

    int i = entrada_de_tabla(listtablas, q(a.tabla_clientes));
    if (i >= 0) listtablas->setCurrentIndex(i);
    else if (!a.tabla_clientes.empty()) {
        listtablas->addItem(q(a.tabla_clientes));
        listtablas->setCurrentIndex(listtablas->count() - 1);
    } else {
        listtablas->setCurrentIndex(-1);  // no current table: the box shows none
    }
    if (!a.tabla_clientes.empty()) {
        enlaza_lista();
        if (clientes().base_abierta) {
            clientes().base_abierta = false;
            olvida_resumen();
        } else {
            // The subject again, in its own table only: the client of another
            // table with its key is someone else, and highlighting it would
            // make it the subject in the middle of another window's command.
            const EstadoClientes& c = clientes();
            std::string nro = sujeto_de(cp(listtablas->currentText())) ? c.nro_sujeto : std::string();
            if (c.nro_sujeto.empty())  // none read yet: the one the profile names
                if (std::optional<long long> clave = clave_de(engine::sujeto().nro_natal); clave && *clave != 0)
                    nro = std::to_string(*clave);
            if (!nro.empty()) {
                // The client last read highlighted again reads nothing: the
                // command that worked on another subject (a group member)
                // may still be running, and the next command takes the
                // highlighted client.
                std::optional<QSignalBlocker> bloqueo;
                if (!c.nro_sujeto.empty()) bloqueo.emplace(DBList1);
                elige_nro(nro);
            }
        }
    }
    if (a.tabla_clientes.empty()) {
        // A database without client tables lists no client, not those of
        // the last one; after Open Database its summary goes too.
        QSignalBlocker bloqueo(DBList1);
        DBList1->clear();
        if (clientes().base_abierta) olvida_resumen();
    }
    publica_seleccion();
}

void FrmDatos::cliente_Click() {
    publica_seleccion();
    EstadoClientes& c = clientes();
    const std::string& base = settings::ajustes_perfil().base_actual;
    std::string resumen = publica_cliente(base, c.tabla_elegida, c.nro_elegido);
    anota_sujeto_leido(base, c.tabla_elegida, c.nro_elegido);
    labeldato->setFont(QFont(q(settings::ajustes_fuentes().fuente_texto), 8));
    std::string lineas = resumen;
    for (char& ch : lineas)
        if (ch == '\r') ch = '\n';
    labeldato->setText(q(lineas));
    ajusta_resumen();
    // The chart of this client carries its name in Windows-1252.
    if (QListWidgetItem* fila = DBList1->currentItem()) avisa_fuera_de_1252({fila->text().toStdString()});
}

void FrmDatos::cliente_DblClick() {
    if (ganchos_selector().calc_Click) ganchos_selector().calc_Click();
}

bool FrmDatos::eventFilter(QObject* o, QEvent* e) {
    bool cambia = false;
    const bool arrastra = e->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton);
    if (o == DBList1->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick || arrastra)) {
        // A drag with the button down moves the highlight as a press does.
        QListWidgetItem* fila = DBList1->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        cambia = fila && fila != DBList1->currentItem();
        // A click on the client highlighted reads its record again (a save
        // may have made another record the subject); the selection does not
        // change for it.
        if (e->type() == QEvent::MouseButtonPress && fila && fila == DBList1->currentItem() && fila->isSelected())
            cliente_Click();
    } else if (o == DBList1 && e->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Home: case Qt::Key_End: cambia = true; break;
        default: cambia = !static_cast<QKeyEvent*>(e)->text().isEmpty(); break;  // keyboard search
        }
    }
    if (cambia && !editor_puede_perder_cambios()) return true;
    return ChildWindow::eventFilter(o, e);
}

void FrmDatos::ListTablas_Click() {
    if (!editor_puede_perder_cambios()) {
        QSignalBlocker bloqueo(listtablas);
        listtablas->setCurrentIndex(entrada_de_tabla(listtablas, q(settings::ajustes_perfil().tabla_clientes)));
        return;
    }
    set_pointer(platform::ui::Pointer::Hourglass);
    settings::ajustes_perfil().tabla_clientes = cp(listtablas->currentText());
    enlaza_lista();
    set_pointer(platform::ui::Pointer::Default);
}

void FrmDatos::refresca_lista() {
    if (listtablas->currentText().isEmpty()) return;
    // The summary and the calculation go on with the client chosen.
    const std::string nro = clientes().nro_elegido;
    enlaza_lista();
    if (!nro.empty()) {
        elige_nro(nro);
        publica_seleccion();
    }
}

void FrmDatos::orden_Click(int index) {
    set_pointer(platform::ui::Pointer::Hourglass);
    settings::ajustes_perfil().campo_orden = index == 0 ? "NOMAP" : "APNOM";
    refresca_lista();  // in the new order
    set_pointer(platform::ui::Pointer::Default);
}

void FrmDatos::editor_Click() {
    Data& editor = data_editor();
    editor.show_window();
    editor.raise();
}

void FrmDatos::muestra_carpeta() {
    const CarpetaGrupo& c = carpeta_grupo();
    SSTab2->setVisible(c.visible);
    filas_pestanas->setVisible(c.visible);
    ssCommand1->setVisible(c.visible);
    Command2->setText(q(c.boton));
    QFont fuente(q(settings::ajustes_fuentes().fuente_texto), 8);
    fuente.setBold(false);
    for (int i = 0; i < ranuras_grupo; ++i) {
        SSTab2->setTabText(i, q(c.titulo[i]));
        std::string t = c.etiqueta[i];
        for (char& ch : t)
            if (ch == '\r') ch = '\n';
        Label3[i]->setFont(fuente);
        Label3[i]->setText(q(t));
        // A long name wraps onto a seventh line: the label grows down to it.
        coloca(Label3[i], 100, 100, 3495, alto_para_texto(Label3[i], 3495, 1260));
        Label3[i]->setVisible(c.lleno[i]);
    }
    SSTab2->setCurrentIndex(c.pestania);
    rotula_pestanas();
}

void FrmDatos::rotula_pestanas() {
    for (int i = 0; i < ranuras_grupo; ++i) {
        QToolButton* b = pestana2[i];
        const QString t = SSTab2->tabText(i);
        // A long name is cut at the tab's edge; the whole caption is its tip.
        const int libre = b->width() - 10;
        b->setText(b->fontMetrics().elidedText(t, Qt::ElideRight, libre).replace('&', QStringLiteral("&&")));
        b->setToolTip(t);
        b->setChecked(i == SSTab2->currentIndex());
    }
}

void FrmDatos::analisis_grupo_Click() {
    cambia_analisis_grupo();
    muestra_carpeta();
}

void FrmDatos::incluye_en_grupo_Click() {
    sigue_resaltado();  // the group calculation leaves a member in the subject
    std::string resumen = cp(labeldato->text());
    for (char& ch : resumen)
        if (ch == '\n') ch = '\r';
    incluye_en_grupo(resumen);
    muestra_carpeta();
}

} // namespace vt::data::ui
