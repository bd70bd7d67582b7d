#pragma once
// The three balance tables drawn on a surface the caller gives: the window
// (in twips) or a printed page (the printer's twips, the preview canvas's
// 18000 x 12000 units). Each drawing takes a result computed by
// calcula_conteo, calcula_balance or calcula_idemon; the page members take
// the page's own pass (presentacion_pagina for the counting).
//
// The body glyphs of the Richard Idemon table go through the glyph routine
// the caller gives (dibuja_glifo with the window or the page and its
// destino), which must draw on the same surface.
#include "energy/balance_energia.hpp"
#include "energy/conteo_dinamico.hpp"
#include "energy/idemon.hpp"

#include <functional>
#include <string>

namespace vt::platform { class Surface; }

namespace vt::energy {

using MiembroGlifo = std::function<void(double& x, double& y, double& angulo, int codigo, double& tam_x,
                                        double tam_y)>;

// Dynamic counting: the table of totals and the stamp list.
void conteo_dinamico(platform::Surface& s, const ResultadoConteo& r);
void pagina_conteo(platform::Surface& s, const ResultadoConteo& r);

// Energy balance: the four balances.
void balance_energia(platform::Surface& s, const ResultadoBalance& r);
void pagina_balance(platform::Surface& s, const ResultadoBalance& r);

// Richard Idemon method.
void balance_idemon(platform::Surface& s, const ResultadoIdemon& r, const MiembroGlifo& glifo);
void pagina_idemon(platform::Surface& s, const ResultadoIdemon& r, const MiembroGlifo& glifo);

// The heading of a balance page (drawing::titulo_pagina): the title at
// (10u, 10u), the four header lines beside it from (columna, 10u), further
// right past a longer title; no Good Will line. `columna` in surface units.
void encabeza_balance(platform::Surface& s, const std::string& titulo, double columna,
                      const std::string& encabezado);
std::string titulo_conteo(const std::string& tipo_carta);
std::string titulo_balance(const std::string& tipo_carta);
std::string titulo_idemon(const std::string& tipo_carta);

// What a chart in the sidereal zodiac shows instead of a table.
extern const char* const texto_solo_tropical;
bool es_sideral(const std::string& texto_zodiaco);
void aviso_sideral(platform::Surface& s, double x, double y, double tam);

} // namespace vt::energy
