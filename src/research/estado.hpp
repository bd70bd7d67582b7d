#pragma once
// The research window's form-level state, shared with the research search:
// the work table, the sort fields, the last search and its result, the
// vocabulary of the criterion pages and the figure models.
#include <functional>
#include <string>
#include <vector>

#include "figures/reconoce.hpp"
#include "platform/database.hpp"

namespace vt::research {

struct EstadoInvestigacion {
    std::string base_investigacion;        // path of the research database
    std::string tabla_trabajo;             // "TBTEM" after every rebuild
    long total_trabajo = 0;                // records of the work table at its last rebuild
    std::string campo_orden_trabajo = "nombre";
    std::string campo_orden_resultado = "nombre";

    // The last search: its condition with "?" placeholders and their
    // values, the statement the result grid runs, the result's size and
    // its readable criteria.
    std::string condicion_busqueda;
    std::vector<platform::Value> valores_busqueda;
    std::string consulta_busqueda;
    long total_resultado = 0;
    std::string texto_criterios;
    // The criteria list: each line's text, and its condition with its
    // values at the line's position (1..10).
    std::vector<std::string> lineas_criterio;
    std::string criterios_sql[11];
    std::vector<platform::Value> valores_sql[11];

    // Vocabulary of the criterion pages, 1-based (element 0 unused).
    std::string nombres_cuerpos_inv[21];
    std::string nombres_signos_inv[13];
    std::string nombres_casas_inv[13];
    std::string nombres_aspectos_inv[21];

    // The figure models, names in the interface language with their
    // two-character number.
    figures::ModelosFiguras modelos;
    long n_modelos_cuadrangulares() const { return static_cast<long>(modelos.cuadrangulares.size()); }
    long n_modelos_triangulos() const { return static_cast<long>(modelos.triangulos.size()); }
};

EstadoInvestigacion& investigacion();

// The window's progress box, installed by the window; unset, nothing shows.
struct ProgresoInvestigacion {
    std::function<void(const std::vector<std::string>& lineas)> muestra;  // clears, shows, prints
    std::function<void(int valor)> barra;                                 // range 0..100
    std::function<void()> oculta;
    std::function<void(bool ocupado)> reloj;
};
ProgresoInvestigacion& progreso_investigacion();

} // namespace vt::research
