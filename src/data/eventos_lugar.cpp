#include "data/eventos_lugar.hpp"

#include <optional>

#include "data/clientes_tabla.hpp"
#include "data/lugares_base.hpp"
#include "platform/database.hpp"
#include "platform/text.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data {

void situa_guardado(PanelLugar& p, const std::string& pais_texto, const std::string& ciudad, bool con_continente) {
    p.muestra_lugar(pais_texto, ciudad, con_continente);
    if (!p.situada(ciudad)) {
        // Records written by hand or by other programs spell the city in
        // capitals ("MADRID"); the atlas matches names without case. The
        // boxes keep the record's spelling: the load writes none of them.
        for (const FilaCiudad& f : p.filas())
            if (text::same_but_case(f.ciudad, recorta(ciudad))) {
                const std::string hallada = f.ciudad;  // the rows are read anew
                if (hallada != ciudad) p.muestra_lugar(pais_texto, hallada, false);
                break;
            }
    }
    // The marker stands on the record's own place, which the boxes keep.
    const VinculoPanel& v = p.forma();
    p.lat_decimal = lat_decimal_de(p.cajas.caja[v.caja_lat]);
    p.lon_decimal = lon_decimal_de(p.cajas.caja[v.caja_lon]);
    p.coloca_en_plano();
}

bool situa_registro(PanelLugar& p, const std::string& pais_texto, const LugarRegistro& lugar, bool con_continente) {
    const std::optional<std::string> pais = p.pais_suelto(pais_texto, lugar);
    if (pais) {
        situa_guardado(p, *pais, lugar.ciudad, con_continente);
        return true;
    }
    // Unplaced, the boxes still show what the record says ("XX-Tierra-Alta"),
    // so that Modify keeps it.
    std::string codigo, nombre;
    if (!parte_pais(recorta(pais_texto), codigo, nombre) || codigo.empty()) codigo = nombre = "";
    p.cod_pais_actual = p.cajas.codigo = codigo;
    p.pais_actual = p.cajas.pais = nombre;
    return false;
}

void situa_listas(PanelLugar& p) {
    const std::string nombre = recorta(p.cajas.pais), codigo = recorta(p.cajas.codigo), ciudad = p.cajas.ciudad;
    if (recorta(ciudad).empty() || nombre.empty() || p.situada(ciudad)) return;
    std::optional<std::string> pais;
    try {
        BaseLugares& b = base_lugares(p.ruta());
        // A code box left from another fill (a country given without its
        // code keeps it) does not name the country the list shows.
        if (!codigo.empty())
            for (const char* i : {"SP", "EN", "GE"})
                if (std::optional<FilaPais> f = b.pais_por_codigo(i, codigo); f && text::same_but_case(f->pais, nombre))
                    pais = f->cod_pais;
        if (!pais)
            if (std::optional<FilaPais> f = b.pais_por_nombre(settings::ajustes_textos().codigo_idioma, nombre))
                pais = f->cod_pais;
    } catch (const platform::DatabaseError&) {
        return;  // the look-up tells the place is not placed
    }
    if (pais) situa_guardado(p, *pais + "-" + nombre, ciudad, false);
}

} // namespace vt::data
