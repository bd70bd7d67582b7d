/*
 * Applies the choices of the preference menus to the shared settings and engine state, and keeps
 * the check marks in marcas() in step with them. The click handlers write the setting and its mark
 * together, whereas marcas_activacion goes the other way and derives marks from the settings in
 * force. Menu positions are array indices throughout, so the order of sistemas_menu and of the
 * zodiac tables must stay that of the menus.
 */
#include "app/preferencias.hpp"

#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::app {
namespace {

// The House System menu's entries, in their order.
constexpr engine::SistemaCasas sistemas_menu[] = {engine::SistemaCasas::koch, engine::SistemaCasas::topocentric,
                                                  engine::SistemaCasas::placidus, engine::SistemaCasas::ecuatorial,
                                                  engine::SistemaCasas::equal};

} // namespace

MarcasMenu& marcas() {
    static MarcasMenu m;
    return m;
}

void marcas_activacion() {
    auto& k = marcas();
    const auto& a = settings::ajustes_fuentes();
    const auto& perfil = settings::ajustes_perfil();
    const auto& m = engine::motor();
    // Any style other than "std" counts as the second entry.
    if (a.estilo_glifos != "std") k.glifos[1] = true;
    else k.glifos[0] = true;
    k.consejero = perfil.muestra_consejero;
    const engine::SistemaCasas sistema = m.sistema_casas;
    for (int i = 0; i < 5; ++i)
        if (sistema == sistemas_menu[i]) k.casas[i] = true;
    // The blanks are part of the value: these texts are compared whole and must equal those
    // zodiaco_Click stores.
    static const char* zodiacos[] = {" TROPIC  ", " SIDERAL ", "DRACONIC "};
    for (int i = 0; i < 3; ++i)
        if (m.texto_zodiaco == zodiacos[i]) k.zodiaco[i] = true;
}

void op_Click(int indice) {
    auto& k = marcas();
    if (indice == 0) k.good_will = !k.good_will;
    // The factor is derived from the mark at every call, so an index other than 0 rewrites it
    // without toggling anything.
    settings::ajustes_orbes().factor_orbe = k.good_will ? 1.1 : 1;
}

void zodiaco_Click(int indice) {
    if (indice < 0 || indice > 2) return;
    // A choice: the zodiac in force is always the one marked.
    auto& k = marcas();
    for (int i = 0; i < 3; ++i) k.zodiaco[i] = i == indice;
    static const engine::Zodiaco letras[] = {engine::Zodiaco::tropical, engine::Zodiaco::sideral,
                                             engine::Zodiaco::draconico};
    // Keep the blanks: linea_carta puts the second character in the record, which gives T, S and
    // R.
    static const char* textos[] = {" TROPIC  ", " SIDERAL ", "DRACONIC "};
    engine::motor().zodiaco = letras[indice];
    engine::motor().texto_zodiaco = textos[indice];
}

void sistema_casas_Click(int indice) {
    if (indice < 0 || indice > 4) return;
    engine::motor().sistema_casas = sistemas_menu[indice];
    auto& k = marcas();
    for (int i = 0; i < 5; ++i) k.casas[i] = i == indice;
}

void tsim_Click(int indice, const std::function<void()>& carga_glifos) {
    if (indice != 0 && indice != 1) return;
    settings::ajustes_fuentes().estilo_glifos = indice == 0 ? "std" : "hub";
    marcas().glifos[0] = indice == 0;
    marcas().glifos[1] = indice == 1;
    // The loader runs last so that it finds the new style already set; an empty function is
    // skipped, as calling one would throw.
    if (carga_glifos) carga_glifos();
}

void muestra_consejero_Click() {
    auto& a = settings::ajustes_perfil();
    a.muestra_consejero = !a.muestra_consejero;
    marcas().consejero = a.muestra_consejero;
}

double alto_ventana_de(double alto_interior, int resolucion_x) {
    // An inner height of 10000 gives 10300 at a width of 800 and 10220 at 1024.
    return alto_interior * (resolucion_x <= 800 ? 1.03 : 1.022);
}

} // namespace vt::app
