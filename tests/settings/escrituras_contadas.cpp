/*
 * Puts a layer in front of SQLite's default file system and hooks the program's own file swap, so
 * that one test callback hears of writes, truncations, syncs, deletions and swap steps, and can
 * make chosen ones fail. Both routes pass through escritura, which shares one callback and one
 * running number; all other file calls go straight to the real file.
 */
#include "escrituras_contadas.hpp"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "platform/errors.hpp"
#include "platform/file_swap.hpp"

namespace vt::settings::prueba {
namespace {

std::function<Escritura(int, const char*)>& en_cada_escritura() {
    static std::function<Escritura(int, const char*)> f;
    return f;
}

// The number advances only while a callback is set and carries on when another replaces it. With
// no callback, the operation goes ahead.
Escritura escritura(const char* que) {
    static int n = 0;
    return en_cada_escritura() ? en_cada_escritura()(++n, que) : Escritura::Sigue;
}

// Must first run before the counting layer is registered as default; a later lookup would return
// that layer and its calls would go round in circles. The static keeps the early answer.
sqlite3_vfs* base() {
    static sqlite3_vfs* b = sqlite3_vfs_find(nullptr);
    return b;
}

// An open file: ours in front, SQLite's own right behind it.
struct ArchivoContado {
    // Has to be the first member: SQLite hands over a sqlite3_file pointer, which de() casts back
    // to the whole struct.
    sqlite3_file cabeza;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ArchivoContado* de(sqlite3_file* f) { return reinterpret_cast<ArchivoContado*>(f); }
const sqlite3_io_methods* metodos(sqlite3_file* f) { return de(f)->real()->pMethods; }

int cierra(sqlite3_file* f) { return metodos(f)->xClose(de(f)->real()); }
int lee(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return metodos(f)->xRead(de(f)->real(), b, n, o); }
// On Falla the real write is not called, so the file keeps its bytes while SQLite sees an I/O
// error. trunca and sincroniza work the same way.
int escribe(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (escritura("write") == Escritura::Falla) return SQLITE_IOERR_WRITE;
    return metodos(f)->xWrite(de(f)->real(), b, n, o);
}
int trunca(sqlite3_file* f, sqlite3_int64 n) {
    if (escritura("truncate") == Escritura::Falla) return SQLITE_IOERR_TRUNCATE;
    return metodos(f)->xTruncate(de(f)->real(), n);
}
int sincroniza(sqlite3_file* f, int flags) {
    if (escritura("sync") == Escritura::Falla) return SQLITE_IOERR_FSYNC;
    return metodos(f)->xSync(de(f)->real(), flags);
}
int tamano(sqlite3_file* f, sqlite3_int64* n) { return metodos(f)->xFileSize(de(f)->real(), n); }
int bloquea(sqlite3_file* f, int n) { return metodos(f)->xLock(de(f)->real(), n); }
int desbloquea(sqlite3_file* f, int n) { return metodos(f)->xUnlock(de(f)->real(), n); }
int reservado(sqlite3_file* f, int* r) { return metodos(f)->xCheckReservedLock(de(f)->real(), r); }
int control(sqlite3_file* f, int op, void* a) { return metodos(f)->xFileControl(de(f)->real(), op, a); }
int sector(sqlite3_file* f) { return metodos(f)->xSectorSize(de(f)->real()); }
int caracteristicas(sqlite3_file* f) { return metodos(f)->xDeviceCharacteristics(de(f)->real()); }
int shm_mapa(sqlite3_file* f, int i, int n, int e, void volatile** p) {
    return metodos(f)->xShmMap(de(f)->real(), i, n, e, p);
}
int shm_bloqueo(sqlite3_file* f, int o, int n, int fl) { return metodos(f)->xShmLock(de(f)->real(), o, n, fl); }
void shm_barrera(sqlite3_file* f) { metodos(f)->xShmBarrier(de(f)->real()); }
int shm_fin(sqlite3_file* f, int b) { return metodos(f)->xShmUnmap(de(f)->real(), b); }
int trae(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return metodos(f)->xFetch(de(f)->real(), o, n, p); }
int suelta(sqlite3_file* f, sqlite3_int64 o, void* p) { return metodos(f)->xUnfetch(de(f)->real(), o, p); }

// Version 3 tells SQLite that the shared-memory and fetch entries are present as well as the basic
// ones.
const sqlite3_io_methods metodos_contados = {
    3,        cierra,      lee,       escribe,     trunca,     sincroniza, tamano, bloquea, desbloquea, reservado,
    control,  sector,      caracteristicas, shm_mapa, shm_bloqueo, shm_barrera, shm_fin, trae, suelta};

int abre_contado(sqlite3_vfs*, sqlite3_filename nombre, sqlite3_file* f, int flags, int* salida) {
    ArchivoContado* a = de(f);
    a->cabeza.pMethods = nullptr;
    const int rc = base()->xOpen(base(), nombre, a->real(), flags, salida);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so the front file
    // copies the state of the real one: null stays null.
    if (a->real()->pMethods) a->cabeza.pMethods = &metodos_contados;
    return rc;
}

int borra_contado(sqlite3_vfs*, const char* nombre, int sincroniza_carpeta) {
    if (escritura("delete") == Escritura::Falla) return SQLITE_IOERR_DELETE;
    return base()->xDelete(base(), nombre, sincroniza_carpeta);
}

} // namespace

// May be called again to change the callback; the layer itself is registered once. An empty
// function lets everything through.
void cuenta_escrituras(std::function<Escritura(int numero, const char* que)> en_cada) {
    en_cada_escritura() = std::move(en_cada);
    platform::file_step_hook() = [](const char* paso) {
        // A failing write is one of the copy's own: the others are renames.
        if (escritura(paso) == Escritura::Falla && std::strcmp(paso, "copying") == 0)
            throw platform::FileError("Input/output error");
    };
    static sqlite3_vfs contado = [] {
        // Starting from a copy keeps the default's other entries, such as those for paths and
        // time.
        sqlite3_vfs v = *base();
        v.zName = "vt-contado";
        // SQLite allocates this many bytes per open file: with an 8-byte front and a real file of
        // 120, it reserves 128, and real() points at byte 8.
        v.szOsFile = static_cast<int>(sizeof(ArchivoContado)) + base()->szOsFile;
        v.xOpen = abre_contado;
        v.xDelete = borra_contado;
        return v;
    }();
    // The 1 makes this the default, so connections opened from now on without naming a file system
    // use it. SQLite keeps the pointer, which is why contado is static.
    static const bool registrado = sqlite3_vfs_register(&contado, 1) == SQLITE_OK;
    if (!registrado) throw std::runtime_error("the counting file layer could not be put in front of SQLite's");
}

} // namespace vt::settings::prueba
