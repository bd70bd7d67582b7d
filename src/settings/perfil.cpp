#include "settings/perfil.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/archivo_texto.hpp"
#include "settings/estado.hpp"

namespace vt::settings {
namespace {

// One field of the profile: the setting it holds, or a fixed text that is
// written as it stands and discarded when read.
struct Campo {
    std::string* texto = nullptr;
    double* real = nullptr;
    int* entero = nullptr;
    long* largo = nullptr;
    const char* fijo = nullptr;
    bool* bandera = nullptr;
    bool otro = false;  // what a yes/no field holding neither "S" nor "N" reads as
};

Campo t(std::string& s) { return {.texto = &s}; }
Campo b(bool& v, bool otro = false) { return {.bandera = &v, .otro = otro}; }
Campo r(double& d) { return {.real = &d}; }
Campo e(int& i) { return {.entero = &i}; }
Campo l(long& n) { return {.largo = &n}; }
Campo fijo(const char* s) { return {.fijo = s}; }

// Values stored scaled in the file, in the units the file holds.
struct Escalados {
    double fuerte = 0, debil = 0;                 // tenths
    double aspectos = 0, planetas = 0, signos = 0; // thousandths
    double nro_natal = 0;
    std::string sistema_casas;  // by name
};

std::vector<std::vector<Campo>> campos(EstadoAjustes& a, Escalados& x) {
    auto& m = engine::motor();
    auto& s = engine::sujeto();
    std::vector<Campo> l1 = {r(a.factor_orbe), b(a.con_relocacion), b(a.corrige_precesion),
                             t(x.sistema_casas), t(a.fuente_simbolos), b(a.orbe_fijo_si, true),
                             t(a.archivo_orbes), t(m.texto_zodiaco), t(a.base_perfil)};
    for (int i = 0; i <= 10; ++i) l1.push_back(e(a.opciones_dibujo[i]));
    for (const Campo& c : {b(a.muestra_consejero), b(a.texto_con_simbolos), b(a.contorno_pantalla),
                           b(a.contorno_impresion), b(a.incluye_16_nuevas), t(a.campo_orden),
                           b(a.incluye_incompletas), t(a.reserva_perfil_28)})
        l1.push_back(c);
    l1.push_back(r(a.reserva_perfil));
    for (int i = 0; i < 4; ++i) l1.push_back(fijo(" 0"));
    for (const Campo& c : {b(a.lineales_enlazadas), b(a.planetas_negrita), t(a.estilo_glifos)})
        l1.push_back(c);

    std::vector<Campo> l2;
    for (int i = 1; i <= 16; ++i) l2.push_back(l(a.paleta_colores[i]));
    for (long* c : {&a.color_fuego, &a.color_tierra, &a.color_aire, &a.color_agua, &a.color_ip, &a.color_lp})
        l2.push_back(l(*c));
    l2.push_back(r(x.fuerte));
    l2.push_back(r(x.debil));

    std::vector<Campo> l3 = {t(s.ciudad_ubic), t(s.pais_ubic), t(s.dgmt_ubic), t(s.lat_ubic),
                             t(s.lon_ubic), r(x.aspectos), r(x.planetas), r(x.signos),
                             t(a.codigo_idioma), t(a.tabla_clientes), fijo(""), r(x.nro_natal)};
    return {l1, l2, l3};
}

std::string texto_campo(const std::string& v) {
    std::size_t primero = v.find_first_not_of(' ');
    bool comillas = v.find(',') != std::string::npos || (primero != std::string::npos && v[primero] == '"');
    if (!comillas) return v;
    // The reader takes a quoted field up to the next quote.
    std::string dentro = v;
    for (char& c : dentro)
        if (c == '"') c = '\'';
    return '"' + dentro + '"';
}

bool lee_bandera(const std::string& v, bool otro) { return v == "S" ? true : v == "N" ? false : otro; }

// A yes/no field is written as the file held it while the setting still
// reads so, so that an odd text stays as it was; an unread one is empty.
std::string escribe_bandera(const Campo& c, int clave) {
    const auto& leidas = ajustes_perfil().banderas_leidas;
    const auto i = leidas.find(clave);
    const std::string leida = i == leidas.end() ? std::string() : i->second;
    if (lee_bandera(leida, c.otro) == *c.bandera) return texto_campo(leida);
    return *c.bandera ? "S" : "N";
}

// The key of field `i` of line `linea` among the yes/no texts as read.
int clave_campo(std::size_t linea, std::size_t i) { return static_cast<int>(100 * linea + i); }

std::string escribe_campo(const Campo& c, int clave) {
    if (c.bandera) return escribe_bandera(c, clave);
    if (c.texto) return texto_campo(*c.texto);
    if (c.real) return text::str_double(*c.real);
    if (c.entero) return text::str_double(*c.entero);
    if (c.largo) return text::str_double(static_cast<double>(*c.largo));
    return c.fijo;
}

// A name from a file reduced to a base name of its folder, still
// Windows-1252 as every reader of the setting takes it; empty when nothing
// usable is left.
std::string nombre_dentro(const std::string& nombre) {
    try {
        return platform::usable_name(nombre);
    } catch (const platform::FileError&) {
        return {};
    }
}

// The profile's field for the database path: the whole path where
// Windows-1252 holds it; else, for a database of databases_folder, its name
// alone (the reader puts it there again); else "." (the supplied client
// database).
std::string campo_base(const std::string& ruta) {
    if (ruta.empty() || ruta == ".") return ruta;
    if (auto campo = text::path_field(ruta)) return *campo;
    const std::filesystem::path p(ruta);
    std::string carpeta = ajustes().databases_folder;
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    if (carpeta.empty() || p.parent_path().string() + "/" != carpeta) return ".";
    return text::path_field(p.filename().string()).value_or(".");
}

// The database a profile's field names: a whole path (one the user chose
// in a file box) as it stands, in path bytes; the name alone, as earlier
// versions wrote it (and as a path of another system reads), inside
// databases_folder; "." without a usable name.
std::string base_de_campo(const std::string& campo, const std::string& carpeta) {
    if (campo.empty() || campo == ".") return campo;
    if (campo.front() == '/') {
        const std::string ultimo = campo.substr(campo.find_last_of('/') + 1);
        const bool archivo = !ultimo.empty() && ultimo != "." && ultimo != ".." && campo.find('\0') == std::string::npos;
        return archivo ? text::path_from_field(campo) : std::string(".");
    }
    const std::string nombre = nombre_dentro(campo);
    return nombre.empty() ? std::string(".") : carpeta + text::path_from_field(nombre);
}

// Whether the fields of a profile reach its client database field.
bool nombra_su_base(std::string bytes) {
    EstadoAjustes& a = ajustes();
    Escalados x;
    text::FieldReader lector(std::move(bytes));
    const auto lineas = campos(a, x);
    try {
        for (const Campo& c : lineas.front()) {
            if (c.real || c.entero || c.largo) lector.number();
            else lector.text();
            if (c.texto == &a.base_perfil) return true;
        }
    } catch (const platform::FileError&) {
        // Cut before it.
    }
    return false;
}

} // namespace

std::optional<std::string> base_fuera_de_perfil(const std::string& ruta) {
    if (ruta.empty() || ruta == "." || campo_base(ruta) != ".") return std::nullopt;
    const std::string nombre = std::filesystem::path(ruta).filename().string();
    const bool en_nombre = !text::outside_cp1252(nombre).empty();
    return "The user profile cannot keep the database " + text::shown_path(ruta) +
           ": Windows-1252, the character set of the profile, has no form for the characters " +
           text::outside_cp1252(en_nombre ? nombre : ruta) + (en_nombre ? " of its name" : " of its path") +
           ".\r\nThe next start opens " + text::shown_path(ajustes().databases_folder + "clients.mdb") +
           "; open this database from the File menu then, or save it " +
           (en_nombre ? "under a name" : "in a folder") + " without those characters.";
}

bool lee_perfil(const std::string& archivo, std::string* dano) {
    EstadoAjustes& a = ajustes();
    std::string nombre = nombre_dentro(archivo);
    if (nombre.empty()) return false;
    std::string motivo;
    auto bytes = archivo::lee(platform::file_in_folder(a.program_folder, nombre), &motivo);
    if (!bytes) {
        if (dano) *dano = motivo;
        return false;
    }
    std::string danos;
    auto anota = [&](const std::string& que) {
        if (danos.empty()) danos = que;
    };

    // Settings stored scaled are read into `x` and taken over only when
    // the file reached them.
    Escalados x;
    x.sistema_casas = engine::nombre_sistema_casas(engine::motor().sistema_casas);
    std::vector<const double*> leidos;
    text::FieldReader lector(std::move(*bytes));
    try {
        const auto lineas = campos(a, x);
        for (std::size_t n = 0; n < lineas.size(); ++n) {
            for (std::size_t i = 0; i < lineas[n].size(); ++i) {
                const Campo& c = lineas[n][i];
                if (c.bandera) {
                    std::string leida = lector.text();
                    *c.bandera = lee_bandera(leida, c.otro);
                    a.banderas_leidas[clave_campo(n, i)] = std::move(leida);
                } else if (c.texto) {
                    *c.texto = lector.text();
                } else if (c.fijo) {
                    lector.text();
                } else {
                    double v = lector.number();
                    // A value its setting cannot hold is damage: the setting keeps its value.
                    const double r = std::nearbyint(v);
                    if (!std::isfinite(v) || ((c.entero || c.largo) && !(std::fabs(r) <= 2147483647.0))) {
                        anota("a number out of range");
                        continue;
                    }
                    if (c.real) {
                        *c.real = v;
                        leidos.push_back(c.real);
                    }
                    if (c.entero) *c.entero = static_cast<int>(r);
                    if (c.largo) *c.largo = static_cast<long>(r);
                }
            }
        }
    } catch (const platform::FileError&) {
        // A profile that ends early: the settings not reached keep their values.
        anota("it ends before its last setting");
    }
    if (dano) *dano = danos;
    auto leido = [&](const double& v) { return std::find(leidos.begin(), leidos.end(), &v) != leidos.end(); };

    std::string& zodiaco = engine::motor().texto_zodiaco;
    if (zodiaco == "TROPIC") zodiaco = " TROPIC  ";
    else if (zodiaco == "SIDERAL") zodiaco = " SIDERAL ";
    else if (zodiaco == "DRACONIC") zodiaco = "DRACONIC ";

    a.sistema_casas_leido = x.sistema_casas;
    if (auto sistema = engine::sistema_casas_de(x.sistema_casas)) engine::motor().sistema_casas = *sistema;

    if (leido(x.fuerte)) a.ancho_fuerte = x.fuerte / 10;
    if (leido(x.debil)) a.ancho_debil = x.debil / 10;
    if (leido(x.aspectos)) a.razon_aspectos = x.aspectos / 1000;
    if (leido(x.planetas)) a.razon_planetas = x.planetas / 1000;
    if (leido(x.signos)) a.razon_signos = x.signos / 1000;
    if (leido(x.nro_natal)) engine::sujeto().nro_natal = x.nro_natal;

    // Names read from the file stay inside their folders.
    a.archivo_orbes = nombre_dentro(a.archivo_orbes);
    a.base_perfil = base_de_campo(a.base_perfil, a.databases_folder);
    return true;
}

std::optional<std::string> perfil_ilegible(const std::string& archivo) {
    const std::string nombre = nombre_dentro(archivo);
    if (nombre.empty()) return "\"" + archivo + "\" is not a file name";
    const std::string ruta = platform::file_in_folder(ajustes().program_folder, nombre);
    std::error_code ec;
    const auto estado = std::filesystem::status(ruta, ec);
    if (!std::filesystem::exists(estado)) return std::string("it is not there");
    if (!std::filesystem::is_regular_file(estado)) return std::string("it is not a file");
    std::string motivo;
    const auto bytes = archivo::lee(ruta, &motivo);
    if (!bytes) return motivo;
    if (!nombra_su_base(*bytes)) return std::string("it ends before it names its client database");
    return std::nullopt;
}

void graba_perfil(const std::string& archivo) {
    EstadoAjustes& a = ajustes();
    Escalados x;
    // Whole parts; the tiny allowance keeps k/1000 from falling to k - 1.
    x.fuerte = std::floor(10 * a.ancho_fuerte + 0.5);
    x.debil = std::floor(10 * a.ancho_debil + 0.5);
    x.aspectos = std::floor(1000 * a.razon_aspectos + 1e-7);
    x.planetas = std::floor(1000 * a.razon_planetas + 1e-7);
    x.signos = std::floor(1000 * a.razon_signos + 1e-7);
    x.nro_natal = engine::sujeto().nro_natal;
    x.sistema_casas = engine::nombre_sistema_casas(engine::motor().sistema_casas);

    // The path in the file's character set while the file is written, and
    // the path itself again afterwards, also when a field cannot be written.
    struct Devuelve {
        std::string& base;
        const std::string ruta;
        ~Devuelve() { base = ruta; }
    } devuelve{a.base_perfil, a.base_perfil};
    a.base_perfil = campo_base(devuelve.ruta);
    std::string out;
    const auto lineas = campos(a, x);
    for (std::size_t n = 0; n < lineas.size(); ++n) {
        const auto& linea = lineas[n];
        for (std::size_t i = 0; i < linea.size(); ++i) {
            if (i) out += ',';
            out += escribe_campo(linea[i], clave_campo(n, i));
        }
        out += "\r\n";
    }
    std::string ruta = platform::file_in_folder(a.program_folder, archivo);
    text::write_file(ruta, out);
}

std::string perfil_de_config(std::string* dano) {
    const EstadoAjustes& a = ajustes();
    const std::string ruta = platform::file_in_folder(a.program_folder, "CONFIG.TXT");
    std::string motivo;
    auto bytes = archivo::lee(ruta, &motivo);
    std::error_code ec;
    if (!bytes) {
        if (dano && std::filesystem::exists(ruta, ec)) *dano = motivo;
        return "Default.ts";
    }
    // Only a plain name of the program folder names a profile: whatever
    // else the field holds is told, and the default profile used.
    const auto no_nombra = [&](const std::string& por_que) {
        if (dano) *dano = "The file " + text::shown_path(ruta) + " names no profile: " + por_que;
        return std::string("Default.ts");
    };
    if (bytes->empty()) return no_nombra("it is empty");
    const std::string campo = text::FieldReader(std::move(*bytes)).text();
    const std::string nombre = nombre_dentro(campo);
    if (nombre.empty()) return no_nombra("\"" + campo + "\" is not a file name");
    if (nombre != campo) return no_nombra("\"" + campo + "\" is not a file of the program folder");
    if (std::any_of(nombre.begin(), nombre.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }))
        return no_nombra("its name holds control characters");
    return nombre;
}

void graba_config() {
    const EstadoAjustes& a = ajustes();
    if (!a.perfil_sustituido.empty() && a.archivo_perfil == "Default.ts") return;
    text::write_file(platform::file_in_folder(a.program_folder, "config.txt"),
                     texto_campo(a.archivo_perfil) + "\r\n");
}

} // namespace vt::settings
