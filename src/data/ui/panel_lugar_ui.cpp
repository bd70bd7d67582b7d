/*
 * Connects a form's widgets to the handlers of a PanelLugar and builds the standard widget
 * layouts. A handler passes through corre, which copies the widgets into p_.cajas, runs it and
 * copies the result back; the version numbers of the lists and the time table tell the copy back
 * what has to be refilled. The zones grid, the time table and the map are shown in turn, so
 * showing one usually begins with hiding another. The zone look-up works partly on the widgets
 * themselves and uses corre for the steps that change the panel. The free functions at the end
 * serve the hosts: they create the controls, caption them and keep the full offset behind the
 * shortened one in the Offset box.
 */
#include "data/ui/panel_lugar_ui.hpp"

#include "platform/ui/grid_columns.hpp"

#include <QHeaderView>
#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

#include "data/clientes_estado.hpp"
#include "data/ui/controles.hpp"
#include "data/ui/twips.hpp"
#include "data/zona_horaria.hpp"
#include "platform/dialogs.hpp"
#include "platform/ui/image_surface.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data::ui {

namespace {

// The edit line shows `texto`; when the list holds it, as its current entry,
// so that leaving the edit line does not count as a fresh choice.
void muestra(QComboBox* c, const QString& texto) {
    // Empty or unlisted text gives -1. Setting that index clears the edit line, so the text is
    // written afterwards and may be one the list does not hold.
    const int i = texto.isEmpty() ? -1 : c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (c->currentIndex() != i) c->setCurrentIndex(i);
    if (c->currentText() != texto) c->setCurrentText(texto);
}

// Refills the list but keeps what the edit line showed. Signals stay blocked throughout, so that
// neither the clearing nor the new entries look like a choice to the connected handlers.
void llena(QComboBox* c, const std::vector<std::string>& filas) {
    const QSignalBlocker b(c);
    const QString texto = c->currentText();
    c->clear();
    QStringList l;
    l.reserve(static_cast<int>(filas.size()));
    for (const std::string& f : filas) l << q(f);
    c->addItems(l);
    // The open list is as wide as its longest name, not as its box.
    const QFontMetrics fm(c->view()->font());
    int ancho = 0;
    for (const QString& s : l) ancho = std::max(ancho, fm.horizontalAdvance(s));
    // Room for a scroll bar, the frames and some padding, so that the longest name is not cut when
    // the list has to scroll.
    const int extra = c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c) + 4 * c->view()->frameWidth() + 16;
    c->view()->setMinimumWidth(ancho + extra);
    // An empty combo box makes its first entry current when entries arrive; without this step that
    // entry could stand in for the text being restored.
    c->setCurrentIndex(-1);
    muestra(c, texto);
}

void pon_texto(QComboBox* c, const std::string& t) {
    const QSignalBlocker b(c);
    muestra(c, q(t));
}

// Rounds to the nearest pixel: at 15 twips per pixel, 255 twips give 17 pixels.
int pixeles(double twips) { return static_cast<int>(std::lround(twips / platform::ui::screen_twips_per_pixel())); }

void anchos(QTableView* g, const std::vector<int>& cols) {
    for (int i = 0; i < static_cast<int>(cols.size()); ++i) g->setColumnWidth(i, pixeles(cols[static_cast<std::size_t>(i)]));
    g->verticalHeader()->setDefaultSectionSize(pixeles(255));
}

// Each pair is a text number and a width in twips. The column count comes first because headings
// and widths apply only to columns that exist.
void columnas(QTableWidget* g, const std::vector<std::pair<int, int>>& cols) {
    g->setColumnCount(static_cast<int>(cols.size()));
    QStringList t;
    std::vector<int> w;
    for (const auto& [texto, ancho] : cols) {
        t << q(textos(texto));
        w.push_back(ancho);
    }
    g->setHorizontalHeaderLabels(t);
    anchos(g, w);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
}

} // namespace

// Controls a form does not have are null, and their part of the set-up is skipped. The model and
// the map hold references into p_, while the map belongs to its page, so this object has to live
// as long as the map can still paint.
PanelLugarUi::PanelLugarUi(QObject* dueno, FormaPanel forma, const ControlesPanel& c) : QObject(dueno), p_(forma), c_(c) {
    if (c_.Text1) c_.Text1->setReadOnly(true);
    if (c_.cajas[p_.forma().caja_ciudad]) c_.cajas[p_.forma().caja_ciudad]->setMaxLength(25);
    if (c_.pagina_mapa) {
        mapa_ = new MapaMundo(c_.pagina_mapa, p_.mapa, p_.forma().k);
        mapa_->refresca();
    }
    if (c_.DBGrid2) {
        // The model goes in before the widths are set, since the grid has no columns without it.
        // The edit triggers only open cells that the model's flags report as editable, so they
        // have no effect while permite_cambios is off.
        horario_ = new ModeloHorario(this, p_);
        c_.DBGrid2->setModel(horario_);
        c_.DBGrid2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
        anchos_horario();
    }
    if (c_.DBGrid1) {
        columnas(c_.DBGrid1, {{1410, 600}, {1411, forma == FormaPanel::Lugares ? 2350 : 3000}, {1151, 700}});
        c_.DBGrid1->hide();
    }
    // Wraps a panel handler in corre, so that a click works on what the widgets show now and its
    // result reaches them. A null button is passed over.
    auto con = [this](QPushButton* b, void (PanelLugar::*h)()) {
        if (b) connect(b, &QPushButton::clicked, this, [this, h] { corre([h](PanelLugar& p) { (p.*h)(); }); });
    };
    // The activated signal comes from a user's choice only, so the texts that escribe puts in the
    // list do not run the handler again.
    if (c_.DBCombo2) connect(c_.DBCombo2, &QComboBox::activated, this, [this] { corre([](PanelLugar& p) { p.continente_Click(); }); });
    con(c_.Command13, &PanelLugar::cambia_ciudad_Click);
    con(c_.Command15, &PanelLugar::anade_ciudad_Click);
    con(c_.Command8, &PanelLugar::borra_ciudad_Click);
    con(c_.SSCommand1, &PanelLugar::lugar_propio_Click);
}

// A missing widget leaves its field in the panel as it was.
void PanelLugarUi::lee() {
    CajasPanel& k = p_.cajas;
    if (c_.DBCombo2) k.continente = cp(c_.DBCombo2->currentText());
    if (c_.DBCombo1) k.pais = cp(c_.DBCombo1->currentText());
    if (c_.list3) k.ciudad = cp(c_.list3->currentText());
    if (c_.Text1) k.codigo = cp(c_.Text1->text());
    const VinculoPanel& v = p_.forma();
    for (int i : {v.caja_ciudad, v.caja_tabla, v.caja_gmt, v.caja_lat, v.caja_lon})
        if (c_.cajas[i]) k.caja[i] = cp(c_.cajas[i]->text());
    if (c_.Label2) k.label2 = cp(c_.Label2->text());
    // Clears the last focus request, so that the focus moves only when the handler about to run
    // asks for it.
    k.foco = -1;
}

void PanelLugarUi::escribe() {
    CajasPanel& k = p_.cajas;
    // The lists are refilled only when their version has moved on. This comes before the texts
    // below, because llena restores the old edit line and the panel's value then has to replace
    // it.
    if (k.version_listas != version_listas_) {
        if (c_.DBCombo2) llena(c_.DBCombo2, k.continentes);
        if (c_.DBCombo1) llena(c_.DBCombo1, k.paises);
        if (c_.list3) llena(c_.list3, k.ciudades);
        version_listas_ = k.version_listas;
    }
    if (c_.DBCombo2) pon_texto(c_.DBCombo2, k.continente);
    if (c_.DBCombo1) pon_texto(c_.DBCombo1, k.pais);
    if (c_.list3) pon_texto(c_.list3, k.ciudad);
    if (c_.Text1) c_.Text1->setText(q(k.codigo));
    const VinculoPanel& v = p_.forma();
    // Equal text is not set again: setText would move the cursor to the end and drop the selection
    // and undo history of a box the user is in.
    for (int i : {v.caja_ciudad, v.caja_tabla, v.caja_gmt, v.caja_lat, v.caja_lon})
        if (c_.cajas[i] && c_.cajas[i]->text() != q(k.caja[i])) c_.cajas[i]->setText(q(k.caja[i]));
    if (c_.Label2) c_.Label2->setText(q(k.label2));
    // A time table with no rows still resets the grid, but does not bring it to the front or hide
    // the zones.
    if (horario_ && k.version_horario != version_horario_) {
        horario_->recarga();
        if (horario_->rowCount() > 0) {
            c_.DBGrid2->setCurrentIndex(horario_->index(0, 0));
            // The chosen place's time table is what the tab shows from now
            // on, also before any zone look-up; it replaces the zone list.
            if (c_.DBGrid1) c_.DBGrid1->hide();
            c_.DBGrid2->show();
        }
        c_.DBGrid2->scrollToTop();
        version_horario_ = k.version_horario;
    }
    // A focus of 0 or more is an index into the box array, and -1 means no request.
    if (k.foco >= 0 && c_.cajas[k.foco]) c_.cajas[k.foco]->setFocus();
    if (mapa_) mapa_->refresca();
}

// Only the outermost call copies in and out. A nested copy in would overwrite what the outer
// handler has already changed in the panel with the old widget contents. Nested changes reach the
// widgets with the outer copy back, if they were made before it.
void PanelLugarUi::corre(const std::function<void(PanelLugar&)>& f) {
    if (dentro_) {  // a handler run from inside another works on the same copy
        f(p_);
        return;
    }
    dentro_ = true;
    lee();
    f(p_);
    escribe();
    dentro_ = false;
}

void PanelLugarUi::anchos_horario() {
    if (!c_.DBGrid2) return;
    // Widths in twips for the nine columns of ModeloHorario, in its order.
    anchos(c_.DBGrid2, {1400, 700, 600, 600, 600, 600, 600, 600, 900});
    for (int c = 0; c < 9; ++c) platform::ui::widen_to_heading(c_.DBGrid2, c);
}

// Returns false when the form has no zones grid or the database reports an error.
bool PanelLugarUi::llena_zonas() {
    if (!c_.DBGrid1) return false;
    try {
        BaseLugares b(p_.ruta());
        platform::Recordset r = b.db().query("SELECT tzone, descripcion, gmt FROM zones ORDER BY rowid");
        // The old rows go only after the query has succeeded, so a database that cannot be opened
        // leaves the former list in the grid.
        c_.DBGrid1->setRowCount(0);
        for (int fila = 0; !r.eof(); r.move_next(), ++fila) {
            c_.DBGrid1->insertRow(fila);
            // The table widget takes ownership of the items and deletes them with their rows.
            for (int col = 0; col < 3; ++col) c_.DBGrid1->setItem(fila, col, new QTableWidgetItem(q(r.value(col).as_text())));
        }
        ajusta_zonas();
        return true;
    } catch (const platform::DatabaseError&) {
        return false;
    }
}

void PanelLugarUi::muestra_zonas() {
    if (c_.DBGrid2) c_.DBGrid2->hide();
    corre([](PanelLugar& p) { p.mapa.visible = false; });
    // A missing grid also ends here, which is why it is tested again before hiding; past this
    // block DBGrid1 is known to exist.
    if (!llena_zonas()) {
        platform::dialogs().message("The places database cannot be read, so the zones cannot be shown.", platform::Buttons::Ok,
                                    platform::Icon::Exclamation, "");
        if (c_.DBGrid1) c_.DBGrid1->hide();
        return;
    }
    c_.DBGrid1->show();
    c_.DBGrid1->raise();
    // Repeated after the call in llena_zonas, because the description column is fitted only while
    // the grid is visible.
    ajusta_zonas();
}

void PanelLugarUi::ajusta_zonas() {
    // Codes and differences show whole, in the face the shown grid has.
    if (!c_.DBGrid1) return;
    QTableWidget* g = c_.DBGrid1;
    platform::ui::widen_to_cells(g, 0);
    platform::ui::widen_to_cells(g, 2);
    // The description gives up what they took, so that the differences stay
    // in view; a long list of abbreviations shows its start.
    const int resto = g->viewport()->width() - g->columnWidth(0) - g->columnWidth(2);
    // The column only ever shrinks here. With a viewport of 500 pixels and side columns of 60 and
    // 70, 370 remain: a description of 400 is cut to 370, one of 300 stays. A remainder of 40 or
    // less is ignored, as the column would be too narrow to read.
    if (g->isVisible() && resto > 40) g->setColumnWidth(1, std::min(g->columnWidth(1), resto));
}

// Needs list3 and the longitude and GMT boxes to exist; the grids, Label2 and Combo1 may be null.
void PanelLugarUi::consulta_zona(const std::string& fecha, const std::string& hora, QComboBox* Combo1) {
    if (c_.DBGrid1) c_.DBGrid1->hide();
    corre([](PanelLugar& p) { p.mapa.visible = false; });
    if (c_.Label2) c_.Label2->clear();
    const VinculoPanel& v = p_.forma();
    const std::string ciudad = cp(c_.list3->currentText());
    // Only the place the lists put the form at is looked up: variables left
    // by another record or pick would propose that place's zone.
    const bool situada = p_.situada(ciudad);
    // The proposal is an offset from the standard zone it names, so the
    // GMT box holds that zone: box and offset then sum to the total named.
    if (situada && !p_.gmt_zona.empty()) c_.cajas[v.caja_gmt]->setText(q(p_.gmt_zona));
    const std::string ninguno;
    // The boxes are read after the GMT box may have received the standard zone, so the look-up
    // counts from that zone and not from the value shown before. An unplaced city goes in with
    // empty country, zone table and standard zone.
    const ConsultaHoraria c{ciudad, fecha, hora, cp(c_.cajas[v.caja_lon]->text()), cp(c_.cajas[v.caja_gmt]->text()),
                            situada ? p_.cod_pais_actual : ninguno, situada ? p_.ttnr_ciudad : ninguno,
                            situada ? p_.gmt_zona : ninguno};
    FuenteLugares fuente(p_.ruta());
    const ResultadoHoraria r = consulta_horaria(c, fuente, textos);
    // An empty result keeps the time left by an earlier look-up. This happens before the test for
    // an unplaced city, so it applies to both cases.
    if (!r.hora_aux.empty()) clientes().hora_aux = r.hora_aux;
    if (!situada) {
        if (ciudad.empty() || !c_.Label2) return;
        std::string aviso;
        // The message is carried out of the handler and set afterwards, because the copy back at
        // the end of corre writes the panel's own label2 into the label.
        corre([&](PanelLugar& p) { aviso = p.fuera_del_atlas(ciudad); });
        c_.Label2->setText(q(aviso));
        return;
    }
    if (r.combo && Combo1) pon_offset(Combo1, *r.combo);
    QString explicacion = q(r.label2);
    // The label breaks lines at line feeds, so carriage returns are turned into them.
    explicacion.replace('\r', '\n');
    if (c_.Label2) c_.Label2->setText(explicacion);
    if (!r.muestra_grid) return;
    // Label2 already holds the explanation here: corre copies it into the panel and back, so it
    // lasts beyond this step unless the handler changes it.
    corre([&](PanelLugar& x) { x.lee_horario(r.usa, r.ttnr_grid); });
    if (c_.DBGrid2) c_.DBGrid2->show();
}

namespace {
// Names of two dynamic properties on the combo box, holding the text shown and the full offset
// behind it. They let pon_offset and offset_de share state without a class.
const char* const offset_mostrado = "vt_offset_mostrado";
const char* const offset_entero = "vt_offset_entero";
} // namespace

void pon_offset(QComboBox* Combo1, const std::string& offset) {
    const QString mostrado = q(texto_offset(offset));
    // The property serves as the mark that the handler is connected. Forgetting stores an empty
    // string, which is still a valid value, so a later call does not connect a second time.
    if (!Combo1->property(offset_entero).isValid()) {
        // On first use: any other text in the box forgets the whole offset.
        QObject::connect(Combo1, &QComboBox::currentTextChanged, Combo1, [Combo1](const QString& t) {
            if (t != Combo1->property(offset_mostrado).toString()) {
                Combo1->setProperty(offset_mostrado, QString());
                Combo1->setProperty(offset_entero, QString());
            }
        });
    }
    // Both properties are set before the text. The change signal then finds the text it expects;
    // in the other order the handler would see a foreign text and clear them.
    Combo1->setProperty(offset_mostrado, mostrado);
    Combo1->setProperty(offset_entero, q(offset));
    Combo1->setCurrentText(mostrado);
}

// The text is compared again here, so a change made with signals blocked, which the handler never
// hears of, does not return an outdated offset.
std::string offset_de(const QComboBox* Combo1) {
    const QString t = Combo1->currentText();
    const QString entero = Combo1->property(offset_entero).toString();
    if (!entero.isEmpty() && t == Combo1->property(offset_mostrado).toString()) return cp(entero);
    return cp(t);
}

// Creates no DBGrid2, Label2 or Label6, so those stay null and a panel built on this set has no
// time-table model. The box numbers come from the form's binding, the same one that lee and
// escribe use.
ControlesPanel crea_panel_lugar(QWidget* pagina, QWidget* pagina_mapa, FormaPanel forma, double x, double y) {
    ControlesPanel c;
    const VinculoPanel v = vinculo(forma);
    // Labels are not returned: pon_textos_panel finds them again by object name, so the names here
    // and there have to agree.
    auto etiqueta = [&](const char* nombre, double ex, double ey, double w) {
        auto* l = new QLabel(pagina);
        l->setObjectName(nombre);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        coloca(l, ex, ey, w, 315);
    };
    auto combo = [&](double cx, double cy, double w) {
        auto* b = new QComboBox(pagina);
        b->setEditable(true);
        // Text typed by the user stays in the edit line and is not added to the list on Enter.
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setMaxVisibleItems(16);
        coloca(b, cx, cy, w, 315);
        return b;
    };
    auto caja = [&](int i, double cx, double cy, double w) {
        c.cajas[i] = new QLineEdit(pagina);
        coloca(c.cajas[i], cx, cy, w, 315);
    };
    auto boton = [&](double bx, double by, double w) {
        auto* b = new QPushButton(pagina);
        coloca(b, bx, by, w, 420);
        return b;
    };
    // Rows are 420 twips apart and the fields 315 high, which leaves a gap of 105. The right-hand
    // column starts 4950 to the right of x, with its boxes another 1300 further on.
    etiqueta("Label1_12", x, y, 1300);
    c.DBCombo2 = combo(x + 1400, y, 2700);
    etiqueta("Label1_7", x, y + 420, 1300);
    c.DBCombo1 = combo(x + 1400, y + 420, 2700);
    c.Text1 = new QLineEdit(pagina);
    coloca(c.Text1, x + 4200, y + 420, 650, 315);
    etiqueta("Label1_11", x, y + 840, 1300);
    c.list3 = combo(x + 1400, y + 840, 2700);
    const double bx = x + 4950;
    etiqueta("Label1_4", bx, y, 1250);
    caja(v.caja_ciudad, bx + 1300, y, 2700);
    etiqueta("Label5_0", bx, y + 420, 1200);
    caja(v.caja_tabla, bx + 1300, y + 420, 700);
    etiqueta("Label1_3", bx, y + 840, 1200);
    caja(v.caja_gmt, bx + 1300, y + 840, 1000);
    etiqueta("Label1_5", bx, y + 1260, 1200);
    caja(v.caja_lat, bx + 1300, y + 1260, 1400);
    etiqueta("Label1_6", bx, y + 1680, 1200);
    caja(v.caja_lon, bx + 1300, y + 1680, 1400);
    c.Command13 = boton(x, y + 1400, 1300);
    c.Command15 = boton(x + 1400, y + 1400, 1300);
    c.Command8 = boton(x + 2800, y + 1400, 1300);
    // The atlas form goes without these two buttons; their pointers stay null and later code skips
    // them.
    if (forma != FormaPanel::Lugares) {
        c.Command11 = boton(x, y + 1900, 1300);
        c.SSCommand1 = boton(x + 1400, y + 1900, 1300);
    }
    c.DBGrid1 = new QTableWidget(pagina_mapa ? pagina_mapa : pagina);
    coloca(c.DBGrid1, 5000, 3450, 4215, 3945);
    c.pagina_mapa = pagina_mapa;
    return c;
}

// Compares without regard to case, so a city that differs from the list only in capitals does not
// run ciudad_Click. The closing step arranca_lugares runs either way.
void PanelLugarUi::sale_ciudad(QTabWidget* tab) {
    const QString ciudad = c_.cajas[p_.forma().caja_ciudad]->text();
    // Passing through the box is no pick: the lists stand on its city
    // already (a stored "MADRID" on the atlas's "Madrid"), and the place
    // loaded or typed stays.
    const bool otra = ciudad.compare(c_.list3->currentText(), Qt::CaseInsensitive) != 0;
    // Set before corre, whose copy in takes the city from this list; ciudad_Click would otherwise
    // work on the former one.
    if (otra) c_.list3->setCurrentText(ciudad);
    corre([otra](PanelLugar& p) {
        if (otra) p.ciudad_Click();
        p.arranca_lugares();
    });
    tab->setCurrentIndex(0);
}

// Pages 0 and 1 switch the map off, and page 2 goes on to abre_mapa, which finds the tab already
// in place and opens the map.
void PanelLugarUi::pestana(QTabWidget* tab) {
    const int t = tab->currentIndex();
    if (t == 0 || t == 1) corre([](PanelLugar& p) { p.mapa.visible = false; });
    if (t == 2) abre_mapa(tab);
}

// Works in two passes when another page is in front, and relies on the host connecting the strip's
// change of page to pestana; the second pass does the opening.
void PanelLugarUi::abre_mapa(QTabWidget* tab) {
    // Showing the tab runs the tab handler, which comes back here.
    if (tab->currentIndex() != 2) {
        tab->setCurrentIndex(2);
        return;
    }
    if (c_.DBGrid2) c_.DBGrid2->hide();
    corre([](PanelLugar& p) { p.mapa_Click(); });
}

void PanelLugarUi::abre_zonas(QTabWidget* tab) {
    // The page is turned first, since ajusta_zonas can fit the description only in a grid that is
    // visible.
    tab->setCurrentIndex(1);
    muestra_zonas();
}

// The boxes take the fixed places 1 to 5 for city, table, GMT, latitude and longitude, so the
// binding of a form that uses this column has to name the same numbers.
ColumnaLugar columna_lugar(QWidget* pagina, QWidget* rejillas, QWidget* mapa, double y, double ancho_horario) {
    ColumnaLugar r;
    ControlesPanel& c = r.c;
    etiqueta(pagina, "Label1_12", 120, y + 20, 1300);
    c.DBCombo2 = combo(pagina, 1450, y, 3400);
    etiqueta(pagina, "Label1_7", 120, y + 420, 1300);
    c.DBCombo1 = combo(pagina, 1450, y + 400, 2600);
    c.Text1 = caja(pagina, 4150, y + 400, 700, 8);
    c.Text1->setEnabled(false);
    etiqueta(pagina, "Label1_11", 120, y + 820, 1300);
    c.list3 = combo(pagina, 1450, y + 800, 3400);
    etiqueta(pagina, "Label1_4", 120, y + 1220, 1300);
    c.cajas[1] = caja(pagina, 1450, y + 1200, 1900, 25);
    etiqueta(pagina, "Label5_0", 3420, y + 1220, 950);
    c.cajas[2] = caja(pagina, 4400, y + 1200, 450);
    c.cajas[2]->setReadOnly(true);
    etiqueta(pagina, "Label1_3", 120, y + 1620, 1300);
    c.cajas[3] = caja(pagina, 1450, y + 1600, 1000);
    c.cajas[3]->setToolTip(QString::fromUtf8("+ west / \u2212 east of Greenwich (universal time = local time + difference)"));
    etiqueta(pagina, "Label1_5", 120, y + 2020, 1300);
    c.cajas[4] = caja(pagina, 1450, y + 2000, 1200);
    c.cajas[4]->setPlaceholderText(QStringLiteral("40.25.00 N"));
    etiqueta(pagina, "Label1_6", 2700, y + 2020, 900);
    c.cajas[5] = caja(pagina, 3600, y + 2000, 1250);
    c.cajas[5]->setPlaceholderText(QStringLiteral("003.42.00 W"));
    c.Command13 = boton(pagina, 120, y + 2450, 1050);
    c.Command15 = boton(pagina, 1220, y + 2450, 1050);
    c.Command8 = boton(pagina, 2320, y + 2450, 1050);
    // Returned beside the control set, which has no field for it; the host connects and captions
    // this button itself.
    r.Command9 = boton(pagina, 3420, y + 2450, 1430);
    c.Command11 = boton(pagina, 120, y + 2900, 1600);
    c.SSCommand1 = boton(pagina, 1770, y + 2900, 1600);
    // Both grids start at the same point of the page and overlap, so only one should show at a
    // time. This one starts hidden, and the PanelLugarUi constructor hides the other.
    c.DBGrid2 = new QTableView(rejillas);
    coloca(c.DBGrid2, 120, 120, ancho_horario, 6200);
    c.DBGrid2->hide();
    c.DBGrid1 = new QTableWidget(rejillas);
    coloca(c.DBGrid1, 120, 120, 4500, 6200);
    c.pagina_mapa = mapa;
    return r;
}

// Can be called again to change the language, since it only replaces captions. Labels that are not
// on the page and null buttons are skipped.
void pon_textos_panel(QWidget* pagina, const ControlesPanel& c, FormaPanel forma) {
    const std::pair<const char*, int> etiquetas[] = {{"Label1_12", 1413}, {"Label1_7", 356}, {"Label1_11", 1543},
                                                      {"Label1_4", forma == FormaPanel::DataEve || forma == FormaPanel::DataPar ? 355 : 1544},
                                                      {"Label5_0", 1415}, {"Label1_3", 357}, {"Label1_5", 358}, {"Label1_6", 359}};
    for (const auto& [nombre, n] : etiquetas)
        if (auto* l = pagina->findChild<QLabel*>(nombre)) l->setText(q(textos(n)));
    if (c.Command13) c.Command13->setText(q(textos(367)));
    if (c.Command15) c.Command15->setText(q(textos(370)));
    if (c.Command8) c.Command8->setText(q(textos(401)));
    if (c.Command11) c.Command11->setText(q(textos(404)));
    if (c.SSCommand1) c.SSCommand1->setText(q(textos(98)));
}

} // namespace vt::data::ui
