#pragma once
// The dated list of the age point over one 72-year cycle: the day each
// cusp, Invert and Low Point, sign ingress, crossing of the natal and nodal
// age points and aspect point is reached, dated from the chart date and
// sorted, laid out as pages of five columns. Two styles: Huber (one list by
// date, a banner at every second birthday) and Planet (house, sign and
// crossing events by date, then one block of aspects per body). Radix (the
// natal point through the radix cusps) and nodal (the nodal point back from
// the node through nodal cusps 30 degrees apart) differ in a few rules,
// marked below.
//
// Files (working folder, Windows-1252, CR LF):
//   Huber   salida_pe.tmp the event lines as written, sal_pe.tmp the sorted
//           cells with banners;
//   Planet  salpa_pe.tmp the sorted house, sign and crossing entries,
//           sal-<n>.tmp the block of body n, salfinal.tmp all of them;
//   both    sal_p1.tmp (sal_p2.tmp, ... when the cells overflow a page) the
//           page rows.
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::agepoint {

// Days 0 <= d < 26298 at which the natal point (forward, 2191.5 days a
// house, even within each) or the nodal point (backward through the nodal
// houses) reaches the longitude. Cusps 1..12.
double dias_de_longitud(const double* cuspides, double lon);
double dias_de_longitud_nodal(const double* cuspides, double lon);

// "dd/mm/yyyy" with a day or month below 10 as a blank and one digit.
std::string fecha_lista(int dia, int mes, int anio);
struct FechaListaPe {
    std::string texto;
    double juliano = 0;  // at 0 h of the date
};
FechaListaPe fecha_juliana_lista(int dia, int mes, int anio);

// The two crossings of the natal and nodal points: the first whole day
// within 0.02 degrees (26299 when none) and half a cycle later, with the
// radix houses of the crossing point and of its opposite.
struct CrucesPe {
    double dias[2] = {};
    int casa[2] = {};
};
CrucesPe busca_cruces(const double* cuspides, double nodo);

struct EntradaListaPe {
    bool nodal = false;
    const double* cuspides = nullptr;  // radix, or nodal (cusp 1 the node)
    const double* puntos = nullptr;    // 1..16 as the set-up leaves them
    const double (*interruptores)[4] = nullptr;  // [p][0] == 1: point p listed (nodal)
    const std::string* etiquetas = nullptr;      // label of point p (codigos_cuerpos(p, 1)), 1..16
    const std::string* nombres = nullptr;        // body names 1..11 (nombres_cuerpos), Planet style
    int dia = 1, mes = 1, anio = 2000;           // the chart date
    CrucesPe cruces;
};

struct ListaPe {
    std::vector<std::string> eventos;  // salida_pe.tmp lines, in writing order
    std::vector<std::string> celdas;   // sal_pe.tmp lines, sorted, banners between
};
ListaPe lista_huber(const EntradaListaPe& e);

// "*** 1987   /  0 ***", "*** 1989   /  2 ***".
std::string banner_pe(int anio, int edad);

// The page rows: cells c*R + 1 .. c*R + R of a page in column c (0..4),
// each page holding `por_pagina` cells; separators between the columns.
// Page p (from 0) of the cells; a cell past the list is empty.
std::vector<std::string> pagina_lista(const std::vector<std::string>& celdas, int filas, int por_pagina,
                                      const char* const separadores[4], int pagina);
int paginas_lista(size_t n_celdas, int por_pagina);

// Writes salida_pe.tmp, sal_pe.tmp and sal_p1.tmp (sal_p2.tmp, ...) in
// `carpeta` for a Huber list of 49 rows; returns the number of pages.
int escribe_lista_huber(const std::string& carpeta, const ListaPe& l, bool nodal);

// The Planet style. Keys are the day counts (the Huber ones Julian days).
struct ListaPlanetasPe {
    std::vector<std::string> eventos_casas;  // the 50 house, sign and crossing lines as written
    std::vector<std::string> casas;          // their entries, sorted (salpa_pe.tmp)
    std::vector<std::string> eventos[12];    // 1..11: the 12 aspect lines of the body as written
    std::vector<std::string> bloques[12];    // 1..11: the body's block of 16 lines (sal-<n>.tmp)
    std::vector<std::string> celdas;         // salfinal.tmp: 226 lines
};
ListaPlanetasPe lista_planetas(const EntradaListaPe& e);
// The nodal list's point 11 is the Ascendant: its block carries this name.
inline constexpr const char* nombre_ascendente_pe = "ASCENDANT  ";

// Writes salpa_pe.tmp, sal-1.tmp .. sal-11.tmp, salfinal.tmp and the page
// files (48 rows); returns the number of pages.
int escribe_lista_planetas(const std::string& carpeta, const ListaPlanetasPe& l, bool nodal);

// Rows and cells of a page of each style, and its column separators.
struct FormatoPaginaPe {
    int filas;
    int por_pagina;
    const char* const* separadores;
};
FormatoPaginaPe formato_pagina_pe(bool planetas, bool nodal);
// The page files sal_p<k>.tmp of `celdas`; later page files left from an
// earlier, longer list are removed. Returns the number of pages.
int escribe_paginas_pe(const std::string& carpeta, const std::vector<std::string>& celdas,
                       const FormatoPaginaPe& f);

// --- The page on the window, printer and preview ----------------------------

// The rows on the window in its current font, from 70 pixels down, each one
// text line less `retroceso` pixels below the last, 10 pixels from the left.
void muestra_pagina_fechas(platform::Surface& s, const std::vector<std::string>& filas, double retroceso = 3);
// The rows on paper (one unit a twip, u = 25): the text font at 8 points from
// 90 u, 20 u from the left.
void pr_lista_fechas(platform::Surface& s, const std::vector<std::string>& filas, const std::string& fuente_texto);

struct TitulosFechas {
    bool nodal = false;
    std::string tipo_carta;   // "LOCAL" adds the relocation line
    std::string lugar_actual;
    std::string encabezado;   // the chart header, four lines split at CR
    std::string fuente_texto;
    int pagina = 1, paginas = 1;
};
// "Nodal AGE PROGRESSION DATE" / "Radix AGE PROGRESSION DATE <kind>" with
// the header lines; a list of several pages also names the page.
void pr_titulos_fechas(platform::Surface& s, const TitulosFechas& t);

} // namespace vt::agepoint
