#pragma once
// Putting a rebuilt database in place of the original (the upgrades of the
// client and events databases). The original is first kept under the backup
// name (a hard link, or a copy where the file system has none), then the
// rebuilt file is renamed over it in one step: whenever the program stops,
// the database is there whole, old or new.
#include <functional>
#include <string>

namespace vt::data {

// Called before each file step of the swap ("copia", "cambio") and after
// it ("hecho"); tests stop the process there.
std::function<void(const char* paso)>& punto_de_corte();

// Swaps `nuevo` in for `ruta`, keeping the original as `respaldo`. Throws
// std::exception (the original unchanged) when a step fails.
void reemplaza_con_respaldo(const std::string& ruta, const std::string& nuevo, const std::string& respaldo);

// The free name "<base><sufijo>", "<base><sufijo>2", ... for a new file.
std::string nombre_libre(const std::string& base, const std::string& sufijo);

// The work file a rebuild of `ruta` is written to before the swap; the
// start removes one left behind.
std::string archivo_reconstruccion(const std::string& ruta);

} // namespace vt::data
