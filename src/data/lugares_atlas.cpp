/*
 * Moves a place between the atlas panel, the places database and the chart subject's home
 * location. Starting the panel resolves a country text to a code, reads that country's row, and
 * then runs the country step before the city step, so the city is looked at with its country
 * already set. Both accept functions only read the boxes back, giving nothing while no city is
 * chosen. The home accept works on five texts of its own and writes the subject last.
 */
#include "data/lugares_atlas.hpp"

#include "data/base_ilegible.hpp"
#include "data/clientes_tabla.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data {

void arranca_atlas(PanelLugar& p, const std::string& pais_texto, const std::string& ciudad) {
    p.mapa.vista_x = 1500;
    p.mapa.vista_y = 3450;
    p.mapa.plano_x = p.mapa.plano_y = 0;
    p.mapa_inicial = true;
    p.mapa.visible = true;
    prepara_mapa(p.mapa);

    CajasPanel& c = p.cajas;
    const VinculoPanel& v = p.forma();
    // The place given, or none: never the one the atlas showed last.
    p.olvida_lugar();
    // A text that does not split as it stands is offered to pais_suelto, and what that returns is
    // split instead. When no code comes out of either, the else branch below empties the boxes.
    std::string codigo, nombre;
    if (!parte_pais(pais_texto, codigo, nombre))
        if (const std::optional<std::string> t = p.pais_suelto(pais_texto)) parte_pais(*t, codigo, nombre);
    p.cod_pais_actual = codigo;
    c.codigo = p.cod_pais_actual;
    if (!p.cod_pais_actual.empty()) {
        try {
            BaseLugares b(p.ruta());
            const std::string idioma = settings::ajustes_textos().codigo_idioma;
            if (std::optional<FilaPais> f = b.pais_por_codigo(idioma, p.cod_pais_actual)) c.continente = f->continente;
            c.codigo = p.cod_pais_actual;
            if (std::optional<FilaPais> f = b.pais_por_codigo(idioma, recorta(c.codigo))) {
                p.zona_pais = recorta(f->tzone);
                c.pais = f->pais;
            }
        } catch (const platform::DatabaseError& e) {
            // An unreadable database is told but does not stop the start: the country and city
            // steps still run with the code that was parsed.
            avisa_base_ilegible(p.ruta(), "the country " + pais_texto, e.what());
        }
        p.pais_Click();
        c.ciudad = ciudad;
        p.ciudad_Click();
    } else {
        c.caja[v.caja_gmt].clear();
        c.caja[v.caja_lat].clear();
        c.caja[v.caja_lon].clear();
        c.pais.clear();
        c.continente.clear();
        c.codigo.clear();
        c.ciudad.clear();
    }
    p.llena_listas();
}

std::optional<Reubicacion> reubicacion_elegida(const PanelLugar& p) {
    const CajasPanel& c = p.cajas;
    if (c.ciudad.empty()) return std::nullopt;
    const VinculoPanel& v = p.forma();
    // The code is added to the city box, so "Madrid" with code "SP" gives "Madrid, SP".
    return Reubicacion{" " + c.caja[v.caja_lat], c.caja[v.caja_lon], c.caja[v.caja_ciudad] + ", " + recorta(c.codigo)};
}

std::optional<std::array<std::string, 5>> lugar_para_casa(const PanelLugar& p) {
    const CajasPanel& c = p.cajas;
    if (c.ciudad.empty()) return std::nullopt;
    const VinculoPanel& v = p.forma();
    // Code "SP" and country "Spain" are joined as "SP-Spain", the form arranca_atlas takes back.
    // The order matches what acepta_casa expects: zone, latitude and longitude at indexes 2, 3 and
    // 4.
    return std::array<std::string, 5>{c.caja[v.caja_ciudad], c.codigo + "-" + recorta(c.pais), c.caja[v.caja_gmt],
                                      c.caja[v.caja_lat], c.caja[v.caja_lon]};
}

bool acepta_casa(std::array<std::string, 5>& cajas, int& foco) {
    engine::EstadoFechas& f = engine::fechas();
    const settings::AjustesTextos& a = settings::ajustes_textos();
    using Check = bool (*)(std::string&, std::string&);
    struct Paso {
        int caja;
        int aviso;
        Check check;
        std::string* resultado;
    };
    // Box numbers count from 1, so box 3 is cajas[2]. City and country, boxes 1 and 2, go through
    // unchecked.
    const Paso pasos[] = {{3, 378, engine::verifica_gmt, &f.gmt_verificado},
                          {4, 379, engine::verifica_latitud, &f.lat_verificada},
                          {5, 380, engine::verifica_longitud, &f.lon_verificada}};
    for (const Paso& p : pasos) {
        std::string t = recorta(cajas[static_cast<std::size_t>(p.caja - 1)]);
        if (t.empty()) {
            platform::dialogs().message(a.textos[p.aviso], platform::Buttons::Ok, platform::Icon::None, "");
            foco = p.caja;
            return false;
        }
        // The check works on the copy t, so a refused box keeps what was typed, while boxes passed
        // earlier already hold their checked forms.
        if (!p.check(t, *p.resultado)) {
            foco = p.caja;
            return false;
        }
        cajas[static_cast<std::size_t>(p.caja - 1)] = *p.resultado;
    }
    // Reached only when all three checks passed, so the home location never mixes old and new
    // values.
    engine::SujetoCarta& s = engine::sujeto();
    s.ciudad_ubic = cajas[0];
    s.pais_ubic = cajas[1];
    s.dgmt_ubic = cajas[2];
    s.lat_ubic = cajas[3];
    s.lon_ubic = cajas[4];
    foco = 0;
    return true;
}

} // namespace vt::data
