/*
 * Makes controls at twip positions for the data windows and runs the typing, checking and picking
 * of a date in a window's own boxes. The builders return plain pointers whose owner is the parent
 * widget, and columna_momento puts several of them together into one column. FamiliaFecha works on
 * boxes it was handed: entra and sale follow the focus, calendario and elige pass the date to and
 * from the picker, and ahora fills date and time together. Its public flag validando is shared
 * with the window, whose focus handlers test it to keep out while a check or a prompt is running.
 */
#include "data/ui/controles.hpp"

#include <QButtonGroup>

#include "data/clientes_editor.hpp"
#include "data/clientes_tabla.hpp"
#include "data/ui/panel_lugar_ui.hpp"
#include "data/ui/twips.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data::ui {

QPushButton* boton(QWidget* padre, double x, double y, double w, double h) {
    auto* b = new QPushButton(padre);
    coloca(b, x, y, w, h);
    return b;
}

// The height is fixed at 315, the same as in combo, so a box and a combo given the same y line up
// in one row.
QLineEdit* caja(QWidget* padre, double x, double y, double w, int largo) {
    auto* c = new QLineEdit(padre);
    coloca(c, x, y, w, 315);
    c->setMaxLength(largo);
    return c;
}

// The object name is how a window finds the label again to caption it with findChild; with a null
// name the label can only be reached through the returned pointer.
QLabel* etiqueta(QWidget* padre, const char* nombre, double x, double y, double w, double h) {
    auto* l = new QLabel(padre);
    if (nombre) l->setObjectName(nombre);
    coloca(l, x, y, w, h);
    return l;
}

QComboBox* combo(QWidget* padre, double x, double y, double w) {
    auto* b = new QComboBox(padre);
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    coloca(b, x, y, w, 315);
    return b;
}

void muestra_desde_inicio(QComboBox* c) {
    QLineEdit* e = c->lineEdit();
    // A combo that is not editable has no line edit, so there is nothing to keep at its start.
    if (!e) return;
    // Not while the user types into it.
    QObject::connect(e, &QLineEdit::textChanged, e, [e] {
        if (!e->hasFocus()) e->setCursorPosition(0);
    });
    // Typing leaves the cursor at the end, so the start is shown again once the entry is finished.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] { e->setCursorPosition(0); });
}

// Rows hang from y: with y = 500 the date row is at 500, the calendar options at 900, the time at
// 1280, the offset at 1680 and the note runs from 2080 to 2840. What a page puts below has to
// start after y + 2340.
ColumnaMomento columna_momento(QWidget* pagina, QObject* dueno, double y) {
    ColumnaMomento m;
    etiqueta(pagina, "Label1_1", 120, y + 20, 1300);
    m.fecha = caja(pagina, 1450, y, 1500);
    m.Command6 = boton(pagina, 3050, y - 30, 1800);
    // The group makes the two calendar options exclusive between themselves only, apart from other
    // radio buttons on the same page.
    auto* calendario = new QButtonGroup(dueno);
    for (int i = 0; i < 2; ++i) {
        m.Option3[i] = new QRadioButton(pagina);
        coloca(m.Option3[i], 1450 + 1700 * i, y + 400, 1600, 280);
        calendario->addButton(m.Option3[i]);
    }
    m.Option3[0]->setChecked(true);
    etiqueta(pagina, "Label1_2", 120, y + 800, 1300);
    m.mehora = caja(pagina, 1450, y + 780, 1500, 8);
    m.mehora->setInputMask("99:99:99;_");
    m.SSCommand3 = boton(pagina, 3050, y + 750, 1800);
    etiqueta(pagina, "Label1_13", 120, y + 1200, 1300);
    m.Combo1 = combo(pagina, 1450, y + 1180, 1500);
    m.Combo1->addItems({" 00:00", "-01:00", "-02:00", "-03:00"});
    m.Command22 = boton(pagina, 3050, y + 1150, 1800);
    m.Command14 = boton(pagina, 0, 0, 10, 10);
    m.Command14->hide();
    m.Label2 = new QLabel(pagina);
    m.Label2->setFrameShape(QFrame::Box);
    m.Label2->setWordWrap(true);
    m.Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    coloca(m.Label2, 120, y + 1580, 4730, 760);
    return m;
}

std::vector<QWidget*> ColumnaMomento::orden() const {
    return {fecha, Command6, Option3[0], Option3[1], mehora, SSCommand3, Combo1, Command22};
}

std::vector<QWidget*> orden_lugar(const ColumnaLugar& columna) {
    const ControlesPanel& c = columna.c;
    return {c.DBCombo2,  c.DBCombo1, c.Text1,          c.list3,     c.cajas[1],
            c.cajas[2],  c.cajas[3], c.cajas[4],       c.cajas[5],  c.Command13,
            c.Command15, c.Command8, columna.Command9, c.Command11, c.SSCommand1};
}

// MatchFixedString alone ignores case, so the exact spelling is tried first. With "Ana" and "ANA"
// listed, "ANA" gives 1, while "ana" falls to the second search and gives 0.
int entrada_de_tabla(const QComboBox* c, const QString& tabla) {
    const int exacta = c->findText(tabla, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    return exacta >= 0 ? exacta : c->findText(tabla, Qt::MatchFixedString);
}

std::string textos(int n) { return settings::ajustes_textos().textos[n]; }

void avisa(const std::string& t) { platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::None, ""); }

std::string FamiliaFecha::texto() const { return cp(fecha_->text()); }

void FamiliaFecha::entra() {
    if (fecha_->text().isEmpty()) fecha_->setText(q(engine::fechas().fecha_hoy.substr(0, 10)));
    fecha_->selectAll();
    calendario_->hide();
}

void FamiliaFecha::sale(bool avisa_vacia) {
    if (validando) return;
    // The prompts take the focus away again; one check at a time.
    validando = true;
    if (fecha_->text().isEmpty()) {
        if (avisa_vacia) {
            avisa(textos(371));
            fecha_->setFocus();
            // Called directly, so the empty box gets today's date and its selection even if no
            // focus handler does it.
            entra();
        }
    } else {
        std::string t = texto();
        // The second argument is true for the Julian calendar; a window without the Gregorian
        // option (null) counts as Gregorian.
        normaliza_fecha_caja(t, gregoriano_ && !gregoriano_->isChecked());
        fecha_->setText(q(t));
    }
    validando = false;
}

void FamiliaFecha::calendario() {
    calendario_->raise();
    const platform::DateParts p = fecha_para_calendario(recorta(texto()), engine::fechas().fecha_hoy);
    try {
        // The date is set before the picker is shown, so it opens on the typed day.
        calendario_->model().Value(platform::CalDate{p.year, p.month, p.day});
    } catch (const std::exception&) {
        // A date the calendar cannot show leaves it where it was; the box keeps the typed date.
    }
    // isHidden tells whether the picker itself was hidden, whatever the state of the page around
    // it, so the button toggles reliably.
    if (calendario_->isHidden()) {
        calendario_->show();
        calendario_->setFocus();
    } else {
        calendario_->hide();
    }
}

void FamiliaFecha::elige() {
    calendario_->raise();
    const platform::VTCalendar& m = calendario_->model();
    // An empty result means the picked day was refused: the box keeps its text. After a good pick
    // the picker stays open, and closing it is left to the window.
    if (std::optional<std::string> f = fecha_elegida(m.Day(), m.Month(), m.Year())) {
        validando = true;
        fecha_->setText(q(*f));
        validando = false;
    } else {
        avisa(textos(372));
        calendario_->hide();
    }
}

void FamiliaFecha::ahora(const std::string& fecha_hoy) {
    fecha_->setText(q(fecha_hoy));
    hora_->setText(q(engine::fechas().hora_actual));
    gregoriano_->setChecked(true);
}

} // namespace vt::data::ui
