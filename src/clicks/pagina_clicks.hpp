#pragma once
// The texts of the clicks chart: each person's positions box on the window
// and the printed title block with both persons' positions lists. A list
// shows a point's wheel position as its 30-degree sector (the house of the
// house chart or of the nodal chart) with the degrees, minutes and seconds
// within it, "R" for a body retrograde in that person's own record.
#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct GeometriaCarta; }

namespace vt::clicks {

struct PersonaClicks {
    std::string rotulo;                 // "(I)-" or "(O)-" and the chart header
    const double* puntos = nullptr;     // wheel positions 1..n
    const std::string* marcas = nullptr;  // motion marks 1..n ("r" retrograde)
    bool casas = true;                  // a house chart; else a nodal chart
};

// " 5° 3' 7R" (two characters each, "R" or a blank) and its sector 1..12
// (a position of 360 is sector 1).
std::string posicion_sector(double posicion, bool retrograda, int& sector);

// The window's box: cleared, " HOUSE", then a row per shown point at
// y = 5 escala_y + 10 escala_y k.
void posiciones_cli(platform::Surface& caja, const PersonaClicks& p, int n_puntos, double escala_y,
                    const char* titulo = " HOUSE");

// The individual clicks page: the title at (10u, 20u), the header's four
// lines from 40u, "Good Will Aspects", "Radix Data" at 90u with the house
// chart's rows at 90u + 8 escala_y (k + 1), "Nodal Data" at 210u likewise.
void pr_texto_cli(platform::Surface& s, const std::string& titulo, const std::string& encabezado,
                  const PersonaClicks& casas, const PersonaClicks& nodal, int n_puntos, double u, double escala_y);

// The page's title block and both lists beside the wheel `g` (u its print
// unit), from x = 10u: the title at 20u, I's header from 35u, I's list at
// 80u + 8 k escala_y, O's header from 190u, O's list at 230u + 8 k
// escala_y; each name broken short of the wheel, what follows it lower by
// the lines it adds.
void pr_texto(platform::Surface& s, const PersonaClicks& i, const PersonaClicks& o, bool superpuesta,
              int n_puntos, const drawing::GeometriaCarta& g);

// The window's caption for the two chart names, each whole.
std::string titulo_clicks(bool superpuesta, const std::string& nombre_1, const std::string& nombre_2);

} // namespace vt::clicks
