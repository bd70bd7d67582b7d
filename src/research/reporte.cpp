/*
 * Reads one page of a search result from the database and draws it as a ruled table of eleven
 * columns. A caller gets the page count from the total, turns a page number into a half-open range
 * of positions, reads the rows of that range and passes them on to be drawn. The start of the
 * range must go along with the rows, since the printed record numbers are worked out from it.
 * Texts, colours and fonts are taken from the settings at each drawing.
 */
#include "research/reporte.hpp"

#include "data/clientes_tabla.hpp"
#include "drawing/pagina.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_textos.hpp"

namespace vt::research {

namespace {

// The type column is wide enough for its heading; the table starts below
// the method signature at the page's top right.
const double fracciones[] = {0, 0.15, 0.29, 0.32, 0.40, 0.42, 0.50, 0.58, 0.66, 0.75, 0.84};
// A full page has 41 lines, heading included, so its table ends at 1500 + 210 * 41 = 10110.
constexpr double arriba = 1500, alto_fila = 210;

// posicion counts from 0 over the whole result; the page numbers the
// records from 1.
std::vector<std::string> celdas(const FilaReporte& f, long posicion) {
    using data::recorta;
    // The order of these eleven cells must match `fracciones` and `cabeceras`, which are read with
    // the same index.
    return {std::to_string(posicion + 1) + "-" + recorta(f.nombre), recorta(f.apellido), recorta(f.tipo), f.fecha,
            recorta(f.cale), recorta(f.gmt), recorta(f.latitud), recorta(f.longitud), recorta(f.ciudad),
            recorta(f.pais), recorta(f.atributos)};
}

void escribe(platform::Surface& s, double x, double y, const std::string& texto) {
    s.move_to(x, y);
    s.print(texto);
}

} // namespace

int paginas_reporte(long total) {
    if (total <= 0) return 1;
    // Rounds up: 40 records give 79 / 40 = 1 page, 41 give 80 / 40 = 2.
    return static_cast<int>((total + registros_por_pagina - 1) / registros_por_pagina);
}

void rango_pagina(int p, long total, long& primer, long& fin) {
    primer = (p - 1) * registros_por_pagina;
    fin = total >= p * registros_por_pagina ? p * registros_por_pagina : total;
    // A page past the end becomes an empty range: page 3 of 41 records starts at 80 and would
    // otherwise end at 41, a negative row count.
    if (fin < primer) fin = primer;
}

std::vector<FilaReporte> filas_reporte(const std::string& base, const std::string& consulta,
                                       const std::vector<platform::Value>& valores, long primer, long fin) {
    std::vector<platform::Value> v = valores;
    // The count and the offset fill the two marks appended after `consulta`, so they must follow
    // its own values, in this order.
    v.emplace_back(static_cast<long long>(fin - primer));
    v.emplace_back(static_cast<long long>(primer));
    platform::Recordset r =
        platform::Database::open(base, platform::Database::Access::ReadOnly).query(consulta + " LIMIT ? OFFSET ?", v);
    std::vector<FilaReporte> filas;
    for (; !r.eof(); r.move_next())
        filas.push_back({r.text("nombre"), r.text("apellido"), r.text("tipo"), r.text("fecha"), r.text("cale"),
                         r.text("gmt"), r.text("latitud"), r.text("longitud"), r.text("ciudad"), r.text("pais"),
                         r.text("atributos")});
    return filas;
}

void reporte(platform::Surface& s, const std::vector<FilaReporte>& filas, long primer_registro, int numero_pagina,
             const std::string& texto_criterios, const std::string& titulo) {
    const auto& a = settings::ajustes_textos();
    const auto& colores = settings::ajustes_colores();
    const auto& fuentes = settings::ajustes_fuentes();
    const auto& t = a.textos;
    // The table starts at 100, which leaves 800 free at the right.
    const double w = s.scale_width() - 900;
    const platform::Color negro(colores.color_negro);

    s.set_font_name(fuentes.fuente_texto);
    s.set_font_size(14);
    escribe(s, 500, 500, t[1561] + " - " + std::to_string(numero_pagina));
    s.set_font_size(10);
    s.set_current_x(500);
    s.print(texto_criterios + ")");

    s.set_font_size(7);
    const long r = static_cast<long>(filas.size());
    // One rule more than there are lines of text; without records two rules still frame the
    // heading.
    for (long i = 0; i <= r + 1; ++i) s.line(100, arriba + alto_fila * i, 100 + w, arriba + alto_fila * i, negro);
    const std::string cabeceras[] = {t[303], t[304], t[1014], t[1562], "J/G", t[1151],
                                     t[991], t[992], t[355],  t[356],  t[354]};
    const double fondo = arriba + alto_fila * (r + 1);
    for (int c = 0; c < 11; ++c) {
        const double x = 100 + fracciones[c] * w;
        s.line(x, arriba, x, fondo, negro);
        escribe(s, x + 40, arriba + 20, cabeceras[c]);
    }
    // `fracciones` holds left edges only, so the right border is drawn apart.
    s.line(100 + w, arriba, 100 + w, fondo, negro);

    for (long k = 1; k <= r; ++k) {
        // Row 0 is the heading, hence k from 1. On page 2 `primer_registro` is 40, so the first
        // record prints as 41.
        const std::vector<std::string> c = celdas(filas[static_cast<std::size_t>(k - 1)], primer_registro + k - 1);
        for (int col = 0; col < 11; ++col) escribe(s, 100 + fracciones[col] * w + 40, arriba + alto_fila * k + 20, c[col]);
    }
    if (r > 0) drawing::pie_pagina_pr(s, titulo);
}

} // namespace vt::research
