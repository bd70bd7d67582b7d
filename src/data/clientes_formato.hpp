#pragma once
// Old-format check and upgrade of a client database. Earlier versions wrote
// client tables with fewer fields than the current layout; opening such a
// database tells the user and rebuilds it.
//
// Only client tables are tested (a table with a given name, a surname and
// a birth date, not a system table): one that lacks a field of the layout
// is of the old format. The rebuild writes a complete new file beside the
// database: every client table in the current layout under its proper-case
// name, every old field carried over (keys kept), the chart cache computed
// afresh; other tables are copied as they are, and the "MSys" tables are
// left out. Only when the new file is whole is the original kept as a
// backup ("<name>.bak", numbered when taken; a hard link, or a copy) and
// the new file renamed over it in one step, so the database is never
// missing; any failure removes the new file, leaves the original unchanged
// and is told. The work file is "<name>.vt-rebuild" (platform/file_swap.hpp).
#include <functional>
#include <string>
#include <vector>

#include "platform/file_swap.hpp"

namespace vt::data {

// The progress panel of the picker, installed by its window.
struct ProgresoFormato {
    std::function<void(const std::vector<std::string>& lineas)> muestra;  // clears, prints lines
    std::function<void(int minimo, int maximo, int valor)> barra;
    std::function<void()> oculta;
    std::function<void(bool ocupado)> reloj;  // hourglass pointer
};
ProgresoFormato& progreso_formato();

// Whether the database holds a client table of the old format; the number
// of fields of the first one in `campos`.
bool formato_antiguo(const std::string& nombre_base, int* campos = nullptr);

// Checks the database and, when it is of the old format, says so and
// upgrades it; then rewrites earlier stored forms (actualiza_formas).
// Returns true when the layout was upgraded. A database that cannot be
// opened is left alone.
bool verifica_formato(const std::string& nombre_base);

// Rewrites, in every client table, the zone differences and coordinates
// stored in an earlier form ("+ 5: 0", as the check writes it) in the
// client editor's form ("+05:00"; formas_campo.hpp). Values and cached
// charts stay as they are; a text that would read otherwise, or is no zone
// or coordinate at all, is left alone, and so is the mark of an unknown
// place. Once a table is rewritten there is nothing left to rewrite.
// Returns how many records changed; a database that cannot be written is
// left as it is (0).
long actualiza_formas(const std::string& nombre_base);

// Rebuilds the database in the current layout. Returns false (after a
// message) when it failed; the original is then unchanged.
bool Cambio_formato(const std::string& nombre_base);

// The path the original was kept under by the last successful upgrade.
const std::string& copia_de_seguridad();

} // namespace vt::data
