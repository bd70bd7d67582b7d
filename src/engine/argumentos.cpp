#include "engine/argumentos.hpp"

#include "engine/angulos.hpp"

#include <cmath>

namespace vt::engine {

ArgumentosInstante evalua_argumentos(double d) {
    ArgumentosInstante r;
    for (int k = 1; k < n_argumentos; ++k)
        r.a[k] = argumentos_fundamentales[k][1] + argumentos_fundamentales[k][2] * d;
    // D and N from the unreduced revolutions, reduced below like the rest.
    r.a[D_Mo] = r.a[L_Mo] - r.a[L_Su];
    r.a[N_Mo] = r.a[L_Mo] - r.a[F_Mo];
    for (int k = 1; k < n_argumentos; ++k) r.a[k] = revoluciones_a_radianes(r.a[k]);
    return r;
}

double angulo_completo(double x, double y) {
    // On the negative x axis atan(±0) would otherwise give 0 instead of π.
    if (y == 0 && x < 0) return valor_pi;
    double a = x == 0 ? valor_pi / 2 : std::atan(y / x);
    if (a < 0) a += valor_pi;
    if (y < 0) a += valor_pi;
    return a;
}

} // namespace vt::engine
