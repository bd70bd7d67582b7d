#pragma once
// The figure models of the language database idiomaVT.mdb: tables "model-c",
// "model-cn" (the 16 new four-cornered figures), "model-ci" (incomplete
// four-cornered figures) and "model-t" (triangles), fields "model" (the code
// without its leading blank) and "en" (a three-character short code, then
// the name). Rows are taken in their stored order, which the special
// figures' names depend on.
#include "figures/reconoce.hpp"

#include <string>

namespace vt::figures {

// Code: the first `largo` characters of a blank followed by the field.
std::string codigo_modelo(const std::string& model, size_t largo);
// Name: the entry from its fourth character, trimmed.
std::string nombre_modelo(const std::string& en);

// model-c, then model-cn when `nuevas`, then model-ci when `incompletas`;
// model-t. False with `error` set (a sentence naming the file or table) when
// the database or a table cannot be read; what was read stays in `modelos`.
bool carga_modelos(const std::string& ruta_base, bool nuevas, bool incompletas,
                   ModelosFiguras& modelos, std::string& error);

// The same rows with another name: the column of the interface language
// (`sp` for "SP", `en` for "EN", `ge` for "GE", compared exactly), the whole
// entry trimmed, its two-character figure number included. Any other
// language code leaves every name empty.
bool carga_modelos_idioma(const std::string& ruta_base, bool nuevas, bool incompletas,
                          const std::string& codigo_idioma, ModelosFiguras& modelos, std::string& error);

} // namespace vt::figures
