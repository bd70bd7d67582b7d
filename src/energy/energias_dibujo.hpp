#pragma once
// The energy analysis of a chart: what it computes and how the window and
// the landscape page draw it. One routine per drawing; the window and the
// page differ only by the row they pass (vertical scale, pens, where the
// tables and zone words stand).
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/destino.hpp"
#include "drawing/rueda.hpp"
#include "energy/fuerza.hpp"

#include <string>

namespace vt::platform { class Surface; }

namespace vt::energy {

struct AnalisisEnergia {
    // Points 1..11.
    double longitudes[12] = {};
    double posiciones[12] = {};  // house space
    bool retrograda[12] = {};
    double energia_signo[12] = {};
    double energia_casa[12] = {};
    int aspectos[12] = {};
    std::vector<RegistroEnergia> registros;  // the sal-ener.d records
    TablaFuerza fuerza;
};

// longitudes, casas: points 1..11 of the record (longitude, stored house);
// cuspides 1..12; marcas: motion marks ("r" retrograde).
AnalisisEnergia analiza_energia(const double* longitudes, const double* casas, const double* cuspides,
                                const std::string* marcas, const drawing::TablasOrbes& t);

// Writes the records as sal-ener.d; false when the file cannot be written.
bool guarda_sal_ener(const std::string& ruta, const std::vector<RegistroEnergia>& r);

struct FormaEnergia {
    bool papel = false;
    double por_unidad = 40;  // grid units per energy unit
    double tope = 460;       // top of the axes and separators, from the bottom
    int pluma_bandas = 1;
    double y_palabras[3] = {450, 300, 140};  // STRONG, NORMAL, WEAK from the bottom
    double tam_texto = 8.25;
};
extern const FormaEnergia energia_ventana;
extern const FormaEnergia energia_papel;

// The whole drawing: bands, scale, both tables, bars, the strength table
// and the legend (and, on the window in the Huber mode, the signature).
// The window starts every drawing at 8.25 points; the strength table's note
// and the legend are at 7 points there.
void dibuja_energias(platform::Surface& s, drawing::Destino d, const FormaEnergia& f,
                     const AnalisisEnergia& a, bool firma);

// The page's title block (drawing::titulo_pagina): "Energy Analysis", the
// header's four lines from 35 units, "Good Will Aspects" under the Good Will
// orb factor.
extern const drawing::TituloPagina titulo_energia;

} // namespace vt::energy
