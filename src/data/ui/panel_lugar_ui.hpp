#pragma once
// The Qt side of the place panel, one widget set for every form that
// carries it: it binds the form's lists, boxes, grids, buttons and world
// map to a PanelLugar, copies the widgets into the panel's CajasPanel
// before each handler and back after it, and connects the controls' clicks
// to the handlers. The host creates the widgets where its layout wants them
// (crea_panel_lugar puts the standard set on two pages) and keeps its own
// handlers around the panel's (activation, tab clicks).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <functional>

#include "data/panel_lugar.hpp"
#include "data/ui/mapa_mundo.hpp"
#include "data/ui/modelo_horario.hpp"

namespace vt::data::ui {

struct ControlesPanel {
    QComboBox* DBCombo2 = nullptr;  // continents
    QComboBox* DBCombo1 = nullptr;  // countries
    QComboBox* list3 = nullptr;     // cities
    QLineEdit* Text1 = nullptr;     // country code, read-only
    QLineEdit* cajas[12] = {};      // the form's box array; the panel uses its binding's five
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;       // title line above the map
    QTableView* DBGrid2 = nullptr;    // time table (none on the atlas window)
    QTableWidget* DBGrid1 = nullptr;  // zones
    QPushButton *Command13 = nullptr, *Command15 = nullptr, *Command8 = nullptr, *Command11 = nullptr,
                *SSCommand1 = nullptr;
    QWidget* pagina_mapa = nullptr;   // parent of the map and its bars
};

class PanelLugarUi : public QObject {
public:
    PanelLugarUi(QObject* dueno, FormaPanel forma, const ControlesPanel& c);

    PanelLugar& panel() { return p_; }
    const ControlesPanel& controles() const { return c_; }
    MapaMundo* mapa() const { return mapa_; }

    // Runs a handler between the copies in and out.
    void corre(const std::function<void(PanelLugar&)>& f);
    void lee();
    void escribe();

    // DBGrid2's model (none without the grid).
    ModeloHorario* horario() const { return horario_; }
    // The nine column widths of DBGrid2 set again.
    void anchos_horario();

    // The zones grid filled from `zones` (false when the database is missing).
    bool llena_zonas();
    // The zone code and difference columns widened to what they hold.
    void ajusta_zonas();
    // The zones button after the host turned to the grids' page: DBGrid2
    // and the map hidden, DBGrid1 filled and shown, or a missing places
    // database told with DBGrid1 left hidden.
    void muestra_zonas();
    // The zone-history look-up on the host's date and time and the panel's
    // city list, longitude and GMT box: `Combo1` takes the proposal, the GMT
    // box the standard zone it is counted from, Label2 the explanation,
    // DBGrid2 the rows read; hora_aux is left for the saves. A city the
    // lists did not place (PanelLugar::situada) gets no proposal: Label2
    // says why.
    void consulta_zona(const std::string& fecha, const std::string& hora, QComboBox* Combo1);

    // The tab handlers of a host whose strip `tab` holds the page (0), the
    // grids (1) and the map (2): the city box left (the list follows a city
    // other than its own, and the page comes back), a tab clicked, the map
    // and zones buttons.
    void sale_ciudad(QTabWidget* tab);
    void pestana(QTabWidget* tab);
    void abre_mapa(QTabWidget* tab);
    void abre_zonas(QTabWidget* tab);

private:
    PanelLugar p_;
    ControlesPanel c_;
    MapaMundo* mapa_ = nullptr;
    ModeloHorario* horario_ = nullptr;
    int version_listas_ = -1, version_horario_ = -1;
    bool dentro_ = false;
};

// The standard controls: lists and boxes on `pagina` from (x, y) in twips,
// in the order of the atlas window's layout; the map on `pagina_mapa`.
ControlesPanel crea_panel_lugar(QWidget* pagina, QWidget* pagina_mapa, FormaPanel forma, double x, double y);

// The place column of the event and dated-chart windows, one field under the
// other from `y` (twips) on `pagina`; the time table (`ancho_horario` wide)
// and the zones on `rejillas`, the map on `mapa`. Command9 opens the zones.
struct ColumnaLugar {
    ControlesPanel c;
    QPushButton* Command9 = nullptr;
};
ColumnaLugar columna_lugar(QWidget* pagina, QWidget* rejillas, QWidget* mapa, double y, double ancho_horario);

// The Offset box of the forms that carry the panel: it shows an offset with
// whole days taken off (texto_offset) and keeps the whole one for the saves
// while it shows that text; offset_de gives the whole offset, or the text a
// user typed or code put there since.
void pon_offset(QComboBox* Combo1, const std::string& offset);
std::string offset_de(const QComboBox* Combo1);

// Captions of the panel's labels and buttons from the language texts.
void pon_textos_panel(QWidget* pagina, const ControlesPanel& c, FormaPanel forma);

} // namespace vt::data::ui
