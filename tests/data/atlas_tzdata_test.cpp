// The supplied atlas held against the machine's own IANA tzdata, read from
// its TZif files (/usr/share/zoneinfo), the files the atlas is built from:
// every change of every time table's zones is a row of the table, and the
// look-up gives IANA's offset for a fixed-seed sample of places and local
// moments. Nothing here reads the zones the way the atlas builder does (it
// goes through QTimeZone).
#include <gtest/gtest.h>
#include "support/rutas.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include "data/lugares_base.hpp"
#include "data/zona_horaria.hpp"
#include "engine/fechas_universal.hpp"
#include "platform/date_serial.hpp"
#include "platform/dialogs.hpp"

namespace vt::data {
namespace {

const std::string mundo = ::vt::test::supplied_dir() + "/Lugar_MS.mdb";
const std::string zoneinfo = "/usr/share/zoneinfo/";
const long long desde_1600 = -11676096000; // 1600-01-01 00:00 UT, where the atlas's histories start
const long long hasta_2038 = 2145916800;   // 2038-01-01 00:00 UT

// --- Calendar days since 1970-01-01, both ways (proleptic Gregorian) ---

long long dias_de_fecha(long long y, long long m, long long d) {
    return platform::days_from_civil(y, int(m), int(d));
}

std::tuple<long long, long long, long long> fecha_de_dias(long long z) {
    int y = 0, m = 0, d = 0;
    platform::civil_from_days(z, y, m, d);
    return {y, m, d};
}

long long piso(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

bool bisiesto(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// --- TZif files -------------------------------------------------------------------

struct Tipo {
    int este = 0; // seconds east of UT
    std::string nombre;
    bool operator==(const Tipo&) const = default;
};
struct Cambio {
    long long en; // UT, seconds since 1970
    Tipo tipo;    // in force from then on
};
struct ZonaTz {
    Tipo inicial; // before the first change
    std::vector<Cambio> cambios;
};

// The rule of a file's POSIX footer ("CET-1CEST,M3.5.0,M10.5.0/3"), which a
// slim file leaves the later years to.
struct DiaRegla {
    char forma = 'M'; // 'M' month.week.weekday, 'J' day 1-365 without 29 February, 'n' day 0-365
    int a = 0, b = 0, c = 0;
    long long hora = 7200;
};
struct ReglaPosix {
    Tipo normal, verano;
    bool cambia = false;
    DiaRegla ini, fin;
};

std::optional<std::string> lee_nombre(const std::string& s, std::size_t& i) {
    if (i < s.size() && s[i] == '<') {
        const std::size_t j = s.find('>', i);
        if (j == std::string::npos) return std::nullopt;
        const std::string n = s.substr(i + 1, j - i - 1);
        i = j + 1;
        return n;
    }
    std::size_t j = i;
    while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
    if (j - i < 3) return std::nullopt;
    const std::string n = s.substr(i, j - i);
    i = j;
    return n;
}

long long lee_hora(const std::string& s, std::size_t& i) { // [+-]h[:mm[:ss]], in seconds
    long long signo = 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) signo = s[i++] == '-' ? -1 : 1;
    long long v = 0;
    for (const long long unidad : {3600, 60, 1}) {
        long long x = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            x = x * 10 + (s[i++] - '0');
        v += x * unidad;
        if (unidad == 1 || i >= s.size() || s[i] != ':') break;
        ++i;
    }
    return signo * v;
}

DiaRegla lee_dia(const std::string& s, std::size_t& i) {
    DiaRegla d;
    auto numero = [&] {
        int x = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            x = x * 10 + (s[i++] - '0');
        return x;
    };
    if (s[i] == 'M') {
        ++i;
        d.a = numero();
        ++i;
        d.b = numero();
        ++i;
        d.c = numero();
    } else {
        d.forma = s[i] == 'J' ? 'J' : 'n';
        if (d.forma == 'J') ++i;
        d.a = numero();
    }
    if (i < s.size() && s[i] == '/') d.hora = lee_hora(s, ++i);
    return d;
}

std::optional<ReglaPosix> lee_regla(const std::string& s) {
    ReglaPosix r;
    std::size_t i = 0;
    const auto n = lee_nombre(s, i);
    if (!n) return std::nullopt;
    r.normal = {static_cast<int>(-lee_hora(s, i)), *n};
    if (i >= s.size()) return r;
    const auto v = lee_nombre(s, i);
    if (!v) return std::nullopt;
    r.verano = {r.normal.este + 3600, *v};
    if (i < s.size() && s[i] != ',') r.verano.este = static_cast<int>(-lee_hora(s, i));
    if (i >= s.size() || s[i] != ',') return std::nullopt;
    r.ini = lee_dia(s, ++i);
    if (i >= s.size() || s[i] != ',') return std::nullopt;
    r.fin = lee_dia(s, ++i);
    r.cambia = true;
    return r;
}

// Local seconds of the rule's day in year y.
long long local_de(const DiaRegla& d, long long y) {
    long long dias = 0;
    if (d.forma == 'M') {
        static const int largo[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const long long primero = dias_de_fecha(y, d.a, 1);
        const long long semana = ((primero + 4) % 7 + 7) % 7; // 1970-01-01 was a Thursday
        long long dia = 1 + (d.c - semana + 7) % 7 + 7 * (d.b - 1);
        const long long n = largo[d.a - 1] + (d.a == 2 && bisiesto(y));
        while (dia > n) dia -= 7;
        dias = primero + dia - 1;
    } else if (d.forma == 'J') {
        dias = dias_de_fecha(y, 1, 1) + d.a - 1 + (bisiesto(y) && d.a >= 60);
    } else {
        dias = dias_de_fecha(y, 1, 1) + d.a;
    }
    return dias * 86400 + d.hora;
}

// A TZif file as it stands: its changes, and the rule of its footer.
struct ArchivoTz {
    ZonaTz zona;
    std::optional<ReglaPosix> regla;
};

std::optional<ArchivoTz> lee_archivo_tz(const std::string& nombre) {
    std::ifstream in(zoneinfo + nombre, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string d((std::istreambuf_iterator<char>(in)), {});
    if (d.size() < 44 || d.compare(0, 4, "TZif") != 0) return std::nullopt;
    auto be = [&](std::size_t at, int n) {
        unsigned long long v = 0;
        for (int k = 0; k < n; ++k)
            v = v << 8 | static_cast<unsigned char>(d.at(at + static_cast<std::size_t>(k)));
        if (n < 8 && (v >> (8 * n - 1))) v |= ~0ULL << (8 * n);
        return static_cast<long long>(v);
    };
    // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
    auto cuentas = [&](std::size_t at) {
        std::array<std::size_t, 6> c{};
        for (std::size_t k = 0; k < 6; ++k) c[k] = static_cast<std::size_t>(be(at + 20 + 4 * k, 4));
        return c;
    };
    std::size_t at = 0;
    std::size_t ancho = 4;
    std::array<std::size_t, 6> c = cuentas(0);
    const bool v2 = d[4] >= '2';
    if (v2) {
        at = 44 + c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0];
        c = cuentas(at);
        ancho = 8;
    }
    const std::size_t tiempos = at + 44, indices = tiempos + c[3] * ancho, tipos = indices + c[3],
                      letras = tipos + c[4] * 6;
    auto tipo = [&](std::size_t k) {
        const std::size_t p = tipos + 6 * k;
        const std::size_t a = letras + static_cast<unsigned char>(d.at(p + 5));
        return Tipo{static_cast<int>(be(p, 4)), std::string(d.c_str() + a)};
    };
    ArchivoTz r;
    ZonaTz& z = r.zona;
    z.inicial = tipo(0);
    for (std::size_t k = 0; k < c[3]; ++k)
        z.cambios.push_back({be(tiempos + k * ancho, static_cast<int>(ancho)),
                             tipo(static_cast<unsigned char>(d.at(indices + k)))});
    if (!v2) return r;
    const std::size_t pie = letras + c[5] + c[2] * (ancho + 4) + c[1] + c[0];
    if (pie >= d.size() || d[pie] != '\n') return r;
    const std::size_t fin = d.find('\n', pie + 1);
    r.regla = lee_regla(d.substr(pie + 1, fin - pie - 1));
    return r;
}

// The rule's changes after the zone's last one, to 2037.
void sigue_regla(ZonaTz& z, const ReglaPosix& r) {
    if (!r.cambia) return;
    const long long ultimo = z.cambios.empty() ? LLONG_MIN : z.cambios.back().en;
    const long long desde =
        z.cambios.empty() ? 1970 : std::get<0>(fecha_de_dias(piso(ultimo, 86400)));
    for (long long y = desde; y <= 2037; ++y) {
        std::vector<Cambio> anio{{local_de(r.ini, y) - r.normal.este, r.verano},
                                 {local_de(r.fin, y) - r.verano.este, r.normal}};
        std::sort(anio.begin(), anio.end(),
                  [](const Cambio& a, const Cambio& b) { return a.en < b.en; });
        for (const Cambio& k : anio)
            if (k.en > ultimo && k.en < hasta_2038 &&
                !(k.tipo == (z.cambios.empty() ? z.inicial : z.cambios.back().tipo)))
                z.cambios.push_back(k);
    }
}

// A zone to 2037: a slim file leaves the later years to its footer's rule.
std::optional<ZonaTz> lee_tzif(const std::string& nombre) {
    std::optional<ArchivoTz> a = lee_archivo_tz(nombre);
    if (!a) return std::nullopt;
    if (a->regla) sigue_regla(a->zona, *a->regla);
    return a->zona;
}

// The offset IANA gives a local clock time (seconds since 1970 read as UT):
// that of the first period whose end the clock has not reached in it. A
// repeated hour so reads its first occurrence, a skipped one the offset
// after the change.
const Tipo& tipo_local(const ZonaTz& z, long long local) {
    for (std::size_t k = 0; k < z.cambios.size(); ++k) {
        const Tipo& t = k == 0 ? z.inicial : z.cambios[k - 1].tipo;
        if (local - t.este < z.cambios[k].en) return t;
    }
    return z.cambios.empty() ? z.inicial : z.cambios.back().tipo;
}

int minutos(int segundos) { return static_cast<int>(std::lround(segundos / 60.0)); }

// A change as a row shows it: the wall clock just before it, taken up to the
// next whole minute, and the new offset to the minute.
struct FilaEsperada {
    long long anio, mes, dia;
    std::string hora;
    int este;        // minutes
    long long local; // the row's moment, local seconds
};

std::vector<FilaEsperada> filas_de(const ZonaTz& z) {
    std::vector<FilaEsperada> r;
    Tipo antes = z.inicial;
    for (const Cambio& c : z.cambios) {
        if (c.en >= hasta_2038) break;
        if (c.en >= desde_1600) {
            const long long reloj = piso(c.en + antes.este + 59, 60); // minutes
            const auto [y, m, d] = fecha_de_dias(piso(reloj, 1440));
            const long long dm = reloj - piso(reloj, 1440) * 1440;
            char hora[48];
            std::snprintf(hora, sizeof hora, "%02lld%02lld", dm / 60, dm % 60);
            r.push_back({y, m, d, hora, minutos(c.tipo.este), reloj * 60});
        }
        antes = c.tipo;
    }
    return r;
}

// --- The atlas --------------------------------------------------------------------

// The atlas's time tables: the IANA zones of each (its cities' zones), its
// cities, and its standard zone difference.
struct Atlas {
    std::map<std::pair<std::string, std::string>, std::set<std::string>>
        zonas; // (country, table) -> zones
    std::map<std::pair<std::string, std::string>, std::vector<long long>> ciudades; // -> rowids
    std::map<std::pair<std::string, std::string>, std::string> gmt;                 // -> standard
    std::map<std::string, std::string> tablas; // country -> quoted city table
};

Atlas lee_atlas(BaseLugares& b) {
    Atlas a;
    std::vector<std::string> codigos;
    for (auto r = b.db().query("SELECT cod_pais FROM count_n ORDER BY cod_pais"); !r.eof();
         r.move_next())
        codigos.push_back(r.text("cod_pais"));
    std::map<std::string, std::string> gmt_zona;
    for (auto r = b.db().query("SELECT tzone, gmt FROM zones"); !r.eof(); r.move_next())
        gmt_zona[r.text("tzone")] = r.text("gmt");
    for (auto r = b.db().query("SELECT cod_pais, tabla, zona FROM zone ORDER BY rowid"); !r.eof();
         r.move_next())
        a.gmt.try_emplace({r.text("cod_pais"), r.text("tabla")}, gmt_zona[r.text("zona")]);
    // A country without cities keeps one table, of its first zone in zone1970.tab.
    std::ifstream tab(zoneinfo + "zone1970.tab");
    std::map<std::string, std::string> primera;
    for (std::string linea; std::getline(tab, linea);) {
        if (linea.empty() || linea[0] == '#') continue;
        std::istringstream in(linea);
        std::string paises, coordenadas, zona;
        std::getline(in, paises, '\t');
        std::getline(in, coordenadas, '\t');
        std::getline(in, zona, '\t');
        std::istringstream p(paises);
        for (std::string c; std::getline(p, c, ',');) primera.try_emplace(c, zona);
    }
    for (const std::string& c : codigos) {
        const std::optional<std::string> t = b.tabla_ciudades(c);
        bool tiene = false;
        if (t) {
            a.tablas[c] = *t;
            for (auto r = b.db().query("SELECT tabla, zona_iana, group_concat(rowid) AS ids FROM " +
                                       *t + " GROUP BY tabla, zona_iana");
                 !r.eof(); r.move_next()) {
                const std::pair<std::string, std::string> k{c, r.text("tabla")};
                a.zonas[k].insert(r.text("zona_iana"));
                std::istringstream ids(r.text("ids"));
                for (std::string id; std::getline(ids, id, ',');)
                    a.ciudades[k].push_back(std::stoll(id));
                tiene = true;
            }
        }
        if (!tiene) a.zonas[{c, "1"}].insert(primera.count(c) ? primera[c] : "Etc/UTC");
    }
    return a;
}

struct Lugar {
    std::string codigo, ciudad, longitud, tabla, zona;
};

Lugar lugar(BaseLugares& b, const Atlas& a, const std::pair<std::string, std::string>& tabla,
            long long id) {
    auto r = b.db().query(
        "SELECT ciudad, longitud, zona_iana FROM " + a.tablas.at(tabla.first) + " WHERE rowid = ?",
        {id});
    return {tabla.first, r.text("ciudad"), r.text("longitud"), tabla.second, r.text("zona_iana")};
}

bool es_usa(const std::string& codigo) {
    return codigo.size() == 4 && codigo.compare(0, 2, "US") == 0;
}

// The rows of each table read once.
class FuenteEnMemoria : public FuenteHoraria {
public:
    explicit FuenteEnMemoria(BaseLugares& b) : b_(b) {}
    std::vector<FilaHoraria> filas(const std::string& codigo, const std::string& ttnr,
                                   bool usa) override {
        auto& f = filas_[{codigo, ttnr, usa}];
        if (!f) f = b_.horario(codigo, ttnr, usa);
        return *f;
    }
    std::optional<std::string> gmt_de_zona(const std::string& zona) override {
        auto& g = zonas_[zona];
        if (!g) g = b_.gmt_de_zona(zona);
        return *g;
    }
    std::optional<std::string> gmt_antes(const std::string& codigo, const std::string& ttnr) override {
        auto& g = antes_[{codigo, ttnr}];
        if (!g) g = b_.gmt_antes(codigo, ttnr);
        return *g;
    }

private:
    BaseLugares& b_;
    std::map<std::tuple<std::string, std::string, bool>, std::optional<std::vector<FilaHoraria>>>
        filas_;
    std::map<std::string, std::optional<std::optional<std::string>>> zonas_;
    std::map<std::pair<std::string, std::string>, std::optional<std::optional<std::string>>> antes_;
};

std::map<std::string, ZonaTz>& zonas_tz() {
    static std::map<std::string, ZonaTz> z;
    return z;
}

const ZonaTz& zona_tz(const std::string& nombre) {
    auto it = zonas_tz().find(nombre);
    if (it == zonas_tz().end()) {
        std::optional<ZonaTz> z = lee_tzif(nombre);
        if (!z) ADD_FAILURE() << "no TZif file " << zoneinfo << nombre;
        it = zonas_tz().emplace(nombre, z.value_or(ZonaTz{})).first;
    }
    return it->second;
}

// The place's own mean time (minutes east, from its longitude) on the side
// of the date line its clocks kept before the zone's first change: within
// twelve hours of IANA's offset then.
int media_local_del_lado(const std::string& longitud, const ZonaTz& z) {
    std::string lmt;
    EXPECT_TRUE(engine::gmt_de_longitud(longitud, lmt)) << longitud;
    int este = -minutos_zona(lmt);
    const int iana = minutos(z.inicial.este);
    while (este - iana > 720) este -= 1440;
    while (este - iana < -720) este += 1440;
    return este;
}

std::string texto_fecha(long long local) {
    const auto [y, m, d] = fecha_de_dias(piso(local, 86400));
    char b[32];
    std::snprintf(b, sizeof b, "%02lld/%02lld/%04lld", d, m, y);
    return b;
}

std::string texto_hora(long long local) {
    const long long s = local - piso(local, 86400) * 86400;
    char b[64];
    std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return b;
}

// This machine's files are fat (their changes written out to 2037); the
// footer's rule, as read here for a slim file, gives the same changes:
// both hemispheres, a winter written as summer time (Dublin), hours of
// change below 0 and past 24 (Nuuk, Santiago, Jerusalem).
TEST(AtlasTzdata, TheFootersRuleGivesTheChangesAFatFileWritesOut) {
    const long long corte = dias_de_fecha(2026, 1, 1) * 86400;
    for (const char* zona :
         {"Europe/Berlin", "America/New_York", "Australia/Sydney", "Pacific/Auckland",
          "Europe/Dublin", "America/Nuuk", "America/Santiago", "Asia/Jerusalem"}) {
        SCOPED_TRACE(zona);
        const std::optional<ArchivoTz> a = lee_archivo_tz(zona);
        ASSERT_TRUE(a && a->regla && a->regla->cambia);
        ZonaTz z = a->zona;
        std::erase_if(z.cambios, [&](const Cambio& c) { return c.en >= corte; });
        const std::size_t desde = z.cambios.size();
        sigue_regla(z, *a->regla);
        ASSERT_EQ(z.cambios.size() - desde, 24u);
        for (std::size_t k = desde; k < z.cambios.size(); ++k) {
            ASSERT_LT(k, a->zona.cambios.size());
            EXPECT_EQ(std::tie(z.cambios[k].en, z.cambios[k].tipo.este, z.cambios[k].tipo.nombre),
                      std::tie(a->zona.cambios[k].en, a->zona.cambios[k].tipo.este,
                               a->zona.cambios[k].tipo.nombre))
                << texto_fecha(z.cambios[k].en);
        }
    }
}

TEST(AtlasTzdata, EveryChangeOfEveryTablesZonesIsARowOfTheTable) {
    ASSERT_TRUE(lee_tzif("Europe/Berlin")) << "no tzdata in " << zoneinfo;
    BaseLugares b(mundo);
    FuenteEnMemoria fuente(b);
    const Atlas a = lee_atlas(b);
    long long tablas = 0, tablas_usa = 0, cambios = 0;
    for (const auto& [clave, zonas] : a.zonas) {
        const auto& [codigo, tabla] = clave;
        const std::optional<std::string> estandar_zona = b.zona_de_tabla(codigo, tabla);
        ASSERT_TRUE(estandar_zona) << codigo << "/" << tabla;
        const int estandar = -minutos_zona(fuente.gmt_de_zona(*estandar_zona).value_or(""));
        for (const bool usa :
             es_usa(codigo) ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
            const std::vector<FilaHoraria> filas = b.horario(codigo, tabla, usa);
            ++(usa ? tablas_usa : tablas);
            for (const std::string& zona : zonas) {
                SCOPED_TRACE(codigo + "/" + tabla + (usa ? " USA " : " ") + zona);
                const std::vector<FilaEsperada> e = filas_de(zona_tz(zona));
                ASSERT_GE(filas.size(), e.size());
                for (std::size_t i = 0; i < e.size(); ++i) {
                    const FilaHoraria& f = filas[i];
                    const int este = usa && f.zona == "DST"
                                         ? estandar + 60
                                         : -minutos_zona(fuente.gmt_de_zona(f.zona).value_or("?"));
                    EXPECT_EQ(std::tie(f.anio, f.mes, f.dia, f.hora, este),
                              std::tie(e[i].anio, e[i].mes, e[i].dia, e[i].hora, e[i].este))
                        << "row " << i + 1 << " of " << filas.size() << ": " << f.dia << "/"
                        << f.mes << "/" << f.anio << " " << f.hora << " " << f.zona;
                    if (usa && f.zona != "DST") {
                        EXPECT_NE(este, estandar + 60) << "summer time written as a zone";
                    }
                }
                // Nothing else before 2038.
                if (filas.size() > e.size()) {
                    EXPECT_GE(filas[e.size()].anio, 2037) << "a row IANA does not hold";
                }
                if (!usa) cambios += static_cast<long long>(e.size());
            }
        }
    }
    EXPECT_GT(cambios, 20000);
    RecordProperty("tables", static_cast<int>(tablas));
    RecordProperty("us_tables", static_cast<int>(tablas_usa));
    RecordProperty("changes", static_cast<int>(cambios));
    std::printf(
        "%lld time tables (%lld of them also in time_tableUSA) of %zu zones: %lld changes to 2037 "
        "of a table's "
        "zones, every one a row\n",
        tablas, tablas_usa, zonas_tz().size(), cambios);
}

// A fixed-seed sample: two places of every time table and a thousand more
// from the whole atlas, each at a moment drawn from 1890-2030 and at the
// minute before, at and after a change of its zone drawn from its history
// (the skipped or repeated hour of a change of summer time falls there).
// The GMT box plus the proposal is IANA's offset to the minute, save before
// the table's first row: there the atlas's rule is the place's own local
// mean time, from its longitude, where IANA gives the mean time of the
// zone's city, or "-00" where it knows no local time; that is checked as
// the rule it is, on the side of the date line IANA's first offset lies on.
TEST(AtlasTzdata, SampledPlacesAndMomentsReadTheMachinesOffsets) {
    platform::ScriptedDialogs dialogos;
    platform::DialogsGuard guarda(dialogos);
    BaseLugares b(mundo);
    FuenteEnMemoria fuente(b);
    const Atlas a = lee_atlas(b);
    std::mt19937 azar(75);
    std::vector<Lugar> elegidos;
    auto al_azar = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(azar);
    };
    std::size_t todas = 0;
    for (const auto& [clave, ids] : a.ciudades) {
        for (int k = 0; k < 2; ++k)
            elegidos.push_back(lugar(b, a, clave, ids[al_azar(ids.size())]));
        todas += ids.size();
    }
    ASSERT_GT(todas, 100000u);
    for (int k = 0; k < 1000; ++k) {
        std::size_t i = al_azar(todas);
        for (const auto& [clave, ids] : a.ciudades) {
            if (i < ids.size()) {
                elegidos.push_back(lugar(b, a, clave, ids[i]));
                break;
            }
            i -= ids.size();
        }
    }

    const long long desde = dias_de_fecha(1890, 1, 1) * 1440,
                    hasta = dias_de_fecha(2031, 1, 1) * 1440; // minutes
    long long comparados = 0, media_local = 0, sin_hora_local = 0, en_cambios = 0;
    for (const Lugar& l : elegidos) {
        const ZonaTz& z = zona_tz(l.zona);
        const std::vector<FilaEsperada> e = filas_de(z);
        const std::string gmt = a.gmt.at({l.codigo, l.tabla});
        std::vector<long long> momentos{
            std::uniform_int_distribution<long long>(desde, hasta - 1)(azar) * 60};
        if (!e.empty()) {
            const long long c =
                e[std::uniform_int_distribution<std::size_t>(0, e.size() - 1)(azar)].local;
            for (const long long d : {-60, 0, 60}) momentos.push_back(c + d);
            en_cambios += 3;
        }
        for (const long long m : momentos) {
            const ConsultaHoraria q{l.ciudad, texto_fecha(m), texto_hora(m), l.longitud,
                                    gmt,      l.codigo,       l.tabla,       gmt};
            const ResultadoHoraria r =
                consulta_horaria(q, fuente, [](int n) { return "T" + std::to_string(n); });
            SCOPED_TRACE(l.codigo + " " + l.ciudad + " (" + l.zona + ") " + q.fecha + " " + q.hora +
                         ": " + r.label2);
            ASSERT_TRUE(r.combo);
            const int atlas = -minutos_zona(suma_zona(gmt, *r.combo));
            if (e.empty() || m < e.front().local) {
                // Before legal time: the place's own mean time.
                EXPECT_EQ(r.label2.rfind("T1590\r", 0), 0u);
                EXPECT_EQ(atlas, media_local_del_lado(l.longitud, z));
                (tipo_local(z, m).nombre == "-00" ? sin_hora_local : media_local) += 1;
                continue;
            }
            const Tipo& t = tipo_local(z, m);
            EXPECT_EQ(atlas, minutos(t.este)) << "IANA: " << t.nombre << " " << t.este << " s";
            ++comparados;
        }
    }
    EXPECT_GT(comparados, 3000);
    EXPECT_TRUE(dialogos.calls.empty());
    RecordProperty("compared", static_cast<int>(comparados));
    RecordProperty("local_mean_time", static_cast<int>(media_local + sin_hora_local));
    std::printf(
        "%zu places, %lld moments at changes: %lld held against IANA to the minute; before legal "
        "time %lld on the "
        "place's mean time (IANA: the zone city's), %lld (IANA: \"-00\")\n",
        elegidos.size(), en_cambios, comparados, media_local, sin_hora_local);
}

// Places that moved across the date line: before the move their clocks
// counted the days of the other side, which IANA's first offset holds. The
// look-up takes the place's mean time on that side, not a day off it.
TEST(AtlasTzdata, BeforeADateLineMoveThePlaceKeepsTheSideItsClocksKept) {
    platform::ScriptedDialogs dialogos;
    platform::DialogsGuard guarda(dialogos);
    BaseLugares b(mundo);
    FuenteEnMemoria fuente(b);
    const Atlas a = lee_atlas(b);
    struct Caso {
        const char *codigo, *ciudad, *zona, *fecha;
        int este;  // minutes east the moment is read with: IANA's to the minute
    };
    const Caso casos[] = {
        {"WS", "Apia", "Pacific/Apia", "15/06/1880", 12 * 60 + 33},              // IANA +12:33:04 until 5 July 1892
        {"USAK", "Sitka", "America/Sitka", "15/06/1860", 14 * 60 + 59},          // +14:58:47 until 18 October 1867
        {"USAK", "Anchorage", "America/Anchorage", "15/06/1860", 14 * 60},       // +14:00:24
        {"PH", "Manila", "Asia/Manila", "15/06/1840", -(15 * 60 + 56)},           // -15:56:08 until 1845
        {"GU", "Dededo Village", "Pacific/Guam", "15/06/1840", -(14 * 60 + 21)},  // -14:21:00 until 1845
        // Places that kept their side: the longitude's own mean time.
        {"DE", "Berlin", "Europe/Berlin", "15/06/1850", 54},
        {"NZ", "Auckland", "Pacific/Auckland", "15/06/1850", 11 * 60 + 39},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.ciudad + " " + c.fecha);
        auto fila = b.db().query("SELECT longitud, tabla, zona_iana FROM " + a.tablas.at(c.codigo) + " WHERE Ciudad = ?",
                                 {std::string(c.ciudad)});
        ASSERT_FALSE(fila.eof());
        ASSERT_EQ(fila.text("zona_iana"), c.zona);
        const std::string ttnr = fila.text("tabla"), longitud = fila.text("longitud");
        const std::string gmt = a.gmt.at({c.codigo, ttnr});
        const ConsultaHoraria q{c.ciudad, c.fecha, "12:00:00", longitud, gmt, c.codigo, ttnr, gmt};
        const ResultadoHoraria r = consulta_horaria(q, fuente, [](int n) { return "T" + std::to_string(n); });
        ASSERT_TRUE(r.combo);
        EXPECT_EQ(r.label2.rfind("T1590\r", 0), 0u) << r.label2;
        const int atlas = -minutos_zona(suma_zona(gmt, *r.combo));
        EXPECT_EQ(atlas, c.este);
        const ZonaTz& z = zona_tz(c.zona);
        EXPECT_EQ(atlas, media_local_del_lado(longitud, z));
        EXPECT_LE(std::abs(atlas - minutos(z.inicial.este)), 1) << "IANA: " << z.inicial.este << " s";
    }
}

} // namespace
} // namespace vt::data
