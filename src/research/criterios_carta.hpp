#pragma once
// The chart criteria of the research search: positions (a body in a sign or
// a house, a retrograde body, a cusp in a sign, intercepted signs), angles
// (an aspect between bodies or to a cusp, a body on a house's low or invert
// point) and the aspect-figure entry. Each reads the cached chart texts of
// the work table; choices are list positions (0: nothing chosen, and then
// nothing is formed). Values are bound; field names come from fixed lists.
#include <optional>
#include <string>

#include "platform/database.hpp"
#include "research/busqueda.hpp"

namespace vt::research {

// The SQL functions the conditions use, made known to every connection
// opened afterwards (done by each builder that needs them):
//   vt_longitud(text)   longitude of a position or cusp text (sign, degrees,
//                       minutes, seconds in two characters each); NULL when
//                       the first eight characters hold no digit, so a
//                       record without a cached chart meets no angle;
//   vt_figura(figu, e)  1 when one of the three-character slots of the
//                       figure code equals e (letter case ignored), else 0.
void registra_funciones_investigacion();
double longitud_texto(const std::string& posicion, bool& hay);
bool figura_en_codigo(const std::string& figu, const std::string& entrada);

// Position criteria; bodies 1..11 (Sun .. true node), signs and houses 1..12.
std::optional<Criterio> criterio_cuerpo_signo(int cuerpo, int signo);
std::optional<Criterio> criterio_cuerpo_casa(int cuerpo, int casa);
// `cuerpo` is the body number 3..11 (the retrograde list starts at Mercury).
std::optional<Criterio> criterio_retrogrado(int cuerpo);
Conectores conectores_de_retrogrado();
std::optional<Criterio> criterio_cuspide_signo(int casa, int signo);
std::optional<Criterio> criterio_interceptados(int signo);
Conectores conectores_de_interceptados();
// The stored cusp field of a house and the sign a cusp of houses 4..9 is
// tested against (the opposite of its partner's).
const char* campo_cuspide(int casa);
int signo_de_cuspide(int casa, int signo);

// Orb typed in a box: the number read from its start ("2,5" reads 2).
double orbe_de_texto(const std::string& texto);

// Angular criteria; aspects 1..15 of the aspect list. The orb used is
// left in drawing::aspectos().orbe_actual.
double angulo_aspecto(int aspecto);
std::optional<Criterio> criterio_aspecto_cuerpos(int primero, int aspecto, int segundo);
std::optional<Criterio> criterio_aspecto_cuspide(int cuerpo, int aspecto, int casa, const std::string& orbe);
// `punto` 1 low point (0.618034), else the invert point (0.381966), its
// description text empty when none is chosen (0).
std::optional<Criterio> criterio_punto_casa(int casa, int cuerpo, int punto, const std::string& orbe);

// Aspect figures. An item of the figure list: the model name upper-cased
// and trimmed from its fourth character, blanks to 40 characters, then the
// two-character code.
std::string item_figura(const std::string& nombre_modelo);
// Point characters: linear "1".."9", "#", "$"; unaspected " 1".." 9","10","11".
std::string entrada_lineal(int a, int b);
std::string entrada_no_aspectado(int punto);
std::optional<Criterio> criterio_figura(const std::string& entrada, const std::string& descripcion);

// Whether a record of the work table has no figure code yet (the figure
// criterion then needs the batch first); nullopt when the table is empty.
std::optional<bool> falta_codigo_figura(const std::string& base);

} // namespace vt::research
