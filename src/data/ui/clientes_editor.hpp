// Data: the client record editor
#pragma once
// The client record editor Data: a child window that loads the client
// highlighted in the picker on every activation and saves the entry as a
// new record (Command4), over the highlighted record (Command5) or as a
// copy in another table (choosing a table in Combo3); Delete, Clear, Close
// and the calendar button.
//
// The place panel (continent, country and city lists, the city buttons, the
// time-table and zones grids and the world map) is the atlas's widget set;
// its country, city and map handlers reach the editor through GanchosEditor,
// installed by instala_lugares_editor(). The zone history belongs to the
// time-zone look-up, which installs historial_zona and offset.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "data/ui/controles.hpp"

#include <functional>
#include <memory>
#include <string>

#include "data/clientes_guardar.hpp"
#include "data/horario_editor.hpp"
#include "data/ui/panel_lugar_ui.hpp"
#include "platform/ui/child_window.hpp"
#include "platform/ui/vtcalendar_widget.hpp"

namespace vt::data::ui {

// Handlers of the editor that the atlas and time-zone windows supply.
struct GanchosEditor {
    std::function<void()> pais_Click;      // country chosen: code and city list
    std::function<void()> ciudad_Click;    // city chosen: place boxes
    std::function<void()> offset;          // extra offset into Combo1
    std::function<void()> historial_zona;  // zone history look-up
    std::function<void()> mapa_Click;      // world map
};
GanchosEditor& ganchos_editor();
// Installs the place panel's handlers into GanchosEditor.
void instala_lugares_editor();
// Installs the time-zone look-up (historial_zona) and the offset split (offset).
void instala_zona_editor();

class Data : public platform::ui::ChildWindow {
public:
    Data();

    void Form_Activate() override;
    bool Form_Unload() override;

    // True when the shown editor holds changes not yet saved.
    bool cambios_sin_guardar() const;
    // Before the editor loses its entry (another client, Close, Quit): with
    // unsaved changes asks save, discard or cancel. False on Cancel or a
    // failed save: the editor stays, with the edit.
    bool puede_perder_cambios();
    void agrega_Click();  // Add
    void modifica_Click();  // Modify
    void guarda_en_tabla_Click();  // Store in table
    void borra_Click();  // Delete
    void cierra_Click();  // Close
    void limpia_Click();  // Clear
    void abre_calendario_Click();  // calendar button
    void calendario_Click();
    void calendario_Acepta();  // Enter or a double click: the date taken, the picker closed
    void caja_LostFocus(int index);
    void ahora_Click();
    void pestana_Click();
    void mapa_Click();  // world map
    void zonas_Click();  // zones
    void horario_Click(int index);  // time-table rows: Edit, Copy, Paste, Delete
    void historial_zona_Click();  // time-zone history look-up
    void offset_Click();  // stored difference split into zone and offset

    PanelLugarUi& panel() { return *panel_; }

    // The zone difference of the loaded record, for the extra-offset
    // look-up ("00:00" when a record with an atlas country stores none).
    const std::string& gmt_guardado() const { return gmt_guardado_; }

    // Boxes 0..7 are the lines of cajas; box 8, comentarios, is multi-line.
    std::string texto(int index) const;
    void pon_texto(int index, const std::string& t);
    // The same boxes in UTF-8, with characters Windows-1252 cannot hold.
    std::string texto8(int index) const;
    void pon_texto8(int index, const std::string& utf8);

    QTabWidget* SSTab1;
    QLineEdit* cajas[8];
    QPlainTextEdit* comentarios;
    QRadioButton* Option1[3];
    QRadioButton* Option3[2];
    QLineEdit* mehora;
    QComboBox* Combo1;
    QComboBox* DBCombo2;
    QComboBox* DBCombo1;
    QLineEdit* Text1;
    QComboBox* list3;
    QLabel* Label2;
    platform::ui::VTCalendarWidget* Calendar1;
    QComboBox* Combo3;
    QComboBox* Combo5;
    QPushButton *Command4, *Command5, *Command7, *Command10, *Command12, *Command6, *SSCommand3, *Command22;
    QPushButton* Command2[4];
    QPushButton *Command13, *Command15, *Command8, *Command9, *Command11, *SSCommand1;
    QTableView* DBGrid2;
    QTableWidget* DBGrid1;
    QLabel* Label6;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    EntradaCliente entrada() const;
    std::string firma() const;
    bool guarda(Guardado operacion, const std::string& tabla, const std::string& nro);
    void enfoca(Campo campo);

    std::string tag_[9];
    // The names as the loaded record holds them: passing through a box
    // leaves them as stored, only a typed name is given its capitals.
    QString nombres_cargados_[2];
    std::unique_ptr<FamiliaFecha> fecha_;
    std::string gmt_guardado_;
    RegistroCopiado registro_copiado_;
    std::string fecha_antes_calendario_;  // the date box when the picker opened (Escape)
    // The entry as loaded or last saved, and the record it came from.
    std::string firma_cargada_;
    std::string tabla_cargada_, nro_cargado_;
    PanelLugarUi* panel_ = nullptr;
};

// The loaded editor (loaded on first use).
Data& data_editor();
// Data::puede_perder_cambios of the loaded editor; true when none is loaded.
bool editor_puede_perder_cambios();

} // namespace vt::data::ui
