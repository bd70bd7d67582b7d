#pragma once
// The orb file: which aspects and points take part in aspect finding and
// drawing, the orb of every point for every aspect, and the colour and line
// style of each. Readers fill the orb tables of ajustes(); the writer turns
// the two edit grids of the orb settings window back into a file.
//
// Full layout (`<name>.orb` and its working copy `orbe.dm`): Windows-1252,
// CR LF, 46 lines of 115 characters. Lines 1-23 the radix section, 24-46 the
// synastry section, laid out alike:
//
//   line of section   columns 1-15        16-20   21-25   26-30   31+5(k-1)..35+5(k-1)
//   1  angles         caption text        caption caption caption angle of aspect k (k<=15)
//   2  switches       caption text        ...                     "YES" = on, k <= 17
//   3  line codes     caption text        ...                     1..5, k <= 17
//   4  colours        caption text        ...                     colour number, k <= 17
//   5-23 point b      name(1-12) blank    code    switch  colour  orb of point b, k <= 17
//                     symbol(14-15)
//
// Every field is right-aligned in its columns. Names and symbol characters
// are read from the radix section only. Numbers are read leniently (a comma
// ends them: "2,5" reads 2); a switch is on only for "YES" with any blanks
// around it.
//
// Short layout (`mlunar.dm`): 40 lines, sections of 4 aspect lines and 16
// body lines, 5-character fields from column 1. Body line: symbol 1-5, code
// 6-10, switch 11-15, colour 16-20, orbs of aspects 1-15 from column 21.
// Aspect lines use the same aspect columns; angles are read for 1-13.
#include <array>
#include <string>

namespace vt::settings {

// Reads a full-layout file into every orb table, both sections. A file that
// is missing or has fewer than 46 lines is not used: the user is told and
// the tables in force stay as they were. Returns whether the file was read.
bool lee_orbes(const std::string& ruta);

// Reads a short-layout file into the radix and synastry tables; entries it
// does not reach keep their values. A missing file or one shorter than 40
// lines throws std::runtime_error naming it, with the tables unchanged.
void lee_orbes_corto(const std::string& ruta);

// One section as the orb settings window edits it: row i is line i + 1 of
// the section, column 0 the 15-character label field, column j the field j.
using RejillaOrbes = std::array<std::array<std::string, 21>, 23>;

// Loads both sections of a full-layout file into grids: column 0 takes
// columns 1-15 as they stand, every other field its text without blanks.
// A missing file leaves every cell empty; when the file ends early the last
// line read fills every further row.
void lee_rejillas_orbes(const std::string& ruta, RejillaOrbes& radix, RejillaOrbes& sinastria);

// Writes both grids as a full-layout file, replacing it: cells in upper case
// (the symbol characters of the point rows keep their case), the label cut
// and left-padded to 15 characters, every field to 5. Throws
// std::runtime_error when the file cannot be written.
void graba_orbes(const std::string& ruta, const RejillaOrbes& radix, const RejillaOrbes& sinastria);

// Writes `colores.txt`: the sixteen palette colours, the four element
// colours and the whole parts of 10 x ancho_fuerte and 10 x ancho_debil, one
// number a line with a blank before (when not negative) and after it.
void graba_colores(const std::string& ruta);

} // namespace vt::settings
