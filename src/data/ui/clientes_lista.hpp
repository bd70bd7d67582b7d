// frmDatos: the client picker window
#pragma once
// The client picker window frmDatos ("DATA ENTRY"): the client tables of the
// current database, the clients of the chosen table ordered by NOMAP or
// APNOM, the summary of the chosen client, the group folder and the
// progress panel of the old-format upgrade.
//
// What other windows read of it is kept in vt::data::clientes(): the chosen
// table (tabla_elegida) and the highlighted client's key and shown text
// (nro_elegido, clave_elegida), updated whenever the selection changes. The
// highlighted client is the chart subject: however the highlight moves (a
// click, the keys, a drag, a command choosing a row), a client highlighted
// that is not the subject becomes it.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/child_window.hpp"

class QTimer;

namespace vt::data::ui {

// Calls of the picker into the main window, installed by it.
struct GanchosSelector {
    std::function<void()> calc_Click;          // double click on a client
    std::function<double()> window_height;     // height of the child windows, twips
};
GanchosSelector& ganchos_selector();

class FrmDatos : public platform::ui::ChildWindow {
public:
    FrmDatos();
    ~FrmDatos() override;

    void Form_Activate() override;
    void cliente_Click();
    void cliente_DblClick();
    void ListTablas_Click();
    void orden_Click(int index);
    void editor_Click();
    void analisis_grupo_Click();
    void incluye_en_grupo_Click();

    // Rebinds the client list to the chosen table in the sort order.
    void enlaza_lista();
    // Reads the chosen table's rows again (another command wrote into it);
    // the client chosen stays chosen.
    void refresca_lista();
    // Selects the row whose key, or whose shown text, is given (none when
    // no row has it).
    void elige_nro(const std::string& nro);
    void elige_texto(const std::string& texto);

    QLabel* labeldato;
    QComboBox* listtablas;
    QListWidget* DBList1;
    QRadioButton* Option1[2];
    QPushButton* Command2;
    QPushButton* Command8;
    QPushButton* ssCommand1;
    QTabWidget* SSTab2;
    // The folder's tabs in rows above its page (eight captions do not fit
    // one row of the folder's width); tab i selects page i of SSTab2.
    QWidget* filas_pestanas;
    QToolButton* pestana2[8];
    QLabel* Label3[8];
    QWidget* Picprog;
    QLabel* Picprog_lineas;
    QProgressBar* PB1;
    // The progress panel is drawn at most once every intervalo_panel
    // milliseconds of this clock (a command gives it every record); what
    // came in between is drawn by the next call after that, before a prompt
    // that comes up, or when the panel is hidden. Tests give it a clock of
    // their own.
    std::function<long long()> reloj_panel;
    static constexpr long long intervalo_panel = 250;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Draws what the panel was given since it was last drawn; `con_eventos`
    // lets the window paint it at once.
    void dibuja_panel(bool con_eventos);
    // Draws it now when its interval has passed, else once a prompt or the
    // interval comes.
    void pide_panel();
    std::vector<std::string> lineas_panel_;
    bool lineas_nuevas_ = false;
    int barra_panel_[3] = {0, 0, 0};  // minimum, maximum, value
    bool barra_nueva_ = false;
    bool panel_dibujado_ = false;
    long long ultimo_dibujo_ = 0;
    QTimer* panel_pendiente_ = nullptr;

    void publica_seleccion();
    // The selection changed: published, and a client highlighted that is
    // not the subject is made the subject.
    void sigue_resaltado();
    // The summary box takes the height of its text at its width.
    void ajusta_resumen();
    // Empties the summary box after another database was opened.
    void olvida_resumen();
    void muestra_carpeta();
    void rotula_pestanas();
};

// The loaded picker (loaded on first use).
FrmDatos& frm_datos();

} // namespace vt::data::ui
