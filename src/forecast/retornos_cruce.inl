// Crossing search of the planetary returns (included by retornos.hpp).
#include <cmath>

namespace vt::forecast {

namespace detalle {
// Signed difference a - b folded into (-180, 180].
inline double diferencia_con_signo(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
} // namespace detalle

template <class F>
Cruce busca_cruce(double lambda0, F&& lambda) {
    Cruce c;
    double t = 0;
    double d = 0;
    // Day walk while the body is far from its radix longitude: the forward
    // distance, or a negative one when it stands less than 10 degrees past.
    for (;;) {
        if (++c.pasos_camino > max_pasos_camino) return c;
        const double l = lambda(t);
        ++c.evaluaciones;
        d = lambda0 >= l ? lambda0 - l : lambda0 + 360 - l;
        if (d > 350) d = lambda0 - l;
        if (d / 4 < 1) break;
        t += std::floor(d / 4);
    }
    // Bracket the crossing the walk stands next to, stepping at most a day:
    // forward while the body is before its longitude, back while past it.
    auto f = [&](double x) {
        ++c.evaluaciones;
        return detalle::diferencia_con_signo(lambda0, lambda(x));
    };
    double a = t, fa = f(t);
    if (std::fabs(fa) <= 0.00001) {
        c.hallado = true;
        c.t = a;
        return c;
    }
    const double paso = fa > 0 ? 1.0 : -1.0;
    double b = a, fb = fa;
    for (double recorrido = 0;; recorrido += 1) {
        if (recorrido >= max_dias_cruce) return c;
        b = a + paso;
        fb = f(b);
        // A sign change across a small difference: a jump through +-180 is
        // the far side of the circle, not the crossing.
        if ((fa > 0) != (fb > 0) && std::fabs(fa - fb) < 180) break;
        a = b;
        fa = fb;
    }
    if (std::fabs(fb) <= 0.00001) {
        c.hallado = true;
        c.t = b;
        return c;
    }
    // Regula falsi with the Illinois halving: the bracket always holds the
    // crossing and the secant brings it down in a few steps.
    int lado = 0;
    for (int i = 0; i < max_pasos_refino; ++i) {
        const double x = (a * fb - b * fa) / (fb - fa);
        const double fx = f(x);
        if (std::fabs(fx) <= 0.00001) {
            c.hallado = true;
            c.t = x;
            return c;
        }
        if ((fx > 0) == (fb > 0)) {
            b = x;
            fb = fx;
            if (lado == -1) fa /= 2;
            lado = -1;
        } else {
            a = x;
            fa = fx;
            if (lado == 1) fb /= 2;
            lado = 1;
        }
    }
    return c;
}

} // namespace vt::forecast
