#pragma once
// Values of the main window and the calculation window that the chart,
// report and table windows read when they activate: what the calculation
// window's menus set before opening them, the relocation place, the two
// clients of a two-chart window, and the formatter's result text.
//
// Not here: modo_huber (vt::drawing::aspectos()), presentacion_multiple
// (vt::drawing::carta()), tipo_carta (vt::drawing::carta_en_pantalla()),
// zodiaco and texto_zodiaco (vt::engine::motor()), orbe_actual (vt::drawing::aspectos()),
// analisis_eventos (vt::settings::ajustes()), analisis_grupo (vt::data::clientes()).
#include <string>

namespace vt::app {

// The date of the dated windows: not set since the start (the window takes
// it from the record without asking), to be asked on the next opening, or set.
enum class EstadoFecha { inicial, pendiente, definida };

struct EstadoApp {
    // Relocation place: texts in the forms of lat_cli and lon_cli, empty
    // when none was chosen; lugar_actual names it for the captions.
    std::string lugar_actual;
    std::string lat_local;
    std::string lon_local;
    bool modo_reubica = false;       // the atlas was opened to relocate
    // The chart subject the place belongs to (client key, then its birth
    // data), and whether the user chose it (kept while that client stays)
    // or it is the birth place (dropped as soon as the subject changes).
    std::string local_nro;
    std::string local_datos;
    bool local_elegido = false;

    EstadoFecha fecha_definida = EstadoFecha::inicial;
    bool fechas_nodal = true;        // age-point dates of the nodal chart
    std::string superpuesta;         // "S" overlapping chart, "N" clicks chart
    bool mantiene_periodo = false;   // off: the horizontal transits ask the period
    std::string tipo_texto;          // text table shown last ("DAT", "SPE", ...)
    double prop_carta1 = 0;          // wheel centres as fractions of the width
    double prop_carta2 = 0;
    double prop_carta3 = 0;
    int orbe_minutos = 0;            // technique aspect list, arc minutes

    // Record numbers in datos-do.tmp of the two charts of a two-chart window.
    std::string cliente_1 = "1";
    std::string cliente_2 = "2";

    // Result of grados(), read right after the call.
    std::string texto_formato;

    // Number of bodies switched on, counted at each calculation window
    // activation; from 18 on the listing needs its scroll bar.
    int cuerpos_activos = 0;
    // Rows of the group table counted by the last pending group activation.
    int miembros_grupo = 0;

    // Height in twips every child window takes (main window activation).
    double window_height = 0;
};

EstadoApp& app();

} // namespace vt::app
