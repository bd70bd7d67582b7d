#pragma once
// The record editor's own work on the database and on its texts, without
// its window: the record it loads, the attribute list, Delete, the date the
// calendar opens on and the date text a picked day gives.
#include <optional>
#include <string>
#include <vector>

#include "platform/date_serial.hpp"

namespace vt::data {

// A stored record as the editor shows it ("*" shown empty).
struct RegistroEditor {
    std::string apellido, nombre, fecha, hora, ciudad, comentarios, atributo;
    bool juliano = false;   // any stored letter but "G" (any case) or none
    int tipo = 0;           // 0 male, 1 female, 2 other
    std::string gmt;        // stored zone difference as it stands
    std::string latitud, longitud;
    std::string pais_codigo, pais_nombre;  // the stored country split at "-"
    bool con_pais = false;  // a country with an atlas code
    bool fija_calendario = false;  // year 1900 or later: the picker follows
    // The free texts in UTF-8 as stored, with the characters Windows-1252
    // cannot hold (the boxes show these).
    std::string apellido8, nombre8, ciudad8, comentarios8;
};

// The record with key `nro` of `tabla`; nullopt when there is no such
// record, no key or the table cannot be read.
std::optional<RegistroEditor> lee_registro(const std::string& ruta, const std::string& tabla,
                                           const std::string& nro);

// The attribute words (table atributos, column en) of the language
// database, sorted; empty when it cannot be read.
std::vector<std::string> lista_atributos(const std::string& ruta_idioma);

// Delete: asks (language text 901, a blank, the client's list key; OK and
// Cancel, stop icon) and removes the record with key `nro`. Returns false
// when no client is highlighted or the user cancelled, true once the
// question was answered OK (also when the record was no longer there, and
// when the database refused the delete: that is told, the record stays).
bool borra_cliente(const std::string& ruta, const std::string& tabla, const std::string& nro,
                   const std::string& clave);

// Leaving the date box: an empty box stays; any other text goes through the
// date validator (which re-prompts until valid) and the box takes its
// result, or becomes empty when the prompt was emptied. A date without a
// letter is checked in the calendar the form's option names (`juliano`).
void normaliza_fecha_caja(std::string& caja, bool juliano = false);

// The date the calendar button opens on: today's date for an empty box,
// the box's date, or 30/12/1899 for a text that is no date.
platform::DateParts fecha_para_calendario(const std::string& caja, const std::string& fecha_hoy);

// The picker's date text "dd/mm/ yyyy"; leaves the day, month and year in
// the date-of-interest variables and "dd/mm/" in fecha_interes.
std::string forma_fecha(int dia, int mes, int anio);

// The date box text of a picked day ("dd/mm/yyyy"), or nullopt for a year
// outside 100..9999 (language text 372 then).
std::optional<std::string> fecha_elegida(int dia, int mes, int anio);

} // namespace vt::data
