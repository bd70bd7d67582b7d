#include "data/aaf.hpp"

#include "platform/text.hpp"

#include <cstdint>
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

std::string coordenada_aaf(const std::string& t, std::size_t ancho) {
    if (t.empty()) return "*";
    return pos(t, 1, ancho) + pos(t, ancho + 8, 1) + pos(t, ancho + 2, 2) + ":" + pos(t, ancho + 5, 2);
}

std::string zona_aaf(const std::string& t) {
    if (t.empty()) return "*";
    return pos(t, 2, 2) + (t[0] == '-' ? "he" : "hw") + pos(t, 5);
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

// "01hw00" -> "+01:00", "03he30" -> "-03:30".
std::string zona_leida(const std::string& t) {
    if (t == "*") return "+00:00";
    for (std::size_t i = 0; i < t.size(); ++i)
        if (mayuscula(t[i]) == 'H') {
            const bool oeste = i + 1 < t.size() && mayuscula(t[i + 1]) == 'W';
            return std::string(oeste ? "+" : "-") + t.substr(0, i) + ":" + pos(t, i + 3, 2);
        }
    return t;
}

bool comprueba(const std::function<bool(std::string&)>& f, std::string& t) { return !f || f(t); }

} // namespace

Escrito escribe(const FichaAaf& f) {
    Escrito e;
    bool& c = e.cambiado;
    std::string& t = e.texto;
    t = "#A93:" + limpia(f.apellido, true, c) + "," + limpia(f.nombre, true, c) + "," +
        limpia(o_asterisco(f.tipo), true, c) + "," + limpia(fecha_aaf(f), true, c) + "," +
        limpia(o_asterisco(f.hora), true, c) + "," + limpia(f.ciudad, true, c) + "," +
        limpia(f.pais, false, c) + "\r\n";
    t += "#B93:*," + limpia(coordenada_aaf(f.latitud, 2), true, c) + "," +
         limpia(coordenada_aaf(f.longitud, 3), true, c) + "," + limpia(zona_aaf(f.gmt), true, c) + ",0\r\n";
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

bool LectorAaf::siguiente(LeidoAaf& r) {
    std::string_view linea;
    int numero = 0;
    do {
        if (!lineas_.siguiente(linea, numero)) return false;
    } while (linea.empty() || linea[0] != '#');

    // Emptied in place: the texts keep their room for the next record. A
    // field added to the record must be emptied here too.
    static_assert(sizeof(FichaAaf) == 14 * sizeof(std::string));
    FichaAaf& vaciada = r.ficha;
    for (std::string* t : {&vaciada.apellido, &vaciada.nombre, &vaciada.tipo, &vaciada.fecha, &vaciada.cale,
                           &vaciada.hora, &vaciada.ciudad, &vaciada.pais, &vaciada.latitud, &vaciada.longitud,
                           &vaciada.gmt, &vaciada.atributos, &vaciada.comentarios, &vaciada.evento, &r.fecha_escrita})
        t->clear();
    r.cabeceras_absorbidas.clear();
    r.rechazo = Rechazo::Ninguno;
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
    if (c_.cabecera) c_.cabecera(f.nombre, f.apellido);

    auto salta = [&] {
        while (lineas_.siguiente(linea, numero))
            if (linea.empty()) break;
    };
    if (n < 6) {
        r.rechazo = Rechazo::Cabecera;
        salta();
        return true;
    }

    // Coordinates line, whatever its tag.
    if (!lineas_.siguiente(linea, numero) || linea.empty()) {
        r.rechazo = Rechazo::Coordenadas;
        return true;
    }
    std::vector<std::string> coordenadas = campos_coordenadas(linea);
    if (coordenadas.size() < 4) {
        r.rechazo = Rechazo::Coordenadas;
        salta();
        return true;
    }

    // Optional lines up to the empty line that closes the record.
    bool hay_comentario = false;
    while (lineas_.siguiente(linea, numero)) {
        if (empieza(linea, "#CWORD")) {
            f.atributos = linea.size() > 7 ? std::string(linea.substr(7)) : std::string();
        } else if (empieza(linea, "#SUB1_EV")) {
            f.evento = linea.size() > 9 ? std::string(linea.substr(9)) : std::string();
        } else if (linea.empty()) {
            break;
        } else if (empieza(linea, "#COM:")) {
            if (hay_comentario) f.comentarios += " - ";
            f.comentarios += linea.substr(5);
            hay_comentario = true;
        } else {
            if (empieza(linea, "#A93:")) r.cabeceras_absorbidas.push_back(numero);
            f.comentarios += " - ";
            f.comentarios += linea.substr(1);
            hay_comentario = true;
        }
    }
    if (f.atributos.empty()) f.atributos = "*";
    if (f.comentarios.empty()) f.comentarios = "*";
    if (f.evento.empty()) f.evento = "*";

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
    fecha += f.cale;
    // The checked date must be dd/mm/yyyy and its letter: a year of five
    // digits would be cut to four and its last digit taken as the letter.
    if (!comprueba(c_.fecha, fecha) || fecha.size() != 11 || (fecha[10] != 'G' && fecha[10] != 'J')) {
        r.rechazo = Rechazo::Fecha;
        return true;
    }
    f.fecha = fecha.substr(0, 10);
    f.cale = fecha.substr(10, 1);

    f.hora = std::move(campos[4]);
    f.latitud = coordenada_leida(coordenadas[1], 'N', 'S', "00:00:00 N");
    f.longitud = coordenada_leida(coordenadas[2], 'E', 'W', "000:00:00 E");
    f.gmt = zona_leida(coordenadas[3]);
    if (!comprueba(c_.hora, f.hora)) r.rechazo = Rechazo::Hora;
    else if (coordenadas[1] != "*" && !comprueba(c_.latitud, f.latitud)) r.rechazo = Rechazo::Latitud;
    else if (coordenadas[2] != "*" && !comprueba(c_.longitud, f.longitud)) r.rechazo = Rechazo::Longitud;
    else if (coordenadas[3] != "*" && !comprueba(c_.gmt, f.gmt)) r.rechazo = Rechazo::Zona;
    return true;
}

} // namespace vt::data::aaf
