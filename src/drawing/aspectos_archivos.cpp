#include "drawing/aspectos_archivos.hpp"

#include "platform/text.hpp"
#include "platform/textfile.hpp"

#include <fstream>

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

template <class Registro, class Desde>
std::vector<Registro> lee(const std::string& ruta, size_t n_campos, Desde desde) {
    std::vector<Registro> out;
    std::ifstream f(ruta, std::ios::binary);
    std::string linea;
    while (std::getline(f, linea)) {
        const auto v = numeros(linea);
        if (v.size() >= n_campos) out.push_back(desde(v.data()));
    }
    return out;
}

AspectoPar par_desde(const double* v) {
    AspectoPar r;
    r.punto_a = int(v[0]);
    r.angulo = v[1];
    r.punto_b = int(v[2]);
    r.desviacion = (long long)v[3];
    r.pos_a = (long long)v[4];
    r.pos_b = (long long)v[5];
    r.movimiento = int(v[6]);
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

bool escribe_pares(const std::string& ruta, const std::vector<AspectoPar>& registros) {
    return escribe(ruta, registros, linea_par);
}

bool escribe_lista(const std::string& ruta, const std::vector<AspectoLista>& registros) {
    return escribe(ruta, registros, linea_lista);
}

bool escribe_comparados(const std::string& ruta, const std::vector<AspectoComparado>& registros) {
    return escribe(ruta, registros, linea_comparado);
}

std::vector<AspectoPar> lee_pares(const std::string& ruta) {
    return lee<AspectoPar>(ruta, 7, par_desde);
}

std::vector<AspectoLista> lee_lista(const std::string& ruta) {
    return lee<AspectoLista>(ruta, 10, [](const double* v) {
        AspectoLista r;
        r.clase = int(v[0]);
        r.tipo = int(v[1]);
        r.par = par_desde(v + 2);
        r.fuerza = (long long)v[9];
        return r;
    });
}

std::vector<AspectoComparado> lee_comparados(const std::string& ruta) {
    return lee<AspectoComparado>(ruta, 8, [](const double* v) {
        AspectoComparado r;
        r.cuerpo_1 = int(v[0]);
        r.angulo = v[1];
        r.cuerpo_2 = int(v[2]);
        r.desviacion = (long long)v[3];
        r.pos_1 = (long long)v[4];
        r.pos_2 = (long long)v[5];
        r.movimiento = int(v[6]);
        r.fuerza = (long long)v[7];
        return r;
    });
}

} // namespace vt::drawing
