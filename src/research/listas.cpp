/*
 * Turns numbered interface texts into the names and list items of the criterion pages, and loads
 * the figure models. The vocabulary must be filled before the lists are built, because the body,
 * sign, house and aspect items are copied from it; figure types and points come straight from the
 * texts.
 */
#include "research/listas.hpp"

#include <algorithm>

#include "figures/modelos.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

namespace vt::research {

void llena_vocabulario(EstadoInvestigacion& e) {
    const auto& t = settings::ajustes_textos().textos;
    // Text numbers in body order; the array starts at 0 and the names at 1, hence the i + 1.
    const int cuerpos[] = {701, 702, 835, 836, 837, 838, 703, 840, 841, 842, 946};
    for (int i = 0; i < 11; ++i) e.nombres_cuerpos_inv[i + 1] = t[cuerpos[i]];
    for (int s = 1; s <= 12; ++s) {
        e.nombres_signos_inv[s] = t[1019 + s];
        e.nombres_casas_inv[s] = t[1031 + s];
    }
    // Aspects 2, 7, 9 and 14 take a fixed name here and hold 0 in the text table below, so the two
    // arrays must be changed together.
    const char* const aspectos[] = {nullptr, nullptr,  "15 Deg", nullptr, nullptr,  nullptr, nullptr,  "75 Deg",
                                    nullptr, "105 Deg", nullptr, nullptr,  nullptr,  nullptr, "165 Deg", nullptr};
    const int textos_aspecto[] = {0, 1044, 0, 1045, 1046, 1047, 1048, 0, 1049, 0, 1050, 1052, 1051, 1053, 0, 1054};
    for (int a = 1; a <= 15; ++a) e.nombres_aspectos_inv[a] = aspectos[a] ? aspectos[a] : t[textos_aspecto[a]];
}

bool carga_modelos_investigacion(EstadoInvestigacion& e, std::string& error) {
    const auto& a = settings::ajustes_perfil();
    const auto& a_textos = settings::ajustes_textos();
    return figures::carga_modelos_idioma(platform::file_in_folder(platform::folders().data_folder, "idiomaVT.mdb"),
                                         a.incluye_16_nuevas, a.incluye_incompletas, a_textos.codigo_idioma,
                                         e.modelos, error);
}

ListasCriterio listas_criterio(const EstadoInvestigacion& e) {
    const auto& t = settings::ajustes_textos().textos;
    ListasCriterio l;
    for (int i = 1; i <= 11; ++i) l.cuerpos.push_back(e.nombres_cuerpos_inv[i]);
    // Item 1 is body 3, so a chosen position needs 2 added to give the body number.
    for (int i = 3; i <= 11; ++i) l.retrogrados.push_back(e.nombres_cuerpos_inv[i]);
    for (int s = 1; s <= 12; ++s) {
        l.signos.push_back(e.nombres_signos_inv[s]);
        l.casas.push_back(e.nombres_casas_inv[s]);
    }
    for (int a = 1; a <= 15; ++a) l.aspectos.push_back(e.nombres_aspectos_inv[a]);
    l.tipos_figura = {t[1158], t[1071], t[1073], t[1072]};
    // The order follows the translated names, so a type's position can change with the language
    // and does not identify it.
    std::stable_sort(l.tipos_figura.begin(), l.tipos_figura.end(),
                     [](const std::string& a, const std::string& b) { return text::to_lower(a) < text::to_lower(b); });
    l.puntos = {t[649], t[650]};
    return l;
}

} // namespace vt::research
