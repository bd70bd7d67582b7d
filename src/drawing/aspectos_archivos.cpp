/*
 * Converts aspect records to lines of numbers and back. Writing flattens a record into a row of
 * doubles, formats it and replaces the whole file; reading splits each line into numbers, checks
 * their count and range, and rebuilds the record. Which optional fields are present follows from
 * the form, so a file must be read with the form it was written in. Field order is fixed in two
 * places, the flattening and the rebuilding, and they have to change together.
 */
#include "drawing/aspectos_archivos.hpp"

#include "platform/text.hpp"
#include "platform/textfile.hpp"

#include <cmath>
#include <fstream>
#include <limits>

namespace vt::drawing {
namespace {

// These two tests decide the layout for the writer, the reader and the field count alike.
bool con_movimiento(FormaContactos f) { return f != FormaContactos::clicks; }
bool con_fuerza(FormaContactos f) { return f != FormaContactos::pares; }
// The bools add as 0 or 1: pares 6 + 1 + 0 = 7, comparados 6 + 1 + 1 = 8, clicks 6 + 0 + 1 = 7.
size_t n_campos(FormaContactos f) { return 6 + con_movimiento(f) + con_fuerza(f); }

// Appends to what campos already holds, which lets linea_lista put class and kind in front.
void campos_contacto(const Contacto& r, FormaContactos f, std::vector<double>& campos) {
    for (double v : {double(r.punto_1), r.angulo, double(r.punto_2), double(r.desviacion), double(r.pos_1),
                     double(r.pos_2)})
        campos.push_back(v);
    if (con_movimiento(f)) campos.push_back(double(r.movimiento));
    if (con_fuerza(f)) campos.push_back(double(r.fuerza));
}

std::string registro(const std::vector<double>& campos) {
    return vt::text::zoned_record(campos) + "\r\n";
}

template <class Registro, class Linea>
bool escribe(const std::string& ruta, const std::vector<Registro>& registros, Linea linea) {
    // Binary mode keeps the CR LF of each record as it is; text mode on Windows would turn it into
    // CR CR LF.
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    for (const auto& r : registros) f << linea(r);
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here; the
    // failure test has to come after it.
    f.close();
    return !f.fail();
}

// Numbers of one line, split at blanks, tabs and commas; read without regard
// to the locale.
std::vector<double> numeros(const std::string& linea) {
    std::vector<double> out;
    std::string campo;
    // Ends a field, if one is open. Runs of separators therefore yield no empty fields: "5 , 7"
    // gives two numbers.
    auto cierra = [&] {
        if (!campo.empty()) out.push_back(vt::text::val(campo));
        campo.clear();
    };
    for (char c : linea) {
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') cierra();
        else campo += c;
    }
    // The last number has no separator after it when the line ends there, so it is closed by hand.
    cierra();
    return out;
}

// A value converted only when the type holds it (truncated as the old
// runtime did); a huge, infinite or NaN value marks the line as damaged.
struct Danado {};

template <class T>
T entero(double v) {
    // The bounds are powers of two, so both compare exactly as doubles.
    const double bajo = static_cast<double>(std::numeric_limits<T>::min());
    const double alto = -bajo;
    // For int this admits values above -2147483649 and below 2147483648, so 2147483647.9 passes
    // and truncates to 2147483647. The negated form also catches NaN, for which both comparisons
    // are false.
    if (!(v > bajo - 1 && v < alto)) throw Danado{};
    return static_cast<T>(v);
}

double real(double v) {
    if (!std::isfinite(v)) throw Danado{};
    return v;
}

template <class Registro, class Desde>
std::vector<Registro> lee(const std::string& ruta, size_t n_campos, Desde desde) {
    std::vector<Registro> out;
    std::string bytes;
    try {
        bytes = vt::text::read_file(ruta);
    } catch (const vt::platform::FileError&) {
        return out;  // missing, or no file at all in its place: no records
    }
    for (const std::string& linea : vt::text::split_lines(bytes)) {
        const auto v = numeros(linea);
        // Checked before the conversion, which indexes the array without looking at its size;
        // surplus numbers at the end are ignored.
        if (v.size() < n_campos) continue;
        try {
            out.push_back(desde(v.data()));
        } catch (const Danado&) {
            // A damaged line is passed over like a short one.
        }
    }
    return out;
}

Contacto contacto_desde(const double* v, FormaContactos f) {
    Contacto r;
    r.punto_1 = entero<int>(v[0]);
    r.angulo = real(v[1]);
    r.punto_2 = entero<int>(v[2]);
    r.desviacion = entero<long long>(v[3]);
    r.pos_1 = entero<long long>(v[4]);
    r.pos_2 = entero<long long>(v[5]);
    size_t k = 6;
    // The index moves on only when the flag is present, so the strength is read from v[7] in
    // comparados and from v[6] in clicks.
    if (con_movimiento(f)) r.movimiento = entero<int>(v[k++]);
    if (con_fuerza(f)) r.fuerza = entero<long long>(v[k]);
    return r;
}

} // namespace

std::string linea_contacto(const Contacto& r, FormaContactos forma) {
    std::vector<double> campos;
    campos_contacto(r, forma, campos);
    return registro(campos);
}

std::string linea_lista(const AspectoLista& r) {
    // Class and kind plus the eight comparados fields make the ten numbers that lee_lista demands.
    std::vector<double> campos{double(r.clase), double(r.tipo)};
    campos_contacto(r.par, FormaContactos::comparados, campos);
    return registro(campos);
}

bool escribe_contactos(const std::string& ruta, const std::vector<Contacto>& registros, FormaContactos forma) {
    return escribe(ruta, registros, [forma](const Contacto& r) { return linea_contacto(r, forma); });
}

bool escribe_lista(const std::string& ruta, const std::vector<AspectoLista>& registros) {
    return escribe(ruta, registros, linea_lista);
}

std::vector<Contacto> lee_contactos(const std::string& ruta, FormaContactos forma) {
    return lee<Contacto>(ruta, n_campos(forma), [forma](const double* v) { return contacto_desde(v, forma); });
}

std::vector<AspectoLista> lee_lista(const std::string& ruta) {
    return lee<AspectoLista>(ruta, 2 + n_campos(FormaContactos::comparados), [](const double* v) {
        AspectoLista r;
        r.clase = entero<int>(v[0]);
        r.tipo = entero<int>(v[1]);
        // Skips class and kind, so the contact's fields start at index 0 again.
        r.par = contacto_desde(v + 2, FormaContactos::comparados);
        return r;
    });
}

} // namespace vt::drawing
