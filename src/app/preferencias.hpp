#pragma once
// The main window's Preferences and Counsellor entries: the settings each
// sets and the check marks that follow them. The window mirrors `marcas()`
// on its menu entries after every handler.
#include <functional>

namespace vt::app {

struct MarcasMenu {
    bool good_will = false;   // op(0)
    bool zodiaco[3] = {};     // zod36: Tropic, Sideral, Draconic
    bool casas[5] = {};       // sicas36: Koch, Topocentric, Placidus, Equatorial, Equal
    bool glifos[2] = {};      // tsim: Standard, Huber
    bool consejero = false;   // ok7(0)
};

MarcasMenu& marcas();

// Activation: sets the marks the settings call for (never clears one,
// except the counsellor entry, which follows muestra_consejero).
void marcas_activacion();

// "&Good Will" (index 0 toggles) and the factor every index refreshes.
void op_Click(int indice);
void zodiaco_Click(int indice);
void sistema_casas_Click(int indice);
// Sets the glyph style and reloads the glyph maps through `carga_glifos`.
void tsim_Click(int indice, const std::function<void()>& carga_glifos);
// "&Show Counsellor Information".
void muestra_consejero_Click();

// Child-window height from the main window's inner height (twips).
double alto_ventana_de(double alto_interior, int resolucion_x);

} // namespace vt::app
