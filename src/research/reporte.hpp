#pragma once
// The printed list of a search result: 40 records a page on landscape
// pages, drawn on the page its caller gives.
#include <string>
#include <vector>

#include "platform/database.hpp"
#include "platform/surface.hpp"

namespace vt::research {

inline constexpr long registros_por_pagina = 40;

struct FilaReporte {
    std::string nombre, apellido, tipo, fecha, cale, gmt, latitud, longitud, ciudad, pais, atributos;
};

// Pages of a result of `total` records: at least one, never a page
// without records after a full one.
int paginas_reporte(long total);
// Positions [primer, fin) of page p (from 1).
void rango_pagina(int p, long total, long& primer, long& fin);

// The rows at positions [primer, fin) of the statement's result.
std::vector<FilaReporte> filas_reporte(const std::string& base, const std::string& consulta,
                                       const std::vector<platform::Value>& valores, long primer, long fin);

// Draws one page: title with the page number, the criteria, the ruled
// table with one row per record (position `primer_registro` first), and
// the page frame once when the page has rows, on `s` (a preview page is
// cleared by the caller first); `titulo`: the caption of the window printing.
void reporte(platform::Surface& s, const std::vector<FilaReporte>& filas, long primer_registro, int numero_pagina,
             const std::string& texto_criterios, const std::string& titulo);

} // namespace vt::research
