#include "data/pais_suelto.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "data/clientes_tabla.hpp"
#include "data/panel_lugar.hpp"
#include "platform/text.hpp"

namespace vt::data {

namespace {

const char* const idiomas[] = {"SP", "EN", "GE"};

void agrega(std::vector<std::string>& v, const std::optional<FilaPais>& p) {
    if (p && std::find(v.begin(), v.end(), p->cod_pais) == v.end()) v.push_back(p->cod_pais);
}

// The units a text names: its code, its name in any of the atlas's
// languages, for two letters also the US state of that code. Only a text
// that is none of these is read as "code-name", whose both halves then name
// candidates ("CA-Canada", and "CA-USA" for Canada alone: the coordinates
// still decide).
std::vector<std::string> candidatos(BaseLugares& b, const std::string& t) {
    std::vector<std::string> v;
    auto nombra = [&](const std::string& s) {
        agrega(v, b.pais_por_codigo("EN", s));
        for (const char* i : idiomas) agrega(v, b.pais_por_nombre(i, s));
    };
    nombra(t);
    if (t.size() == 2 && std::isalpha(static_cast<unsigned char>(t[0])) &&
        std::isalpha(static_cast<unsigned char>(t[1])))
        agrega(v, b.pais_por_codigo("EN", "US" + text::to_upper(t)));
    std::string codigo, nombre;
    if (v.empty() && parte_pais(t, codigo, nombre)) {
        agrega(v, b.pais_por_codigo("EN", recorta(codigo)));
        for (const char* i : idiomas) agrega(v, b.pais_por_nombre(i, recorta(nombre)));
    }
    return v;
}

struct Punto {
    double lat, lon;
};

// A stored coordinate pair, when both texts hold one.
std::optional<Punto> punto_de(const std::string& latitud, const std::string& longitud) {
    const std::string la = recorta(latitud), lo = recorta(longitud);
    auto cifras = [](const std::string& s) {
        return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    if (!cifras(la) || !cifras(lo)) return std::nullopt;
    const Punto p{lat_decimal_de(la), lon_decimal_de(lo)};
    if (std::fabs(p.lat) > 90 || std::fabs(p.lon) > 180) return std::nullopt;
    return p;
}

double km_entre(const Punto& a, const Punto& b) {
    constexpr double rad = 3.14159265358979323846 / 180, radio = 6371.0;
    const double dlat = (b.lat - a.lat) * rad, dlon = (b.lon - a.lon) * rad;
    const double h =
        std::sin(dlat / 2) * std::sin(dlat / 2) +
        std::cos(a.lat * rad) * std::cos(b.lat * rad) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * radio * std::asin(std::sqrt(std::min(1.0, h)));
}

} // namespace

std::optional<std::string> codigo_de_pais_suelto(BaseLugares& b, const std::string& texto,
                                                 const LugarRegistro& lugar) {
    const std::string t = recorta(texto);
    if (t.empty() || t == "*") return std::nullopt;
    const std::vector<std::string> v = candidatos(b, t);
    if (v.empty()) return std::nullopt;
    const std::optional<Punto> aqui = punto_de(lugar.latitud, lugar.longitud);
    if (!aqui) return v.size() == 1 ? std::optional<std::string>(v.front()) : std::nullopt;

    const std::string ciudad = recorta(lugar.ciudad);
    struct Acuerdo {
        bool ciudad_propia;
        double km;
        std::string codigo;
    };
    std::optional<Acuerdo> mejor;
    for (const std::string& c : v) {
        const std::optional<std::string> tabla = b.tabla_ciudades(c);
        if (!tabla) continue; // no city table: no place of it can agree
        double cerca = std::numeric_limits<double>::infinity(), propia = cerca;
        // Unsorted: a country's thousands of rows are read on every load.
        for (platform::Recordset rs =
                 b.db().query("SELECT ciudad, latitud, longitud FROM " + *tabla);
             !rs.eof(); rs.move_next()) {
            const platform::Value la = rs.value(1), lo = rs.value(2);
            if (la.is_null() || lo.is_null()) continue;
            const double d =
                km_entre(*aqui, {lat_decimal_de(la.as_text()), lon_decimal_de(lo.as_text())});
            cerca = std::min(cerca, d);
            if (!ciudad.empty() && d <= km_ciudad_propia &&
                text::same_but_case(recorta(rs.value(0).as_text()), ciudad))
                propia = std::min(propia, d);
        }
        const bool por_ciudad = propia <= km_ciudad_propia;
        if (!por_ciudad && cerca > km_area) continue;
        if (!mejor || (por_ciudad && !mejor->ciudad_propia) ||
            (por_ciudad == mejor->ciudad_propia && cerca < mejor->km))
            mejor = Acuerdo{por_ciudad, cerca, c};
    }
    if (!mejor) return std::nullopt;
    return mejor->codigo;
}

} // namespace vt::data
