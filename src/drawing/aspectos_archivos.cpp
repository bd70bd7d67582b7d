#include "drawing/aspectos_archivos.hpp"

#include "platform/text.hpp"
#include "platform/textfile.hpp"

#include <cmath>
#include <fstream>
#include <limits>

namespace vt::drawing {
namespace {

std::vector<double> campos_par(const AspectoPar& r) {
    return {double(r.punto_a), r.angulo, double(r.punto_b), double(r.desviacion),
            double(r.pos_a), double(r.pos_b), double(r.movimiento)};
}

std::string registro(const std::vector<double>& campos) {
    return vt::text::zoned_record(campos) + "\r\n";
}

template <class Registro, class Linea>
bool escribe(const std::string& ruta, const std::vector<Registro>& registros, Linea linea) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    for (const auto& r : registros) f << linea(r);
    f.close();
    return !f.fail();
}

// Numbers of one line, split at blanks, tabs and commas; read without regard
// to the locale.
std::vector<double> numeros(const std::string& linea) {
    std::vector<double> out;
    std::string campo;
    auto cierra = [&] {
        if (!campo.empty()) out.push_back(vt::text::val(campo));
        campo.clear();
    };
    for (char c : linea) {
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') cierra();
        else campo += c;
    }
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
        if (v.size() < n_campos) continue;
        try {
            out.push_back(desde(v.data()));
        } catch (const Danado&) {
            // A damaged line is passed over like a short one.
        }
    }
    return out;
}

AspectoPar par_desde(const double* v) {
    AspectoPar r;
    r.punto_a = entero<int>(v[0]);
    r.angulo = real(v[1]);
    r.punto_b = entero<int>(v[2]);
    r.desviacion = entero<long long>(v[3]);
    r.pos_a = entero<long long>(v[4]);
    r.pos_b = entero<long long>(v[5]);
    r.movimiento = entero<int>(v[6]);
    return r;
}

} // namespace

std::string linea_par(const AspectoPar& r) { return registro(campos_par(r)); }

std::string linea_lista(const AspectoLista& r) {
    std::vector<double> campos{double(r.clase), double(r.tipo)};
    for (double v : campos_par(r.par)) campos.push_back(v);
    campos.push_back(double(r.fuerza));
    return registro(campos);
}

std::string linea_comparado(const AspectoComparado& r) {
    return registro({double(r.cuerpo_1), r.angulo, double(r.cuerpo_2), double(r.desviacion),
                     double(r.pos_1), double(r.pos_2), double(r.movimiento), double(r.fuerza)});
}

std::string linea_click(const AspectoClick& r) {
    return registro({double(r.punto_1), r.angulo, double(r.punto_2), double(r.desviacion), double(r.pos_1),
                     double(r.pos_2), double(r.fuerza)});
}

bool escribe_pares(const std::string& ruta, const std::vector<AspectoPar>& registros) {
    return escribe(ruta, registros, linea_par);
}

bool escribe_lista(const std::string& ruta, const std::vector<AspectoLista>& registros) {
    return escribe(ruta, registros, linea_lista);
}

bool escribe_comparados(const std::string& ruta, const std::vector<AspectoComparado>& registros) {
    return escribe(ruta, registros, linea_comparado);
}

bool escribe_clicks(const std::string& ruta, const std::vector<AspectoClick>& registros) {
    return escribe(ruta, registros, linea_click);
}

std::vector<AspectoPar> lee_pares(const std::string& ruta) {
    return lee<AspectoPar>(ruta, 7, par_desde);
}

std::vector<AspectoLista> lee_lista(const std::string& ruta) {
    return lee<AspectoLista>(ruta, 10, [](const double* v) {
        AspectoLista r;
        r.clase = entero<int>(v[0]);
        r.tipo = entero<int>(v[1]);
        r.par = par_desde(v + 2);
        r.fuerza = entero<long long>(v[9]);
        return r;
    });
}

std::vector<AspectoComparado> lee_comparados(const std::string& ruta) {
    return lee<AspectoComparado>(ruta, 8, [](const double* v) {
        AspectoComparado r;
        r.cuerpo_1 = entero<int>(v[0]);
        r.angulo = real(v[1]);
        r.cuerpo_2 = entero<int>(v[2]);
        r.desviacion = entero<long long>(v[3]);
        r.pos_1 = entero<long long>(v[4]);
        r.pos_2 = entero<long long>(v[5]);
        r.movimiento = entero<int>(v[6]);
        r.fuerza = entero<long long>(v[7]);
        return r;
    });
}

std::vector<AspectoClick> lee_clicks(const std::string& ruta) {
    return lee<AspectoClick>(ruta, 7, [](const double* v) {
        AspectoClick r;
        r.punto_1 = entero<int>(v[0]);
        r.angulo = real(v[1]);
        r.punto_2 = entero<int>(v[2]);
        r.desviacion = entero<long long>(v[3]);
        r.pos_1 = entero<long long>(v[4]);
        r.pos_2 = entero<long long>(v[5]);
        r.fuerza = entero<long long>(v[6]);
        return r;
    });
}

} // namespace vt::drawing
