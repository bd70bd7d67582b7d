/*
 * Stands in for the C library's calls that open files or make folders, so that a test can see and
 * limit what the process touches. Each replacement works out whether its call writes, asks
 * vigia_deja, and then either fails with EACCES or hands the call to the real function found
 * through dlsym. Reads are noted but not refused. One shared Vigia holds the switch, the allowed
 * folders and the paths seen; vigila_aperturas resets it and turns it on, aperturas_vistas turns
 * it off and returns the list.
 */
#include "vigia_aperturas.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace vt::settings::prueba {
namespace {

struct Vigia {
    bool activa = false;
    bool dentro = false;  // a call made while noting one is passed on unseen
    // With no folders here, every write is refused while watching.
    std::vector<std::string> permitidas;
    std::vector<std::string> vistas;
};

// Built on first use, because static constructors elsewhere may open files before this file's own
// globals would be ready.
Vigia& vigia() {
    static Vigia v;
    return v;
}

// Compares text only, so path and folder must be spelled alike. The added slash keeps "/tmp/a"
// from matching "/tmp/ab/x", and the second test lets the folder itself through, as when it is
// being made. An empty folder matches every path.
bool vigia_bajo(const std::string& ruta, const std::string& carpeta) {
    std::string c = carpeta;
    if (!c.empty() && c.back() != '/') c += '/';
    return ruta.rfind(c, 0) == 0 || ruta + "/" == c;
}

// Notes the call; false when it must be refused.
bool vigia_deja(const char* ruta, bool escribe) {
    Vigia& v = vigia();
    if (!v.activa || v.dentro || !ruta) return true;
    v.dentro = true;
    // A path both read and written gets two entries, "x" and "+x". The entry is made before the
    // verdict, so refused writes are listed too.
    const std::string r = std::string(escribe ? "+" : "") + ruta;
    if (std::find(v.vistas.begin(), v.vistas.end(), r) == v.vistas.end()) v.vistas.push_back(r);
    const bool permitida = !escribe || std::any_of(v.permitidas.begin(), v.permitidas.end(),
                                                   [&](const std::string& c) { return vigia_bajo(ruta, c); });
    v.dentro = false;
    return permitida;
}

// O_RDONLY is zero on Linux and sets none of these bits. O_CREAT counts even with read-only
// access, since it can leave a new file behind.
bool vigia_escribe(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0; }

// "r+" counts as writing through its plus sign, "rb" does not, and a null mode is taken as
// reading.
bool vigia_escribe(const char* modo) { return modo && (std::strpbrk(modo, "wa+") != nullptr); }

template <class F>
F vigia_siguiente(const char* nombre) {
    // RTLD_NEXT searches the objects loaded after this one, which skips the replacements below;
    // calling open by name here would come straight back to them.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nombre));
}

int vigia_abre(const char* nombre, const char* ruta, int flags, mode_t modo) {
    using Open = int (*)(const char*, int, ...);
    if (!vigia_deja(ruta, vigia_escribe(flags))) {
        errno = EACCES;
        return -1;
    }
    // Both pointers are looked up once, on the first call let through, and nombre then picks
    // between them.
    static Open open_real = vigia_siguiente<Open>("open");
    static Open open64_real = vigia_siguiente<Open>("open64");
    return (std::strcmp(nombre, "open64") == 0 ? open64_real : open_real)(ruta, flags, modo);
}

// The path is noted and judged as given; carpeta is only passed on, so a relative path appears
// without its directory.
int vigia_abre_en(const char* nombre, int carpeta, const char* ruta, int flags, mode_t modo) {
    using Openat = int (*)(int, const char*, int, ...);
    if (!vigia_deja(ruta, vigia_escribe(flags))) {
        errno = EACCES;
        return -1;
    }
    static Openat openat_real = vigia_siguiente<Openat>("openat");
    static Openat openat64_real = vigia_siguiente<Openat>("openat64");
    return (std::strcmp(nombre, "openat64") == 0 ? openat64_real : openat_real)(carpeta, ruta, flags, modo);
}

// The caller passes a mode only when the flags can create a file, and reading an argument that was
// not passed is undefined, so otherwise 0 stands in.
mode_t vigia_modo(int flags, va_list ap) { return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(ap, int)) : 0; }

} // namespace

void vigila_aperturas(std::vector<std::string> permitidas) {
    Vigia& v = vigia();
    v.permitidas = std::move(permitidas);
    v.vistas.clear();
    v.activa = true;
}

// Turning the switch off also lifts the limit on writes. The list is returned as a copy and kept
// until the next start clears it.
std::vector<std::string> aperturas_vistas() {
    Vigia& v = vigia();
    v.activa = false;
    return v.vistas;
}

} // namespace vt::settings::prueba

using namespace vt::settings::prueba;

extern "C" {

int open(const char* ruta, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t modo = vigia_modo(flags, ap);
    va_end(ap);
    return vigia_abre("open", ruta, flags, modo);
}

int open64(const char* ruta, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t modo = vigia_modo(flags, ap);
    va_end(ap);
    return vigia_abre("open64", ruta, flags, modo);
}

// glibc's fortified headers call these forms when no mode was given, so they need catching as well
// and pass 0.
int __open_2(const char* ruta, int flags) { return vigia_abre("open", ruta, flags, 0); }
int __open64_2(const char* ruta, int flags) { return vigia_abre("open64", ruta, flags, 0); }

int openat(int carpeta, const char* ruta, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t modo = vigia_modo(flags, ap);
    va_end(ap);
    return vigia_abre_en("openat", carpeta, ruta, flags, modo);
}

int openat64(int carpeta, const char* ruta, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t modo = vigia_modo(flags, ap);
    va_end(ap);
    return vigia_abre_en("openat64", carpeta, ruta, flags, modo);
}

int __openat_2(int carpeta, const char* ruta, int flags) { return vigia_abre_en("openat", carpeta, ruta, flags, 0); }
int __openat64_2(int carpeta, const char* ruta, int flags) { return vigia_abre_en("openat64", carpeta, ruta, flags, 0); }

// creat is by definition open with these three flags, so it always counts as a write.
int creat(const char* ruta, mode_t modo) { return vigia_abre("open", ruta, O_WRONLY | O_CREAT | O_TRUNC, modo); }
int creat64(const char* ruta, mode_t modo) { return vigia_abre("open64", ruta, O_WRONLY | O_CREAT | O_TRUNC, modo); }

// Needs its own replacement because the C library's fopen opens the file internally, without going
// through the open defined above.
FILE* fopen(const char* ruta, const char* modo) {
    using Fopen = FILE* (*)(const char*, const char*);
    if (!vigia_deja(ruta, vigia_escribe(modo))) {
        errno = EACCES;
        return nullptr;
    }
    static Fopen real = vigia_siguiente<Fopen>("fopen");
    return real(ruta, modo);
}

FILE* fopen64(const char* ruta, const char* modo) {
    using Fopen = FILE* (*)(const char*, const char*);
    if (!vigia_deja(ruta, vigia_escribe(modo))) {
        errno = EACCES;
        return nullptr;
    }
    static Fopen real = vigia_siguiente<Fopen>("fopen64");
    return real(ruta, modo);
}

// Making a folder is always a write, so one outside the allowed folders gets EACCES even if it
// already exists.
int mkdir(const char* ruta, mode_t modo) noexcept {
    using Mkdir = int (*)(const char*, mode_t);
    if (!vigia_deja(ruta, true)) {
        errno = EACCES;
        return -1;
    }
    static Mkdir real = vigia_siguiente<Mkdir>("mkdir");
    return real(ruta, modo);
}

} // extern "C"
