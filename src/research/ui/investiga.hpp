#pragma once
// The research window Investiga: a client database merged into the work
// table, shown in the database grid with its detail pane; the last search
// result in the result grid with its pane; the search frame with its
// sixteen criterion pages; ordering, saving the result, printing and
// previewing the result list; the batch recomputations of house cusps and
// figure codes; the chart wheel of the record in either pane.
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QGroupBox>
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

#include <memory>
#include <string>

#include "platform/print_target.hpp"
#include "platform/ui/child_window.hpp"
#include "platform/ui/database_table_model.hpp"
#include "platform/ui/image_surface.hpp"
#include "research/busqueda.hpp"
#include "research/lotes.hpp"
#include "research/rueda_registro.hpp"

namespace vt::platform::ui {
class VTCalendarWidget;
}

namespace vt::research::ui {

class Investiga : public platform::ui::ChildWindow, public platform::PreviewClient {
public:
    Investiga();
    ~Investiga() override;

    void Form_Activate() override;
    // Its controls follow a client area that changed size.
    void frame_resized() override { coloca_controles(); }
    bool Form_Unload() override;
    void print_Click(int indice) override;
    void preview_Click(int indice) override;

    void archivo_Click(int indice);
    void cierra_Click();
    void salir_Click();
    void pestana_Click();
    void orden_resultado_Click(int indice);
    void orden_trabajo_Click(int indice);
    void cierra_carta_resultado_Click();
    // The record chart of the database pane, of the result pane.
    void carta_trabajo_Click();
    void carta_resultado_Click();
    void grafica_Z(int pane);
    // The chart of the record shown in the pane, from its stored codes.
    CartaRegistro carta_del_registro(int pane) const;
    void cierra_carta_trabajo_Click();
    void opciones_figuras_Click(int indice);
    // The search: a criterion button of page `pagina`, the remove and
    // clear buttons, the run.
    void agrega_de_pagina(int pagina);
    void limpia_criterios_Click();
    void quita_criterio_Click();
    void busca_Click();
    // Value list of a text page (0 attributes, 1 kind, 2 city, 3 name,
    // 4 surname, 5 comments).
    void llena_valores(int cual);
    // The figure page: kind chosen, figure chosen, add.
    void agrega(const Criterio& c, const Conectores& formas);
    // The date page: a picker's click, the default of fecha_hasta, leaving a box.
    void calendario_Click(int cual);
    void fecha_hasta_GotFocus();
    void fecha_LostFocus(QLineEdit* caja);
    // The batches: house cusps in the system of entry `indice`, figure codes.
    void sistema_casas_Click(int indice);
    void codifica_figuras_Click(int indice);
    void figuras_act();
    void tipo_figura_Click();
    void figura_Click();
    void agrega_figura_Click();
    // The criterion pages' captions, and the design's colours and fonts.
    void construye_rotulos();
    void aspecto_diseno();
    void cabe_rotulo(QLabel* l, int tope);

    // The work table rebuilt and shown (abre and abre_1 are one routine):
    // both grids release it first; the result grid then runs its last
    // statement again.
    void abre();
    // The result grid on the last search's condition and order.
    void enlaza_resultado(bool solo_14);

    // Controls.
    QTabWidget* SSTab1;
    QTableView* DBG1;
    QTableView* DBG2;
    platform::ui::DatabaseTableModel* Data1;
    platform::ui::DatabaseTableModel* Data2;
    QGroupBox* Frame1;
    QGroupBox* Frame3;
    QLabel* Label1[60];
    // The boxes of a record's fields: single-line but the comment boxes 7
    // and 28, which are multi-line.
    QWidget* cajas_registro[64];
    QString texto_caja(int indice) const;
    QPushButton* Command1;
    QPushButton* Command2;
    QGroupBox* Frame2;
    QGroupBox* Frame4;
    QRadioButton* orden_resultado[3];
    QRadioButton* orden_trabajo[3];
    QLabel* Label2;
    QLabel* Label20;
    QLabel* Label18;
    QLabel* Label3;
    QPushButton* Command9;
    platform::ui::SurfaceWidget* Picture1;
    platform::ui::SurfaceWidget* Picture2;
    QPushButton* Command3;
    QPushButton* Command4;
    QGroupBox* Frame5;
    QTabWidget* SSTab2;
    QComboBox* Combo[30];
    QListWidget* List1;
    QRadioButton* Option3[2];
    QPushButton* SSCommand[19];
    QPushButton* CommandValores[6];
    QLineEdit* Text5;  // orb of the aspect to a cusp
    QLineEdit* Text6;  // orb of the low and invert points
    QLineEdit* fecha_desde;
    QLineEdit* fecha_hasta;
    QPushButton* Command14;
    QPushButton* Command15;
    platform::ui::VTCalendarWidget* VTCalendar1;
    platform::ui::VTCalendarWidget* VTCalendar2;
    QLabel* Label21;
    QLabel* Label22;
    // The captions of the criterion pages.
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label19;
    QWidget* Picprog;
    QLabel* Picprog_lineas;
    QProgressBar* PB1;

    // Menus whose visibility the window changes.
    QAction* ar34_1 = nullptr;
    QAction* bu36 = nullptr;
    QAction* sif36 = nullptr;
    QAction* act36 = nullptr;
    QAction* ap35 = nullptr;
    QAction* in37[3] = {};
    QAction* sif37[7] = {};
    QAction* in36_3 = nullptr;
    // The house system of the last recomputation in this window.
    std::string sistema_recalculo;

private:
    // The main window's title while the research is open: the program, the
    // window and the database researched, each once.
    void pon_titulo(const std::string& base);
    void construye_menus();
    void construye_paneles();
    void construye_busqueda();
    void coloca_controles();
    void coloca_busqueda();
    void muestra_busqueda();
    void cabe_en_marco(QRadioButton* const (&opciones)[3]);
    void coloca_panel(QGroupBox* marco, const int* etiquetas, const int* cajas, QPushButton* boton);
    void llena_listas();
    void columnas(QTableView* grid, platform::ui::DatabaseTableModel* datos, int ocultas_hasta);
    void progreso(const std::vector<std::string>& lineas, int valor);
    void fin_progreso();
    ProgresoLote progreso_lote(int texto_linea, const std::string& sistema);
    void fin_lote(const ResultadoLote& r);
    // The pane's first record, or empty boxes and no chart when its data
    // control has none (pane 0 the database, 1 the result).
    void muestra_primero(int pane);
    bool hay_registro(int pane) const;

    std::unique_ptr<QDataWidgetMapper> mapa1_, mapa2_;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool pregunta_pendiente_ = false;
    // Shown and set up since it was last left: a return from another child
    // window (the preview's Go Back) finds the research as it was.
    bool en_curso_ = false;
    bool en_fecha_ = false;
    int en_dialogo_ = 0;
};

Investiga& investiga();

// Installs the window as "Investiga" for the main window's Research menu.
void instala_investiga();

} // namespace vt::research::ui
