/*
 * Counts, adds and subtracts days by walking month by month and year by year, with no day number
 * in between. The counting routines share the table dias_mes_anio: prepara_dias_mes_anio must load
 * a year before largo_mes is read for it, so a walk reloads it on crossing into another year. The
 * carry routines take their lengths from dias_del_mes instead, which touches no shared state and
 * so can follow either calendar.
 */
#include "engine/fechas_aritmetica.hpp"

#include "engine/sujeto.hpp"

#include <cmath>

namespace vt::engine {

namespace {
// Strict order, year first, so two equal dates take the forward path in diferencia_fechas and give
// 0.
bool anterior(double d2, double m2, double y2, double d1, double m1, double y1) {
    if (y2 != y1) return y2 < y1;
    if (m2 != m1) return m2 < m1;
    return d2 < d1;
}

bool finitos(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Needs a first date that is not the later one. Adds the rest of the first month, the whole months
// between and the day reached: 20 January to 5 March 2023 is 11 + 28 + 5 = 44. The table is left
// on the second date's year.
double cuenta_adelante(double d1, double m1, double y1, double d2, double m2, double y2) {
    double cuenta = 0;
    if (y1 != y2) {
        prepara_dias_mes_anio(y1);
        cuenta = largo_mes(m1) - d1;
        for (int k = static_cast<int>(m1) + 1; k <= 12; ++k) cuenta += largo_mes(k);
        for (double y = y1 + 1; y <= y2 - 1; ++y) {
            prepara_dias_mes_anio(y);
            for (int k = 1; k <= 12; ++k) cuenta += largo_mes(k);
        }
        prepara_dias_mes_anio(y2);
        for (int k = 1; k <= static_cast<int>(m2) - 1; ++k) cuenta += largo_mes(k);
        return cuenta + d2;
    }
    prepara_dias_mes_anio(y1);
    if (m2 == m1) return d2 - d1;
    cuenta = largo_mes(m1) - d1;
    for (int k = static_cast<int>(m1) + 1; k <= static_cast<int>(m2) - 1; ++k) cuenta += largo_mes(k);
    return cuenta + d2;
}
} // namespace

bool es_bisiesto_gregoriano(double anio) {
    return std::fmod(anio, 4) == 0 && (std::fmod(anio, 100) != 0 || std::fmod(anio, 400) == 0);
}

void prepara_dias_mes_anio(double anio) {
    EstadoFechas& f = fechas();
    for (int k = 1; k <= 12; ++k) f.dias_mes_anio[k] = f.dias_mes[k];
    f.dias_mes_anio[2] = es_bisiesto_gregoriano(anio) ? 29 : 28;
}

int largo_mes(double mes) {
    // The negated range test also turns away NaN, and both tests come before the cast to an index.
    // Slots 0 and 13 pass, though prepara_dias_mes_anio fills only 1..12.
    if (!(mes >= 0 && mes <= 13) || mes != std::floor(mes)) return 0;
    return fechas().dias_mes_anio[static_cast<int>(mes)];
}

int dias_del_mes(double mes, double anio, bool juliano) {
    static const int comun[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!(mes >= 1 && mes <= 12) || mes != std::floor(mes)) return 0;
    if (mes != 2) return comun[static_cast<int>(mes)];
    const bool bisiesto = juliano ? std::fmod(anio, 4) == 0 : es_bisiesto_gregoriano(anio);
    return bisiesto ? 29 : 28;
}

namespace {
void mes_siguiente(double& mes, double& anio) {
    mes += 1;
    if (mes > 12) {
        mes = 1;
        anio += 1;
    }
}

void mes_anterior(double& mes, double& anio) {
    mes -= 1;
    if (mes < 1) {
        mes = 12;
        anio -= 1;
    }
}
} // namespace

void dia_siguiente(double& dia, double& mes, double& anio, bool juliano) {
    dia += 1;
    if (dia > dias_del_mes(mes, anio, juliano)) {
        dia = 1;
        mes_siguiente(mes, anio);
    }
}

void dia_anterior(double& dia, double& mes, double& anio, bool juliano) {
    dia -= 1;
    if (dia < 1) {
        mes_anterior(mes, anio);
        dia = dias_del_mes(mes, anio, juliano);
    }
}

void lleva_dias(double& dia, double& mes, double& anio, bool juliano) {
    // An infinite day or a NaN month would keep the loops below running for ever.
    if (!finitos(dia, mes, anio, 0)) return;
    while (dia > dias_del_mes(mes, anio, juliano)) {
        dia -= dias_del_mes(mes, anio, juliano);
        mes_siguiente(mes, anio);
    }
    // Here the month steps back before its length is added: day -2 of March 2023 becomes 26
    // February.
    while (dia < 1) {
        mes_anterior(mes, anio);
        dia += dias_del_mes(mes, anio, juliano);
    }
}

void diferencia_fechas(double dia_1, double mes_1, double anio_1, double dia_2, double mes_2,
                       double anio_2, double& dias) {
    if (anterior(dia_2, mes_2, anio_2, dia_1, mes_1, anio_1)) {
        double cuenta = -cuenta_adelante(dia_2, mes_2, anio_2, dia_1, mes_1, anio_1);
        // The swapped count ends on the first date's year; this puts the table back on the
        // second's.
        prepara_dias_mes_anio(anio_2);
        dias = cuenta;
        return;
    }
    dias = cuenta_adelante(dia_1, mes_1, anio_1, dia_2, mes_2, anio_2);
}

void suma_dias(double dia, double mes, double anio, double dias, double& dia_nuevo,
               double& mes_nuevo, double& anio_nuevo) {
    if (dias < 0) {
        resta_dias(dia, mes, anio, dias, dia_nuevo, mes_nuevo, anio_nuevo);
        return;
    }
    prepara_dias_mes_anio(anio);
    if (!finitos(dia, mes, anio, dias)) {
        dia_nuevo = dia, mes_nuevo = mes, anio_nuevo = anio;
        return;
    }
    double resto = largo_mes(mes) - dia;
    if (dias <= resto) {
        dia_nuevo = dia + dias, mes_nuevo = mes, anio_nuevo = anio;
        return;
    }
    // r counts the days past the end of the starting month, suma the lengths walked so far. 20
    // January 2023 + 45: r = 34, suma reaches 59 in March, and 31 - (59 - 34) gives 6 March.
    double r = dias - resto;
    double suma = 0;
    for (int k = static_cast<int>(mes) + 1; k <= 12; ++k) {
        suma += largo_mes(k);
        if (r <= suma) {
            dia_nuevo = largo_mes(k) - (suma - r), mes_nuevo = k, anio_nuevo = anio;
            return;
        }
    }
    r -= suma;
    for (double y = anio + 1;; ++y) {
        prepara_dias_mes_anio(y);
        suma = 0;
        for (int k = 1; k <= 12; ++k) {
            suma += largo_mes(k);
            if (r <= suma) {
                dia_nuevo = largo_mes(k) - (suma - r), mes_nuevo = k, anio_nuevo = y;
                return;
            }
        }
        r -= suma;
    }
}

void resta_dias(double dia, double mes, double anio, double dias, double& dia_nuevo,
                double& mes_nuevo, double& anio_nuevo) {
    double n = std::fabs(dias);
    prepara_dias_mes_anio(anio);
    if (!finitos(dia, mes, anio, n)) {
        dia_nuevo = dia, mes_nuevo = mes, anio_nuevo = anio;
        return;
    }
    if (n <= dia) {
        double d = dia - n;
        if (d != 0) {
            dia_nuevo = d, mes_nuevo = mes, anio_nuevo = anio;
        } else if (mes == 1) {
            dia_nuevo = 31, mes_nuevo = 12, anio_nuevo = anio - 1;
        } else {
            dia_nuevo = largo_mes(mes - 1), mes_nuevo = mes - 1, anio_nuevo = anio;
        }
        return;
    }
    // r is what remains to go back from the last day of the month before. 5 March 2023 - 40: r =
    // 35, less 28 for February leaves 7, and 31 - 7 gives 24 January.
    double r = n - dia;
    double k = mes - 1;
    double y = anio;
    for (;;) {
        if (k < 1) {
            k = 12;
            y -= 1;
            prepara_dias_mes_anio(y);
        }
        // Strict, so that r equal to the month's length goes on to the month before instead of
        // giving day 0.
        if (r < largo_mes(k)) {
            dia_nuevo = largo_mes(k) - r, mes_nuevo = k, anio_nuevo = y;
            return;
        }
        r -= largo_mes(k);
        k -= 1;
    }
}

} // namespace vt::engine
