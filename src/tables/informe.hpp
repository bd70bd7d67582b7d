#pragma once
// The chart reports (radix, local, nodal and house): the point set each one
// draws, its own aspect list, the grid's cells and legend, the positions
// table's texts and the dynamic count. Plain values; the report window draws
// them on the screen and on the print target.
#include "charts/espacio_casas.hpp"
#include "charts/rejilla.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "energy/conteo_dinamico.hpp"
#include "tables/posiciones.hpp"

#include <array>
#include <string>
#include <vector>

namespace vt::tables {

enum class TipoInforme { Radix, Local, Nodal, Casas };

// "Radix Report", "Local Report", "Nodal Report", "House Report".
const char* titulo_informe(TipoInforme t);
// The dynamic-count table belongs to the radix and local reports only.
inline bool con_conteo(TipoInforme t) { return t == TipoInforme::Radix || t == TipoInforme::Local; }

// Points 1..11 and cusps 1..12 as the report places them, with the house
// values of its positions table. In the house report also the house-space
// start of every sign.
struct PuntosInforme {
    double pos_planetas[12] = {};
    double cuspides[13] = {};
    double tamanio_casa[13] = {};
    double punto_inversion[13] = {};
    double punto_bajo[13] = {};
    double signos_en_casas[13] = {};  // house report only
};

// lon and casa: record bodies 1..11 (longitude, stored house); cusps 1..12.
PuntosInforme puntos_informe(TipoInforme t, const double* lon, const int* casa, const double* cuspides);

// House sizes (an arc across 0 degrees is the short one), invert and low
// points from the report's cusps, the zones the chart wheels draw; a point
// that comes out at 360 or past it is turned back into 0..360, so exactly 360
// reads 0 Aries. `direccion` -1: nodal houses, which run backwards from their
// cusps, so their points lie before each cusp as on the nodal chart.
void valores_casas(PuntosInforme& p, int direccion = 1);

// What the aspect list reads of the orb file and the loaded chart.
struct EntradaAspectos {
    const double* puntos = nullptr;              // 1..11
    const double (*cuerpos)[4] = nullptr;        // [b][0] switch
    const double (*orbes)[31] = nullptr;         // [b][code], code 16 latitude pairs
    const double (*aspectos)[4] = nullptr;       // [a][0] switch, [a][1] angle
    const double (*lat_vel)[4] = nullptr;        // [b][1] latitude, [2] motion, [3] latitude motion
    int n_aspectos = 15;
    double factor_orbe = 1;
};

// Deviations here are in hundredths of a degree (the report's own list).
struct ListaInforme {
    std::vector<drawing::Contacto> pares;
    std::vector<drawing::AspectoLista> lista;
    double orbe_actual = 0;
};
ListaInforme aspectos_informe(const EntradaAspectos& e);

// The report's file lines: the numbers straight after each other (" 1  120  5 "), CR LF.
std::string linea_par_informe(const drawing::Contacto& r);
std::string linea_lista_informe(const drawing::AspectoLista& r);
// salid.d and salida.d in `carpeta` (ending in a separator); false when either cannot be written.
bool escribe_aspectos_informe(const std::string& carpeta, const ListaInforme& l);

// Grid cell of a record: column of its lower-ranked point, row of the
// higher-ranked one (row 1 is the heading row). False for a point off or
// outside 1..11, a latitude pair, or an angle without glyph.
bool celda_informe(const charts::PuntosRejilla& p, const drawing::AspectoLista& r, charts::Celda& c);
// Deviation / 100 in the number form, then the marks (" 1.23 #").
std::string texto_celda_informe(const drawing::AspectoLista& r);
// Counts of the records that the grid draws.
charts::Recuento recuento_informe(const charts::PuntosRejilla& p, const std::vector<drawing::AspectoLista>& l);

// The legend's seven lines without their numbers; the window's heading
// lines differ between radix/local and nodal/house, the paper ones not.
std::array<std::string, 7> leyenda_informe(TipoInforme t, bool papel);

// Positions table.
// Row label of a house cell: " 9  ", "10  " (house report " 9   ").
std::string rotulo_fila(int fila, TipoInforme t);
// Degree text D°M'S and the mark (`marca`: 'R' or ' '), sign of |v| (0 at 360 or past it).
TextoPosicion grados_informe(double v, char marca);
// House-report sign start: the degrees within its house, then the house.
TextoPosicion grados_casa_informe(double p);
// Short label of point b: "AC" for point 11 of the nodal report.
bool es_ascendente_nodal(TipoInforme t, int b);

// Dynamic count of the report: the chart reports' rule set over the shared pass.
energy::ResultadoConteo conteo_informe(const PuntosInforme& p, const int* peso);

} // namespace vt::tables
