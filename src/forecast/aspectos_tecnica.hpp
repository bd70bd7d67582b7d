#pragma once
// The technique aspect list: the points of a technique chart against the
// radix at nine fixed angles within one orb in arc minutes, each marked
// applying or separating, with the declination parallels for the returns,
// written as asped.tmp (direct) or aspec.tmp (converse); and the two lists
// joined side by side, 40 lines to a page, for the listing window.
#include "data/peticion.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vt::forecast {

// A chart as the list reads it: row = point number (1..n bodies, then the
// six cusp points n+1..n+6); column 1 longitude, 2 declination, 3 daily
// motion in longitude, 4 daily change of the declination. Cusps 1..12.
struct TablaAspectos {
    double pos[32][5] = {};
    double cusp[13] = {};
};

// The list's kind and the listing heading of a technique (none: the radix's).
struct TipoLista {
    std::string tipo;      // "SOLAR", "LUNAR", "REV. D", "SECON", "DIREC" or ""
    std::string cabecera;  // line 2 of the listing
};
TipoLista tipo_lista(std::optional<data::MenuTecnica> tecnica);

// Whether the technique also has a converse list (returns of the Sun and
// the Moon, the directions).
bool con_conversa(std::optional<data::MenuTecnica> tecnica);

// What a list is formed from: both charts, the heading, the list's kind
// (as tipo_lista gives it, or "TRANS" or "KEY  "), the orb, the form, and
// the orb table's points.
struct EntradaListaAspectos {
    TablaAspectos radix, tecnica;
    std::string encabezado;
    std::string tipo;
    int orbe_minutos = 5;
    bool directa = true;
    int n_cuerpos = 0;
    const double (*tabla_cuerpos)[4] = nullptr;  // [p][0] == 0: point p left out
    const std::string* nombres = nullptr;        // body names; the first three letters label a point
};
// The list's lines, the heading in line 1 of the direct form. The cusp
// points go into rows n+1..n+6 of both tables (columns 2 to 4 zero).
std::vector<std::string> lista_aspectos(EntradaListaAspectos e);
// The lines into `carpeta`: asped.tmp for the direct form, else aspec.tmp.
void escribe_lista_aspectos(const std::string& carpeta, bool directa, const std::vector<std::string>& lineas);

// Both lists joined: lines 1 and 2 (the direct heading and `cabecera`),
// then from line 3 the direct line padded to 46, two blanks and the
// converse line. A missing list reads as empty.
std::vector<std::string> junta_listas(const std::string& carpeta, const std::string& cabecera);
// Page p of the joined lines: page 0 lines 1 to 39, page p lines 40p to
// 40p + 39 (numbered from 1).
std::vector<std::string> pagina_listado(const std::vector<std::string>& lineas, int p);
// Whether there is a next page after page 0.
inline bool hay_siguiente(const std::vector<std::string>& lineas) { return lineas.size() >= 40; }

// The orb typed for "&Orb": whole minutes above 0, else the current one.
int orbe_escrito(const std::string& texto, int actual);

} // namespace vt::forecast
