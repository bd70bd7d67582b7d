#pragma once
// The multi-chart wheels: several wheels of one or two clients side by side
// on one window or page (the double and triple presentations and the
// two-client windows built on them). Every wheel is a row of the one wheel
// composer; a presentation is a table of its members: which chart kind,
// which row on the window and on paper, where its centre lies.
//
// Drawing one member is always: the set-up (the kind's transform of the
// chart's record into its wheel arrays), its frame for the area, then
// dibuja_rueda with the member's data. dibuja_miembro does the three in that
// order, so no other wheel's set-up can come in between.
//
// Nothing here reads a window: the caller gives the surface, its size, the
// chart, the fractions it keeps and the number of points.
#include "charts/espacio_casas.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/destino.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"

#include <span>
#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::charts {

enum class TipoRueda { radix, nodal, casas };

// The chart kind a member wheel is drawn as (radix, nodal, house).
drawing::TipoCarta tipo_carta_de(TipoRueda t);

// The placement ring of the triple presentation's wheels: first try at
// 1.02 kbas, again at kbas after a sideways step, steps of Int(0.03 kfin),
// gap (kfin - kini) / 3.5, sideways by the plain difference, inner tick 7
// (print units on paper), glyph 4.05 E by 1.4 F.
extern const drawing::MiembroAnillo anillo_triple;
// The side wheels' rings: the nodal one keeps a gap of (kfin - kini) / 3;
// on paper both ticks reach 5 units in from the aspect circle.
extern const drawing::MiembroAnillo anillo_lateral_nodal;
extern const drawing::MiembroAnillo anillo_lateral_nodal_papel;
extern const drawing::MiembroAnillo anillo_lateral_casas_papel;

// The rows. `doble_*`: the two wheels of the double presentations (the
// nodal one of "House Chart and Nodal Chart" with lower IC and MC marks);
// `triple_*`: the three of the triple presentation.
// `clientes_*`: the two-client windows' wheels (centre at H / 2, on paper
// H / 1.85; the nodal window's screen years by the q R rule).
// `lateral_*`: the side wheels of the two clicks windows, below and beside
// their combined wheel (centre 2.075 / 3 of H, on paper 2.02 / 3).
enum class FilaMultiple {
    doble_radix, doble_nodal, doble_nodal_bajo, doble_casas,
    triple_radix, triple_nodal, triple_casas,
    clientes_radix, clientes_nodal, clientes_casas,
    lateral_nodal, lateral_casas,
};
const drawing::ParametrosRueda& rueda_multiple(FilaMultiple f, bool papel);

// The kind's transform of the chart's record (carta_cuerpos and
// carta_cuspides) into its pos_planetas 1..n_puntos and cuspides, with the
// house zones of the result. Returns the house frame (its sign beginnings
// are the house wheel's sign ring).
EspacioCasas prepara_rueda(drawing::EstadoCarta& c, TipoRueda t, int n_puntos);

// The member's frame in a W x H area, its centre at `prop` of the width of
// the row's layout area.
drawing::GeometriaCarta coloca_rueda(const drawing::ParametrosRueda& fila, double prop, double W, double H,
                                     double cuspide_1);

// What one wheel shows, with the year ring when `anios` (`fecha`: whose
// years; none: the client's).
struct OpcionesMiembro {
    int n_puntos = 11;
    bool anios = false;
    const std::string* fecha = nullptr;
};

// Set-up, frame and wheel of the chart, in this order; the chart's kind
// becomes the member's first. Returns the wheel's frame.
drawing::GeometriaCarta dibuja_miembro(platform::Surface& s, drawing::Destino d, drawing::EstadoCarta& c,
                                       TipoRueda t, const drawing::ParametrosRueda& fila, double prop,
                                       const OpcionesMiembro& o);

// One wheel of a presentation: kind, rows on the window and on paper, the
// centre fraction its opening command gives, and its window label.
struct MiembroPresentacion {
    TipoRueda tipo;
    FilaMultiple fila;
    double prop;
    const char* rotulo;          // "RADIX", "NODAL", "HOUSE"
    double rotulo_x, rotulo_y;   // label's left and top, fractions of the area
};

// A presentation: its captions, its members in drawing order, the page titles.
struct Presentacion {
    const char* nombre;       // the window's name for the calculation window
    const char* caption;      // the design caption
    const char* para;         // the caption before the client's name
    int n;
    MiembroPresentacion miembros[3];
    bool triple;
};

extern const Presentacion radix_nodal;   // frmHuNo
extern const Presentacion radix_casas;   // frmHuCa
extern const Presentacion casas_nodal;   // frmCaNo
extern const Presentacion triple;        // frHuCaNo

// The header block of a presentation's page of a chart, on the print
// target's surface `s` in print units u. Doubles: the chart's name (whole, trimmed),
// "dd/mm/yyyy   GMT hh:mm:ss", the place, "Good Will Aspects" at orb
// factor 1.1, and the two wheels' titles at 60u. The triple: the three
// titles under their wheels, the header's lines at 280u and the method stamp.
// The name breaks at blanks short of the signature (the doubles) or the
// page's edge (the triple) and of the labels of the wheels `ruedas` drawn.
void texto_presentacion(platform::Surface& s, const Presentacion& p, double u, const drawing::EstadoCarta& c,
                        std::span<const drawing::GeometriaCarta> ruedas = {});

// Where a two-client window puts its two clients: the wheels' centre
// fractions (window and printer, preview), the header labels over them
// (left, top, width, height as fractions of the area), the printed header
// blocks (x of each, y of both, in print units) and the marks before each
// client's header.
struct DisposicionClientes {
    double prop[2], prop_previa[2];
    double etiqueta[2][4];
    double bloque_x[2], bloque_y;
    const char* marca[2];
};
// The double windows: wheels at 0.248 / 0.745 (preview 0.255 / 0.735),
// blocks at 120u and 440u from 40u. The clicks windows: side wheels at
// 0.21 / 0.79 everywhere, blocks at 20u and 520u from 80u, "(I)-" and "(O)-".
extern const DisposicionClientes disposicion_dobles;
extern const DisposicionClientes disposicion_clicks;

// The two-client windows (frmdoble_na, frmdoble_no, frmdoble_ca and the
// clicks windows frmdoble_no_cli, frmdoble_ca_cli): each client's wheel of
// one kind, client I left and client O right, from the records
// app().cliente_1 / cliente_2 of datos-do.tmp.
struct DobleClientes {
    const char* nombre;       // the window's name for the calculation window
    const char* caption;      // the design caption, also the printed title
    const char* para;         // the caption before the two names
    TipoRueda tipo;
    FilaMultiple fila;
    const char* op2;          // the node-aspects entry's caption
    bool good_will_bajo_titulo;  // else at (10u, 60u), after the headers
    const DisposicionClientes* disposicion = &disposicion_dobles;
    // The clicks windows: the combined wheel's kind (1 house, 2 nodal); 0 none.
    int tipo_cli = 0;
};

extern const DobleClientes doble_radix_clientes;  // frmdoble_na
extern const DobleClientes doble_nodal_clientes;  // frmdoble_no
extern const DobleClientes doble_casas_clientes;  // frmdoble_ca
extern const DobleClientes doble_nodal_clicks;    // frmdoble_no_cli
extern const DobleClientes doble_casas_clicks;    // frmdoble_ca_cli

// prefix + each name whole, trimmed, in capitals, " and " between.
std::string titulo_dos_nombres(const std::string& prefijo, const std::string& nombre_1, const std::string& nombre_2);

// The caption: prefix + each name whole, trimmed, in capitals, joined by " and ".
std::string titulo_clientes(const DobleClientes& d, const std::string& nombre_1, const std::string& nombre_2);

// The page header: the title at (10u, 20u) in 15 points, client I's and
// client O's header lines in 10 points where the window's layout puts them
// (each name whole, broken at blanks before the next block or the page's edge), and "Good Will Aspects" at orb factor 1.1
// where the window puts it. With `rueda`, the wheel beside client I's
// block, its name breaks at blanks before that wheel's labels too.
void texto_clientes(platform::Surface& s, const DobleClientes& d, const std::string& rotulo_1,
                    const std::string& rotulo_2, double u, const drawing::GeometriaCarta* rueda = nullptr);

// Whether records r1 and r2 (from 1) both exist in temp_folder's `archivo`.
bool hay_registros(const std::string& archivo, int r1, int r2);

// "Nodal Chart" etc. for a kind.
const char* titulo_rueda(TipoRueda t);

} // namespace vt::charts
