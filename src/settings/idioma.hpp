#pragma once
// The interface texts `textos` (0..1800) from the language database
// `idiomaVT.mdb` in data_folder: table "idioma", fields "numero" and "en".
// Five figure names come from the figure-model tables "model-c" and
// "model-t" instead.
#include <string>

namespace vt::settings {

// Fills textos from the table "idioma" in stored order: entry floor(numero)
// = "en" without surrounding blanks, for numbers 0..1800; rows with a null
// number or text, or a number outside the range, change nothing; a later
// row wins over an earlier one of the same number.
// False when the database cannot be read or holds no text at all (the
// texts then stay as they were).
bool carga_textos(const std::string& ruta_base);

// Entry 1075 from row 12 of "model-c"; 1079, 1076, 1077, 1078 from rows 13,
// 15, 17, 19 of "model-t": each field "en" from its fourth character on,
// without surrounding blanks. Missing tables or rows leave the entries.
void carga_nombres_figuras(const std::string& ruta_base);

} // namespace vt::settings
