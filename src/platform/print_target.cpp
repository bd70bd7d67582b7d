#include "platform/print_target.hpp"

#include "platform/recording_surface.hpp"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace vt::platform {

EstadoImpresion& impresion() {
    static EstadoImpresion estado;
    return estado;
}

bool impresion_en_previa() { return impresion().destino == Destino::previa; }

Surface& superficie_impresion() {
    auto& e = impresion();
    const auto& hook = e.destino == Destino::previa ? e.lienzo_previa : e.impresora;
    if (hook) return hook();
    static RecordingSurface nowhere;
    nowhere.log.clear();
    return nowhere;
}

std::string archivo_pagina(const std::string& ruta_temp, int n) {
    std::string folder = ruta_temp;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder + "tmp_" + std::to_string(n) + ".bmp";
}

bool borra_pagina(const std::string& ruta_temp, int n) {
    std::error_code ec;
    return fs::remove(archivo_pagina(ruta_temp, n), ec);
}

namespace {

bool is_page_file(const std::string& name) {
    if (name.size() < 9) return false;
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.compare(0, 4, "tmp_") != 0 || lower.compare(lower.size() - 4, 4, ".bmp") != 0)
        return false;
    for (std::size_t i = 4; i < lower.size() - 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return false;
    return true;
}

} // namespace

int borra_paginas_previa(const std::string& ruta_temp) {
    std::error_code ec;
    int gone = 0;
    for (const auto& entry : fs::directory_iterator(ruta_temp.empty() ? "." : ruta_temp, ec)) {
        if (!entry.is_regular_file(ec) || !is_page_file(entry.path().filename().string())) continue;
        if (fs::remove(entry.path(), ec)) ++gone;
    }
    return gone;
}

std::string tipo_pagina_de(int indice) {
    switch (indice) {
    case 1: return "V";
    case 2: return "H";
    default: return "U";
    }
}

bool imprime_desde_previa(PreviewClient* cliente) {
    if (!cliente) return false;
    const auto& tipo = impresion().tipo_pagina;
    int indice;
    if (tipo == "U") indice = 0;
    else if (tipo == "V") indice = 1;
    else if (tipo == "H") indice = 2;
    else return false;
    cliente->ap37_Click(indice);
    return true;
}

} // namespace vt::platform
