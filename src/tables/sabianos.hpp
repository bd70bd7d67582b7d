#pragma once
// The Sabian symbols of a degree: the symbol, key note and key word that
// the supplied sabia.txt holds for each of the 360 phases (phase = whole
// degree + 1), looked up for a typed degree, for one of eleven natal points
// or, as the oracle, for the four angular cusps. The text shown is kept in
// sabia.tmp, from which the page is printed.
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::tables {

struct RegistroSabiano {
    std::string simbolo, nota, palabra;  // from each line's fifth character
};

// Record of phase 1..360 from program_folder + "sabia.txt"; false with a
// message naming file and folder when it is missing or ends before it, and
// the line when one of its records' lines holds no text after its first
// four characters or a control character. The file is read once and kept
// until it changes.
bool lee_sabiano(int fase, RegistroSabiano& r, std::string& error);

// The typed degree: nothing when the answer is empty or has no number; a
// fraction keeps its whole degree for the look-up.
bool grado_tecleado(const std::string& respuesta, double& grado);

// What one call shows: the window caption, Label5..Label9 (empty: hidden),
// whether the point buttons show, and the lines of sabia.tmp.
struct TablaSabiana {
    std::string titulo;
    std::string etiquetas[5];
    bool oraculo = false;
    bool puntos = false;
    std::vector<std::string> items;
    std::string error;
};

// modo 1 a degree (`grado`), 2 the natal point `punto` (1..11), 3 the
// oracle of the natal cusps 1, 4, 7 and 10. Writes sabia.tmp.
TablaSabiana sabianos(int modo, int punto, double grado);

// The printed lines of sabia.tmp's lines: trimmed, a line longer than 110
// broken after the first blank at 111..130 (at 110 when there is none).
std::vector<std::string> lineas_sabianas(const std::vector<std::string>& lineas);

// The page: the lines of sabia.tmp from the margin.
void pr_sabianos(platform::Surface& s, bool papel);

} // namespace vt::tables
