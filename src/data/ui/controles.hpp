#pragma once
// What the data windows share: controls made at their twip positions, the
// language texts and the plain message box, and the date-entry family on a
// window's own date box (entering and leaving it, the calendar button, the
// picker's click, the now button).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "platform/ui/vtcalendar_widget.hpp"

namespace vt::data::ui {

struct ColumnaLugar;

QPushButton* boton(QWidget* padre, double x, double y, double w, double h = 400);
QLineEdit* caja(QWidget* padre, double x, double y, double w, int largo = 32767);
QLabel* etiqueta(QWidget* padre, const char* nombre, double x, double y, double w, double h = 300);
// An editable combo that adds nothing to its list when typed into.
QComboBox* combo(QWidget* padre, double x, double y, double w);
// A narrow editable combo shows its name from the first letter (a line edit
// keeps its cursor at the end of a text set into it, showing the tail).
void muestra_desde_inicio(QComboBox* c);

// The moment column of the event and dated-chart windows from `y` (twips):
// date box with its calendar button and calendar options, time with the now
// button, the extra offset with the zone look-up, and the look-up's note.
struct ColumnaMomento {
    QLineEdit* fecha;
    QPushButton* Command6;
    QRadioButton* Option3[2];
    QLineEdit* mehora;
    QPushButton* SSCommand3;
    QComboBox* Combo1;
    QPushButton* Command22;
    QPushButton* Command14;  // hidden; the stored offset split
    QLabel* Label2;
    // Its controls as they read: the date row, the calendar, the time row,
    // the offset row.
    std::vector<QWidget*> orden() const;
};
ColumnaMomento columna_momento(QWidget* pagina, QObject* dueno, double y);

// The place column's controls as they read, from the continent down to the
// buttons under the boxes.
std::vector<QWidget*> orden_lugar(const ColumnaLugar& columna);

// The entry of a table box that names `tabla`: the one of that exact
// spelling, else one in another case (twin tables, whose names differ only
// in case, are listed as spelled); -1 when none.
int entrada_de_tabla(const QComboBox* c, const QString& tabla);

std::string textos(int n);
void avisa(const std::string& t);

// The date box of a window with its time box, Gregorian option and picker.
class FamiliaFecha {
public:
    FamiliaFecha(QLineEdit* fecha, QLineEdit* hora, QRadioButton* gregoriano, platform::ui::VTCalendarWidget* calendario)
        : fecha_(fecha), hora_(hora), gregoriano_(gregoriano), calendario_(calendario) {}

    // Entering: an exactly empty box takes today's date; the text is selected.
    void entra();
    // Leaving: an empty box is told (text 371) with the focus back when
    // `avisa_vacia`, else left; any other text goes through the validator.
    void sale(bool avisa_vacia);
    // The calendar button: the picker opens on the box's date, or closes.
    void calendario();
    // The picker's click: the picked day into the box, or text 372 and the
    // picker hidden for a year outside 100..9999.
    void elige();
    // The now button: start date, start time, Gregorian.
    void ahora(const std::string& fecha_hoy);
    // The box is being written by the program: its focus handlers keep out.
    bool validando = false;

private:
    std::string texto() const;
    QLineEdit* fecha_;
    QLineEdit* hora_;
    QRadioButton* gregoriano_;
    platform::ui::VTCalendarWidget* calendario_;
};

} // namespace vt::data::ui
