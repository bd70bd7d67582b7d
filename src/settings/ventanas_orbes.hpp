#pragma once
// What the two orb windows do, apart from their controls:
//   configura  edits the two sections of the orb file in use as grids of
//              texts (row i = line i + 1 of the section, column 0 the label
//              field, column j the field j) and the sixteen palette colours,
//              and saves them under a typed name as the orb file in use;
//   ORBES      makes a listed orb file the one in use.
// Cells are edited key by key: typing replaces the cell's text, Backspace
// takes back the last typed character, Escape restores the text the cell had
// when it was entered.
#include <array>
#include <optional>
#include <string>

#include "settings/orbes.hpp"

namespace vt::settings {

inline constexpr int kFilasRejilla = 23;     // n_cuerpos + 4
inline constexpr int kColumnasRejilla = 21;  // n_aspectos + 6

// Column widths of the grids in twips: the label column, then the point
// code and colour columns, then every other field.
int ancho_columna_twips(int columna);

// "ORBS for  " (two blanks) and the orb file in use in capitals.
std::string titulo_configura();

// The typed state of the current cell, shared by both grids.
struct EdicionCelda {
    std::string texto_tecleado;  // typed since the cell was entered
    std::string texto_anterior;  // the cell's text when it was entered
};

inline constexpr char kTeclaRetroceso = 8;
inline constexpr char kTeclaEscape = 27;

// Entering a cell: its text is the one Escape comes back to.
void entra_celda(EdicionCelda& e, const std::string& texto_celda);

// One key (a Windows-1252 character, Backspace or Escape) in the current
// cell: the cell's new text, or nullopt when the key changes nothing (any
// other control character, so that no line break reaches a cell).
std::optional<std::string> tecla_celda(EdicionCelda& e, char tecla);

// The base name a save answer gives: its first 8 characters.
std::string nombre_orbes_de_respuesta(const std::string& respuesta);

// The save of configura under `nombre` (already checked): writes
// program_folder + nombre + ".orb" from both grids, takes the palette, writes
// colores.txt, makes the file the one in use (archivo_orbes, orbe.dm, the orb
// tables). Throws vt::platform::FileError when a file cannot be written;
// archivo_orbes and the orb tables then stay as they were.
void guarda_configura(const std::string& nombre, const RejillaOrbes& radix, const RejillaOrbes& sinastria,
                      const std::array<long, 16>& paleta);

// "&Select and Quit" of ORBES with the listed file `archivo` ("Huber.orb"):
// archivo_orbes = the name without its last 4 characters, copied over
// orbe.dm and read. Throws vt::platform::FileError when the copy fails; the
// settings are then unchanged.
void selecciona_orbes(const std::string& archivo);

} // namespace vt::settings
