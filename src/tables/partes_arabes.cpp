/*
 * Computes 22 chart points, each a cusp plus one position minus another, from the cusps and body
 * longitudes it is given. partes_natales supplies the natal values; calcula_partes works out the
 * raw sums first and brings them into range in one closing loop, and three of the parts take their
 * last term from regente.
 */
#include "tables/partes_arabes.hpp"

#include "engine/estado.hpp"

#include <cmath>

namespace vt::tables {

int regente(double cuspide) {
    static const int regentes[13] = {0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6};
    int s = static_cast<int>(std::floor(cuspide / 30)) + 1;
    // Brings a cusp outside 0..360 back to a sign: 360 gives 13 and becomes 1, -10 gives 0 and
    // becomes 12.
    if (s < 1 || s > 12) s = ((s - 1) % 12 + 12) % 12 + 1;
    return regentes[s];
}

void calcula_partes(const double* c, const double (&p)[61][7], ParteArabe (&partes)[23]) {
    static const char* const nombres[23] = {
        "",           "SPIRIT",    "FORTUNE",  "COMERCE",  "LOVE",     "PASSION",
        "EXPANSION",  "KARMA",     "BETRAYAL", "SERVANTS", "ASTROLOGY", "ILLNESS",
        "SURGERY",    "ACCIDENT",  "MARRIAGE", "DIVORCE",  "MISFORTUNE", "DEAD",
        "VOCATION",   "HONESTY",   "SECRET ENEMIES", "PUBLIC ENEMIES", "VOYAGES"};
    auto l = [&](int fila) { return std::fabs(p[fila][1]); };
    const double ac = c[1];
    double v[23] = {};
    v[1] = ac + l(1) - l(2);
    v[2] = ac + l(2) - l(1);
    v[3] = ac + l(3) - l(1);
    v[4] = ac + l(4) - l(1);
    v[5] = ac + l(5) - l(1);
    v[6] = ac + l(6) - l(1);
    v[7] = ac + l(7) - l(1);
    v[8] = ac + l(9) - l(1);
    v[9] = ac + l(2) - l(3);
    v[10] = ac + l(3) - l(8);
    v[11] = ac + l(5) - l(7);
    v[12] = ac + l(7) - l(5);
    v[13] = ac + l(8) - l(7);
    v[14] = ac + c[7] - l(4);
    v[15] = ac + l(4) - c[7];
    // Builds on the part in v[2], which must already be set. That value is not yet reduced, which
    // does no harm because whole turns drop out in the loop below.
    v[16] = ac + v[2] - l(9);
    v[17] = ac + c[8] - l(2);
    v[18] = c[10] + l(2) - l(1);
    v[19] = ac + l(4) - l(2);
    // In the last three parts the subtracted body depends on the cusp: a cusp at 215 is in sign 8,
    // and regente gives row 5.
    v[20] = ac + c[12] - l(regente(c[12]));
    v[21] = ac + c[7] - l(regente(c[7]));
    v[22] = ac + c[9] - l(regente(c[9]));
    for (int i = 1; i <= 22; ++i) {
        std::string n = nombres[i];
        n.resize(17, ' ');
        partes[i].nombre = n;
        // fmod keeps the sign of its argument, hence the added turn: Ascendant 100, row 2 at 50
        // and row 1 at 300 give -150 for v[2], stored as 210.
        double x = std::fmod(v[i], 360.0);
        if (x < 0) x += 360;
        partes[i].longitud = x;
    }
}

void partes_natales(ParteArabe (&partes)[23]) {
    const auto& m = engine::motor();
    calcula_partes(m.cuspides_natal, m.posiciones_natal, partes);
}

} // namespace vt::tables
