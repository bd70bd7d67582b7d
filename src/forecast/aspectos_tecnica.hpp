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

// Writes the list into `carpeta`: `directa` asped.tmp with the heading in
// line 1, else aspec.tmp. The cusp points go into rows n+1..n+6 of both
// tables (columns 2 to 4 zero). `tipo` as tipo_lista gives it, or "TRANS"
// or "KEY  ".
void kal_aspectos(TablaAspectos& radix, TablaAspectos& tecnica, const std::string& encabezado,
                  const std::string& tipo, int orbe_minutos, bool directa, const std::string& carpeta);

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
