#pragma once
// The group folder: up to eight clients collected for a group analysis, in
// eight slots of the picker and, in the order of inclusion, in the table
// grupo1 of the group database grupo.MDB (program folder), from which the
// calculation window computes every member's chart.
//
// grupo1, one row per member (row k = slot k), all texts:
//   nombre    first 25 characters of nombre_cli
//   fecha     the date part of fecha_cli, "dd/mm/yyyy"
//   cale      its calendar letter
//   hora      hora_cli "hh:mm:ss"
//   ciudad    ciudad_cli, a single blank when empty
//   pais      pais_cli, a single blank when empty
//   gmt, latitud (with its leading blank), longitud
//   local     rotulo_natal
#include <string>
#include <vector>

namespace vt::data {

inline constexpr int ranuras_grupo = 8;

// What the folder shows. A slot is filled exactly when its label shows.
struct CarpetaGrupo {
    bool visible = false;            // SSTab2 and the include button
    bool lleno[ranuras_grupo] = {};  // Label3(i) visible
    std::string titulo[ranuras_grupo];    // tab captions
    std::string etiqueta[ranuras_grupo];  // copies of the summary
    // Each member's whole name, for the run: grupo1 keeps 25 columns of
    // it, the member's charts are named whole from this.
    std::string nombre[ranuras_grupo];
    int pestania = 0;                // the shown tab
    std::string boton = "Activate &Group Analysis";
};

CarpetaGrupo& carpeta_grupo();

// Path of grupo.MDB in the program folder (in whatever case it exists).
std::string ruta_grupo();

// Switches the group analysis: on empties the folder, grupo1 and the
// two-chart record file; off only hides the folder. When grupo1 cannot be
// emptied the user is told and the analysis stays off, nothing changed.
void cambia_analisis_grupo();

// Puts the current chart subject into the first empty slot and appends its
// row to grupo1 (created when missing); the summary `resumen` goes on the
// slot's label. Nothing happens when all eight slots are filled. When the
// row cannot be stored the user is told and the folder stays as it was:
// the folder shows exactly the members grupo1 holds.
void incluye_en_grupo(const std::string& resumen);

struct MiembroGrupo {
    std::string nombre, fecha, cale, hora, ciudad, pais, gmt, latitud, longitud, local;
};

// The rows of grupo1 in table order; empty when it cannot be read, which
// is told (once per reason).
std::vector<MiembroGrupo> miembros_grupo();

} // namespace vt::data
