/*
 * Turns an Access file chosen by the user into a SQLite client database and hands back the path to
 * open. abre_base_clientes tests the header, and importa_access has lee_access collect all tables
 * in memory before it creates any file. Each external program runs through detalle::ejecuta, which
 * bounds it and returns a Salida; a non-zero code or a passed limit ends in danado, which throws.
 * The CSV text becomes TablaAccess rows, and vuelca_tabla writes these one table at a time into a
 * temporary file that is renamed last. Failures travel as ErrorAccess up to abre_base_clientes,
 * which shows them.
 */
#include "data/importa_access.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/clientes_formato.hpp"
#include "data/clientes_tabla.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"

namespace vt::data {

namespace fs = std::filesystem;

namespace detalle {

// Runs a program found on PATH with the given arguments and collects what
// it writes, within the limits: past its time, its memory or its output it
// is killed with its process group and Salida::excedido says which.
Salida ejecuta(const std::vector<std::string>& argumentos, const Limites& limites) {
    int po[2], pe[2];
    if (pipe2(po, O_CLOEXEC) != 0)
        throw ErrorAccess(std::string("cannot start ") + argumentos[0] + ": " + std::strerror(errno));
    if (pipe2(pe, O_CLOEXEC) != 0) {
        close(po[0]);
        close(po[1]);
        throw ErrorAccess(std::string("cannot start ") + argumentos[0] + ": " + std::strerror(errno));
    }
    // Built before the fork, because growing a vector allocates and the child may not do that
    // before exec. The pointers borrow from `argumentos`, which outlives the call.
    std::vector<char*> argv;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A pipe to tell the parent that exec failed (closed on exec).
    int px[2];
    if (pipe2(px, O_CLOEXEC) != 0) {
        for (int f : {po[0], po[1], pe[0], pe[1]}) close(f);
        throw ErrorAccess(std::string("cannot start ") + argumentos[0] + ": " + std::strerror(errno));
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec.
        setpgid(0, 0);
        // Set in the child alone, so the parent keeps its own limit; the limit survives exec and
        // so binds the program that is started.
        rlimit memoria{limites.memoria, limites.memoria};
        setrlimit(RLIMIT_AS, &memoria);
        // The copies on 1 and 2 do not inherit close-on-exec, so they stay open in the new program
        // while the original pipe ends close.
        dup2(po[1], 1);
        dup2(pe[1], 2);
        execvp(argv[0], argv.data());
        // Saved at once, since the write that follows may change errno.
        const int e = errno;
        ssize_t ignorado = write(px[1], &e, sizeof e);
        (void)ignorado;
        // _exit rather than exit: the child must not run the parent's exit handlers or flush its
        // copied stream buffers.
        _exit(127);
    }
    // The parent gives up its write ends; while it held one, the reads below would never see end
    // of file, and the read on px would block for good after a successful exec.
    close(po[1]);
    close(pe[1]);
    close(px[1]);
    if (pid < 0) {
        const int e = errno;
        for (int f : {po[0], pe[0], px[0]}) close(f);
        throw ErrorAccess(std::string("cannot start ") + argumentos[0] + ": " + std::strerror(e));
    }
    int error_exec = 0;
    // Blocks until the child has either started the program, which closes the pipe and gives 0
    // bytes, or sent the errno of its failed exec, which gives a whole int.
    const bool sin_exec = read(px[0], &error_exec, sizeof error_exec) == sizeof error_exec;
    close(px[0]);
    if (sin_exec) {
        close(po[0]);
        close(pe[0]);
        // Collects the child that has already ended, so that no zombie stays behind.
        waitpid(pid, nullptr, 0);
        throw ErrorAccess("cannot run " + argumentos[0] + " (package mdbtools): " + std::strerror(error_exec));
    }
    setpgid(pid, pid);  // also from here, whichever side runs first

    Salida s;
    pollfd fds[2] = {{po[0], POLLIN, 0}, {pe[0], POLLIN, 0}};
    std::string* destino[2] = {&s.out, &s.err};
    int abiertos = 2;
    char buf[65536];
    // One deadline for the whole run, not for each silence: a program that keeps writing slowly is
    // stopped too. The steady clock ignores changes of the system time.
    const auto fin = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<long long>(limites.segundos * 1000));
    while (abiertos > 0 && !s.excedido) {
        const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
        if (queda.count() <= 0) {
            s.excedido = "time";
            break;
        }
        // Both pipes are watched together, since a program blocked on a full error pipe would
        // never finish its output. A wait that times out only leads back to the deadline test.
        const int r = poll(fds, 2, static_cast<int>(std::min<long long>(queda.count(), 1000)));
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A closed stream has fd -1, which poll skips. A hang-up is also answered with a read,
            // so that what is left in the pipe is taken before the 0 that closes it.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                destino[i]->append(buf, static_cast<std::size_t>(n));
                // Both streams count towards one limit, tested after the append, so the kept text
                // can pass it by up to one buffer.
                if (s.out.size() + s.err.size() > limites.salida) s.excedido = "output";
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --abiertos;
            }
        }
    }
    for (pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    // The negative number addresses the whole process group, helpers included. It has to come
    // before waitpid, which would otherwise wait for a program that may never end.
    if (s.excedido) kill(-pid, SIGKILL);
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal has no exit code; -1 makes the callers' test for non-zero catch
    // it.
    s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    // Killed by the memory limit: an allocation failed and it died of it.
    if (!s.excedido && WIFSIGNALED(estado)) s.excedido = "memory";
    return s;
}

// Limits that grow with the file: 2 MB give 12 s and 80 MiB of output, while 1 MB gives 11 s and
// the floor of 64 MiB, as 40 would be less. If the size cannot be read, 10 s and 64 MiB hold.
Limites limites_para(const std::string& ruta) {
    std::error_code ec;
    const double mb = static_cast<double>(fs::file_size(ruta, ec)) / (1024 * 1024);
    Limites l;
    l.segundos = 10 + (ec ? 0 : mb);
    l.salida = std::max<std::size_t>(64u << 20, ec ? 0 : static_cast<std::size_t>(40 * mb) << 20);
    return l;
}

} // namespace detalle

namespace {

using detalle::Salida;

Salida ejecuta(const std::vector<std::string>& argumentos, const std::string& ruta) {
    return detalle::ejecuta(argumentos, detalle::limites_para(ruta));
}

// Leading blanks and line breaks are skipped, so "\n error\nmore" gives "error"; a text with
// nothing else gives an empty string.
std::string primera_linea(const std::string& t) {
    std::size_t a = t.find_first_not_of("\r\n ");
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_first_of("\r\n", a) - a);
}

// Never returns, so callers may go on as if the result were good. A passed limit is named first;
// otherwise the program's first error line is the reason, turned into Windows-1252 for the
// message.
[[noreturn]] void danado(const std::string& ruta, const Salida& s) {
    if (s.excedido)
        throw ErrorAccess("The Access file " + text::shown_path(ruta) + " is damaged and could not be read (its reader went past its " +
                          s.excedido + " limit and was stopped).");
    std::string motivo = primera_linea(s.err);
    throw ErrorAccess("The Access database " + text::shown_path(ruta) + " cannot be read; it may be damaged" +
                      (motivo.empty() ? std::string(".") : ": " + text::utf8_to_cp1252(motivo)));
}

// CSV as mdb-export writes it: quoted fields with doubled quotes (line
// breaks allowed inside), an unquoted empty field for null.
std::vector<std::vector<std::optional<std::string>>> lee_csv(const std::string& t) {
    std::vector<std::vector<std::optional<std::string>>> filas;
    std::vector<std::optional<std::string>> fila;
    std::string campo;
    // `citado` outlives the closing quote and tells an empty text from null: the line a,,"" gives
    // "a", null and an empty text. `hay_campo` marks a field as begun, even with no characters
    // yet.
    bool citado = false, dentro = false, hay_campo = false;
    auto cierra_campo = [&] {
        if (citado || !campo.empty())
            fila.push_back(campo);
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
            // A moved-from vector has no promised content, so it is emptied before the next row
            // uses it.
            fila.clear();
        } else if (c != '\r') {
            campo += c;
            hay_campo = true;
        }
    }
    // Takes in a last row that has no line break after it.
    if (hay_campo || !fila.empty()) {
        cierra_campo();
        filas.push_back(std::move(fila));
    }
    return filas;
}

bool misma(const std::string& a, const char* b) { return text::to_lower(a) == text::to_lower(b); }

} // namespace

// Skips 4 bytes and compares the next 15; a file shorter than 19 bytes cannot be read in full and
// counts as no Access file.
bool es_archivo_access(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    char cabecera[19] = {};
    if (!f.read(cabecera, sizeof cabecera)) return false;
    std::string_view firma(cabecera + 4, 15);
    return firma == "Standard Jet DB" || firma == "Standard ACE DB";
}

std::vector<TablaAccess> lee_access(const std::string& ruta) {
    if (!es_archivo_access(ruta)) throw ErrorAccess("The file " + text::shown_path(ruta) + " is not an Access database.");
    // "--" ends the options: neither a file nor a table name is read as one.
    Salida lista = ejecuta({"mdb-tables", "-1", "--", ruta}, ruta);
    if (lista.codigo != 0 || lista.excedido) danado(ruta, lista);
    std::vector<TablaAccess> tablas;
    std::size_t a = 0;
    while (a < lista.out.size()) {
        std::size_t b = lista.out.find('\n', a);
        if (b == std::string::npos) b = lista.out.size();
        std::string nombre = lista.out.substr(a, b - a);
        a = b + 1;
        if (!nombre.empty() && nombre.back() == '\r') nombre.pop_back();
        if (nombre.empty()) continue;
        // A name made only of blanks is taken as a sign of damage and stops the whole import,
        // unlike an empty line, which is skipped.
        if (recorta(nombre).empty()) danado(ruta, lista);
        // The name goes back in the bytes mdb-tables gave; only the stored copy below is turned
        // into Windows-1252.
        Salida datos = ejecuta({"mdb-export", "-b", "strip", "-D", "%d/%m/%Y %H:%M:%S", "-T",
                                "%d/%m/%Y %H:%M:%S", "--", ruta, nombre},
                               ruta);
        if (datos.codigo != 0 || datos.excedido) danado(ruta, datos);
        auto filas = lee_csv(datos.out);
        TablaAccess t;
        t.nombre = text::utf8_to_cp1252(nombre);
        if (!filas.empty()) {
            for (const auto& c : filas.front()) t.columnas.push_back(text::utf8_to_cp1252(c.value_or("")));
            t.filas.assign(filas.begin() + 1, filas.end());
        }
        // vuelca_tabla indexes each row by column number without a check, so a row of another
        // length must not get past here.
        for (const auto& f : t.filas)
            if (f.size() != t.columnas.size()) danado(ruta, datos);
        tablas.push_back(std::move(t));
    }
    return tablas;
}

namespace detalle {

// The columns are first described as plain texts only to ask formato_actual about them; if they
// match, the real client layout replaces that description under the same table name.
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
            // A client table has the fields of its layout alone, so a further column of the Access
            // table is dropped here.
            if (!r.has_field(tabla.columnas[i])) continue;
            // The key is held back instead of being set like the other fields. Once the row is
            // stored, fija_clave receives the key it was given and the wanted one; a text that
            // clave_de cannot read leaves the given key.
            if (clientes && misma(tabla.columnas[i], "Nro")) {
                clave = fila[i];
            } else if (fila[i]) {
                r.set(tabla.columnas[i], platform::Value::from_utf8(*fila[i]));
            } else {
                r.set_null(tabla.columnas[i]);
            }
        }
        r.update();
        if (clave)
            if (std::optional<long long> deseada = clave_de(*clave))
                fija_clave(db, tabla.nombre, r.integer("Nro"), *deseada);
    }
    tx.commit();
}

} // namespace detalle

std::string importa_access(const std::string& ruta) {
    // Outside the try, so a reading error reaches the caller with its own message, and no file has
    // been created by then.
    std::vector<TablaAccess> tablas = lee_access(ruta);
    fs::path origen(ruta);
    std::string base = (origen.parent_path() / origen.stem()).string() + "_vt";
    std::error_code ec;
    std::string destino = base + ".mdb";
    // For ana.mdb the names tried are ana_vt.mdb, ana_vt2.mdb, ana_vt3.mdb and so on, until one is
    // free.
    for (int n = 2; fs::exists(destino, ec); ++n) destino = base + std::to_string(n) + ".mdb";
    const std::string parcial = destino + ".vt-part";
    // Removes a partial file left under this name by an earlier run, so that the tables go into a
    // new database.
    fs::remove(parcial, ec);
    try {
        // Closed at once, because vuelca_tabla opens the file by its path for each table.
        platform::Database::create(parcial).close();
        for (const TablaAccess& t : tablas) detalle::vuelca_tabla(parcial, t);
        fs::rename(parcial, destino);
    } catch (const std::exception& e) {
        fs::remove(parcial, ec);
        throw ErrorAccess("The Access database " + text::shown_path(ruta) + " could not be imported: " + e.what());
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
    // Runs for both kinds of file, on the imported copy or on the path as given. It stands outside
    // the try, so only import errors become a message and nullopt here.
    verifica_formato(r);
    return r;
}

} // namespace vt::data
