#pragma once
// The house chart's figures as text: every value is a house-space value,
// told as the house it lies in and its place within that house's 30 degrees.
//   posiciones_cas     points into pic_pos, sign beginnings into pic_cas
//   punrep_cas         Invert and Low Points of every house into pic_datos
//   pr_posiciones_cas  the three tables as one listing on a landscape page
// The caller gives the surfaces and the page's scales (ex, ey; u on paper).
#include <string>

namespace vt::platform { class Surface; }

namespace vt::charts {

struct DatosPanelCasas {
    const double* pos_planetas = nullptr;     // house space, 1..n_puntos
    int n_puntos = 0;
    const double* signos_en_casas = nullptr;  // 1..12
    const double* punto_inversion = nullptr;  // 1..12, house space
    const double* punto_bajo = nullptr;
    std::string cabecera;                     // tipo_carta + texto_zodiaco
    const std::string* marcas_movimiento = nullptr;  // [i] "r" retrograde; none: no marks
    // The signs table: its title, left edge and the blanks after each place
    // (the house age-point window's: "SIGNS", 1, one blank).
    const char* titulo_signos = "SIGN";
    double x_signos = 5;
    const char* tras_signo = "  ";
};

// House 1..12 of a house-space value (the very end of house 12 is house 1).
int casa_espacio(double v);
// "dd°mm'ss" within the value's house.
std::string texto_espacio(double v);
// "ddºmm.t": degrees, the mark, minutes and tenths of a minute.
std::string texto_zona(double v, const char* marca);

void posiciones_cas(platform::Surface& pic_pos, platform::Surface& pic_cas, const DatosPanelCasas& d,
                    double ey);
void punrep_cas(platform::Surface& pic, const DatosPanelCasas& d, double ex, double ey);
// `desde`: the page heading's bottom (0: none); the listing starts below it.
void pr_posiciones_cas(platform::Surface& s, const DatosPanelCasas& d, double ex, double ey, double u,
                       double desde = 0);

} // namespace vt::charts
