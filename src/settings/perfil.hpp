#pragma once
// The user profile (`*.ts` in the program folder) and `CONFIG.TXT`, which
// names the profile in use between runs.
//
// A profile is three lines of comma-separated fields, Windows-1252, CR LF.
// Texts are written bare; numbers in the standard number-to-text form with
// no trailing blank (" 1.1", " .5", "-2"). A text that holds a comma is
// written between double quotes so that it reads back as one field (a double
// quote inside such a text becomes an apostrophe); every other text keeps
// the bare form.
//
//   line 1 (36): factor_orbe, con_relocacion, corrige_precesion,
//     sistema_casas, fuente_simbolos, orbe_fijo_si, archivo_orbes,
//     texto_zodiaco, base_perfil, opciones_dibujo 0..10, muestra_consejero,
//     texto_con_simbolos, contorno_pantalla, contorno_impresion,
//     incluye_16_nuevas, campo_orden, incluye_incompletas,
//     reserva_perfil_28, reserva_perfil, " 0" x 4, lineales_enlazadas,
//     planetas_negrita, estilo_glifos
//   line 2 (24): paleta_colores 1..16, color_fuego, color_tierra,
//     color_aire, color_agua, color_ip, color_lp,
//     Int(10 ancho_fuerte + .5), Int(10 ancho_debil + .5)
//   line 3 (12): ciudad_ubic, pais_ubic, dgmt_ubic, lat_ubic, lon_ubic,
//     Int(1000 razon_aspectos), Int(1000 razon_planetas),
//     Int(1000 razon_signos), codigo_idioma, tabla_clientes, "", nro_natal
//
// The reader takes the file as one stream of fields (a line end separates
// like a comma), blanks around a value dropped; fields it does not reach
// keep their settings.
#include <optional>
#include <string>

namespace vt::settings {

// Reads program_folder + archivo (a base name; letter case ignored) into the
// settings, then scales the line widths (/10) and ring ratios (/1000) it
// read. `archivo` and the orb file's name are Windows-1252 names kept
// inside the program folder. The database field is a whole path (the one
// the user chose) taken as it stands, or, as earlier versions wrote it, a
// name alone, inside databases_folder. Returns false, with nothing changed, when the file cannot be
// read. `dano`, when given, receives what was wrong with a file that exists
// (it cannot be read, is too large, ends early, holds a number out of
// range: that setting keeps its value), empty for a sound file.
bool lee_perfil(const std::string& archivo, std::string* dano = nullptr);

// Why the profile program_folder + archivo cannot be read at all, if so:
// it is not there, is no regular file (nothing opens a FIFO or a device in
// its place), cannot be read, or ends before it names its client database
// (cut short: what it holds is too little to go on with). nullopt for one
// lee_perfil reads, though it may end early after that field.
std::optional<std::string> perfil_ilegible(const std::string& archivo);

// Writes the settings to program_folder + archivo, replacing it. Throws
// vt::platform::FileError when the name or the file cannot be used. The
// database path is written whole as Windows-1252; where it has a letter
// without that form, "." (the supplied client database): see
// base_fuera_de_perfil.
void graba_perfil(const std::string& archivo);

// What the user is told when the profile cannot keep the database `ruta`
// (its path has a letter Windows-1252 lacks): which database, and what the
// next start opens instead; nullopt when the profile keeps it.
std::optional<std::string> base_fuera_de_perfil(const std::string& ruta);

// The profile named by the first field of CONFIG.TXT in program_folder
// (letter case ignored); "Default.ts" without the file, or when the field
// is no plain file name of the folder (empty, blanks, "..", a folder part,
// control characters). `dano`, when given, receives why a CONFIG.TXT that
// is there names no profile (empty otherwise).
std::string perfil_de_config(std::string* dano = nullptr);

// Writes program_folder + "config.txt": one line, archivo_perfil; but
// while Default.ts stands in for the profile CONFIG.TXT names
// (perfil_sustituido), CONFIG.TXT is left naming that one, so that every
// start tells it until the user chooses a profile. Throws
// vt::platform::FileError.
void graba_config();

} // namespace vt::settings
