#pragma once
// Aspect lines inside the aspect circle of a wheel: the figures of each
// record (band and wedge for conjunctions, dash-dot for Good Will, half-dashed
// for an aspect that only one point's orb reaches, spindles otherwise) and the
// white centre disc drawn over them. The three targets differ only in the
// sizes of ParametrosTrazo, which the procedures in aspectos.hpp fill.
//
// Coordinates are in the surface's units; they reach the surface as single
// precision, all arithmetic before that is double.
#include "drawing/aspectos_archivos.hpp"
#include "drawing/rueda_geometria.hpp"
#include "platform/surface.hpp"

#include <vector>

namespace vt::drawing {

struct GeometriaRueda {
    double centro_x = 0;
    double centro_y = 0;
    double radio_aspectos = 0;
    double radio_centro = 0;
    double giro_carta = 0;
    double grados_por_radian = grados_por_radian_rueda;
    double pi_dibujo = pi_rueda;
    bool nodal = false;  // longitudes advance clockwise
};

struct Punto {
    double x = 0, y = 0;
};

// Place of a position (longitude times 10000) at radius r.
Punto lugar(const GeometriaRueda& g, double posicion, double r);

struct ParametrosTrazo {
    GeometriaRueda geometria;
    double margen = 10;             // the lines end this far inside the aspect circle
    double paso_abanico = 0.05;     // between the strokes of a conjunction band
    // Paper: the band's strokes as wide as twice their spacing, so that it
    // prints and zooms as one solid band, not a fan of hairlines.
    bool banda_solida = false;
    double factor_ancho = 0;        // spindle half-width at strength 80..100
    double factor_repetido = 1;     // applied to the previous half-width outside 0..100
    int ancho_discontinuo = 1;      // pen width of the half-dashed line
    bool estilo_por_codigo = true;  // false: every line solid
    double divisiones_trazo = 50;
    double paso_trazo = 1.6;

    const double (*aspectos)[4] = nullptr;  // angle, colour number, line code
    int n_aspectos = 15;
    const double (*cuerpos)[4] = nullptr;   // switches of the points drawn
    const long* paleta = nullptr;           // colour numbers to RGB
    bool oculta_transpersonales = false;    // points 8, 9, 10
    bool oculta_nodo = false;               // point 11
    // When set, a point whose conjunction orb is 0 draws no line.
    const double (*orbes_conjuncion)[31] = nullptr;

    platform::Color color_trazo = platform::rgb(255, 255, 255);
    platform::Color color_negro = 0;
};

// Spindle half-width factor of a strength: 1, 0.8, 0.5, 0.2 by band, or 0
// outside 0..100 (the caller keeps the previous width).
double banda_fuerza(long long fuerza);

// The pen style of a line code 1..5; false for any other code.
bool estilo_de_codigo(double codigo, platform::DrawStyle& estilo);

// Lines of salida.d records, then the centre disc.
void dibuja_lista(platform::Surface& s, const std::vector<AspectoLista>& registros,
                  const ParametrosTrazo& p);
// Lines of salida1.d records (bands and spindles only), then the centre disc.
void dibuja_comparados(platform::Surface& s, const std::vector<Contacto>& registros,
                       const ParametrosTrazo& p);

// The figures, for the two procedures above and their tests.
void dibuja_banda(platform::Surface& s, const ParametrosTrazo& p, double pos_a, double pos_b,
                  platform::Color c);
void dibuja_cuna(platform::Surface& s, const ParametrosTrazo& p, double pos_a, double pos_b,
                 platform::Color c);
void dibuja_good_will(platform::Surface& s, Punto a, Punto b, platform::Color c);
void dibuja_media_discontinua(platform::Surface& s, const ParametrosTrazo& p, Punto a, Punto b,
                              platform::Color c);
void dibuja_huso(platform::Surface& s, const ParametrosTrazo& p, Punto a, Punto b, double w,
                 platform::Color c);
void dibuja_disco_central(platform::Surface& s, const ParametrosTrazo& p);

} // namespace vt::drawing
