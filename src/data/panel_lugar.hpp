#pragma once
// The place panel, built once: the continent, country and city choices, the
// city changes, the world map and its marker, and the home-place button, as
// plain handlers over a plain copy of the panel's controls (CajasPanel). The
// atlas window, the client editor, the event window and the request window
// each own one PanelLugar with the binding of their form (box indices,
// map size and factor, reset positions, family differences); the window
// copies its widgets into `cajas` before a handler and back after it.
//
// Error convention: a step that fails (no database, no row, no field value)
// is skipped and the next one runs; what it would have written keeps its
// value. What the user must hear of (a refused save or deletion, a change
// without a chosen city) is told through platform::dialogs().
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/lugares_base.hpp"
#include "data/pais_suelto.hpp"

namespace vt::data {

// --- Coordinates and map geometry ------------------------------------------------

// Decimal degrees of a place text: degrees, minutes and seconds read at
// positions 1-2, 4-5, 7-8 (latitude) or 1-3, 5-6, 8-9 (longitude), each the
// number at its slice's start (0 when none); negative when the letter at
// position 10 (11), or else the last character, is S (W), in either case.
double lat_decimal_de(const std::string& t);
double lon_decimal_de(const std::string& t);

// The map of one form in twips: viewport Pic_ex1, plane Pic_in2 (with the
// world picture pic_in3 on it), marker Shape1 and ring Shape2, scroll bars.
struct BarraMapa {
    int min = 0, max = 32767, large = 50, small = 10, value = 0;
};
struct EstadoMapa {
    bool visible = false;
    double vista_x = 0, vista_y = 0, vista_w = 7452, vista_h = 3912;
    double plano_x = 0, plano_y = 0, plano_w = 7470, plano_h = 3810;
    BarraMapa h, v;
    bool marcador = false;
    double punto_x = 0, punto_y = 0;    // Shape1's top-left corner
    double anillo_x = 0, anillo_y = 0;  // Shape2's top-left corner
    static constexpr double punto_w = 135, punto_h = 120, anillo_w = 270, anillo_h = 255;
};

// The set-up: viewport half as high as wide, plane four viewports each way,
// scroll ranges and steps from the sizes.
void prepara_mapa(EstadoMapa& m);
// A scroll value set by the user or the program; moves the plane when it
// changes.
void cambia_barra_h(EstadoMapa& m, int valor);
void cambia_barra_v(EstadoMapa& m, int valor);

// The marker point of a place on a plane of w x h twips, K the form's factor.
struct PuntoMapa {
    double x, y;
};
PuntoMapa punto_mapa(double lat, double lon, double w, double h, double k);

// --- The panel --------------------------------------------------------------------

enum class FormaPanel { Lugares, Data, DataEve, DataPar };

struct VinculoPanel {
    FormaPanel forma;
    int caja_ciudad, caja_tabla, caja_gmt, caja_lat, caja_lon;  // elements of the window's cajas
    double k;                                                    // vertical map factor
    double ancho_vista;                                          // Pic_ex1 design width
    double reset_x, reset_y;                                     // Pic_ex1 for the map button
};
VinculoPanel vinculo(FormaPanel forma);

// The controls the handlers read and write. Lists carry a version that
// changes whenever their rows are replaced, so the window refills only then.
struct CajasPanel {
    std::string continente, pais, ciudad;  // edit lines of DBCombo2, DBCombo1, list3
    std::string codigo;                    // Text1
    std::string caja[12];                  // the window's cajas
    std::vector<std::string> continentes, paises, ciudades;
    int version_listas = 0;
    std::vector<FilaHoraria> horario;      // Data3, shown by DBGrid2
    bool horario_usa = false;              // Data3 reads time_tableUSA
    int version_horario = 0;
    std::string label2;
    int foco = -1;                         // element of cajas to focus, -1 none
};

class PanelLugar {
public:
    explicit PanelLugar(FormaPanel forma);

    const VinculoPanel& forma() const { return v_; }
    CajasPanel cajas;
    EstadoMapa mapa;

    // Form variables.
    std::string cod_pais_actual, pais_actual, zona_pais, gmt_zona, ttnr_ciudad, ciudad_elegida;
    double lat_decimal = 0, lon_decimal = 0, lat_centro = 0, lon_centro = 0;
    bool mapa_inicial = false;

    // The list fill of an activation: continents, and the countries of the
    // continent text.
    void llena_listas();
    void continente_Click();
    void pais_Click();
    void ciudad_Click();  // the user's pick: the atlas city's place into the boxes
    void cambia_ciudad_Click();  // change the chosen city
    void anade_ciudad_Click();  // add a city
    void borra_ciudad_Click();  // delete the chosen city
    void mapa_Click();          // map button (data forms)
    void lugar_propio_Click();  // home place (data forms)
    void coloca_en_plano();
    // Data_eve and Data_par when their city box loses the focus.
    void arranca_lugares();

    // Shows a stored place: the country text ("code-name") and city, as the
    // data forms' activations and displays do (continent looked up, country
    // chosen, the lists placed on the city); `con_continente` also runs the
    // continent choice. The place boxes keep the record's own city and
    // coordinates (only those left empty take the atlas city's); the zone
    // box takes the atlas's standard zone, which the form's offset box then
    // completes to the record's own total.
    void muestra_lugar(const std::string& pais_texto, const std::string& ciudad, bool con_continente);

    // A stored country text, as other programs and this one write it ("GB",
    // "United Kingdom", "CA", "ES-Spain"): the atlas's "code-name" text of
    // the country or US state it names and the record's place agrees with
    // (codigo_de_pais_suelto); none otherwise.
    std::optional<std::string> pais_suelto(const std::string& texto, const LugarRegistro& lugar = {});

    // The place variables, the city rows and the time table dropped: a
    // record loaded next is placed from its own place or not at all.
    void olvida_lugar();
    // Whether the place variables belong to `ciudad` (the city list's text):
    // a city chosen in the lists of an atlas country, with a time table.
    // The zone look-up runs on them only then.
    bool situada(const std::string& ciudad) const;
    // What the look-up says instead of a proposal when the place is not
    // situada.
    std::string fuera_del_atlas(const std::string& ciudad) const;

    // The time table of the chosen city (or the table `ttnr` of its country,
    // a linked one), read again after a time-zone look-up or an edit.
    void lee_horario(bool usa, const std::string& ttnr = {});
    // Data3's record source, kept from the last lee_horario: which table and
    // rows the time-table editor changes and reads again.
    struct OrigenHorario {
        bool abierto = false;
        bool usa = false;
        std::string codigo, ttnr;
    } data3;
    void relee_horario();

    // The city row the panel stands on (-1 none: after a re-read until a
    // city is chosen). Change rewrites this one.
    int fila_actual() const { return fila_; }
    const std::vector<FilaCiudad>& filas() const { return filas_; }

    // The places database: data_folder + archivo_atlas unless set (tests).
    std::string ruta_base;
    std::string ruta() const;

private:
    bool lee_ciudades(BaseLugares& b, const std::string& codigo);
    // The city list's text looked up: row, table, zone box and map;
    // `eleccion` (the user's pick) also writes the atlas's city and
    // coordinates into the boxes.
    void situa_ciudad(bool eleccion);
    void escribe_ciudad(bool nueva);
    void decimales_de_cajas();

    VinculoPanel v_;
    std::vector<FilaCiudad> filas_;
    int fila_ = -1;
    std::string ciudad_situada_;  // the city the place variables were set for
};

// Splits a country text at its first "-": {code, name}; no "-" gives
// {"", text} and false.
bool parte_pais(const std::string& texto, std::string& codigo, std::string& nombre);

} // namespace vt::data
