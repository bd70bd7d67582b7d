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

// The row in force at M among rows [desde, hasta): a row holds from the
// clock time it is written with on, so the walk stops at the first row later
// than M and takes the one before it. On the day the clocks go back the row
// holds the clock time at which they go back: the repeated hour reads the
// summer time (its first occurrence), and that time itself the new one.
// With no row at or before M the moment is before the rows; a walk past the
// last one takes its zone.
Hallazgo recorre(const std::vector<FilaHoraria>& t, double m, std::size_t desde, std::size_t hasta) {
    std::size_t i = desde;
    while (i < hasta && momento(t[i]) <= m) ++i;
    if (i == desde) return {Tipo::Antes, {}, false, false};
    return {Tipo::Zona, t[i - 1].zona, false, false};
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

std::string texto_offset(const std::string& offset) {
    const int m = minutos_zona(offset);
    if (std::abs(m) <= 720) return offset;
    const int dias = (m + (m > 0 ? 720 : -720)) / 1440;  // to the nearest day
    return texto_zona(m - dias * 1440);
}

// Every read goes through the run's connection to the atlas: opening it
// reads the schema of its some 300 tables, which cost the look-up more than
// its queries.
std::vector<FilaHoraria> FuenteLugares::filas(const std::string& codigo, const std::string& ttnr, bool usa) {
    return base_lugares(ruta_).horario(codigo, ttnr, usa);
}

std::optional<std::string> FuenteLugares::gmt_de_zona(const std::string& zona) { return base_lugares(ruta_).gmt_de_zona(zona); }

std::optional<std::string> FuenteLugares::gmt_antes(const std::string& codigo, const std::string& ttnr) {
    return base_lugares(ruta_).gmt_antes(codigo, ttnr);
}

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
    const std::size_t n = t.size();
    // Before the first dated row of a table linked at its start: the linked
    // table's history.
    auto por_enlace_inicial = [&]() {
        const std::vector<FilaHoraria> e = carga(t.front().zona);
        if (e.empty()) return Hallazgo{};
        return recorre(e, m, 0, e.size());
    };
    auto por_enlace_final = [&]() {
        const std::string ultimo_fechado = n >= 2 ? t[n - 2].zona : std::string();
        const std::vector<FilaHoraria> e = carga(t.back().zona);
        if (e.empty()) return Hallazgo{};
        if (m > momento(e.back())) return ultima(e);
        Hallazgo x = recorre(e, m, 0, e.size());
        // Nothing at or before M in the linked table: the last dated row still holds.
        if (x.tipo == Tipo::Antes) x = {Tipo::Zona, ultimo_fechado, false, false};
        return x;
    };
    const Hallazgo antes{Tipo::Antes, {}, false, false};
    if (c.nro_tabla == "1" || (primera && ultima_fechada)) {
        h = m < r0 ? antes : m > rn ? ultima(t) : recorre(t, m, 0, n);
    } else if (primera) {  // B: linked after its last dated row
        const double l = n >= 2 ? momento(t[n - 2]) : r0;
        h = m < r0 ? antes : m <= l ? recorre(t, m, 0, n - 1) : por_enlace_final();
    } else if (ultima_fechada) {  // C: linked before its first dated row
        const double f = n >= 2 ? momento(t[1]) : rn;
        h = m >= f ? (m > rn ? ultima(t) : recorre(t, m, 1, n)) : por_enlace_inicial();
    } else {  // D: linked at both ends
        const double f = n >= 2 ? momento(t[1]) : r0;
        const double l = n >= 2 ? momento(t[n - 2]) : rn;
        h = m >= f && m <= l ? recorre(t, m, 1, n - 1) : m < f ? por_enlace_inicial() : por_enlace_final();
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
        // Two sentences: the proposal's explanation follows on a line of its own.
        label = textos(1590) + "\r";
        std::string lmt;
        engine::gmt_de_longitud(c.longitud, lmt);
        // The longitude gives the mean time on this side of the date line;
        // a place that counted the days of the other side then lies a day
        // away from it.
        std::optional<std::string> antes;
        try {
            antes = fuente.gmt_antes(c.codigo_pais, r.ttnr_grid);
        } catch (const platform::DatabaseError&) {
            antes.reset();  // no side known: the longitude's own
        }
        if (antes && !lmt.empty()) {
            int m_lmt = minutos_zona(lmt);
            const int ref = minutos_zona(*antes);
            while (m_lmt - ref > 720) m_lmt -= 1440;
            while (m_lmt - ref < -720) m_lmt += 1440;
            lmt = texto_zona(m_lmt);
        }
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
            } catch (const platform::DatabaseError& e) {
                // No difference to propose: the label says why, as when the table cannot be read.
                r.label2 = e.what();
                r.combo = " 00:00";
                return r;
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
