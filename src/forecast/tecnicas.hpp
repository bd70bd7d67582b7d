#pragma once
// The dated techniques as the request and the technique chart window call
// them: compute, and write record 1 of datos.tmp only when there is a chart.
#include "data/ganchos_tecnicas.hpp"

#include <string>

namespace vt::forecast {

data::ResultadoTecnica solar(int edad);
data::ResultadoTecnica lunar(const std::string& fechalun);
data::ResultadoTecnica revolucion(int m, const std::string& fecharev);
data::ResultadoTecnica secundarias(int indice);
data::ResultadoTecnica dire(const std::string& fecha);
data::ResultadoTecnica diaria_escrita(std::string& fecha, const std::string& hora,
                                      std::string& gmt, std::string& lat, std::string& lon);
data::ResultadoTecnica horaria_escrita(std::string& fecha, std::string& hora,
                                       const std::string& gmt, std::string& lat,
                                       std::string& lon);

// Installs the functions above as the request's technique hooks.
void instala_ganchos_tecnicas();

} // namespace vt::forecast
