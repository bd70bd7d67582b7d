/*
 * Computes a group of people one after another through the single shared chart subject, and turns
 * the user's picks back into members or client numbers. For each member calcula_grupo fills the
 * subject, runs natal() and has agrega_a_grupo append the record then in datosn.tmp to
 * datos-do.tmp, so those three calls must keep that order. Selection goes by text: elige_miembro
 * rebuilds the entry of one member after another until one equals the text given.
 */
#include "app/grupo_calculo.hpp"

#include "app/calculo.hpp"
#include "app/estado.hpp"
#include "app/registro.hpp"
#include "engine/sujeto.hpp"
#include "platform/text.hpp"

#include <filesystem>

namespace vt::app {

namespace {

std::string recorta(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

std::string entrada_miembro(int k, const std::string& nombre) {
    return text::str_single(k) + "-" + text::to_upper(recorta(nombre));
}

void carga_miembro(const data::MiembroGrupo& m, bool sin_asterisco) {
    auto& sj = engine::sujeto();
    sj.nombre_cli = text::to_upper(m.nombre);
    // The date takes exactly ten columns so that cale starts at the eleventh: "1/2/1990" gets two
    // blanks after it.
    std::string fecha = m.fecha.substr(0, 10);
    fecha.resize(10, ' ');
    sj.fecha_cli = fecha + m.cale;
    sj.hora_cli = m.hora;
    sj.gmt_cli = m.gmt;
    sj.lat_cli = m.latitud;
    sj.lon_cli = m.longitud;
    sj.pais_cli = m.pais;
    sj.ciudad_cli = m.ciudad;
    sj.rotulo_natal = m.local;
    if (sin_asterisco) {
        if (sj.ciudad_cli == "*") sj.ciudad_cli.clear();
        if (sj.pais_cli == "*") sj.pais_cli.clear();
    }
}

int calcula_grupo(const std::vector<data::MiembroGrupo>& miembros) {
    // The file holds this computation's members only, whatever an earlier
    // group or chart pair left in it.
    std::error_code ec;
    std::filesystem::remove(ruta_trabajo("datos-do.tmp"), ec);
    const data::CarpetaGrupo& carpeta = data::carpeta_grupo();
    int n = 0;
    for (const auto& m : miembros) {
        // Row k is slot k: the folder's whole name is the member's while
        // grupo1 holds its first 25 characters.
        std::string entero;
        // The slot bound comes first because it guards the indexing. A name that does not match
        // leaves entero empty, and agrega_a_grupo then stores no whole name.
        if (n < data::ranuras_grupo && carpeta.lleno[n] && carpeta.nombre[n].substr(0, 25) == m.nombre)
            entero = text::to_upper(carpeta.nombre[n]);
        ++n;
        carga_miembro(m, true);
        natal();
        agrega_a_grupo(entero);
    }
    app().miembros_grupo = n;
    return n;
}

bool elige_miembro(const std::vector<data::MiembroGrupo>& miembros, const std::string& entrada,
                   bool sin_asterisco) {
    for (size_t k = 0; k < miembros.size(); ++k) {
        // The number in front keeps two members of the same name apart.
        if (entrada_miembro(static_cast<int>(k + 1), miembros[k].nombre) == entrada) {
            carga_miembro(miembros[k], sin_asterisco);
            return true;
        }
    }
    return false;
}

bool acepta_clientes(const std::string& cliente1, const std::string& cliente2) {
    if (recorta(cliente1).empty() || recorta(cliente2).empty()) return false;
    app().cliente_1 = cliente1.substr(0, 2);
    app().cliente_2 = cliente2.substr(0, 2);
    return true;
}

} // namespace vt::app
