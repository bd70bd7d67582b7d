/*
 * Gives the current file a second name, renames the new file over it, and announces each stage
 * through a replaceable callback.
 */
#include "data/reemplazo.hpp"

#include <filesystem>

namespace vt::data {

namespace fs = std::filesystem;

namespace {
void corte(const char* paso) {
    if (punto_de_corte()) punto_de_corte()(paso);
}
} // namespace

std::function<void(const char* paso)>& punto_de_corte() {
    static std::function<void(const char*)> f;
    return f;
}

void reemplaza_con_respaldo(const std::string& ruta, const std::string& nuevo, const std::string& respaldo) {
    corte("copia");
    std::error_code ec;
    // With an error_code a refused link does not throw; copy_file then does, also when the backup
    // name exists, before ruta is touched.
    fs::create_hard_link(ruta, respaldo, ec);
    if (ec) fs::copy_file(ruta, respaldo);
    corte("cambio");
    fs::rename(nuevo, ruta);
    corte("hecho");
}

std::string nombre_libre(const std::string& base, const std::string& sufijo) {
    std::error_code ec;
    std::string r = base + sufijo;
    for (int n = 2; fs::exists(r, ec); ++n) r = base + sufijo + std::to_string(n);
    return r;
}

std::string archivo_reconstruccion(const std::string& ruta) { return ruta + ".vt-rebuild"; }

} // namespace vt::data
