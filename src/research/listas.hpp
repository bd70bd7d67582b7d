#pragma once
// The vocabulary of the criterion pages and the items of their fixed lists,
// from the interface texts, and the figure models from the language
// database, as every activation of the research window fills them.
#include <string>
#include <vector>

#include "research/estado.hpp"

namespace vt::research {

// Bodies 1..11, signs 1..12, houses 1..12 and aspects 1..15 from textos.
void llena_vocabulario(EstadoInvestigacion& e);

// Reads the models (model-c, model-cn when incluye_16_nuevas is on,
// model-ci when incluye_incompletas is on, model-t) from the language
// database in data_folder, names in the column of codigo_idioma. False with
// `error` when it could not be read.
bool carga_modelos_investigacion(EstadoInvestigacion& e, std::string& error);

// The items of the fixed criterion lists.
struct ListasCriterio {
    std::vector<std::string> cuerpos;     // Combo1, 3, 8, 10, 12, 19
    std::vector<std::string> retrogrados; // Combo11: bodies 3..11
    std::vector<std::string> signos;      // Combo2, 16, 17
    std::vector<std::string> casas;       // Combo4, 14, 15, 18
    std::vector<std::string> aspectos;    // Combo9, 13
    std::vector<std::string> tipos_figura;  // Combo22, alphabetical
    std::vector<std::string> puntos;      // Combo20: low point, invert point
};
ListasCriterio listas_criterio(const EstadoInvestigacion& e);

} // namespace vt::research
