/*
 * Runs a research session on one database: it rebuilds a work table, shows its records in a grid
 * with a record panel, and lists in a second pane those that meet the user's criteria. Activating
 * the window queues the question of which database to use; archivo_Click checks the choice and
 * abre rebuilds and binds the table. The search pages turn list choices into criteria, and
 * busca_Click makes of them the condition that enlaza_resultado binds to the result pane. Batches,
 * printing and preview work from the same state, investigacion(), which outlives a closed session,
 * so Form_Activate resets the parts that must start anew.
 */
#include "research/ui/investiga.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QDate>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyleOptionTabWidgetFrame>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "app/estado.hpp"
#include "app/ui/ventana_principal.hpp"
#include "app/ui/ventanas.hpp"
#include "data/clientes_editor.hpp"
#include "data/clientes_tabla.hpp"
#include "data/importa_access.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/twips.hpp"
#include "engine/fechas_validacion.hpp"
#include "platform/collation.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/ui/fonts.hpp"
#include "platform/ui/grid_columns.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/vtcalendar_widget.hpp"
#include "research/busqueda.hpp"
#include "research/criterios_carta.hpp"
#include "research/estado.hpp"
#include "research/guarda.hpp"
#include "research/listas.hpp"
#include "research/lotes.hpp"
#include "research/reporte.hpp"
#include "research/rueda_registro.hpp"
#include "research/trabajo.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

namespace vt::research::ui {

using data::ui::coloca;
using data::ui::cp;
using data::ui::q;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// A QPointer turns null by itself when the window is destroyed, so investiga() does not hand
// load_window a dangling pointer.
QPointer<Investiga> instancia;

// The tabbed page whose pages' places are given from its own top left
// (over its tab strip): where its pages begin, also while it is hidden and
// has not laid its pages out yet.
class PestanasInvestiga : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    // The style works the contents rectangle out from an option filled in here, so no layout pass
    // is needed. The answer is in pixels of the tab widget; callers multiply it by the twips per
    // pixel before mixing it with design measures.
    QPoint origen_paginas() const {
        QStyleOptionTabWidgetFrame o;
        initStyleOption(&o);
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &o, this).topLeft();
    }
};

// Marks, for the length of a scope, that one of the window's own commands may have a message box
// open. Form_Activate returns at once while the count is above zero. A count, not a flag, lets
// guards overlap: when an inner one ends, the outer one still holds the count at 1. It cannot be
// copied, since a copy would lower the count twice for one rise.
class EnDialogo {
public:
    explicit EnDialogo(int& n) : n_(n) { ++n_; }
    ~EnDialogo() { --n_; }
    EnDialogo(const EnDialogo&) = delete;
    EnDialogo& operator=(const EnDialogo&) = delete;

private:
    int& n_;
};

const std::string& texto(int n) { return settings::ajustes_textos().textos[n]; }

// Sort fields by the index of the order button, in step with the caption numbers 303, 304 and 234
// given to the buttons in the constructor. The third button bears the caption of the Fecha row but
// sorts by Juliano.
const char* const campos_orden[] = {"Nombre", "Apellido", "Juliano"};

// Grid columns 0..13: caption text and width in twips.
const int captions_grid[] = {303, 304, 1014, 352, 0, 353, 357, 358, 359, 355, 356, 354, 362, 363};
// Both arrays go by column number and must keep 14 entries, the bound that columnas tests. A
// caption number of 0, as for column 4, leaves the heading blank. At 15 twips per pixel a width of
// 1800 becomes 120 pixels.
const int anchos_grid[] = {1800, 1800, 400, 1200, 400, 1000, 800, 1300, 1300, 1300, 1300, 1300, 1300, 1300};

// Pane rows: field, caption text, label and box of the database pane, of
// the result pane (-1: none).
struct FilaPanel {
    // Field name in the work table. columna_de looks it up without regard to case, but es_posicion
    // compares it exactly.
    const char* campo;
    // A positive number picks a text from the settings; a negative one is itself the caption, so
    // -10 shows "10". The rows with 0 have no label, and construye_paneles then does not look the
    // text up.
    int texto;
    // Index into Label1, first for the database pane and then for the result pane. The two panes
    // share that array, so a number may stand in the table just once.
    int etiqueta[2];
    // Index into cajas_registro, again one for each pane out of a shared array. A number used
    // twice would make two fields write to one box.
    int caja[2];
};
// The order of the rows matters as well as their content: coloca_panel finds them by position (0
// to 13 the data, 14 to 24 the bodies, 25 SCasas, 26 to 31 the cusps) and coloca_controles copies
// exactly 32 of them. A row added or moved here must be followed in both.
const FilaPanel filas_panel[] = {
    {"Nombre", 303, {0, 29}, {0, 33}},       {"Apellido", 304, {8, 38}, {6, 35}},
    {"Hora", 353, {2, 31}, {9, 36}},         {"Tipo", 1014, {57, 59}, {56, 59}},
    {"Fecha", 234, {1, 30}, {60, 62}},       {"Cale", 0, {-1, -1}, {61, 63}},
    {"Gmt", 357, {3, 32}, {3, 32}},          {"Ciudad", 355, {4, 33}, {1, 31}},
    {"Pais", 356, {7, 37}, {2, 34}},         {"Latitud", 358, {5, 34}, {4, 30}},
    {"Longitud", 359, {6, 36}, {5, 29}},     {"Atributos", 354, {10, 28}, {8, 27}},
    {"Evento", 363, {56, 58}, {55, 58}},     {"Comentarios", 362, {9, 35}, {7, 28}},
    {"SO", 701, {11, 39}, {10, 37}},         {"LU", 702, {12, 40}, {11, 38}},
    {"ME", 835, {13, 41}, {12, 39}},         {"VE", 836, {14, 42}, {13, 40}},
    {"MA", 837, {15, 43}, {14, 41}},         {"JU", 838, {16, 44}, {15, 42}},
    {"SA", 703, {17, 45}, {16, 43}},         {"UR", 840, {18, 46}, {17, 44}},
    {"NE", 841, {19, 47}, {18, 45}},         {"PL", 842, {20, 48}, {19, 46}},
    {"TN", 946, {21, 49}, {20, 47}},         {"SCasas", 0, {-1, -1}, {54, 57}},
    {"C1", -1, {22, 50}, {21, 48}},          {"C10", -10, {23, 51}, {22, 49}},
    {"C2", -2, {24, 52}, {23, 50}},          {"C3", -3, {25, 53}, {24, 51}},
    {"C11", -11, {26, 54}, {25, 52}},        {"C12", -12, {27, 55}, {26, 53}},
};

// The fields that keep a position as its stored code (sign, degrees,
// minutes, seconds and, for a point, house and motion).
bool es_posicion(std::string_view campo) {
    // The comparison is exact, case included, which is enough because enlaza_panel passes the
    // names as filas_panel spells them. SCasas is not in the list, so its box shows the stored
    // value as it is.
    for (std::string_view p : {"SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN", "C1", "C10", "C2",
                               "C3", "C11", "C12"})
        if (campo == p) return true;
    return false;
}

// The record panel's boxes show a stored position as degrees, minutes,
// seconds and sign rather than as its code.
class PosicionesPanel : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Model columns that hold position codes. enlaza_panel fills it anew at each binding, because
    // the numbers hold for the fields of that source.
    std::vector<int> columnas;
    // Called by the mapper for each mapped box when the current record changes. A position column
    // is decoded and fitted here; other columns go to the base class. The fitting starts each time
    // from the parent's font, not from the box's own, so a box made smaller for one long position
    // gets its full size back at the next record.
    void setEditorData(QWidget* editor, const QModelIndex& i) const override {
        auto* caja = qobject_cast<QLineEdit*>(editor);
        if (caja && std::find(columnas.begin(), columnas.end(), i.column()) != columnas.end()) {
            const std::string codigo = i.data().toString().toStdString();
            const QString t = QString::fromStdString(text::cp1252_to_utf8(texto_posicion_registro(codigo)));
            // A narrow box sets its position a little smaller rather than
            // cut it.
            QFont f = caja->parentWidget() ? caja->parentWidget()->font() : caja->font();
            // Four pixels are held back from the contents width, so that a text that just fits
            // does not touch the edges of the box.
            const int ancho = caja->contentsRect().width() - 4;
            // Shrinks the font step by step until the text fits or the lower limit is met. A QFont
            // has either a pixel size or a point size, and pixelSize() gives -1 for the second
            // kind, hence the two branches.
            while (QFontMetrics(f).horizontalAdvance(t) > ancho) {
                if (f.pixelSize() > 0) {
                    if (f.pixelSize() <= 8) break;
                    f.setPixelSize(f.pixelSize() - 1);
                } else {
                    // The limit is tested before the step, so the last size can fall just under
                    // it: 8.25 goes by 7.75, 7.25, 6.75 and 6.25 to 5.75, where the loop ends even
                    // if the text is still too wide.
                    if (f.pointSizeF() <= 6) break;
                    f.setPointSizeF(f.pointSizeF() - 0.5);
                }
            }
            caja->setFont(f);
            caja->setText(t);
            // Scrolls the box back to its beginning; after setText the cursor stands at the end,
            // and a text too long for the box would show its tail instead of its degrees.
            caja->setCursorPosition(0);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, i);
    }
    // The panel only shows: a shown position never goes back as a code.
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
        if (std::find(columnas.begin(), columnas.end(), i.column()) != columnas.end()) return;
        QStyledItemDelegate::setModelData(editor, m, i);
    }
};

// Gives the first field whose name matches without regard to case, or -1 when the source has no
// such field.
int columna_de(const platform::ui::DatabaseTableModel* m, const char* campo) {
    const auto& f = m->fields();
    for (std::size_t i = 0; i < f.size(); ++i)
        if (text::to_lower(f[i].name) == text::to_lower(campo)) return static_cast<int>(i);
    return -1;
}

// Maps the panel's boxes of pane p to the model's fields, positions shown
// in their readable form.
void enlaza_panel(QDataWidgetMapper& mapa, const platform::ui::DatabaseTableModel* datos, QWidget* const* cajas,
                  int p) {
    // The boxes are mapped from nothing at each binding. Without this, a field that the new source
    // lacks would leave its box tied to a column number of the old source.
    mapa.clearMapping();
    // A mapper starts with a plain delegate of its own, so the first call puts a PosicionesPanel
    // in its place and later calls find it again. The mapper does not take ownership of a delegate
    // through setItemDelegate; the parent given here is what frees it. The class has no Q_OBJECT
    // macro, hence dynamic_cast and not qobject_cast.
    auto* posiciones = dynamic_cast<PosicionesPanel*>(mapa.itemDelegate());
    if (!posiciones) {
        posiciones = new PosicionesPanel(&mapa);
        mapa.setItemDelegate(posiciones);
    }
    posiciones->columnas.clear();
    for (const FilaPanel& f : filas_panel) {
        const int c = columna_de(datos, f.campo);
        // A field missing from the source leaves its box unmapped and does not stop the others.
        if (c < 0) continue;
        if (es_posicion(f.campo)) posiciones->columnas.push_back(c);
        mapa.addMapping(cajas[f.caja[p]], c);
    }
}


// Criterion pages: caption text of each of the 16 tabs.
const int paginas_busqueda[] = {1010, 1011, 1012, 1102, 1014, 355, 234, 303, 304, 362, 1091, 1103, 1013, 1104, 1105, 453};

// The result page on the page it is given; a preview page starts blank.
void pr_reporte(platform::Surface& s, platform::Destino d, const std::vector<FilaReporte>& filas, long primer,
                int pagina, const std::string& criterios, const std::string& titulo) {
    if (d == platform::Destino::previa) s.clear();
    reporte(s, filas, primer, pagina, criterios, titulo);
}

} // namespace

Investiga& investiga() { return platform::ui::load_window(instancia); }

// The window is registered by name with a function that opens it. The call to investiga() sits
// inside the lambda, so it runs when the opener runs and not at registration.
void instala_investiga() {
    app::ui::instala_ventana("Investiga", [] { investiga().show_window(); });
}

// Makes the controls and ties them to their handlers. Places that depend on the window's size are
// not set here but in coloca_controles, at activation. The order of the steps counts: the panels
// need the models and grids, and aspecto_diseno needs the controls that construye_busqueda makes.
Investiga::Investiga() {
    set_caption("Research");
    set_borderless(true);
    setAutoFillBackground(true);

    // The member is a plain QTabWidget pointer, but the object must be a PestanasInvestiga:
    // coloca_controles and coloca_busqueda cast it back without a check to ask for origen_paginas.
    SSTab1 = new PestanasInvestiga(this);
    SSTab1->addTab(new QWidget, QString());
    SSTab1->addTab(new QWidget, QString());
    // Connected after both pages are added. The first addTab already changes the current tab, and
    // pestana_Click would then reach for grids and labels that are created further down.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { pestana_Click(); });
    QWidget* tab0 = SSTab1->widget(0);
    QWidget* tab1 = SSTab1->widget(1);

    Data1 = new platform::ui::DatabaseTableModel(this);
    Data2 = new platform::ui::DatabaseTableModel(this);
    DBG1 = new QTableView(tab0);
    DBG2 = new QTableView(tab1);
    // setModel also gives each view its selection model. construye_paneles connects to those
    // selection models, so it must run after this loop, and a later setModel on a grid would leave
    // its connections on the old one.
    for (auto [g, d] : {std::pair{DBG1, Data1}, std::pair{DBG2, Data2}}) {
        g->setModel(d);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->setDefaultSectionSize(18);
    }

    Label2 = new QLabel(tab0);
    Label20 = new QLabel(tab0);
    Frame2 = new QGroupBox(q(texto(302)), tab0);
    Label18 = new QLabel(tab1);
    Label3 = new QLabel(tab1);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command9 = new QPushButton(q(texto(1101)), tab1);
    Frame4 = new QGroupBox(q(texto(302)), tab1);
    const int orden[] = {303, 304, 234};
    for (int i = 0; i < 3; ++i) {
        orden_trabajo[i] = new QRadioButton(q(texto(orden[i])), Frame2);
        orden_resultado[i] = new QRadioButton(q(texto(orden[i])), Frame4);
        // The handler hangs on clicked, which setChecked does not send. The buttons can thus be
        // set from code without running a query; where the query is wanted, as in Form_Activate,
        // the handler is called by hand.
        connect(orden_trabajo[i], &QRadioButton::clicked, this, [this, i] { orden_trabajo_Click(i); });
        connect(orden_resultado[i], &QRadioButton::clicked, this, [this, i] { orden_resultado_Click(i); });
    }
    orden_trabajo[0]->setChecked(true);
    orden_resultado[0]->setChecked(true);
    // The old labels wrapped their captions within their size; Qt's would
    // cut the record count off the end of the line.
    for (QLabel* l : {Label2, Label20, Label18}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    Picture1 = new platform::ui::SurfaceWidget(tab0);
    Picture2 = new platform::ui::SurfaceWidget(tab1);
    // The closing buttons are children of the pictures, so hiding a picture takes its button out
    // of view too.
    Command4 = new QPushButton(q(texto(1100)), Picture1);
    Command3 = new QPushButton(q(texto(1100)), Picture2);
    connect(Command4, &QPushButton::clicked, this, [this] { cierra_carta_trabajo_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { cierra_carta_resultado_Click(); });
    Picture1->hide();
    Picture2->hide();

    construye_paneles();
    construye_busqueda();
    aspecto_diseno();
    connect(Command9, &QPushButton::clicked, this, [this] { muestra_busqueda(); });

    // The progress box belongs to the window and not to a tab page. It has to show while SSTab1 is
    // still hidden, as it is when archivo_Click opens the first database.
    Picprog = new QWidget(this);
    Picprog->setAutoFillBackground(true);
    {
        QPalette p = Picprog->palette();
        p.setColor(QPalette::Window, QColor(192, 192, 192));
        Picprog->setPalette(p);
    }
    Picprog_lineas = new QLabel(Picprog);
    QFont negrita = Picprog_lineas->font();
    negrita.setBold(true);
    Picprog_lineas->setFont(negrita);
    Picprog_lineas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PB1 = new QProgressBar(Picprog);
    PB1->setRange(0, 100);
    coloca(Picprog_lineas, 60, 60, 4545, 700);
    coloca(PB1, 120, 795, 4365, 375);
    Picprog->hide();

    // The research code reports through these four callbacks and needs no knowledge of the window.
    // They capture this, so they may not outlive it; the destructor takes them out again.
    auto& p = progreso_investigacion();
    // Changes the lines and passes the bar's present value back in, so that a new text does not
    // move the bar.
    p.muestra = [this](const std::vector<std::string>& l) { progreso(l, PB1->value()); };
    p.barra = [this](int v) {
        PB1->setValue(std::clamp(v, 0, 100));
        // Lets the bar be painted while the caller goes on working without returning to the event
        // loop.
        QApplication::processEvents();
    };
    p.oculta = [this] { fin_progreso(); };
    p.reloj = [this](bool b) { set_pointer(b ? platform::ui::Pointer::Hourglass : platform::ui::Pointer::Default); };

    construye_menus();
    // The panes stay hidden until archivo_Click has a database open and its grid filled.
    SSTab1->hide();
}

// Puts an empty set of callbacks in place, so that work reporting progress later does not call
// into a destroyed window.
Investiga::~Investiga() { progreso_investigacion() = ProgresoInvestigacion{}; }

// The actions kept in members are those whose visibility or mark changes later: Form_Activate
// hides them, archivo_Click brings back most of them once a database is open, and the print menu
// waits for busca_Click.
void Investiga::construye_menus() {
    using platform::ui::add_entry;
    auto& bar = menus();
    QMenu* archivo = bar.add_menu(texto(50));
    add_entry(archivo, texto(52), [this] { archivo_Click(0); });
    ar34_1 = add_entry(archivo, texto(1059), [this] { archivo_Click(1); });
    platform::ui::add_separator(archivo);
    add_entry(archivo, texto(517), [this] { cierra_Click(); });
    bu36 = bar.add_command(texto(1060), [this] { muestra_busqueda(); });
    QMenu* sistemas = bar.add_menu(texto(88));
    sif36 = sistemas->menuAction();
    // The entry number k ties several things together: caption 89 + k, system name 252 + k in
    // sistema_casas_Click, and the system given by sistema_de_entrada(k). An entry without a
    // system is hidden but still created, so loops over sif37 need no test for null.
    for (int k = 0; k <= 6; ++k) {
        sif37[k] = add_entry(sistemas, texto(89 + k), [this, k] { sistema_casas_Click(k); });
        sif37[k]->setCheckable(true);
        // The house engine has no Campanus or Regiomontanus system.
        sif37[k]->setVisible(sistema_de_entrada(k).has_value());
    }
    QMenu* figuras = bar.add_menu(texto(1061));
    act36 = figuras->menuAction();
    QMenu* opciones = figuras->addMenu(platform::ui::caption_text(texto(500)));
    // Entries 1 and 2 take captions 670 and 671. Slot 0 of in37 is not filled here, and the code
    // that uses the array keeps to the same two indexes.
    for (int i = 1; i <= 2; ++i) {
        in37[i] = add_entry(opciones, texto(669 + i), [this, i] { opciones_figuras_Click(i); });
        in37[i]->setCheckable(true);
    }
    platform::ui::add_separator(figuras);
    in36_3 = add_entry(figuras, texto(1062), [this] { codifica_figuras_Click(3); });
    QMenu* imprime = bar.add_menu(texto(512));
    ap35 = imprime->menuAction();
    add_entry(imprime, texto(540), [this] { print_Click(0); });
    platform::ui::add_separator(imprime);
    add_entry(imprime, texto(541), [this] {
        // Keeps the page the preview last stood on but lifts a number below 1 to 1. preview_Click
        // then limits it to the number of pages as well.
        platform::print_state().preview_page = std::max(1, platform::print_state().preview_page);
        preview_Click(0);
    });
    platform::ui::add_separator(imprime);
    // Whether "ci36" is installed is asked once, when the menu is built. A window installed after
    // that would not enable the entry.
    add_entry(imprime, texto(78), [] {
        if (app::ui::mdibase()) app::ui::muestra_ventana("ci36");
    })->setEnabled(app::ui::ventana_instalada("ci36"));
    bar.add_command(texto(517), [this] { salir_Click(); });
}

// Builds the record panels of both panes from filas_panel, pane 0 in Frame1 and pane 1 in Frame3.
// It then sets up a mapper for each model, which keeps the boxes on the row chosen in the grid.
// The boxes are tied to fields only later, by enlaza_panel, when a source is known.
void Investiga::construye_paneles() {
    QGroupBox* marcos[2] = {new QGroupBox(SSTab1->widget(0)), new QGroupBox(SSTab1->widget(1))};
    Frame1 = marcos[0];
    Frame3 = marcos[1];
    // Slots that no row names stay null, and loops such as the one that sets the fonts in
    // coloca_controles test for that.
    for (auto& l : Label1) l = nullptr;
    for (auto& t : cajas_registro) t = nullptr;
    for (int p = 0; p < 2; ++p) {
        for (const FilaPanel& f : filas_panel) {
            if (f.etiqueta[p] >= 0) {
                const std::string c = f.texto < 0 ? std::to_string(-f.texto) : texto(f.texto);
                Label1[f.etiqueta[p]] = new QLabel(q(c), marcos[p]);
                // The design gives the longer captions (the true node, the
                // coordinates) two lines' height: they wrap into it.
                Label1[f.etiqueta[p]]->setWordWrap(true);
            }
            QWidget* caja;
            // Comentarios is the one field with a box of several lines. Code that reads or empties
            // a box must therefore try both classes, as texto_caja and muestra_primero do.
            if (std::string_view(f.campo) == "Comentarios") {
                auto* varias = new QPlainTextEdit(marcos[p]);
                varias->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                varias->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                varias->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                caja = varias;
            } else {
                caja = new QLineEdit(marcos[p]);
            }
            // The boxes are for reading only. A disabled box would turn its text grey, so the
            // style sheet sets the colours: black on grey in the database pane, black on white in
            // the result pane.
            caja->setEnabled(false);
            caja->setStyleSheet(p == 0 ? "background-color: rgb(224, 224, 224); color: black;"
                                       : "background-color: rgb(255, 255, 255); color: black;");
            cajas_registro[f.caja[p]] = caja;
        }
    }
    // The numbers run crosswise: Command2 belongs to the database pane and Command1 to the result
    // pane. coloca_panel tells the panes apart by comparing with Command2.
    Command2 = new QPushButton(q(texto(1099)), Frame1);
    Command1 = new QPushButton(q(texto(1099)), Frame3);
    connect(Command2, &QPushButton::clicked, this, [this] { carta_trabajo_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { carta_resultado_Click(); });

    mapa1_ = std::make_unique<QDataWidgetMapper>();
    mapa2_ = std::make_unique<QDataWidgetMapper>();
    mapa1_->setModel(Data1);
    mapa2_->setModel(Data2);
    // A wheel left up follows the pane to the record the cursor moves to.
    connect(DBG1->selectionModel(), &QItemSelectionModel::currentRowChanged, mapa1_.get(),
            [this](const QModelIndex& i) {
                // The mapper moves first because grafica_Z takes the record from the mapper's row
                // and not from the grid. In the other order an open wheel would be redrawn for the
                // record just left.
                mapa1_->setCurrentIndex(i.row());
                // Redraws only a wheel that is already open; moving through the grid does not open
                // one. hay_registro keeps a change of row that comes from an emptied model from
                // drawing.
                if (!Picture1->isHidden() && hay_registro(0)) grafica_Z(0);
            });
    connect(DBG2->selectionModel(), &QItemSelectionModel::currentRowChanged, mapa2_.get(),
            [this](const QModelIndex& i) {
                mapa2_->setCurrentIndex(i.row());
                if (!Picture2->isHidden() && hay_registro(1)) grafica_Z(1);
            });
}

// Builds the search frame: 16 pages with their lists, an adding button for each page, and below
// them the list of criteria chosen. A list's number in Combo is its identity elsewhere too:
// llena_listas fills by it and agrega_de_pagina reads by it, so a number changed here must change
// there.
void Investiga::construye_busqueda() {
    Frame5 = new QGroupBox(q(texto(1098)), this);
    Frame5->setAutoFillBackground(true);  // it lies over the grid
    SSTab2 = new QTabWidget(Frame5);
    // The numbers have gaps, for instance 25 and 26, and those slots stay null. Code that runs
    // through the array has to test each one.
    for (auto& c : Combo) c = nullptr;
    for (auto& b : SSCommand) b = nullptr;
    // Lists of each page, by their form numbers.
    const std::vector<std::vector<int>> listas = {{1, 2},   {3, 4},         {5},           {8, 9, 10},
                                                  {6},      {7},            {},            {27},
                                                  {28},     {29},           {11},          {12, 13, 14},
                                                  {15, 16}, {17},           {19, 18, 20},  {22, 21, 23, 24}};
    // The SSCommand number for each page. Page 3 has button 10 and page 6 button 5; numbers 14 and
    // 15 are left out because they are the search and close buttons of the frame itself.
    const int botones[] = {1, 2, 3, 10, 4, 6, 5, 8, 9, 7, 11, 12, 13, 16, 17, 18};
    for (int p = 0; p < 16; ++p) {
        auto* pagina = new QWidget;
        SSTab2->addTab(pagina, q(texto(paginas_busqueda[p])));
        // Lists go side by side at 300, 2850 and 5400. A fourth would come to 7950, past the limit
        // of 7000, and starts again at 300. That happens on the last page, whose lists 21, 23 and
        // 24 are given places of their own further down.
        int x = 300;
        for (int n : listas[static_cast<std::size_t>(p)]) {
            Combo[n] = new QComboBox(pagina);
            // These four lists (7, 27, 28 and 29) also take typed text, so a value can be searched
            // without first loading the values of the field. In the others the user can choose
            // only from the items.
            Combo[n]->setEditable(n == 7 || n >= 27);
            coloca(Combo[n], x, 700, 2400, 330);
            x += 2550;
            if (x > 7000) x = 300;
        }
        // The criterion buttons lie on SSTab2 itself, so that their places
        // are fractions of the tabbed page; each shows with its own tab.
        SSCommand[botones[p]] = new QPushButton(q(texto(1080)), SSTab2);
        SSCommand[botones[p]]->setVisible(p == 0);
        connect(SSCommand[botones[p]], &QPushButton::clicked, this, [this, p] { agrega_de_pagina(p); });
    }
    // The array is captured by value because it is local to this function, while the signal
    // arrives long after the function has returned.
    connect(SSTab2, &QTabWidget::currentChanged, this, [this, botones](int actual) {
        for (int p = 0; p < 16; ++p) SSCommand[botones[p]]->setVisible(p == actual);
        // The tab widget reports -1 when it has no current page; index 0 stands in for it so that
        // the array is not read before its start. The button is raised because it lies on the tab
        // widget beside the pages and a page could cover it.
        SSCommand[botones[actual < 0 ? 0 : actual]]->raise();
    });
    // Value lists of the text pages, and the date boxes.
    const int pagina_valores[] = {2, 4, 5, 7, 8, 9};
    // The position i is all that llena_valores receives. The pages here, 2, 4, 5, 7, 8 and 9, must
    // therefore stay in the order of its field and list arrays: i = 3 is page 7, field Nombre,
    // list 27.
    for (int i = 0; i < 6; ++i) {
        CommandValores[i] = new QPushButton(q(texto(1083)), SSTab2->widget(pagina_valores[i]));
        coloca(CommandValores[i], 300, 1300, 1800, 400);
        connect(CommandValores[i], &QPushButton::clicked, this, [this, i] { llena_valores(i); });
    }
    Text5 = new QLineEdit(QStringLiteral("2"), SSTab2->widget(11));
    Text6 = new QLineEdit(QStringLiteral("2"), SSTab2->widget(14));
    coloca(Text5, 1100, 1300, 1200, 330);
    coloca(Text6, 1100, 1300, 1200, 330);
    construye_rotulos();
    // The figure page: kinds, figures, points or directions.
    Label21 = new QLabel(q(texto(691)), SSTab2->widget(15));
    Label22 = new QLabel(q(texto(1086)), SSTab2->widget(15));
    // Overrides the places the page loop gave these lists. They share one line of the page, and
    // tipo_figura_Click decides which of them show for the kind chosen.
    coloca(Combo[23], 300, 1500, 2400, 330);
    coloca(Label21, 2850, 1500, 600, 330);
    coloca(Combo[24], 3550, 1500, 2400, 330);
    coloca(Label22, 300, 1150, 1500, 330);
    coloca(Combo[21], 300, 1500, 5400, 330);
    // The activated signal comes from a choice of the user and not from code. Clearing and
    // refilling the lists, or setting their index to -1, therefore does not run these handlers.
    connect(Combo[22], &QComboBox::activated, this, [this](int) { tipo_figura_Click(); });
    connect(Combo[21], &QComboBox::activated, this, [this](int) { figura_Click(); });
    fecha_desde = new QLineEdit(SSTab2->widget(6));
    fecha_hasta = new QLineEdit(SSTab2->widget(6));
    coloca(fecha_desde, 2300, 700, 1800, 330);
    coloca(fecha_hasta, 2300, 1300, 1800, 330);
    // The filter reports the focus entering and leaving the date boxes to this window, which fills
    // in today's date on entry and checks the text on leaving.
    for (QLineEdit* caja : {fecha_desde, fecha_hasta}) caja->installEventFilter(this);
    // The two date pickers on one spot of the date page, hidden until their
    // button is pressed.
    QWidget* fechas = SSTab2->widget(6);
    Command14 = new QPushButton(q(texto(1522)), fechas);
    Command15 = new QPushButton(q(texto(1522)), fechas);
    coloca(Command14, 1125, 2535, 950, 465);
    coloca(Command15, 1110, 3465, 950, 465);
    for (int i = 0; i < 2; ++i) {
        // A reference to the member pointer, so one loop body creates both calendars and stores
        // each in its own member.
        platform::ui::VTCalendarWidget*& c = i == 0 ? VTCalendar1 : VTCalendar2;
        c = new platform::ui::VTCalendarWidget(fechas);
        c->model().InitProperties();
        c->model().Value(platform::CalDate{2001, 6, 3});
        coloca(c, 4300, 300, 3630, 2700);
        c->hide();
        connect(c, &platform::ui::VTCalendarWidget::clicked, this, [this, i] { calendario_Click(i); });
        // A single click writes the date to its box and leaves the calendar open for another
        // choice; a double click puts the calendar away.
        connect(c, &platform::ui::VTCalendarWidget::doubleClicked, c, &QWidget::hide);
    }
    connect(Command14, &QPushButton::clicked, this, [this] {
        VTCalendar1->show();
        VTCalendar1->raise();
    });
    connect(Command15, &QPushButton::clicked, this, [this] {
        VTCalendar2->show();
        VTCalendar2->raise();
    });
    List1 = new QListWidget(Frame5);
    Option3[0] = new QRadioButton(q(texto(1096)), Frame5);
    Option3[1] = new QRadioButton(q(texto(1097)), Frame5);
    // The pair gives the connector for the criterion to be added: agrega reads whether the second
    // button is checked at that moment. Changing it later does not go through to lines already in
    // the list.
    Option3[0]->setChecked(true);
    SSCommand[14] = new QPushButton(q(texto(1093)), Frame5);
    connect(SSCommand[14], &QPushButton::clicked, this, [this] { busca_Click(); });
    auto* command8 = new QPushButton(q(texto(1094)), Frame5);
    connect(command8, &QPushButton::clicked, this, [this] { quita_criterio_Click(); });
    auto* command7 = new QPushButton(q(texto(1095)), Frame5);
    connect(command7, &QPushButton::clicked, this, [this] { limpia_criterios_Click(); });
    SSCommand[15] = new QPushButton(q(texto(5)), Frame5);
    // Closing hides the frame and no more: the criteria and the choices in the lists are there
    // when muestra_busqueda shows it again.
    connect(SSCommand[15], &QPushButton::clicked, Frame5, &QWidget::hide);
    coloca(SSTab2, 75, 225, 8160, 4440);
    coloca(List1, 150, 5040, 6225, 1035);
    coloca(Option3[0], 555, 6570, 1665, 450);
    coloca(Option3[1], 3075, 6600, 1500, 405);
    coloca(SSCommand[14], 6510, 5070, 1700, 600);
    coloca(command8, 6510, 5730, 1700, 600);
    coloca(command7, 6510, 6375, 1700, 600);
    coloca(SSCommand[15], 6510, 7080, 1700, 600);
    Frame5->hide();
}

// Creates the labels of the search pages from a table. It must run after the pages and their lists
// exist, since it moves three lists and hangs the labels on the pages.
void Investiga::construye_rotulos() {
    // "body in sign" reads across: the second list moves right to leave the
    // word between them room.
    for (int n : {2, 4, 16}) coloca(Combo[n], 3300, 700, 2400, 330);
    struct Rotulo {
        // The address of the member to fill, since the label itself does not exist until the loop
        // below creates it.
        QLabel** etiqueta;
        int pagina, texto;
        double x, y, w, h;
        Qt::Alignment al;
    };
    const Qt::Alignment izq = Qt::AlignLeft | Qt::AlignVCenter, der = Qt::AlignRight | Qt::AlignVCenter,
                        centro = Qt::AlignCenter;
    const Rotulo rotulos[] = {
        {&Label4, 0, 1081, 2700, 700, 600, 330, centro},   {&Label5, 1, 1081, 2700, 700, 600, 330, centro},
        {&Label6, 2, 1012, 300, 350, 2400, 330, izq},      {&Label7, 4, 1014, 300, 350, 2400, 330, izq},
        {&Label10, 5, 355, 300, 350, 2400, 330, izq},      {&Label8, 6, 1086, 300, 700, 1900, 330, der},
        {&Label9, 6, 691, 300, 1300, 1900, 330, der},      {&Label12, 7, 303, 300, 350, 2400, 330, izq},
        {&Label13, 8, 304, 300, 350, 2400, 330, izq},      {&Label11, 9, 362, 300, 350, 2400, 330, izq},
        {&Label14, 10, 1091, 2850, 700, 2400, 330, izq},   {&Label15, 11, 1092, 300, 1300, 750, 330, izq},
        {&Label16, 12, 1081, 2700, 700, 600, 330, centro}, {&Label17, 13, 1070, 2850, 700, 2400, 330, izq},
        {&Label19, 14, 1092, 300, 1300, 750, 330, izq},
    };
    for (const Rotulo& r : rotulos) {
        *r.etiqueta = new QLabel(q(texto(r.texto)), SSTab2->widget(r.pagina));
        (*r.etiqueta)->setAlignment(r.al);
        coloca(*r.etiqueta, r.x, r.y, r.w, r.h);
    }
}

// Gives colours and fonts and decides no places. Its bold fonts do affect the layout:
// coloca_controles measures captions and counts with them, so they must be set before it runs.
void Investiga::aspecto_diseno() {
    // The search frame and its two connectors in the system's scroll-bar
    // grey; the count labels pink, the criteria panel pale yellow, boxed.
    const QColor barra(200, 200, 200);
    for (QWidget* w : {static_cast<QWidget*>(Frame5), static_cast<QWidget*>(Option3[0]),
                       static_cast<QWidget*>(Option3[1])}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, barra);
        // The two option buttons are in the loop with the frame so that their ground does not
        // stand out as patches against it.
        p.setColor(QPalette::Button, barra);  // a button fills with this role
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    auto fuente = [](double puntos) {
        QFont f(platform::ui::debian_face("MS Sans Serif"));
        f.setPointSizeF(puntos);
        f.setBold(true);
        return f;
    };
    for (QRadioButton* o : Option3) o->setFont(fuente(8.25));
    auto fondo = [](QLabel* l, const QColor& c) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
    };
    // The centring here replaces the left alignment the constructor gave these two labels; Label2
    // keeps it.
    for (QLabel* l : {Label18, Label20}) {
        fondo(l, QColor(255, 192, 192));
        l->setFont(fuente(9.75));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    fondo(Label3, QColor(255, 255, 192));
    Label3->setFont(fuente(8.25));
    Label2->setFont(fuente(8.25));
}

// Brings the criterion pages back to their starting state for a new session. The order of the
// items is part of the meaning: agrega_de_pagina passes on the position of a choice, counted from
// 1, so the lists must stay in the order listas_criterio gives. The names and models are loaded
// first because that function works from them.
void Investiga::llena_listas() {
    EstadoInvestigacion& e = investigacion();
    llena_vocabulario(e);
    std::string error;
    // A failure is told and the filling goes on, so that the pages that need no figure models can
    // still be used.
    if (!carga_modelos_investigacion(e, error))
        platform::dialogs().message("The aspect-figure models could not be read: " + error, Buttons::Ok,
                                    Icon::Exclamation, "");
    const ListasCriterio l = listas_criterio(e);
    // List1 shows lineas_criterio row for row, and quita_criterio_Click turns a row into a line
    // number. The two must be emptied together.
    List1->clear();
    e.lineas_criterio.clear();
    // Covers the lists up to 24. The typed ones from 27 on are not touched and keep their values,
    // while 5, 6 and 7 are emptied here and filled only on demand by llena_valores.
    for (int n = 1; n <= 24; ++n)
        if (Combo[n]) Combo[n]->clear();
    auto llena = [this](std::initializer_list<int> combos, const std::vector<std::string>& items) {
        for (int n : combos)
            for (const std::string& s : items) Combo[n]->addItem(q(s));
    };
    llena({1, 3, 8, 10, 12, 19}, l.cuerpos);
    llena({11}, l.retrogrados);
    llena({2, 16, 17}, l.signos);
    llena({4, 18, 14, 15}, l.casas);
    llena({9, 13}, l.aspectos);
    llena({22}, l.tipos_figura);
    llena({20}, l.puntos);
    // Adding the first item to an empty list box makes it the current one. Going back to -1 leaves
    // nothing chosen, which pos in agrega_de_pagina reports as 0.
    for (int n = 1; n <= 24; ++n)
        if (Combo[n]) Combo[n]->setCurrentIndex(-1);
    // These show once a kind of figure has been chosen; tipo_figura_Click brings out the ones that
    // kind needs.
    for (int n : {21, 23, 24}) Combo[n]->hide();
    Label21->hide();
    Label22->hide();
}

// Lays out one record panel from top to bottom. Measures are shares of the frame's size, and y
// runs down as the rows are placed. etiqueta and caja hold the label and box numbers of one pane
// in the order of filas_panel, so the same code serves both panes.
void Investiga::coloca_panel(QGroupBox* marco, const int* etiqueta, const int* caja, QPushButton* boton) {
    const double w = marco->width() * platform::ui::screen_twips_per_pixel();
    const double h = marco->height() * platform::ui::screen_twips_per_pixel();
    // A row takes 2.5 percent of the height and the gap 0.25 percent. In a frame 10000 twips high,
    // rows are 250 high with 25 between them; the first stands at 200 and the second at 475.
    const double alto = 0.025 * h, hueco = 0.0025 * h;
    double y = 0.02 * h;
    // Places a label and its box and moves y to the next row. A negative l means no label, and a
    // height of 0 means the usual one. The box begins 0.02 after the label: with a label of 0.25
    // from 0.02, it runs from 0.29 to 0.94 of the width when it is 0.65 wide.
    auto fila = [&](int l, int c, double ancho_l, double ancho_c, double alto_l = 0, double alto_c = 0, double x0 = 0.02) {
        if (l >= 0) coloca(Label1[l], x0 * w, y, ancho_l * w, alto_l ? alto_l : alto);
        coloca(cajas_registro[c], (x0 + ancho_l + 0.02) * w, y, ancho_c * w, alto_c ? alto_c : alto);
        // Goes down by the taller of the two, so a label of two lines does not run into the row
        // below.
        y += std::max(alto_l ? alto_l : alto, alto_c ? alto_c : alto) + hueco;
    };
    // Rows as in filas_panel: 0 Nombre, 1 Apellido, 2 Hora, 3 Tipo, 4 Fecha,
    // 5 Cale, 6 Gmt, 7 Ciudad, 8 Pais, 9 Latitud, 10 Longitud, 11 Atributos,
    // 12 Evento, 13 Comentarios, 14..24 bodies, 25 SCasas, 26..31 cusps.
    fila(etiqueta[0], caja[0], 0.25, 0.65);
    fila(etiqueta[1], caja[1], 0.25, 0.65);
    // Hora and Tipo share a row, two labels and two boxes, which fila cannot do; y is moved by
    // hand after them.
    coloca(Label1[etiqueta[2]], 0.02 * w, y, 0.36 * w, alto);
    coloca(cajas_registro[caja[2]], 0.40 * w, y, 0.3 * w, alto);
    coloca(Label1[etiqueta[3]], 0.72 * w, y, 0.1 * w, alto);
    coloca(cajas_registro[caja[3]], 0.84 * w, y, 0.1 * w, alto);
    y += alto + hueco;
    // Fecha and Gmt have their labels above their boxes. Cale, which has no label, fills the space
    // between the two boxes, from 0.42 to 0.495 of the width.
    coloca(Label1[etiqueta[4]], 0.02 * w, y, 0.4 * w, 0.05 * h);
    coloca(Label1[etiqueta[6]], 0.515 * w, y, 0.4 * w, 0.05 * h);
    y += 0.05 * h + hueco;
    coloca(cajas_registro[caja[4]], 0.02 * w, y, 0.4 * w, alto);
    coloca(cajas_registro[caja[5]], 0.42 * w, y, 0.075 * w, alto);
    coloca(cajas_registro[caja[6]], 0.515 * w, y, 0.4 * w, alto);
    y += alto + hueco;
    fila(etiqueta[7], caja[7], 0.25, 0.65);
    fila(etiqueta[8], caja[8], 0.25, 0.65);
    fila(etiqueta[9], caja[9], 0.35, 0.365, 0.05 * h);
    fila(etiqueta[10], caja[10], 0.35, 0.365, 0.05 * h);
    fila(etiqueta[11], caja[11], 0.225, 0.7);
    fila(etiqueta[12], caja[12], 0.225, 0.7);
    fila(etiqueta[13], caja[13], 0.225, 0.7, 0, 0.05 * h);
    for (int k = 0; k < 11; ++k) {
        // Kept because fila moves y on, and the right-hand column must stand level with the body
        // of the same turn.
        const double y_fila = y;
        fila(etiqueta[14 + k], caja[14 + k], 0.18, 0.365, k == 10 ? 0.05 * h : 0, 0, 0.01);
        if (k == 10) y = y_fila + alto + hueco;
        // To the right of the bodies come SCasas beside the first and the six cusps beside the
        // second to the seventh: k = 1 gives row 26 of filas_panel, k = 6 row 31.
        if (k == 0) coloca(cajas_registro[caja[25]], 0.595 * w, y_fila, 0.375 * w, alto);
        if (k >= 1 && k <= 6) {
            coloca(Label1[etiqueta[25 + k]], 0.595 * w, y_fila, 0.05 * w, alto);
            coloca(cajas_registro[caja[25 + k]], 0.665 * w, y_fila, 0.275 * w, alto);
        }
    }
    coloca(boton, 0.6 * w, 0.885 * h, boton == Command2 ? 1320 : 1350, 795);
}

// tope is the left edge of the neighbouring control, in pixels of the same parent. The height is
// only ever raised here, so a label that has grown stays so until coloca_controles gives it its
// design size again. It must be called again after each change of the text.
void Investiga::cabe_rotulo(QLabel* l, int tope) {
    // The count in the design's bold face wraps to more lines than the
    // design's box holds: the box widens towards the control beside it,
    // then grows downwards for what still does not fit.
    const int margen = 4;
    // With the label at x = 9 and tope = 262, the width may rise to 249, since 9 + 249 is the
    // limit of 258. The loop ends sooner if the wrapped text already fits the height.
    int w = l->width();
    while (l->heightForWidth(w) > l->height() && l->x() + w + 1 <= tope - margen) ++w;
    l->resize(w, std::max(l->height(), l->heightForWidth(w)));
}

void Investiga::cabe_en_marco(QRadioButton* const (&opciones)[3]) {
    // The design's widths were measured for the old 8-point face; where a
    // caption no longer fits its button, the three are laid side by side at
    // the widths their captions need, sharing what room the frame has left,
    // and the frame grows into the gap beside it when that is not enough.
    bool cortada = false;
    // Sums the widths the three captions ask for, whether or not each is cut, because one cut
    // caption is enough to have them all laid out anew.
    int necesita = 0;
    for (QRadioButton* o : opciones) {
        cortada = cortada || o->sizeHint().width() > o->width();
        necesita += o->sizeHint().width();
    }
    // When every caption fits, the places coloca_controles has just given are left alone.
    if (!cortada) return;
    QWidget* marco = opciones[0]->parentWidget();
    const int x0 = opciones[0]->x(), margen = 4;
    if (x0 + necesita + margen > marco->width()) marco->resize(x0 + necesita + margen, marco->height());
    // The room left over is shared equally. With a frame of 222, x0 = 4 and 190 needed, 24 pixels
    // remain and each button gets 8 more. If the frame had to grow, it was made exactly wide
    // enough and the share is 0.
    const int holgura = (marco->width() - margen - x0 - necesita) / 3;
    int x = x0;
    for (QRadioButton* o : opciones) {
        const int w = o->sizeHint().width() + holgura;
        o->setGeometry(x, o->y(), w, o->height());
        x += w;
    }
}

// Sets the layout for the present size of the window, from the design's measures and not from the
// last layout, so it can run at each activation. The order matters: controls get their design
// places, then labels and buttons are widened to fit their texts, and the search frame follows
// because it is placed under those labels.
void Investiga::coloca_controles() {
    const auto& a = settings::ajustes_perfil();
    const auto& fuentes = settings::ajustes_fuentes();
    const double tpp = platform::ui::screen_twips_per_pixel();
    // The stored sizes are used when they are above zero; otherwise the window keeps the size it
    // has, turned into twips.
    place_twips(0, 0, a.screen_width > 0 ? a.screen_width : width() * tpp,
                app::app().window_height > 0 ? app::app().window_height : height() * tpp);
    // The controls take their places in what the main window shows of it.
    const double W = placed_size().width() * tpp, H = placed_size().height() * tpp;
    coloca(SSTab1, 0, 0, W, H);
    // The pages lie below the tab strip; their controls' places count from the strip's top.
    const QPoint pagina = static_cast<const PestanasInvestiga*>(SSTab1)->origen_paginas();
    // Turns a place counted from the top left of the tab widget into one on its page. If the pages
    // begin 25 pixels down and a pixel is 15 twips, 375 is taken off: a y of 435 becomes 60.
    const auto en_pagina = [&](QWidget* c, double x, double y, double w, double h) {
        coloca(c, x - pagina.x() * tpp, y - pagina.y() * tpp, w, h);
    };
    for (QTableView* g : {DBG1, DBG2}) en_pagina(g, 0.01 * W, 0.21 * H, 0.68 * W, 0.775 * H);
    for (QGroupBox* f : {Frame1, Frame3}) en_pagina(f, 0.7 * W, 0.04 * H, 0.29 * W, 0.95 * H);
    // A record's wheel covers the band above the grid whole: on a large
    // screen 0.04 H and 0.005 W lie below and right of the count labels'
    // corner (90, 435), which would show in slivers beside the wheel.
    const double tope_carta = std::max(pagina.y() * tpp, std::min(0.04 * H, 435.0));
    const double izquierda_carta = std::min(0.005 * W, 90.0);
    // The left and top edges are taken off the size again, so the right edge stays at 0.695 W and
    // the lower one at 0.99 H wherever the wheel begins.
    for (QWidget* p : {Picture1, Picture2})
        en_pagina(p, izquierda_carta, tope_carta, 0.695 * W - izquierda_carta, 0.99 * H - tope_carta);
    coloca(Picprog, (W - 4665) / 2, 4830, 4665, 1320);
    en_pagina(Label20, 135, 435, 2130, 570);
    en_pagina(Label2, 3930, 960, 4080, 630);
    en_pagina(Frame2, 165, 975, 3330, 660);
    en_pagina(Label18, 90, 450, 2130, 570);
    en_pagina(Label3, 3990, 450, 4230, 1125);
    en_pagina(Command9, 2280, 570, 1650, 390);
    en_pagina(Frame4, 120, 1080, 3330, 630);
    const double x2[] = {60, 1110, 2205}, w2[] = {1050, 1125, 1065};
    const double x1[] = {45, 1140, 2205}, w1[] = {1050, 885, 1065};
    for (int i = 0; i < 3; ++i) {
        coloca(orden_trabajo[i], x2[i], 195, w2[i], 315);
        coloca(orden_resultado[i], x1[i], i == 2 ? 180 : 195, w1[i], 315);
    }
    // Both calls compare the captions with the widths just set, so they must follow the loop
    // above.
    cabe_en_marco(orden_trabajo);
    cabe_en_marco(orden_resultado);
    // Label2 and Command9 mark how far the count labels may widen, so they must already have their
    // places. abre and busca_Click repeat the call when they write a new count.
    cabe_rotulo(Label20, Label2->x());
    cabe_rotulo(Label18, Command9->x());
    coloca_busqueda();
    coloca(Command4, 90, 75, 900, 375);
    coloca(Command3, 90, 75, 900, 375);
    QFont fuente(q(fuentes.fuente_texto));
    fuente.setPointSizeF(8.25);
    fuente.setBold(false);
    for (QWidget* t : cajas_registro)
        if (t) t->setFont(fuente);
    // Splits the label and box numbers of filas_panel by pane, because coloca_panel takes plain
    // lists for one pane. The size of 32 is the number of rows in that table.
    int e[2][32], c[2][32];
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 32; ++i) {
            e[p][i] = filas_panel[i].etiqueta[p];
            c[p][i] = filas_panel[i].caja[p];
        }
    coloca_panel(Frame1, e[0], c[0], Command2);
    coloca_panel(Frame3, e[1], c[1], Command1);
    const double ancho_tab = SSTab2->width() * platform::ui::screen_twips_per_pixel();
    const double alto_tab = SSTab2->height() * platform::ui::screen_twips_per_pixel();
    // Places the adding buttons as shares of the tabbed box. With its 8160 by 4440 twips that is
    // about 6120 across and 3330 down. The test of the parent leaves out buttons 14 and 15, which
    // lie on the frame and keep their fixed places.
    for (QPushButton* b : SSCommand)
        if (b && b->parentWidget() == SSTab2)
            coloca(b, 0.75 * ancho_tab, 0.75 * alto_tab, 0.18 * ancho_tab, 0.15 * alto_tab);
}

// Reads the places of the labels as they are now, so it must run after anything that made them
// grow. The labels of both panes count, whichever tab is in front, so the frame has one place for
// both.
void Investiga::coloca_busqueda() {
    // The search frame lies over the grid, not over the band above it: the
    // record count, the database and the order (or the result's count and
    // criteria) stay in view, whole, while criteria are chosen. The band's
    // labels grow with their texts.
    const double tpp = platform::ui::screen_twips_per_pixel();
    const double W = placed_size().width() * tpp, H = placed_size().height() * tpp;
    const int pagina = SSTab1->y() + static_cast<const PestanasInvestiga*>(SSTab1)->origen_paginas().y();
    int tope = pagina + DBG1->y();
    // Finds the lowest edge among the labels and the top of the grid, in window pixels.
    // QRect::bottom() is the last row inside the rectangle, so adding 4 leaves three free rows.
    for (const QWidget* w : {static_cast<QWidget*>(Label20), static_cast<QWidget*>(Label2),
                             static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Label18),
                             static_cast<QWidget*>(Label3), static_cast<QWidget*>(Command9),
                             static_cast<QWidget*>(Frame4)})
        tope = std::max(tope, pagina + w->geometry().bottom() + 4);
    // The height is what remains down to 0.99 H, so a lower top makes the frame shorter and does
    // not push it past the window.
    coloca(Frame5, 0.005 * W, tope * tpp, 0.69 * W, 0.99 * H - tope * tpp);
}

void Investiga::muestra_busqueda() {
    // A record's wheel lies over the band the search engine leaves in view:
    // the wheel goes, as it would at the search.
    if (!Picture1->isHidden()) cierra_carta_trabajo_Click();
    if (!Picture2->isHidden()) cierra_carta_resultado_Click();
    // Placed again at each showing, because the labels may have grown with a new count since the
    // last layout.
    coloca_busqueda();
    Frame5->show();
    Frame5->raise();
}

// Shows the box with these lines and this bar value. The events are processed at the end so that
// the box is really painted before the caller begins work that blocks the window. Callers close it
// with fin_progreso.
void Investiga::progreso(const std::vector<std::string>& lineas, int valor) {
    std::string t;
    for (const std::string& l : lineas) t += (t.empty() ? "" : "\n") + l;
    Picprog_lineas->setText(q(t));
    PB1->setValue(valor);
    Picprog->raise();
    Picprog->show();
    QApplication::processEvents();
}

void Investiga::fin_progreso() {
    PB1->setValue(100);
    Picprog->hide();
}

// Sets headings, widths and hidden columns after a source has been bound, since it goes by the
// columns the model has then. Columns from 14 up to ocultas_hasta are hidden: with 31 a column 32
// stays in view, with 49 it does not.
void Investiga::columnas(QTableView* grid, platform::ui::DatabaseTableModel* datos, int ocultas_hasta) {
    const double t = platform::ui::screen_twips_per_pixel();
    for (int c = 0; c < datos->columnCount(); ++c) {
        grid->setColumnHidden(c, c >= 14 && c <= ocultas_hasta);
        if (c < 14) {
            datos->set_caption(c, captions_grid[c] ? q(texto(captions_grid[c])) : QString());
            grid->setColumnWidth(c, static_cast<int>(anchos_grid[c] / t));
            // Comes after the caption and the design width, so that the heading is measured with
            // its new text and the width can only be corrected from there.
            platform::ui::widen_to_heading(grid, c);
        }
    }
}

// Tells three cases apart: a message box of this window closing, a return to a running session,
// and a new session. Only the last clears the criteria and orders and asks for a database;
// en_curso_ marks the difference and cierra_Click takes it back.
void Investiga::Form_Activate() {
    // A message box of this window's own commands takes the activation away
    // and gives it back: that is no new activation.
    if (en_dialogo_ > 0) return;
    const auto& a = settings::ajustes_perfil();
    EstadoInvestigacion& e = investigacion();
    // A running session shows the database being researched, which need not be the program's
    // current one.
    pon_titulo(en_curso_ && !e.base_investigacion.empty() ? e.base_investigacion : a.base_actual);
    if (en_curso_) {
        // Back from the preview: the search, its result and its menus stay;
        // only the layout follows the area the window has now.
        app::ui::registra_activa(this);
        coloca_controles();
        return;
    }
    en_curso_ = true;
    SSTab2->setCurrentIndex(0);
    app::ui::registra_activa(this);
    // The commands that need an open database are out of reach until archivo_Click has accepted
    // one.
    for (QAction* m : {bu36, sif36, act36, ar34_1, ap35}) m->setVisible(false);
    coloca_controles();
    in37[1]->setChecked(a.incluye_16_nuevas);
    in37[2]->setChecked(a.incluye_incompletas);
    SSTab1->hide();
    Frame5->hide();
    {
        // The blocker keeps the change of tab from calling pestana_Click through the signal; it is
        // called by hand instead, and only if the result tab was in front.
        QSignalBlocker b(SSTab1);
        const bool era_1 = SSTab1->currentIndex() == 1;
        SSTab1->setCurrentIndex(0);
        if (era_1) pestana_Click();
    }
    SSTab1->setTabText(0, q(texto(1064)));
    // Read before the buttons are reset, since afterwards the old choice is lost. setChecked does
    // not run the order handlers, so they are called below where the order has really changed.
    const bool cambia_trabajo = !orden_trabajo[0]->isChecked(), cambia_resultado = !orden_resultado[0]->isChecked();
    e.campo_orden_trabajo = e.campo_orden_resultado = "nombre";
    orden_trabajo[0]->setChecked(true);
    orden_resultado[0]->setChecked(true);
    if (cambia_trabajo) orden_trabajo_Click(0);
    if (cambia_resultado) orden_resultado_Click(0);
    llena_listas();
    set_pointer(platform::ui::Pointer::Default);
    // The question comes once the activation is over, so that leaving at
    // its Cancel does not run inside the showing of the window.
    if (!pregunta_pendiente_) {
        // Several activations can come before the event loop runs the timer; the flag sees to it
        // that the question is queued once.
        pregunta_pendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            pregunta_pendiente_ = false;
            // The window may have been closed while the question was waiting, and then it is not
            // asked.
            if (shown()) archivo_Click(0);
        });
    }
}

bool Investiga::Form_Unload() {
    cierra_Click();
    return true;
}

// Gives the text as the panel shows it, so a position comes in its readable form and not as the
// stored code. A slot without a box gives an empty string, because qobject_cast of null is null.
QString Investiga::texto_caja(int indice) const {
    QWidget* caja = cajas_registro[indice];
    if (auto* l = qobject_cast<QLineEdit*>(caja)) return l->text();
    if (auto* v = qobject_cast<QPlainTextEdit*>(caja)) return v->toPlainText();
    return {};
}

// Shows the controls of the tab in front, hides those of the other and takes away the other pane's
// wheel. It sets the state from the current index and does not switch it over, so calling it
// twice, through the signal and by hand, does no harm.
void Investiga::pestana_Click() {
    const bool cero = SSTab1->currentIndex() == 0;
    for (QWidget* w : {static_cast<QWidget*>(DBG1), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Label20),
                       static_cast<QWidget*>(Frame2)})
        w->setVisible(cero);
    for (QWidget* w : {static_cast<QWidget*>(DBG2), static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Frame4),
                       static_cast<QWidget*>(Command9), static_cast<QWidget*>(Label18), static_cast<QWidget*>(Label3)})
        w->setVisible(!cero);
    (cero ? Picture2 : Picture1)->hide();
}

CartaRegistro Investiga::carta_del_registro(int pane) const {
    // The record's own stored codes, not the pane's boxes: those show the
    // positions in their readable form.
    const platform::ui::DatabaseTableModel* datos = pane == 0 ? Data1 : Data2;
    const int fila = (pane == 0 ? mapa1_ : mapa2_)->currentIndex();
    // Reads from the row the mapper stands on. The callers ask hay_registro first, so that there
    // is such a row.
    const auto campo = [&](const char* nombre) { return datos->text(fila, columna_de(datos, nombre)); };
    // The cusps go in the order C1, C10, C2, C3, C11, C12, not by house number. carga_registro
    // receives them by position, so the order must not be changed on this side alone.
    static const char* const campos_cuspides[] = {"C1", "C10", "C2", "C3", "C11", "C12"};
    static const char* const campos_puntos[] = {"SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN"};
    std::string cuspides[6], puntos[11];
    for (int k = 0; k < 6; ++k) cuspides[k] = campo(campos_cuspides[k]);
    for (int i = 0; i < 11; ++i) puntos[i] = campo(campos_puntos[i]);
    return carga_registro(cuspides, puntos);
}

// Draws the wheel of the pane's current record over its grid, at the picture's present size. The
// surface is cleared first because the former record's wheel would otherwise show through, and
// update() asks for the new image to be painted.
void Investiga::grafica_Z(int pane) {
    const CartaRegistro c = carta_del_registro(pane);
    platform::ui::SurfaceWidget* pic = pane == 0 ? Picture1 : Picture2;
    pic->show();
    pic->raise();
    platform::ui::ImageSurface& s = pic->surface();
    s.clear();
    dibuja_registro(s, c, pic->width(), pic->height());
    pic->update();
}

void Investiga::carta_trabajo_Click() {
    if (!hay_registro(0)) return;
    grafica_Z(0);
    Command4->show();
    Command4->raise();
}

void Investiga::carta_resultado_Click() {
    if (!hay_registro(1)) return;
    Command3->show();
    // The button that opens the search gives way to the wheel here; cierra_carta_resultado_Click
    // brings it back, so a wheel should be closed through that method and not just hidden.
    Command9->hide();
    grafica_Z(1);
    Command3->raise();
}

void Investiga::cierra_carta_resultado_Click() {
    Picture2->hide();
    Command3->hide();
    Command9->show();
}

void Investiga::cierra_carta_trabajo_Click() {
    Picture1->hide();
    Command4->hide();
}

void Investiga::opciones_figuras_Click(int indice) {
    if (indice == 1 || indice == 2) platform::ui::toggle(in37[indice]);
    // Both settings are written from the marks at each call. Form_Activate reads them back into
    // the marks when a new session starts.
    settings::ajustes_perfil().incluye_16_nuevas = in37[1]->isChecked();
    settings::ajustes_perfil().incluye_incompletas = in37[2]->isChecked();
}

// Entry 1 saves the result; any other index asks which database to research. Yes takes the current
// one, No lets the user pick a file, Cancel leaves research. The choice becomes the researched
// database only after it has passed the checks below, so a refused file leaves the one before in
// place.
void Investiga::archivo_Click(int indice) {
    EnDialogo dialogo(en_dialogo_);
    if (indice == 1) return guarda_resultado();
    const auto& a = settings::ajustes_perfil();
    EstadoInvestigacion& e = investigacion();
    set_pointer(platform::ui::Pointer::Hourglass);
    const Answer r = platform::dialogs().message(texto(891) + " " + text::shown_path(a.base_actual) + "\r" + texto(902),
                                                 Buttons::YesNoCancel, Icon::Information, "");
    if (r == Answer::Cancel) return cierra_Click();
    std::string elegida = a.base_actual;
    if (r == Answer::No) {
        elegida = platform::dialogs().open_file(texto(903), platform::folders().databases_folder, "*.mdb");
        // An empty name or the bare pattern means that no file was picked; the pointer is put back
        // and nothing else changes.
        if (elegida.empty() || elegida == "*.mdb") return set_pointer(platform::ui::Pointer::Default);
    }
    std::string por_que;
    std::error_code ec;
    // The cheap tests come first and each gives its own reason. The file is opened last, read
    // only, and its tables are listed to find out whether it can be read at all; the temporary
    // connection closes at the end of that statement.
    if (!std::filesystem::exists(elegida, ec)) por_que = "the file does not exist";
    else if (data::es_archivo_access(elegida))
        por_que = "it is an old Access database; open it once from the File menu to convert it";
    else {
        try {
            platform::Database::open(elegida, platform::Database::Access::ReadOnly).table_names();
        } catch (const platform::DatabaseError& err) {
            por_que = err.what();
        }
    }
    if (!por_que.empty()) {
        set_pointer(platform::ui::Pointer::Default);
        platform::dialogs().message(text::shown_path(elegida) + " cannot be researched: " + por_que, Buttons::Ok,
                                    Icon::Exclamation, "");
        return;
    }
    e.base_investigacion = elegida;
    pon_titulo(elegida);
    Frame5->hide();
    progreso({texto(326), texto(893)}, 5);
    {
        // With the signal blocked, pestana_Click runs once below, also when tab 0 was already in
        // front and no signal would have come.
        QSignalBlocker b(SSTab1);
        SSTab1->setTabText(1, QString());
        SSTab1->setCurrentIndex(0);
    }
    pestana_Click();
    // The bar's first 15 percent are for this preparation; abre spreads the remaining 85 over the
    // records.
    PB1->setValue(15);
    abre();
    SSTab1->show();
    fin_progreso();
    // The print menu is missing from the list on purpose of the flow: it appears with busca_Click,
    // when there is a result to print.
    for (QAction* m : {bu36, sif36, act36, ar34_1}) m->setVisible(true);
    set_pointer(platform::ui::Pointer::Default);
}

// Rebuilds the work table of the chosen database and binds the first pane to it. Besides
// archivo_Click, fin_lote calls it after a batch, so that both panes show the recomputed data.
void Investiga::abre() {
    EstadoInvestigacion& e = investigacion();
    // Both models let go of their source first, so that neither grid reads the table while it is
    // being rebuilt.
    Data1->release();
    Data2->release();
    set_pointer(platform::ui::Pointer::Hourglass);
    Label2->setText(q(text::shown_path(e.base_investigacion)));
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2), static_cast<QWidget*>(DBG1)})
        w->show();
    ResultadoTrabajo r = reconstruye_trabajo(e.base_investigacion, [this](std::size_t hechas, std::size_t todas) {
        // With 50 of 200 records done, 85 * 50 / 200 gives 21 and the bar stands at 36. The
        // maximum with 1 avoids a division by zero when there are no records.
        PB1->setValue(15 + static_cast<int>(85 * hechas / std::max<std::size_t>(todas, 1)));
        QApplication::processEvents();
    });
    e.tabla_trabajo = "TBTEM";
    if (r.hecho) {
        try {
            Data1->set_source(e.base_investigacion, "TBTEM", "", {},
                              orden_por(e.campo_orden_trabajo));
        } catch (const platform::DatabaseError& err) {
            platform::dialogs().message(std::string("The work table cannot be read: ") + err.what(), Buttons::Ok,
                                        Icon::Exclamation, "");
        }
        // Also the base of the percentages in progreso_lote, so it has to be renewed with each
        // rebuild.
        e.total_trabajo = Data1->rowCount();
        Label20->setText(q(texto(1015) + "  " + std::to_string(e.total_trabajo)));
        cabe_rotulo(Label20, Label2->x());
        columnas(DBG1, Data1, 31);
        // The boxes are tied to the new columns before the first record is shown; the other way
        // round they would be filled through the old mapping.
        enlaza_panel(*mapa1_, Data1, cajas_registro, 0);
        muestra_primero(0);
    }
    Label2->setText(q(text::shown_path(e.base_investigacion) + " - " + e.tabla_trabajo));
    // A search made before is run again over the rebuilt table, so the result pane does not keep
    // records from the old one.
    if (!e.condicion_busqueda.empty()) enlaza_resultado(false);
    set_pointer(platform::ui::Pointer::Default);
    // Told last, with the pointer back to normal. A rebuild that failed gives its error; one that
    // worked but passed over records gives the list of those.
    if (!r.hecho)
        platform::dialogs().message(text::shown_path(e.base_investigacion) + " cannot be researched: " + r.error, Buttons::Ok,
                                    Icon::Exclamation, "");
    else if (!r.omitidas.empty())
        platform::dialogs().message(mensaje_omitidas(r.omitidas), Buttons::Ok, Icon::Information, "");
}

// Binds the result pane to the present condition and order; without a condition there is nothing
// to bind. solo_14 hides the columns up to 49 instead of 31.
void Investiga::enlaza_resultado(bool solo_14) {
    EstadoInvestigacion& e = investigacion();
    if (e.condicion_busqueda.empty()) return;
    // The query text is kept for printing and preview, which read their records with it. Making it
    // here, at each change of condition or order, keeps the report in the order of the grid.
    e.consulta_busqueda = consulta_resultado(e.condicion_busqueda, e.campo_orden_resultado);
    try {
        Data2->set_source(e.base_investigacion, "TBTEM", e.condicion_busqueda, e.valores_busqueda,
                          orden_por(e.campo_orden_resultado));
    } catch (const platform::DatabaseError&) {
        // After the release hay_registro answers no, so muestra_primero empties the boxes and
        // closes an open wheel instead of leaving the last record in view.
        Data2->release();
        muestra_primero(1);
        return;
    }
    columnas(DBG2, Data2, solo_14 ? 49 : 31);
    enlaza_panel(*mapa2_, Data2, cajas_registro, 1);
    muestra_primero(1);
}

bool Investiga::hay_registro(int pane) const {
    const platform::ui::DatabaseTableModel* datos = pane == 0 ? Data1 : Data2;
    // The model is asked for its rows only if it is bound to a source.
    return datos->bound() && datos->rowCount() > 0;
}

void Investiga::muestra_primero(int pane) {
    // A new record set (a search, an order, a rebuild): no wheel of a record
    // of the set before stays over it.
    if (!(pane == 0 ? Picture1 : Picture2)->isHidden()) {
        if (pane == 0) cierra_carta_trabajo_Click();
        else cierra_carta_resultado_Click();
    }
    // Selecting the row moves the mapper through the grid's signal, but a row that is already
    // current sends none; toFirst makes sure the boxes are filled in that case too.
    if (hay_registro(pane)) {
        (pane == 0 ? DBG1 : DBG2)->selectRow(0);
        (pane == 0 ? mapa1_ : mapa2_)->toFirst();
        return;
    }
    // The mapper keeps what its boxes showed when there is no row to show.
    for (const FilaPanel& f : filas_panel) {
        QWidget* caja = cajas_registro[f.caja[pane]];
        if (auto* l = qobject_cast<QLineEdit*>(caja)) l->clear();
        else if (auto* v = qobject_cast<QPlainTextEdit*>(caja)) v->clear();
    }
}

// The order is stored in any case. Without a search there is nothing to sort, and the next one
// will use it.
void Investiga::orden_resultado_Click(int indice) {
    EstadoInvestigacion& e = investigacion();
    set_pointer(platform::ui::Pointer::Hourglass);
    e.campo_orden_resultado = campos_orden[indice];
    if (!e.condicion_busqueda.empty()) {
        progreso({texto(326)}, 5);
        enlaza_resultado(true);
        fin_progreso();
    }
    set_pointer(platform::ui::Pointer::Default);
}

void Investiga::orden_trabajo_Click(int indice) {
    EstadoInvestigacion& e = investigacion();
    e.campo_orden_trabajo = campos_orden[indice];
    // Before a database has been chosen the order is only remembered, and abre binds with it
    // later.
    if (!Data1->bound() && e.base_investigacion.empty()) return;
    progreso({texto(326), texto(1065)}, 5);
    try {
        Data1->set_source(e.base_investigacion, "TBTEM", "", {},
                          orden_por(e.campo_orden_trabajo));
        // The boxes are not mapped again here: it is the same table with the same fields, and only
        // the order of the rows differs.
        columnas(DBG1, Data1, 31);
        muestra_primero(0);
    } catch (const platform::DatabaseError& err) {
        platform::dialogs().message(std::string("The work table cannot be read in the new order: ") + err.what(),
                                    Buttons::Ok, Icon::Exclamation, "");
    }
    fin_progreso();
}

void Investiga::pon_titulo(const std::string& base) {
    if (app::ui::mdibase())
        app::ui::mdibase()->set_caption(app::ui::titulo_propio() + " - " + texto(1063) + " - ", base);
}

// Ends the session and returns to the data window. Clearing en_curso_ makes the next activation
// start anew; the panes are hidden and their sources released so that the database is not held by
// the grids. The menu entries, Form_Unload and Cancel at the question all come through here.
void Investiga::cierra_Click() {
    en_curso_ = false;
    SSTab1->hide();
    Data1->release();
    Data2->release();
    // The main window's title is its own again, not an empty bar.
    if (app::ui::mdibase()) app::ui::mdibase()->pon_titulo_propio();
    data::ui::frm_datos().show_window();
    quit();
}

void Investiga::salir_Click() { cierra_Click(); }

// Prints the whole result, reading the records one page at a time and not all at once. The guard
// covers the entire command, because dialogs opened during it would otherwise count as a new
// activation when they close.
void Investiga::print_Click(int) {
    EnDialogo dialogo(en_dialogo_);
    const EstadoInvestigacion& e = investigacion();
    const int n = paginas_reporte(e.total_resultado);
    platform::ui::print_command(
        *this, 0,
        [&](auto& s, auto d) {
            for (int p = 1; p <= n; ++p) {
                // A new page is begun before each page but the first, so that no blank sheet comes
                // at the start or at the end.
                if (p > 1) platform::ui::new_printer_page();
                long primer = 0, fin = 0;
                rango_pagina(p, e.total_resultado, primer, fin);
                std::vector<FilaReporte> filas;
                try {
                    filas = filas_reporte(e.base_investigacion, e.consulta_busqueda, e.valores_busqueda, primer, fin);
                } catch (const platform::DatabaseError& err) {
                    // The pages after would fail alike: the print ends here, told once.
                    platform::dialogs().message("The found records cannot be read, so the report stops before page " +
                                                    std::to_string(p) + ": " + err.what(),
                                                Buttons::Ok, Icon::Exclamation, "");
                    return;
                }
                pr_reporte(s, d, filas, primer, p, e.texto_criterios, caption());
            }
        },
        texto(450));
}

void Investiga::preview_Click(int) {
    const EstadoInvestigacion& e = investigacion();
    const int n = paginas_reporte(e.total_resultado);
    // A reference to the shared page number, so limiting it here also corrects it for whoever
    // turns the pages, and the drawing function reads the number as it stands when it runs.
    int& p = platform::print_state().preview_page;
    p = std::clamp(p, 1, n);
    platform::ui::preview_command(*this, 0, [&](auto& s, auto d) {
        long primer = 0, fin = 0;
        rango_pagina(p, e.total_resultado, primer, fin);
        std::vector<FilaReporte> filas;
        try {
            // Unlike printing, which stops at a read error, the preview still draws its page, with
            // no records on it.
            filas = filas_reporte(e.base_investigacion, e.consulta_busqueda, e.valores_busqueda, primer, fin);
        } catch (const platform::DatabaseError& err) {
            platform::dialogs().message("The found records cannot be read; the page shows none of them: " +
                                            std::string(err.what()),
                                        Buttons::Ok, Icon::Exclamation, "");
        }
        pr_reporte(s, d, filas, primer, p, e.texto_criterios, caption());
    });
    platform::ui::PreviewWindow& v = platform::ui::preview_window();
    // On page 1 of 3 only the next button shows, on page 2 both, on page 3 only the previous one.
    v.next_button()->setVisible(p < n);
    v.previous_button()->setVisible(p > 1);
}

// Turns the choices on one search page into a criterion; pagina is the tab's index. The criterion
// functions may give back none, and then nothing is added. A page that sets no connector forms
// passes the empty set on to agrega.
void Investiga::agrega_de_pagina(int pagina) {
    auto texto_de = [this](int n) { return Combo[n] ? cp(Combo[n]->currentText()) : std::string(); };
    // A list's choice by its position, from 1; 0 when nothing is chosen.
    auto pos = [this](int n) { return Combo[n]->currentText().isEmpty() ? 0 : Combo[n]->currentIndex() + 1; };
    std::optional<Criterio> c;
    Conectores formas;
    switch (pagina) {
    case 0: c = criterio_cuerpo_signo(pos(1), pos(2)); break;
    case 1: c = criterio_cuerpo_casa(pos(3), pos(4)); break;
    case 3: c = criterio_aspecto_cuerpos(pos(8), pos(9), pos(10)); break;
    case 10:
        // The choices here begin two numbers further on than the position in the list: the first
        // is passed as 3. The test keeps "nothing chosen" at 0, which would otherwise become 2.
        c = criterio_retrogrado(pos(11) ? pos(11) + 2 : 0);
        formas = conectores_de_retrogrado();
        break;
    case 11: c = criterio_aspecto_cuspide(pos(12), pos(13), pos(14), cp(Text5->text())); break;
    case 12: c = criterio_cuspide_signo(pos(15), pos(16)); break;
    case 13:
        c = criterio_interceptados(pos(17));
        formas = conectores_de_interceptados();
        break;
    case 14:
        set_pointer(platform::ui::Pointer::Hourglass);
        c = criterio_punto_casa(pos(18), pos(19), pos(20), cp(Text6->text()));
        // Takes away the progress box if making this criterion brought it up through the shared
        // callbacks.
        fin_progreso();
        set_pointer(platform::ui::Pointer::Default);
        break;
    // The figure page goes its own way, because it must first look into the work table and has
    // messages of its own.
    case 15: return agrega_figura_Click();
    case 2: c = criterio_igual(0, texto_de(5)); formas = conectores_de_igual(0); break;
    case 4: c = criterio_igual(1, texto_de(6)); break;
    case 5: c = criterio_igual(2, texto_de(7)); break;
    case 6: c = criterio_fechas(cp(fecha_desde->text()), cp(fecha_hasta->text())); break;
    case 7: c = criterio_prefijo(0, texto_de(27)); break;
    case 8: c = criterio_prefijo(1, texto_de(28)); break;
    case 9: c = criterio_prefijo(2, texto_de(29)); formas = conectores_de_prefijo(2); break;
    default: return;
    }
    if (c) agrega(*c, formas);
}

void Investiga::agrega(const Criterio& c, const Conectores& formas) {
    EstadoInvestigacion& e = investigacion();
    // Refused when the list already holds max_criterios criteria; the state is then left to stand
    // and the user is told.
    if (!agrega_criterio(e, c, Option3[1]->isChecked(), formas)) {
        platform::dialogs().message("The criteria list holds " + std::to_string(max_criterios) +
                                        " criteria: remove one before adding another.",
                                    Buttons::Ok, Icon::Exclamation, "");
        return;
    }
    // Shows the line that agrega_criterio has just appended, so the list on screen stays level
    // with lineas_criterio.
    List1->addItem(q(e.lineas_criterio.back()));
}

// Arranges the page for the kind of figure chosen: one body, two bodies, or a figure from the
// model tables. The kinds are told apart by their caption, so the texts compared here must be the
// ones llena_listas put in the list and must differ from each other.
void Investiga::tipo_figura_Click() {
    const EstadoInvestigacion& e = investigacion();
    const std::string tipo = cp(Combo[22]->currentText());
    auto puntos = [this, &e](QComboBox* c) {
        c->clear();
        // The names go in from 1 to 11, so an item's position plus one is the body's number;
        // agrega_figura_Click relies on that.
        for (int i = 1; i <= 11; ++i) c->addItem(q(e.nombres_cuerpos_inv[i]));
        c->setCurrentIndex(-1);
    };
    if (tipo == texto(1072)) {
        for (QWidget* w : std::initializer_list<QWidget*>{Combo[21], Label21, Label22, Combo[24]}) w->hide();
        Combo[23]->show();
        puntos(Combo[23]);
    } else if (tipo == texto(1073)) {
        Combo[21]->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{Combo[23], Label21, Label22, Combo[24]}) w->show();
        puntos(Combo[23]);
        puntos(Combo[24]);
    } else if (tipo == texto(1158) || tipo == texto(1071)) {
        Combo[21]->show();
        for (QWidget* w : std::initializer_list<QWidget*>{Label21, Label22, Combo[24], Combo[23]}) w->hide();
        Combo[21]->clear();
        QFont f(q(settings::ajustes_fuentes().fuente_texto));
        Combo[21]->setFont(f);
        const auto& filas = tipo == texto(1158) ? e.modelos.cuadrangulares : e.modelos.triangulos;
        const std::string* ultimo = nullptr;
        std::vector<std::string> items;
        for (const figures::Modelo& m : filas) {
            // Only neighbours are compared: names A, A, B, A would give A, B, A. The pointer
            // refers to the name inside the model table, which does not change during the loop.
            if (ultimo && m.nombre == *ultimo) continue;  // a run of one name gives one item
            items.push_back(item_figura(m.nombre));
            ultimo = &m.nombre;
        }
        // A sorted list: the items in text order, whatever the table's.
        std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
            return platform::compare_nocase(text::cp1252_to_utf8(a), text::cp1252_to_utf8(b)) < 0;
        });
        // Sorting does not upset the choice, since the figure is later found by the code at the
        // end of the item's text and not by its position.
        for (const std::string& i : items) Combo[21]->addItem(q(i));
        Combo[21]->setCurrentIndex(-1);
    }
}

void Investiga::figura_Click() {
    const std::string item = cp(Combo[21]->currentText());
    // The code closes the item (characters 41-42 for names up to 40).
    const int codigo = item.size() >= 2 ? static_cast<int>(text::val(item.substr(item.size() - 2))) : 0;
    // Codes 69 to 72 also need a direction, so the second list appears with its two choices. It is
    // refilled at each change of figure, which drops the choice made for the figure before.
    Combo[23]->setVisible(codigo >= 69 && codigo <= 72);
    Combo[23]->clear();
    Combo[23]->addItem(q(texto(1159)));
    Combo[23]->addItem(q(texto(1091)));
    Combo[23]->setCurrentIndex(-1);
}

// Checks the work table and then builds the entry code and the description for the kind chosen. An
// incomplete choice returns without a message and adds nothing.
void Investiga::agrega_figura_Click() {
    EnDialogo dialogo(en_dialogo_);
    std::optional<bool> falta;
    try {
        falta = falta_codigo_figura(investigacion().base_investigacion);
    } catch (const platform::DatabaseError& err) {
        platform::dialogs().message(std::string("The work table cannot be read: ") + err.what(), Buttons::Ok,
                                    Icon::Exclamation, "");
        return;
    }
    // The answer has three states: none when the table has no records, true when the search cannot
    // go on until the user has acted on the message, and false when it can.
    if (!falta) {
        platform::dialogs().message("The work table holds no records to search.", Buttons::Ok, Icon::Information, "");
        return;
    }
    if (*falta) {
        platform::dialogs().message(texto(909), Buttons::Ok, Icon::Information, "");
        return;
    }
    const std::string tipo = cp(Combo[22]->currentText());
    if (tipo.empty()) return;
    const std::string figura = cp(Combo[21]->currentText()), punto = cp(Combo[23]->currentText()),
                      otro = cp(Combo[24]->currentText());
    // isHidden tells whether the list itself was hidden, whatever its parents do; isVisible would
    // also be false because of a hidden parent.
    const bool con_punto = !Combo[23]->isHidden();
    // The last two characters of the item are the code, and up to 39 from the start, trimmed, are
    // the name.
    auto codigo = [&] { return figura.substr(figura.size() >= 2 ? figura.size() - 2 : 0); };
    auto nombre = [&] { return data::recorta(figura.substr(0, std::min<std::size_t>(39, figura.size()))); };
    std::string entrada, descripcion;
    if (tipo == texto(1158)) {
        if (figura.empty()) return;
        entrada = codigo() + " ";
        descripcion = texto(1161) + " " + nombre();
    } else if (tipo == texto(1071)) {
        if (figura.empty() || (con_punto && punto.empty())) return;
        // The third character of the entry: D or R by the direction chosen, a blank where the
        // figure has none. Code 70 with the first direction gives "70D".
        const std::string letra = !con_punto ? " " : punto == texto(1159) ? "D" : punto == texto(1091) ? "R" : " ";
        entrada = codigo() + letra;
        descripcion = texto(1161) + " " + data::recorta(figura.substr(0, std::min<std::size_t>(39, figura.size())) +
                                                        " " + (con_punto ? punto : std::string()));
    } else if (tipo == texto(1072)) {
        if (punto.empty()) return;
        entrada = entrada_no_aspectado(Combo[23]->currentIndex() + 1);
        descripcion = punto + " " + texto(1162);
    } else if (tipo == texto(1073)) {
        if (punto.empty() || otro.empty()) return;
        // Both lists hold the same bodies in the same order, so equal positions mean the same
        // body, and a figure between a body and itself is refused.
        if (Combo[23]->currentIndex() == Combo[24]->currentIndex()) {
            platform::dialogs().message(texto(910), Buttons::Ok, Icon::Information, "");
            set_pointer(platform::ui::Pointer::Default);
            return;
        }
        entrada = entrada_lineal(Combo[23]->currentIndex() + 1, Combo[24]->currentIndex() + 1);
        descripcion = texto(1074) + " " + punto + " " + texto(691) + " " + otro;
    } else {
        return;
    }
    if (auto c = criterio_figura(entrada, descripcion)) agrega(*c, {});
}

// Writes the clicked day into the box that belongs to the calendar. A choice that fecha_elegida
// does not accept is told, and the calendar closes without touching the box.
void Investiga::calendario_Click(int cual) {
    platform::ui::VTCalendarWidget* c = cual == 0 ? VTCalendar1 : VTCalendar2;
    c->raise();
    const platform::VTCalendar& m = c->model();
    if (std::optional<std::string> f = data::fecha_elegida(m.Day(), m.Month(), m.Year())) {
        (cual == 0 ? fecha_desde : fecha_hasta)->setText(q(*f));
    } else {
        EnDialogo dialogo(en_dialogo_);
        platform::dialogs().message(texto(372), Buttons::Ok, Icon::None, "");
        c->hide();
    }
}

// Offers today's date when the box is entered empty; a date already there is not replaced. Day and
// month are written with two digits and a blank comes before the year.
void Investiga::fecha_hasta_GotFocus() {
    if (!fecha_hasta->text().isEmpty()) return;
    const QDate hoy = QDate::currentDate();
    fecha_hasta->setText(QString::asprintf("%02d/%02d/ %04d", hoy.day(), hoy.month(), hoy.year()));
}

// Checks a date box the user has just left. An empty one brings a message and gets the focus back;
// a text goes through verifica_fecha and is replaced by its result, or cleared when it is refused.
void Investiga::fecha_LostFocus(QLineEdit* caja) {
    if (en_fecha_) return;  // the message box of this box took the focus
    en_fecha_ = true;
    EnDialogo dialogo(en_dialogo_);
    std::string t = cp(caja->text()), r;
    if (t.empty()) {
        platform::dialogs().message(texto(caja == fecha_desde ? 911 : 912), Buttons::Ok, Icon::None, "");
        // With this reason the box that loses the focus, perhaps the other date box, is not taken
        // by eventFilter as left by the user, so it is not checked in turn.
        caja->setFocus(Qt::OtherFocusReason);
    } else {
        caja->setText(engine::verifica_fecha(t, r) ? q(r) : QString());
    }
    en_fecha_ = false;
}

bool Investiga::eventFilter(QObject* o, QEvent* e) {
    if (o == fecha_hasta && e->type() == QEvent::FocusIn) fecha_hasta_GotFocus();
    if ((o == fecha_desde || o == fecha_hasta) && e->type() == QEvent::FocusOut) {
        // Only the user's leaving counts: not a window or a box that comes
        // in front, nor the page being hidden.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
            r == Qt::ShortcutFocusReason)
            fecha_LostFocus(static_cast<QLineEdit*>(o));
    }
    // The filter only looks on: the event is not swallowed here, so the box still draws and
    // handles its focus as usual.
    return ChildWindow::eventFilter(o, e);
}

// Shows the progress box and returns the function a batch calls as it advances. texto_linea
// chooses the wording: 1066 for the houses, with the system's name, and any other number for the
// figures, with a running count.
ProgresoLote Investiga::progreso_lote(int texto_linea, const std::string& sistema) {
    Picprog->raise();
    Picprog->show();
    PB1->setValue(0);
    // Held by a shared pointer, so the clock lives on after this method returns and copies of the
    // function use the same one.
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    // At least 1, because the percentage divides by it and a table without records would give 0.
    const long total = std::max(1L, investigacion().total_trabajo);
    return [this, reloj, total, texto_linea, sistema](const std::string& tabla, const std::string& nombre, long hechos) {
        // The box is drawn at most every 50 ms; the batch takes no input.
        if (reloj->elapsed() < 50 && hechos < total) return;
        reloj->restart();
        const std::string l2 = texto_linea == 1066 ? texto(1066) + " " + sistema + " " + tabla
                                                   : " " + texto(1164) + " " + tabla;
        const std::string l1 = texto_linea == 1066 ? texto(326) : " " + texto(1163) + std::to_string(hechos);
        Picprog_lineas->setText(q(l1 + "\n" + l2 + "\n" + (texto_linea == 1066 ? "" : " ") + nombre));
        // 250 of 1000 give 25. The limit of 100 covers a batch that goes through more records than
        // the work table counted.
        PB1->setValue(static_cast<int>(std::min(100L, 100 * hechos / total)));
        // repaint() draws at once without running the event loop, so no click can start another
        // command in the middle of the batch.
        Picprog->repaint();
    };
}

// Common end of both batches, failed or not: it closes the progress box, rebuilds the work table
// from the changed database and only then tells what was not read or passed over. Nothing is said
// when there is nothing to report.
void Investiga::fin_lote(const ResultadoLote& r) {
    fin_progreso();
    abre();
    set_pointer(platform::ui::Pointer::Default);
    std::string aviso = mensaje_no_leidos(r);
    for (const std::string& f : r.fallidas) aviso += (aviso.empty() ? "" : "\r") + ("Passed over " + f);
    if (!aviso.empty()) {
        EnDialogo dialogo(en_dialogo_);
        platform::dialogs().message(aviso, Buttons::Ok, Icon::Information, "");
    }
}

// Recomputes the stored cusps in another house system, after asking. An index without a system is
// ignored, and so is the system used last, since the cusps are already in it.
void Investiga::sistema_casas_Click(int indice) {
    const std::optional<engine::SistemaCasas> sistema = sistema_de_entrada(indice);
    if (!sistema) return;
    {
        EnDialogo dialogo(en_dialogo_);
        if (platform::dialogs().message(texto(908), Buttons::YesNo, Icon::Information, "") != Answer::Yes) return;
    }
    // A choice: the mark shows the system the database was last recomputed in.
    const std::string nombre = texto(252 + indice);
    if (nombre == sistema_recalculo) return;
    sistema_recalculo = nombre;
    for (int k = 0; k <= 6; ++k) sif37[k]->setChecked(texto(252 + k) == sistema_recalculo);
    set_pointer(platform::ui::Pointer::Hourglass);
    ResultadoLote r;
    try {
        r = recalcula_cuspides(investigacion().base_investigacion, *sistema, nombre, progreso_lote(1066, nombre));
    } catch (const platform::DatabaseError& e) {
        // An error from the database becomes one more entry in the list of failures, so the run
        // still ends in fin_lote, which puts back the pointer and the progress box and tells the
        // user.
        r.fallidas.push_back(e.what());
    }
    fin_lote(r);
}

void Investiga::codifica_figuras_Click(int indice) {
    if (indice != 3) return;
    {
        EnDialogo dialogo(en_dialogo_);
        if (platform::dialogs().message(texto(907), Buttons::YesNo, Icon::Information, "") != Answer::Yes) return;
    }
    figuras_act();
}

// Codes the aspect figures of the researched database. The models are loaded again first; if that
// fails the batch is not started, but fin_lote is still called to restore the window and report
// it.
void Investiga::figuras_act() {
    EstadoInvestigacion& e = investigacion();
    set_pointer(platform::ui::Pointer::Hourglass);
    std::string error;
    ResultadoLote r;
    if (!carga_modelos_investigacion(e, error)) {
        r.fallidas.push_back("the aspect-figure models: " + error);
        return fin_lote(r);
    }
    try {
        r = codifica_figuras(e.base_investigacion, e.modelos, progreso_lote(1163, {}));
    } catch (const platform::DatabaseError& err) {
        r.fallidas.push_back(err.what());
    }
    fin_lote(r);
}

// The shown list and the stored lines go together. The condition of the last search is not
// touched, so its result stays in view until another search is made.
void Investiga::limpia_criterios_Click() {
    List1->clear();
    investigacion().lineas_criterio.clear();
}

void Investiga::quita_criterio_Click() {
    EstadoInvestigacion& e = investigacion();
    const int k = List1->currentRow() + 1;
    quita_criterio(e, List1->currentItem() ? k : 0);
    // The list is written anew from the state and not just shortened by one row, so it also shows
    // any change the removal made to the remaining lines.
    List1->clear();
    for (const std::string& l : e.lineas_criterio) List1->addItem(q(l));
}

// Runs the search on the criteria in the list; with none it does nothing. The condition and its
// values go into the shared state before enlaza_resultado, which reads them from there, and the
// number of rows found then sets the count label and the pages of the report.
void Investiga::busca_Click() {
    EstadoInvestigacion& e = investigacion();
    if (e.lineas_criterio.empty()) return;
    ar34_1->setVisible(true);
    ap35->setVisible(true);
    // A new result may have fewer pages than the one before, so the preview begins again at the
    // first.
    platform::print_state().preview_page = 1;
    progreso({texto(326), texto(1067)}, 5);
    set_pointer(platform::ui::Pointer::Hourglass);
    SSTab1->setCurrentIndex(1);
    // Called by hand as well, because no signal comes when the result tab was already in front.
    pestana_Click();
    SSTab1->setTabText(1, q(texto(1068)));
    const Busqueda b = arma_busqueda(e);
    e.condicion_busqueda = b.condicion;
    e.valores_busqueda = b.valores;
    e.texto_criterios = b.texto;
    std::string panel = b.panel;
    // The panel text parts its lines with carriage returns, while the label breaks them at line
    // feeds.
    for (char& ch : panel)
        if (ch == '\r') ch = '\n';
    Label3->setText(q(panel));
    PB1->setValue(10);
    enlaza_resultado(false);
    e.total_resultado = Data2->rowCount();
    Label18->setText(q(texto(1069) + "  " + std::to_string(e.total_resultado)));
    // Comes after the new text, since the label is measured with it.
    cabe_rotulo(Label18, Command9->x());
    Frame5->hide();
    fin_progreso();
    set_pointer(platform::ui::Pointer::Default);
}

// Loads the values that occur in one field into its list. cual is the position given to the button
// in construye_busqueda, and both arrays below follow that order. The values are read in full
// before the first is added, so a read error leaves the list empty.
void Investiga::llena_valores(int cual) {
    static const char* const campos[] = {"Atributos", "Tipo", "Ciudad", "Nombre", "Apellido", "Comentarios"};
    static const int combos[] = {5, 6, 7, 27, 28, 29};
    QComboBox* combo = Combo[combos[cual]];
    combo->clear();
    set_pointer(platform::ui::Pointer::Hourglass);
    try {
        for (const std::string& v : valores_distintos(investigacion().base_investigacion, campos[cual]))
            combo->addItem(q(v));
    } catch (const platform::DatabaseError& err) {
        platform::dialogs().message(std::string("The values of the field cannot be read: ") + err.what(), Buttons::Ok,
                                    Icon::Exclamation, "");
    }
    // Leaves nothing chosen: adding items had made the first one current, and it would otherwise
    // count as the user's choice when the criterion is added.
    combo->setCurrentIndex(-1);
    set_pointer(platform::ui::Pointer::Default);
}

} // namespace vt::research::ui
