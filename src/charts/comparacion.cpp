#include "charts/comparacion.hpp"

#include "charts/draconica.hpp"

#include <algorithm>
#include <cmath>

namespace vt::charts {

void punto_medio(double a, double c, double& interior, double& exterior) {
    interior = std::fabs(a - c) <= 180 ? (a + c) / 2 : (a + c) / 2 + 180;
    exterior = interior + 180;
    if (interior > 360) interior -= 360;
    if (exterior > 360) exterior -= 360;
}

void casas_iguales(double mc, double* c) {
    for (int k = 1; k <= 12; ++k) {
        c[k] = k <= 10 ? mc - 30.0 * (10 - k) : mc + 30.0 * (k - 10);
        if (c[k] > 360) c[k] -= 360;
        if (c[k] < 0) c[k] += 360;
    }
}

Compuesta calcula_compuesta(const CartaGuardada& c1, const CartaGuardada& c2, int n) {
    Compuesta r;
    n = std::clamp(n, 0, 60);
    for (int b = 1; b <= n; ++b) punto_medio(c1.planetas[b], c2.planetas[b], r.planetas_interior[b], r.planetas_exterior[b]);
    double mc_interior = 0, mc_exterior = 0;
    punto_medio(c1.cuspides[10], c2.cuspides[10], mc_interior, mc_exterior);
    casas_iguales(mc_interior, r.cuspides_interior);
    casas_iguales(mc_exterior, r.cuspides_exterior);
    return r;
}

Draconica calcula_draconica(const double* planetas, const double* cuspides, int n, double nodo) {
    Draconica d;
    n = std::clamp(n, 0, 60);
    for (int k = 1; k <= 12; ++k) d.cuspides[k] = longitud_draconica(cuspides[k], nodo);
    for (int i = 1; i <= n; ++i) d.planetas[i] = longitud_draconica(planetas[i], nodo);
    return d;
}

} // namespace vt::charts
