// Data_par: the dated-chart request window
#pragma once
// The dated-chart request window Data_par: the moment (date with its
// calendar, time, extra zone offset) and place (the place panel, the zone
// look-up and the zones grid) of a return, direction, daily or horary
// chart; with event analysis on, the stored events of the group in Combo2
// fill the boxes. Calculate (Command34) runs the request; close (Command10)
// hides the window with every box kept.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <memory>
#include <string>

#include "data/eventos_lectura.hpp"
#include "data/peticion.hpp"
#include "data/ui/controles.hpp"
#include "data/ui/panel_lugar_ui.hpp"
#include "platform/ui/child_window.hpp"
#include "platform/ui/vtcalendar_widget.hpp"

namespace vt::data::ui {

class DataPar : public platform::ui::ChildWindow {
public:
    DataPar();

    void Form_Activate() override;

    void evento_Click();  // a stored event chosen
    void calcula_Click();  // calculate
    void cierra_Click();  // close
    void historial_zona_Click();  // zone history look-up
    void offset_Click();  // offset against the reference zone
    void zonas_Click();  // zones grid
    void mapa_Click();  // world map
    void abre_calendario_Click();  // calendar button
    void calendario_Click();
    void ahora_Click();  // now
    void caja_GotFocus(int index);
    void caja_LostFocus(int index);
    void pestana_Click();

    // A technique menu's fill, then the window shown and the converse and
    // precession boxes enabled as the entry says.
    void abre(const LlenadoPeticion& l);

    std::string texto(int index) const;
    void pon_texto(int index, const std::string& t);
    // The date box shows the date alone: a calendar letter that comes with
    // it marks the Gregorian or Julian option instead.
    void pon_fecha(const std::string& f);
    // The date as the computation takes it: with a letter typed after it,
    // else with the chosen option's ("J"; Gregorian is the default).
    std::string fecha_con_calendario() const;
    PanelLugarUi& panel() { return *panel_; }

    QTabWidget* SSTab1;
    QLineEdit* cajas[11] = {};  // 1 city, 2 time table, 3 zone, 4 latitude, 5 longitude, 10 date
    QLineEdit* mehora;
    QRadioButton* Option3[2];
    QComboBox *Combo1, *Combo2, *DBCombo2, *DBCombo1, *list3;
    QLineEdit* Text1;
    QLabel* Label2;
    QCheckBox *Check4, *Check2, *Check3;
    platform::ui::VTCalendarWidget* Calendar1;
    QPushButton *Command34, *Command10, *Command22, *Command14, *Command9, *Command6, *SSCommand3, *Command11,
        *Command13, *Command15, *Command8, *SSCommand1;
    QTableView* DBGrid2;
    QTableWidget* DBGrid1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    // The calendar button shown from year 100 of the date box.
    void muestra_calendario();
    // The stored event's moment and place into the boxes.
    void pon_evento(const EventoLeido& e);
    // The place part of a stored event: its country text and city through
    // the panel; `eleccion` is a Combo2 choice (a country not placed empties
    // the lists).
    void parte_lugar(const std::string& pais, const std::string& ciudad, bool eleccion);
    void enfoca(CampoPeticion c);

    std::unique_ptr<FamiliaFecha> fecha_;
    // The date box was left for Cancel unchecked: it is checked if the focus
    // goes on from there to another control.
    bool fecha_sin_ver_ = false;
    // The country text the menu's fill split into the boxes, whole: the code
    // box holds eight letters at most ("Amerikanisch-Samoa").
    std::string pais_llenado_, nombre_llenado_;
    PanelLugarUi* panel_ = nullptr;
};

DataPar& data_par();
// Whether the window is loaded (the technique menus fill it only then: the
// first reference loads it).
bool data_par_cargada();

} // namespace vt::data::ui
