// Data_eve: the event window
#pragma once
// The event window Data_eve: event groups (listtablas, add and delete a
// group), the group's events (List1) with the summary of the chosen one,
// the entry boxes with the place panel, the zone look-up and the offset
// split, add, change, delete and show an event, and the two exits that
// switch event analysis on (Command21) or off (Command10). The progress
// panel shows while an old events database is upgraded at activation.
//
// The calculation window's side of the switch (check marks of sk6, its
// label, pe34(3)) is a hook the app layer installs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <functional>
#include <memory>
#include <string>

#include "data/eventos_entrada.hpp"
#include "data/ui/controles.hpp"
#include "data/ui/panel_lugar_ui.hpp"
#include "platform/ui/child_window.hpp"
#include "platform/ui/vtcalendar_widget.hpp"

namespace vt::data::ui {

struct GanchosEventos {
    // Event analysis switched on (Command21: true) or off (Command10:
    // false) in the calculation window; on also shows that window.
    std::function<void(bool)> analisis;
};
GanchosEventos& ganchos_eventos();

class DataEve : public platform::ui::ChildWindow {
public:
    DataEve();

    void Form_Activate() override;

    void listtablas_Click();
    void evento_Click();
    void nuevo_evento_Click();  // new event
    void agrega_evento_Click();  // add
    void modifica_evento_Click();  // change
    void borra_evento_Click();  // delete
    void muestra_evento_Click();  // show the chosen event
    void anade_grupo_Click();  // add a group
    void borra_grupo_Click();  // delete a group
    void elige_y_sale_Click();  // choose and leave: analysis on
    void cierra_Click();  // close: analysis off
    void historial_zona_Click();  // zone history look-up
    void offset_Click();  // stored total split into zone and offset
    void abre_calendario_Click();  // calendar button
    void calendario_Click();
    void ahora_Click();  // now
    void caja_GotFocus(int index);
    void caja_LostFocus(int index);
    void pestana_Click();
    void zonas_Click();  // zones
    void mapa_Click();  // world map

    // The events database this window works on.
    std::string archivo() const;
    PanelLugarUi& panel() { return *panel_; }
    std::string texto(int index) const;
    void pon_texto(int index, const std::string& t);

    QTabWidget* SSTab1;
    QLineEdit* cajas[7];
    QLineEdit* mehora;
    QRadioButton* Option3[2];
    QComboBox *Combo1, *DBCombo2, *DBCombo1, *list3;
    QLineEdit* Text1;
    QLabel *Label2, *labeldato;
    QComboBox* listtablas;
    QListWidget* List1;
    platform::ui::VTCalendarWidget* Calendar1;
    QPushButton *Command1, *Command4, *Command5, *Command7, *Command25, *Command24, *Command26, *Command21, *Command10,
        *Command22, *Command14, *Command6, *SSCommand3, *Command9, *Command11, *Command13, *Command15, *Command8,
        *SSCommand1;
    QTableView* DBGrid2;
    QTableWidget* DBGrid1;
    QPlainTextEdit* panel_cambio;  // the upgrade's progress panel
    QProgressBar* barra_cambio;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    // The group's events listed in List1, none selected.
    void lista_eventos(const std::string& grupo);
    void llena_grupos();
    // Selects the group by its text, running the group choice.
    void elige_grupo(int indice);
    EntradaEvento entrada() const;
    void guarda(int posicion);
    void enfoca(CampoEvento c);

    std::string gmt_registro_;
    std::string tag0_;
    std::unique_ptr<FamiliaFecha> fecha_;
    PanelLugarUi* panel_ = nullptr;
};

DataEve& data_eve();

} // namespace vt::data::ui
