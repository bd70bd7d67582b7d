#include "data/aaf.hpp"

#include "data/formas_campo.hpp"
#include "data/zona_horaria.hpp"
#include "engine/fechas_calendario.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/tiempo.hpp"
#include "platform/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace vt::data::aaf {

namespace {

char mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool empieza(std::string_view linea, std::string_view etiqueta) {
    if (linea.size() < etiqueta.size()) return false;
    for (std::size_t i = 0; i < etiqueta.size(); ++i)
        if (mayuscula(linea[i]) != etiqueta[i]) return false;
    return true;
}

// Characters `desde` (1-based) on, `largo` of them, as far as the text goes.
std::string pos(const std::string& t, std::size_t desde, std::size_t largo = std::string::npos) {
    return desde - 1 < t.size() ? t.substr(desde - 1, largo) : std::string();
}

// A text made safe for one line, and for a comma-separated field when
// `coma`.
std::string limpia(std::string_view t, bool coma, bool& cambiado) {
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            r += ' ';
            cambiado = true;
        } else if (coma && c == ',') {
            r += ';';
            cambiado = true;
        } else {
            r += c;
        }
    }
    return r;
}

std::string fecha_aaf(const FichaAaf& f) {
    if (f.fecha.empty()) return "*";
    std::string c;
    for (char ch : f.cale) c += minuscula(ch);
    return pos(f.fecha, 1, 2) + "." + pos(f.fecha, 4, 2) + "." + pos(f.fecha, 7, 4) + c;
}

// A coordinate by position from its stored form; "*" for none and for the
// mark of an unknown place.
std::string coordenada_aaf(const std::string& t, std::size_t ancho, std::string_view desconocida,
                           std::optional<std::string> (*guardada)(const std::string&)) {
    if (t.empty() || t == desconocida) return "*";
    const std::optional<std::string> g = guardada(t);
    const std::string& c = g ? *g : t;
    return pos(c, 1, ancho) + pos(c, ancho + 8, 1) + pos(c, ancho + 2, 2) + ":" + pos(c, ancho + 5, 2);
}

std::string zona_aaf(const std::string& t) {
    if (t.empty()) return "*";
    const std::optional<std::string> g = zona_guardada(t);
    const std::string& z = g ? *g : t;
    return pos(z, 2, 2) + (z[0] == '-' ? "he" : "hw") + pos(z, 5);
}

std::string o_asterisco(const std::string& t) { return t.empty() ? std::string("*") : t; }

// The fields of a coordinates line: blanks around a field dropped, a field
// in double quotes taken without them.
std::vector<std::string> campos_coordenadas(std::string_view linea) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (true) {
        while (i < linea.size() && linea[i] == ' ') ++i;
        std::string campo;
        if (i < linea.size() && linea[i] == '"') {
            std::size_t fin = linea.find('"', i + 1);
            if (fin == std::string_view::npos) fin = linea.size();
            campo = std::string(linea.substr(i + 1, fin - i - 1));
            i = fin < linea.size() ? fin + 1 : fin;
            while (i < linea.size() && linea[i] != ',') ++i;
        } else {
            std::size_t fin = linea.find(',', i);
            if (fin == std::string_view::npos) fin = linea.size();
            campo = std::string(linea.substr(i, fin - i));
            while (!campo.empty() && campo.back() == ' ') campo.pop_back();
            i = fin;
        }
        r.push_back(std::move(campo));
        if (i >= linea.size()) break;
        ++i;  // the comma
    }
    return r;
}

// "47N22:00" -> "47.22.00 N" (cut at the first of the two letters).
std::string coordenada_leida(const std::string& t, char a, char b, const char* cero) {
    if (t == "*") return cero;
    std::string r;
    for (std::size_t i = 0; i < t.size() && r.empty(); ++i) {
        char m = mayuscula(t[i]);
        if (m == a || m == b) {
            r.reserve(t.size() + 2);
            r.append(t, 0, i).append(1, '.').append(t, i + 1).append(1, ' ').append(1, m);
        }
    }
    if (r.empty()) r = t;
    for (char& c : r)
        if (c == ':') c = '.';
    return r;
}

bool cifras(std::string_view t, std::size_t desde, std::size_t hasta) {
    if (t.size() < desde || t.size() > hasta) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string dos_cifras(std::string_view t) {
    return t.empty() ? std::string("00") : t.size() == 1 ? "0" + std::string(t) : std::string(t);
}

// "01hw00" -> "+01:00", "03he30" -> "-03:30", and as other programs write
// it, the direction behind the minutes: "0h40e" -> "-00:40", "5h30W" ->
// "+05:30". A zone without "h" goes to the check as it stands; one with
// "h" but no direction, or hours or minutes of more than two digits, as
// written, which the check refuses.
std::string zona_leida(const std::string& t) {
    if (t == "*") return "+00:00";
    std::size_t h = 0;
    while (h < t.size() && mayuscula(t[h]) != 'H') ++h;
    if (h == t.size()) return t;
    const std::string_view horas = std::string_view(t).substr(0, h), resto = std::string_view(t).substr(h + 1);
    auto direccion = [](char c) { return mayuscula(c) == 'W' || mayuscula(c) == 'E'; };
    char d = 0;
    std::string_view minutos;
    if (!resto.empty() && direccion(resto.front())) {
        d = mayuscula(resto.front());
        minutos = resto.substr(1);
    } else if (!resto.empty() && direccion(resto.back())) {
        d = mayuscula(resto.back());
        minutos = resto.substr(0, resto.size() - 1);
    }
    if (!d || !cifras(horas, 1, 2) || !cifras(minutos, 0, 2)) return t;
    return std::string(d == 'W' ? "+" : "-") + dos_cifras(horas) + ":" + dos_cifras(minutos);
}

// Hours of daylight saving: none for an empty field or "*", else a whole
// number 0 to 2; -1 for anything else.
int horas_verano(const std::string& t) {
    if (t.empty() || t == "*") return 0;
    if (!cifras(t, 1, 3)) return -1;
    const int v = std::stoi(t);
    return v <= 2 ? v : -1;
}

// A year written with one or two digits ("14.03.79g"): the file does not
// say which century.
bool anio_corto(const std::string& fecha) {
    const std::size_t barra = fecha.rfind('/');
    if (barra == std::string::npos) return false;
    std::string_view anio = std::string_view(fecha).substr(barra + 1);
    while (!anio.empty() && anio.front() == ' ') anio.remove_prefix(1);
    while (!anio.empty() && anio.back() == ' ') anio.remove_suffix(1);
    return cifras(anio, 1, 2);
}

// The Julian day of the record's moment in universal time, as the charts
// compute it.
double juliano_universal(const FichaAaf& f) {
    std::string fecha = f.fecha + f.cale, hora = f.hora, zona = f.gmt;
    engine::hora_universal(fecha, hora, zona, fecha, hora);
    const engine::FechaNumeros d = engine::prepara_fecha_carta(fecha);
    return engine::dia_juliano(d.dia, d.mes, d.anio, engine::hora_decimal(hora));
}

// Whether a Julian day the file gives is more than a minute off the
// record's moment; one that is no number is.
bool juliano_contradice(std::string_view escrito, const FichaAaf& f) {
    double jd = 0;
    const char* fin = escrito.data() + escrito.size();
    const auto [p, ec] = std::from_chars(escrito.data(), fin, jd);
    if (ec != std::errc() || p != fin || !std::isfinite(jd)) return true;
    return std::fabs(jd - juliano_universal(f)) * 1440 > 1;
}

bool comprueba(const Comprobaciones::Prueba& f, std::string& t, const std::string& escrito) {
    return !f || f(t, escrito);
}

bool es_cabecera(std::string_view linea) { return empieza(linea, "#A93:"); }

} // namespace

Escrito escribe(const FichaAaf& f) {
    Escrito e;
    bool& c = e.cambiado;
    std::string& t = e.texto;
    t = "#A93:" + limpia(f.apellido, true, c) + "," + limpia(f.nombre, true, c) + "," +
        limpia(o_asterisco(f.tipo), true, c) + "," + limpia(fecha_aaf(f), true, c) + "," +
        limpia(o_asterisco(f.hora), true, c) + "," + limpia(f.ciudad, true, c) + "," +
        limpia(f.pais, false, c) + "\r\n";
    t += "#B93:*," + limpia(coordenada_aaf(f.latitud, 2, latitud_desconocida, latitud_guardada), true, c) + "," +
         limpia(coordenada_aaf(f.longitud, 3, longitud_desconocida, longitud_guardada), true, c) + "," +
         limpia(zona_aaf(f.gmt), true, c) + ",0\r\n";
    if (f.atributos != "*") t += "#CWORD:" + limpia(f.atributos, false, c) + "\r\n";
    if (f.comentarios != "*") t += "#COM:" + limpia(f.comentarios, false, c) + "\r\n";
    if (f.evento != "*" && !f.evento.empty()) t += "#SUB1_EV:" + limpia(f.evento, false, c) + "\r\n";
    t += "\r\n";
    return e;
}

bool es_utf8(std::string_view b) {
    bool mas_alla_de_ascii = false;
    for (std::size_t i = 0; i < b.size();) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        mas_alla_de_ascii = true;
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07;
        else return false;
        if (i + n >= b.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const unsigned char s = static_cast<unsigned char>(b[i + k]);
            if ((s & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are no UTF-8.
        if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += n + 1;
    }
    return mas_alla_de_ascii;
}

namespace {

std::string texto_windows(std::string_view bytes, std::string& sin_forma) {
    constexpr std::string_view marca = "\xEF\xBB\xBF";
    if (bytes.substr(0, marca.size()) == marca) bytes.remove_prefix(marca.size());
    if (!es_utf8(bytes)) return std::string(bytes);
    sin_forma = text::outside_cp1252(bytes);
    return text::utf8_to_cp1252(bytes);
}

} // namespace

LectorAaf::LectorAaf(std::string_view bytes, Comprobaciones comprobaciones)
    : texto_(sin_control(texto_windows(bytes, sin_forma_), con_control_)), lineas_(texto_),
      c_(std::move(comprobaciones)) {}

bool LectorAaf::toma(std::string_view& linea, int& numero) {
    if (hay_devuelta_) {
        hay_devuelta_ = false;
        linea = devuelta_;
        numero = numero_devuelta_;
        return true;
    }
    return lineas_.siguiente(linea, numero);
}

void LectorAaf::salta() {
    std::string_view linea;
    int numero = 0;
    while (toma(linea, numero)) {
        if (linea.empty()) return;
        if (es_cabecera(linea)) return devuelve(linea, numero);
    }
}

bool LectorAaf::siguiente(LeidoAaf& r) {
    std::string_view linea;
    int numero = 0;
    // Outside a record a comment line is a note on the file (other programs
    // head their files with one), not a record.
    do {
        if (!toma(linea, numero)) return false;
    } while (linea.empty() || linea[0] != '#' || empieza(linea, "#COM:"));

    // Emptied in place: the texts keep their room for the next record. A
    // field added to the record must be emptied here too.
    static_assert(sizeof(FichaAaf) == 14 * sizeof(std::string));
    FichaAaf& vaciada = r.ficha;
    for (std::string* t : {&vaciada.apellido, &vaciada.nombre, &vaciada.tipo, &vaciada.fecha, &vaciada.cale,
                           &vaciada.hora, &vaciada.ciudad, &vaciada.pais, &vaciada.latitud, &vaciada.longitud,
                           &vaciada.gmt, &vaciada.atributos, &vaciada.comentarios, &vaciada.evento, &r.fecha_escrita,
                           &r.escrito, &r.juliano_distinto})
        t->clear();
    r.rechazo = Rechazo::Ninguno;
    r.horas_verano = 0;
    r.sin_hora = false;
    r.linea = numero;
    FichaAaf& f = r.ficha;

    // Head line: six commas cut seven fields, the last one takes the rest.
    std::string campos[7];
    int n = 0;
    std::size_t desde = 0;
    for (; n < 6; ++n) {
        std::size_t coma = linea.find(',', desde);
        if (coma == std::string_view::npos) break;
        campos[n] = std::string(linea.substr(desde, coma - desde));
        desde = coma + 1;
    }
    campos[n] = std::string(linea.substr(desde));
    f.apellido = campos[0].size() > 5 ? campos[0].substr(5) : std::string();
    f.nombre = std::move(campos[1]);
    f.tipo = std::move(campos[2]);
    r.fecha_escrita = std::move(campos[3]);
    f.ciudad = std::move(campos[5]);
    f.pais = std::move(campos[6]);
    if (c_.cabecera) c_.cabecera(r);

    if (n < 6) {
        r.rechazo = Rechazo::Cabecera;
        r.escrito = std::string(linea);
        salta();
        return true;
    }

    // Coordinates line, whatever its tag but the head line's.
    if (!toma(linea, numero) || linea.empty()) {
        r.rechazo = Rechazo::Coordenadas;
        return true;
    }
    if (es_cabecera(linea)) {
        r.rechazo = Rechazo::Coordenadas;
        devuelve(linea, numero);
        return true;
    }
    std::vector<std::string> coordenadas = campos_coordenadas(linea);
    if (coordenadas.size() < 4) {
        r.rechazo = Rechazo::Coordenadas;
        r.escrito = std::string(linea);
        salta();
        return true;
    }

    // Optional lines up to the empty line that closes the record, or the
    // next head line.
    bool hay_comentario = false;
    while (toma(linea, numero)) {
        if (empieza(linea, "#CWORD")) {
            f.atributos = linea.size() > 7 ? std::string(linea.substr(7)) : std::string();
        } else if (empieza(linea, "#SUB1_EV")) {
            f.evento = linea.size() > 9 ? std::string(linea.substr(9)) : std::string();
        } else if (linea.empty()) {
            break;
        } else if (es_cabecera(linea)) {
            devuelve(linea, numero);
            break;
        } else if (empieza(linea, "#COM:")) {
            if (hay_comentario) f.comentarios += " - ";
            f.comentarios += linea.substr(5);
            hay_comentario = true;
        } else {
            f.comentarios += " - ";
            f.comentarios += linea.substr(1);
            hay_comentario = true;
        }
    }
    if (f.atributos.empty()) f.atributos = "*";
    if (f.comentarios.empty()) f.comentarios = "*";
    if (f.evento.empty()) f.evento = "*";

    static const std::string sin_campo;
    const std::string& verano = coordenadas.size() > 4 ? coordenadas[4] : sin_campo;
    r.horas_verano = horas_verano(verano);
    if (r.horas_verano < 0) {
        r.horas_verano = 0;
        r.rechazo = Rechazo::HorarioVerano;
        r.escrito = verano;
        return true;
    }

    if (c_.nombres && !c_.nombres(f.nombre, f.apellido)) {
        r.rechazo = Rechazo::Nombres;
        return true;
    }

    // Date: "." becomes "/", a final letter is the calendar ("G" when none).
    if (r.fecha_escrita.find('-') != std::string::npos) {
        r.rechazo = Rechazo::AntesDeCristo;
        return true;
    }
    std::string fecha = r.fecha_escrita;
    for (char& ch : fecha)
        if (ch == '.') ch = '/';
    f.cale = "G";
    if (!fecha.empty() && (mayuscula(fecha.back()) == 'G' || mayuscula(fecha.back()) == 'J')) {
        f.cale = std::string(1, mayuscula(fecha.back()));
        fecha.pop_back();
    }
    if (anio_corto(fecha)) {
        r.rechazo = Rechazo::AnioCorto;
        return true;
    }
    fecha += f.cale;
    // The checked date must be dd/mm/yyyy and its letter: a year of five
    // digits would be cut to four and its last digit taken as the letter.
    if (!comprueba(c_.fecha, fecha, r.fecha_escrita) || fecha.size() != 11 || (fecha[10] != 'G' && fecha[10] != 'J')) {
        r.rechazo = Rechazo::Fecha;
        r.escrito = r.fecha_escrita;
        return true;
    }
    f.fecha = fecha.substr(0, 10);
    f.cale = fecha.substr(10, 1);

    // A "*" time is no time: the record is stored without one.
    r.sin_hora = campos[4] == "*";
    if (!r.sin_hora) f.hora = campos[4];
    f.latitud = coordenada_leida(coordenadas[1], 'N', 'S', latitud_desconocida.data());
    f.longitud = coordenada_leida(coordenadas[2], 'E', 'W', longitud_desconocida.data());
    f.gmt = zona_leida(coordenadas[3]);
    auto rechaza = [&](Rechazo motivo, const std::string& escrito) {
        r.rechazo = motivo;
        r.escrito = escrito;
        return true;
    };
    if (!r.sin_hora && !comprueba(c_.hora, f.hora, campos[4])) return rechaza(Rechazo::Hora, campos[4]);
    if (coordenadas[1] != "*" && !comprueba(c_.latitud, f.latitud, coordenadas[1]))
        return rechaza(Rechazo::Latitud, coordenadas[1]);
    if (coordenadas[2] != "*" && !comprueba(c_.longitud, f.longitud, coordenadas[2]))
        return rechaza(Rechazo::Longitud, coordenadas[2]);
    if (coordenadas[3] != "*" && !comprueba(c_.gmt, f.gmt, coordenadas[3])) return rechaza(Rechazo::Zona, coordenadas[3]);
    // The zone in force: the standard zone less the daylight saving.
    f.gmt = texto_zona(minutos_zona(f.gmt) - 60 * r.horas_verano);
    r.escrito = std::move(coordenadas[3]);

    // Field 1 behind the line's tag ("#B93:").
    std::string_view juliano = coordenadas[0];
    if (!juliano.empty() && juliano[0] == '#') {
        const std::size_t dos_puntos = juliano.find(':');
        juliano.remove_prefix(dos_puntos == std::string_view::npos ? juliano.size() : dos_puntos + 1);
    }
    while (!juliano.empty() && juliano.front() == ' ') juliano.remove_prefix(1);
    if (!r.sin_hora && !juliano.empty() && juliano != "*" && juliano_contradice(juliano, f))
        r.juliano_distinto = std::string(juliano);
    return true;
}

} // namespace vt::data::aaf
