#include "data/zona_horaria.hpp"

#include <cctype>
#include <cstdlib>

#include "engine/fechas_universal.hpp"
#include "engine/tiempo.hpp"
#include "platform/errors.hpp"

namespace vt::data {

namespace {

// The number the n characters from position p (1-based) begin with.
double numero(const std::string& t, std::size_t p, std::size_t n) {
    if (p > t.size()) return 0;
    const std::string s = t.substr(p - 1, n);
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    return std::strtod(s.c_str() + i, nullptr);
}

std::string dos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

enum class Tipo { Antes, Zona, SinZona };
struct Hallazgo {
    Tipo tipo = Tipo::SinZona;
    std::string zona;
    bool tras_ultima = false;  // taken from a last row after its moment
    bool fin = false;          // that row's intervalo is 9999
};

double momento(const FilaHoraria& f) {
    const double horas = numero(f.hora, 1, 2) + numero(f.hora, 3, 2) / 60;
    return engine::dia_juliano(static_cast<double>(f.dia), static_cast<double>(f.mes), static_cast<double>(f.anio), horas);
}

Hallazgo ultima(const std::vector<FilaHoraria>& t) { return {Tipo::Zona, t.back().zona, true, t.back().intervalo == 9999}; }

// The row in force at M: the one before the first row not earlier than M. A
// moment at or before the first row is before the table; a walk past the last
// row (a linked table) takes the last row's zone.
Hallazgo recorre(const std::vector<FilaHoraria>& t, double m) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (momento(t[i]) < m) continue;
        if (i == 0) return {Tipo::Antes, {}, false, false};
        return {Tipo::Zona, t[i - 1].zona, false, false};
    }
    if (t.empty()) return {};
    return ultima(t);
}

} // namespace

int minutos_zona(const std::string& texto) {
    const int v = static_cast<int>(numero(texto, 2, 2)) * 60 + static_cast<int>(numero(texto, 5, 2));
    return !texto.empty() && texto[0] == '-' ? -v : v;
}

std::string texto_zona(int minutos) {
    const int a = std::abs(minutos);
    return std::string(minutos < 0 ? "-" : "+") + dos(a / 60) + ":" + dos(a % 60);
}

std::string zona_escrita(const std::string& verificada) { return texto_zona(minutos_zona(verificada)); }

std::string suma_zona(const std::string& gmt, const std::string& extra) {
    return texto_zona(minutos_zona(gmt) + minutos_zona(extra));
}

std::vector<FilaHoraria> FuenteLugares::filas(const std::string& codigo, const std::string& ttnr, bool usa) {
    return BaseLugares(ruta_).horario(codigo, ttnr, usa);
}

std::optional<std::string> FuenteLugares::gmt_de_zona(const std::string& zona) { return BaseLugares(ruta_).gmt_de_zona(zona); }

ResultadoHoraria consulta_horaria(const ConsultaHoraria& c, FuenteHoraria& fuente, const std::function<std::string(int)>& textos) {
    ResultadoHoraria r;
    if (c.ciudad.empty()) return r;
    // The moment, as typed: local clock time, no zone applied.
    int hms[3] = {0, 0, 0};
    {
        std::size_t p = 0;
        for (int k = 0; k < 3 && p <= c.hora.size(); ++k) {
            const std::size_t q = c.hora.find(':', p);
            hms[k] = static_cast<int>(numero(c.hora.substr(p, q == std::string::npos ? std::string::npos : q - p), 1, 8));
            if (q == std::string::npos) break;
            p = q + 1;
        }
    }
    r.hora_aux = dos(hms[0]) + ":" + dos(hms[1]) + ":" + dos(hms[2]);
    const double horas = hms[0] + hms[1] / 60.0 + hms[2] / 3600.0;
    const double m = engine::dia_juliano(numero(c.fecha, 1, 2), numero(c.fecha, 4, 2), numero(c.fecha, 7, 4), horas);
    const bool usa = c.codigo_pais.size() >= 2 && c.codigo_pais.compare(0, 2, "US") == 0;
    if (c.nro_tabla.empty()) return r;
    r.corre = true;
    r.usa = usa;

    auto carga = [&](const std::string& ttnr) {
        r.ttnr_grid = ttnr;
        try {
            return fuente.filas(c.codigo_pais, ttnr, usa);
        } catch (const platform::DatabaseError& e) {
            r.label2 = e.what();
            return std::vector<FilaHoraria>{};
        }
    };
    std::vector<FilaHoraria> t = carga(c.nro_tabla);
    if (t.empty()) {
        r.combo = " 00:00";
        return r;
    }
    r.muestra_grid = true;
    const bool primera = t.front().dia != 0, ultima_fechada = t.back().dia != 0;
    const double r0 = momento(t.front()), rn = momento(t.back());
    Hallazgo h;
    // Before the first dated row of a table linked at its start: the linked
    // table's history (also at that very moment: the change is not yet in force).
    auto por_enlace_inicial = [&]() {
        const std::vector<FilaHoraria> e = carga(t.front().zona);
        if (e.empty()) return Hallazgo{};
        return m < momento(e.front()) ? Hallazgo{Tipo::Antes, {}, false, false} : recorre(e, m);
    };
    auto por_enlace_final = [&]() {
        const std::string ultimo_fechado = t.size() >= 2 ? t[t.size() - 2].zona : std::string();
        const std::vector<FilaHoraria> e = carga(t.back().zona);
        if (e.empty()) return Hallazgo{};
        if (m > momento(e.back())) return ultima(e);
        Hallazgo x = recorre(e, m);
        // Nothing before M in the linked table: the last dated row still holds.
        if (x.tipo == Tipo::Antes) x = {Tipo::Zona, ultimo_fechado, false, false};
        return x;
    };
    if (c.nro_tabla == "1" || (primera && ultima_fechada)) {
        h = m < r0 ? Hallazgo{Tipo::Antes, {}, false, false} : m > rn ? ultima(t) : recorre(t, m);
    } else if (primera) {  // B: linked after its last dated row
        const double l = t.size() >= 2 ? momento(t[t.size() - 2]) : r0;
        h = m < r0 ? Hallazgo{Tipo::Antes, {}, false, false} : m <= l ? recorre(t, m) : por_enlace_final();
    } else if (ultima_fechada) {  // C: linked before its first dated row
        const double f = t.size() >= 2 ? momento(t[1]) : rn;
        h = m > f ? (m > rn ? ultima(t) : recorre(t, m)) : por_enlace_inicial();
    } else {  // D: linked at both ends
        const double f = t.size() >= 2 ? momento(t[1]) : r0;
        const double l = t.size() >= 2 ? momento(t[t.size() - 2]) : rn;
        h = m > f && m <= l ? recorre(t, m) : m <= f ? por_enlace_inicial() : por_enlace_final();
    }

    std::string& label = r.label2;
    auto propone = [&](const std::string& en_vigor) {
        r.combo = texto_zona(minutos_zona(en_vigor) - minutos_zona(c.gmt_estandar));
        if (label == "\r") label.clear();
        if (en_vigor != c.gmt_estandar)
            label += textos(1453) + "\r" + textos(1454) + " " + c.gmt_estandar + " " + textos(387) + " " + en_vigor;
        else
            label += textos(1452);
    };
    switch (h.tipo) {
    case Tipo::Antes: {
        label = textos(1590);
        std::string lmt;
        engine::gmt_de_longitud(c.longitud, lmt);
        propone(lmt);
        break;
    }
    case Tipo::SinZona:
        label += textos(1452);
        r.combo = "+00:00";
        break;
    case Tipo::Zona:
        if (h.tras_ultima && !h.fin) label = textos(1591) + "\r";
        if (usa && h.zona == "DST") {
            // The daylight difference is the GMT box one hour further east,
            // minutes kept.
            label += textos(1453) + "\r" + textos(1454) + " " + c.gmt_estandar + " " + textos(387) + " " +
                     texto_zona(minutos_zona(c.gmt_caja) - 60);
            r.combo = "-01:00";
        } else {
            // Any other US code is a zone like everywhere else.
            std::optional<std::string> g;
            try {
                g = fuente.gmt_de_zona(h.zona);
            } catch (const platform::DatabaseError&) {
            }
            propone(g.value_or(""));
        }
        break;
    }
    return r;
}

std::optional<std::string> offset_registro(const std::string& ciudad, const std::string& gmt_caja, std::string& gmt_registro) {
    if (ciudad.empty()) return std::nullopt;
    if (gmt_registro.empty()) gmt_registro = gmt_caja;
    return texto_zona(minutos_zona(gmt_registro) - minutos_zona(gmt_caja));
}

} // namespace vt::data
