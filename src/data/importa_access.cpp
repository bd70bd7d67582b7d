#include "data/importa_access.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/clientes_formato.hpp"
#include "data/clientes_tabla.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"

extern char** environ;

namespace vt::data {

namespace fs = std::filesystem;

namespace {

struct Salida {
    int codigo = -1;
    std::string out, err;
};

// Runs a program found on PATH with the given arguments and collects what
// it writes.
Salida ejecuta(const std::vector<std::string>& argumentos) {
    int po[2], pe[2];
    if (pipe(po) != 0) throw ErrorAccess(std::string("cannot start ") + argumentos[0] + ": " + std::strerror(errno));
    if (pipe(pe) != 0) {
        close(po[0]);
        close(po[1]);
        throw ErrorAccess(std::string("cannot start ") + argumentos[0] + ": " + std::strerror(errno));
    }
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, po[1], 1);
    posix_spawn_file_actions_adddup2(&acciones, pe[1], 2);
    posix_spawn_file_actions_addclose(&acciones, po[0]);
    posix_spawn_file_actions_addclose(&acciones, pe[0]);
    std::vector<char*> argv;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int r = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(po[1]);
    close(pe[1]);
    if (r != 0) {
        close(po[0]);
        close(pe[0]);
        throw ErrorAccess("cannot run " + argumentos[0] + " (package mdbtools): " + std::strerror(r));
    }
    Salida s;
    pollfd fds[2] = {{po[0], POLLIN, 0}, {pe[0], POLLIN, 0}};
    std::string* destino[2] = {&s.out, &s.err};
    int abiertos = 2;
    char buf[65536];
    while (abiertos > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                destino[i]->append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --abiertos;
            }
        }
    }
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return s;
}

std::string primera_linea(const std::string& t) {
    std::size_t a = t.find_first_not_of("\r\n ");
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_first_of("\r\n", a) - a);
}

[[noreturn]] void danado(const std::string& ruta, const Salida& s) {
    std::string motivo = primera_linea(s.err);
    throw ErrorAccess("The Access database " + ruta + " cannot be read; it may be damaged" +
                      (motivo.empty() ? std::string(".") : ": " + text::utf8_to_cp1252(motivo)));
}

// CSV as mdb-export writes it: quoted fields with doubled quotes (line
// breaks allowed inside), an unquoted empty field for null.
std::vector<std::vector<std::optional<std::string>>> lee_csv(const std::string& t) {
    std::vector<std::vector<std::optional<std::string>>> filas;
    std::vector<std::optional<std::string>> fila;
    std::string campo;
    bool citado = false, dentro = false, hay_campo = false;
    auto cierra_campo = [&] {
        if (citado || !campo.empty())
            fila.push_back(text::utf8_to_cp1252(campo));
        else
            fila.push_back(std::nullopt);
        campo.clear();
        citado = false;
        hay_campo = false;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (dentro) {
            if (c == '"' && i + 1 < t.size() && t[i + 1] == '"') {
                campo += '"';
                ++i;
            } else if (c == '"') {
                dentro = false;
            } else {
                campo += c;
            }
            continue;
        }
        if (c == '"') {
            dentro = citado = hay_campo = true;
        } else if (c == ',') {
            cierra_campo();
            hay_campo = true;
        } else if (c == '\n') {
            if (hay_campo || !fila.empty() || !campo.empty()) cierra_campo();
            filas.push_back(std::move(fila));
            fila.clear();
        } else if (c != '\r') {
            campo += c;
            hay_campo = true;
        }
    }
    if (hay_campo || !fila.empty()) {
        cierra_campo();
        filas.push_back(std::move(fila));
    }
    return filas;
}

bool misma(const std::string& a, const char* b) { return text::to_lower(a) == text::to_lower(b); }

} // namespace

bool es_archivo_access(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    char cabecera[19] = {};
    if (!f.read(cabecera, sizeof cabecera)) return false;
    std::string_view firma(cabecera + 4, 15);
    return firma == "Standard Jet DB" || firma == "Standard ACE DB";
}

std::vector<TablaAccess> lee_access(const std::string& ruta) {
    if (!es_archivo_access(ruta)) throw ErrorAccess("The file " + ruta + " is not an Access database.");
    // "--" ends the options: neither a file nor a table name is read as one.
    Salida lista = ejecuta({"mdb-tables", "-1", "--", ruta});
    if (lista.codigo != 0) danado(ruta, lista);
    std::vector<TablaAccess> tablas;
    std::size_t a = 0;
    while (a < lista.out.size()) {
        std::size_t b = lista.out.find('\n', a);
        if (b == std::string::npos) b = lista.out.size();
        std::string nombre = lista.out.substr(a, b - a);
        a = b + 1;
        if (!nombre.empty() && nombre.back() == '\r') nombre.pop_back();
        if (nombre.empty()) continue;
        if (recorta(nombre).empty()) danado(ruta, lista);
        Salida datos = ejecuta({"mdb-export", "-b", "strip", "-D", "%d/%m/%Y %H:%M:%S", "-T",
                                "%d/%m/%Y %H:%M:%S", "--", ruta, nombre});
        if (datos.codigo != 0) danado(ruta, datos);
        auto filas = lee_csv(datos.out);
        TablaAccess t;
        t.nombre = text::utf8_to_cp1252(nombre);
        if (!filas.empty()) {
            for (const auto& c : filas.front()) t.columnas.push_back(c.value_or(""));
            t.filas.assign(filas.begin() + 1, filas.end());
        }
        for (const auto& f : t.filas)
            if (f.size() != t.columnas.size()) danado(ruta, datos);
        tablas.push_back(std::move(t));
    }
    return tablas;
}

namespace detalle {

void vuelca_tabla(const std::string& ruta_sqlite, const TablaAccess& tabla) {
    platform::TableDef def;
    def.name = tabla.nombre;
    for (const std::string& c : tabla.columnas)
        def.fields.push_back(platform::FieldDef{c, platform::FieldType::Text, 255, true, false});
    if (formato_actual(def)) {
        def = registro_cliente();
        def.name = tabla.nombre;
    }
    platform::Database db = platform::Database::open(ruta_sqlite);
    db.create_table(def);
    platform::Recordset r = db.open_table(tabla.nombre);
    platform::Transaction tx(db);
    const bool clientes = formato_actual(def);
    for (const auto& fila : tabla.filas) {
        std::optional<std::string> clave;
        r.add_new();
        for (std::size_t i = 0; i < tabla.columnas.size(); ++i) {
            if (!r.has_field(tabla.columnas[i])) continue;
            if (clientes && misma(tabla.columnas[i], "Nro")) {
                clave = fila[i];
            } else if (fila[i]) {
                r.set(tabla.columnas[i], *fila[i]);
            } else {
                r.set_null(tabla.columnas[i]);
            }
        }
        r.update();
        if (clave) fija_clave(db, tabla.nombre, r.integer("Nro"), static_cast<long long>(text::val(*clave)));
    }
    tx.commit();
}

} // namespace detalle

std::string importa_access(const std::string& ruta) {
    std::vector<TablaAccess> tablas = lee_access(ruta);
    fs::path origen(ruta);
    std::string base = (origen.parent_path() / origen.stem()).string() + "_vt";
    std::error_code ec;
    std::string destino = base + ".mdb";
    for (int n = 2; fs::exists(destino, ec); ++n) destino = base + std::to_string(n) + ".mdb";
    const std::string parcial = destino + ".parcial";
    fs::remove(parcial, ec);
    try {
        platform::Database::create(parcial).close();
        for (const TablaAccess& t : tablas) detalle::vuelca_tabla(parcial, t);
        fs::rename(parcial, destino);
    } catch (const std::exception& e) {
        fs::remove(parcial, ec);
        throw ErrorAccess("The Access database " + ruta + " could not be imported: " + e.what());
    }
    return destino;
}

std::optional<std::string> abre_base_clientes(const std::string& ruta) {
    std::string r = ruta;
    if (es_archivo_access(ruta)) {
        try {
            r = importa_access(ruta);
        } catch (const ErrorAccess& e) {
            platform::dialogs().message(e.what(), platform::Buttons::Ok, platform::Icon::Critical, "");
            return std::nullopt;
        }
    }
    verifica_formato(r);
    return r;
}

} // namespace vt::data
