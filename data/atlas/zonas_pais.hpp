#pragma once
// The atlas builder's hold of each place's zone against its country: the
// cities source gives some border places the zone of the neighbouring
// country (a Spanish village on Europe/Lisbon), and with it that country's
// whole time history. tzdata's zone1970.tab and zone.tab say which
// countries each zone serves; a place whose country is not among its
// zone's takes the zone most places of its province keep on their own
// country's zones (the source's zones of one border province disagree:
// Shikotan on Asia/Magadan beside Sakhalin's Asia/Sakhalin), or, with no
// such place, that of its country's nearest one.
// Two kinds keep the source's zone, their clocks following it: places of a
// country the tables do not list at all (Kosovo), and the pairs of country
// and zone named in zone-kept.tsv (West Bank settlements keep Israel's
// clocks).
//
// Header-only, without Qt, so that a test holds the rule to small tables.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vt::atlas {

struct TablasZonas {
    std::map<std::string, std::set<std::string>> paises;  // zone -> the countries it serves
    std::map<std::string, std::string> enlaces;           // old or alias name -> zone
    std::map<std::string, std::pair<double, double>> sitio;  // zone -> its city's latitude, longitude
    std::set<std::string> listados;                        // every country the tables name
};

namespace detalle {

inline std::vector<std::string> campos(const std::string& linea, char sep) {
    std::vector<std::string> r;
    std::string c;
    std::istringstream in(linea);
    while (std::getline(in, c, sep)) r.push_back(c);
    return r;
}

// "+4023-00341" or "+404224-0034130": ISO 6709 degrees, minutes and
// seconds, latitude of two digits, longitude of three.
inline bool coordenadas(const std::string& iso, double& lat, double& lon) {
    const std::size_t p = iso.find_first_of("+-", 1);
    if (p == std::string::npos) return false;
    auto parte = [](const std::string& t, int digitos_grados, double& v) {
        if (t.size() < static_cast<std::size_t>(1 + digitos_grados + 2)) return false;
        const std::string n = t.substr(1);
        const double g = std::stod(n.substr(0, digitos_grados));
        const double m = std::stod(n.substr(digitos_grados, 2));
        const double s = n.size() >= static_cast<std::size_t>(digitos_grados + 4) ? std::stod(n.substr(digitos_grados + 2, 2)) : 0;
        v = (t[0] == '-' ? -1 : 1) * (g + m / 60 + s / 3600);
        return true;
    };
    return parte(iso.substr(0, p), 2, lat) && parte(iso.substr(p), 3, lon);
}

} // namespace detalle

// Adds the lines of a zone1970.tab or zone.tab ("ES,GI\t+4024-00341\tEurope/Madrid\t...").
inline void lee_tabla_zonas(TablasZonas& t, const std::string& texto) {
    std::istringstream in(texto);
    for (std::string linea; std::getline(in, linea);) {
        if (linea.empty() || linea[0] == '#') continue;
        const std::vector<std::string> f = detalle::campos(linea, '\t');
        if (f.size() < 3) continue;
        for (const std::string& c : detalle::campos(f[0], ',')) {
            t.paises[f[2]].insert(c);
            t.listados.insert(c);
        }
        double lat = 0, lon = 0;
        if (!t.sitio.count(f[2]) && detalle::coordenadas(f[1], lat, lon)) t.sitio[f[2]] = {lat, lon};
    }
}

// Adds the links of tzdata.zi ("L Europe/Kyiv Europe/Kiev": the old name
// Europe/Kiev is Europe/Kyiv).
inline void lee_enlaces(TablasZonas& t, const std::string& tzdata_zi) {
    std::istringstream in(tzdata_zi);
    for (std::string linea; std::getline(in, linea);) {
        if (linea.size() < 2 || linea[0] != 'L' || linea[1] != ' ') continue;
        const std::vector<std::string> f = detalle::campos(linea, ' ');
        if (f.size() >= 3) t.enlaces[f[2]] = f[1];
    }
}

// The countries a zone serves, by its own name or the zone it links to.
inline const std::set<std::string>* paises_de_zona(const TablasZonas& t, const std::string& zona) {
    std::string z = zona;
    for (int i = 0; i < 8; ++i) {
        if (auto it = t.paises.find(z); it != t.paises.end()) return &it->second;
        auto e = t.enlaces.find(z);
        if (e == t.enlaces.end()) return nullptr;
        z = e->second;
    }
    return nullptr;
}

inline bool zona_de_su_pais(const TablasZonas& t, const std::string& pais, const std::string& zona) {
    const std::set<std::string>* p = paises_de_zona(t, zona);
    return p && p->count(pais);
}

struct Sitio {
    std::string pais, provincia, zona;
    double lat = 0, lon = 0;  // degrees, north and east positive
};

// Great-circle angle between two places, radians.
inline double distancia(double lat1, double lon1, double lat2, double lon2) {
    const double r = 3.14159265358979323846 / 180;
    const double a = std::sin((lat2 - lat1) * r / 2), b = std::sin((lon2 - lon1) * r / 2);
    const double h = a * a + std::cos(lat1 * r) * std::cos(lat2 * r) * b * b;
    return 2 * std::asin(std::sqrt(std::min(1.0, h)));
}

// Gives every place on another country's zone a zone of its own country:
// the one most places of its province keep, else that of its country's
// nearest place on the country's own zones, else the country's zone whose
// city is nearest. `conservadas` are the pairs of country and zone kept as
// they stand. Returns the indexes changed.
inline std::vector<std::size_t> corrige_zonas(std::vector<Sitio>& sitios, const TablasZonas& t,
                                              const std::set<std::pair<std::string, std::string>>& conservadas) {
    std::vector<std::size_t> ajenos;
    std::map<std::string, std::vector<std::size_t>> propios;  // country -> places on its own zones
    std::map<std::pair<std::string, std::string>, std::map<std::string, int>> de_provincia;  // (country, province) -> zone -> places
    for (std::size_t i = 0; i < sitios.size(); ++i) {
        const Sitio& s = sitios[i];
        if (zona_de_su_pais(t, s.pais, s.zona)) {
            propios[s.pais].push_back(i);
            if (!s.provincia.empty()) ++de_provincia[{s.pais, s.provincia}][s.zona];
        } else if (t.listados.count(s.pais) && !conservadas.count({s.pais, s.zona})) {
            ajenos.push_back(i);
        }
    }
    std::vector<std::pair<std::size_t, std::string>> nuevas;
    for (std::size_t i : ajenos) {
        const Sitio& s = sitios[i];
        std::string zona;
        if (auto p = de_provincia.find({s.pais, s.provincia}); !s.provincia.empty() && p != de_provincia.end()) {
            int mas = 0;
            for (const auto& [z, n] : p->second)
                if (n > mas) mas = n, zona = z;
        }
        double mejor = std::numeric_limits<double>::infinity();
        if (auto it = propios.find(s.pais); zona.empty() && it != propios.end()) {
            for (std::size_t j : it->second) {
                const double d = distancia(s.lat, s.lon, sitios[j].lat, sitios[j].lon);
                if (d < mejor) mejor = d, zona = sitios[j].zona;
            }
        }
        if (zona.empty()) {
            for (const auto& [z, paises] : t.paises) {
                auto c = t.sitio.find(z);
                if (!paises.count(s.pais) || c == t.sitio.end()) continue;
                const double d = distancia(s.lat, s.lon, c->second.first, c->second.second);
                if (d < mejor) mejor = d, zona = z;
            }
        }
        if (!zona.empty()) nuevas.push_back({i, zona});
    }
    std::vector<std::size_t> r;
    for (const auto& [i, z] : nuevas) {
        sitios[i].zona = z;
        r.push_back(i);
    }
    return r;
}

} // namespace vt::atlas
