/*
 * Builds the daily and the horary chart from a local date, time and zone. Both turn the moment
 * into universal time first and then cast it with arranca_N, which may rewrite the date text, so
 * names are formed after it. The horary chart goes on to entra_sale: salida_puesta scans for
 * sunrise and sunset, the sunrise divides the day into planetary hours, and the weekday code with
 * the hour gives the rulers.
 */
#include "forecast/diaria.hpp"

#include "app/registro.hpp"
#include "engine/angulos.hpp"
#include "engine/cuerpos.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/tiempo.hpp"

#include <cmath>

namespace vt::forecast {

namespace {

using engine::grad_a_rad;
using engine::rad_a_grad;
using engine::valor_pi;

std::string parte_diaria(double v) {
    const long long n = static_cast<long long>(v);
    const std::string s = std::to_string(n);
    return n >= 0 && n < 10 ? " " + s : s;
}

// Gives an empty text for a null array or a number outside 0 to 1800, so a given array needs 1801
// entries.
std::string texto(const std::string* textos, int n) {
    return textos && n >= 0 && n <= 1800 ? textos[n] : std::string();
}

// Horizon point (cusp 1) of a time frame, in the tropical frame.
double punto_horizonte(double ramc, double oblicuidad, double phi) {
    const double eps = std::fabs(oblicuidad);
    const double theta = ramc * grad_a_rad;
    double a = std::atan(std::tan(theta) / std::cos(eps));
    // atan only covers -90 to 90 degrees; the half turn puts the meridian point in the same half
    // of the circle as theta.
    if (theta > valor_pi / 2 && theta <= 3 * valor_pi / 2) a += valor_pi;
    const double c10 = a * rad_a_grad;
    double c1 = std::atan(-std::cos(theta) /
                          (std::sin(theta) * std::cos(eps) + std::sin(eps) * std::tan(phi))) *
                rad_a_grad;
    // atan leaves two opposite candidates, and the horizon point is the one ahead of the meridian
    // point. With theta 0 at latitude 45, c10 is 0 and c1 about -68.3, which becomes 111.7.
    if (c1 < c10 && c10 - c1 < 180) c1 += 180;
    return engine::cuspide_en_circulo(c1);
}

// First local hour desde + k/1000 (k = 0 .. pasos) whose horizon point lies
// within 0.05 degree of `objetivo`; the hour past the scan when none does.
double explora(double dia, double mes, double anio, double z, double longitud, double phi,
               double objetivo, double desde, int pasos, int& probadas) {
    // The last step is included, so fruitless scans of 11000 and 12000 steps compute 23002 frames
    // together. Taking x from k each time keeps rounding errors from adding up.
    for (int k = 0; k <= pasos; ++k) {
        const double x = desde + k / 1000.0;
        // x is local, and adding the zone difference gives the universal hour.
        const auto f = engine::marco_tiempo(dia, mes, anio, x + z, longitud);
        ++probadas;
        if (en_horizonte(punto_horizonte(f.ramc, f.oblicuidad, phi), objetivo)) return x;
    }
    return desde + (pasos + 1) / 1000.0;
}

} // namespace

bool en_horizonte(double horizonte, double objetivo) { return std::fabs(horizonte - objetivo) < 0.05; }

// Reads fixed places: "+05:30" gives 5.5 and "-05:30" gives -5.5. Any first character but "+"
// makes the result negative.
double zona_horas(const std::string& dgmt) {
    const double h = engine::campo_numerico(dgmt, 2, 2) + engine::campo_numerico(dgmt, 5, 2) / 60;
    return !dgmt.empty() && dgmt[0] == '+' ? h : -h;
}

SalidaPuesta salida_puesta(double dia, double mes, double anio, double z, const std::string& lat,
                           const std::string& lon) {
    double latitud = 0, longitud = 0;
    engine::convierte_coordenadas(lat, lon, latitud, longitud);
    double phi = engine::sexa_a_radianes(std::fabs(latitud));
    if (latitud < 0) phi = -phi;

    // The Sun at 10 h universal time, tropical like the horizon it is
    // compared with.
    const double diez = 10.0;
    const auto f = engine::marco_tiempo(dia, mes, anio, diez, longitud);
    // The Sun's longitude is taken once and held for both scans; fabs drops the sign that marks
    // the motion.
    const double sol = std::fabs(longitud_cuerpo(f, dia, mes, anio, diez, 0, engine::Zodiaco::tropical));
    // At sunset the Sun is on the western horizon, so the rising point to look for is the opposite
    // one: a Sun at 200 gives 380, brought back to 20.
    double ocaso = sol + 180;
    if (ocaso > 360) ocaso -= 360;

    SalidaPuesta r;
    r.salida = explora(dia, mes, anio, z, longitud, phi, sol, 3, 11000, r.horas_probadas);
    r.puesta = explora(dia, mes, anio, z, longitud, phi, ocaso, 12, 12000, r.horas_probadas);
    return r;
}

int codigo_dia(double dia, double mes, double anio) {
    double n = 0;
    // Counts days from 30 December 1899, a Saturday and so code 0: 1 January 1900 is 2 days on, a
    // Monday. The 0.1 below keeps a remainder such as 1.9999 from being cut to 1.
    engine::diferencia_fechas(30, 12, 1899, dia, mes, anio, n);
    int w = static_cast<int>(std::floor(7 * (n / 7 - std::floor(n / 7)) + 0.1));
    return w == 7 ? 0 : w;
}

// Six night steps lead from 1 h to sunrise at h[7], and twelve day steps from there to h[19] = 26
// - r. With r = 6 a night hour lasts 5/6 and a day hour 7/6, so h[7] is 6 and h[19] is 20; the day
// is symmetric about 13 h.
void horas_planetarias(double r, double (&h)[25]) {
    const double noche = (r - 1) / 6;
    const double dia = (13 - r) / 6;
    h[0] = 0;
    h[1] = 1;
    for (int i = 2; i <= 24; ++i) h[i] = h[i - 1] + (i >= 8 && i <= 19 ? dia : noche);
}

int regente_hora(int w, int i) {
    static const int secuencia[7] = {6, 4, 2, 0, 5, 3, 1};
    // The offsets give hour 7, the one beginning at sunrise, to the day's own ruler: for code 0, 7
    // + 4 = 11, index 10 % 7 = 3, entry 0.
    static const int desfase[7] = {4, 0, 3, 6, 2, 5, 1};  // by day code 0..6
    const int entrada = i + desfase[((w % 7) + 7) % 7];
    return secuencia[(entrada - 1) % 7];
}

int hora_planetaria(double t, const double (&h)[25]) {
    for (int i = 1; i <= 24; ++i)
        if (t < h[i]) return i - 1 < 1 ? 24 : i - 1;
    return 24;
}

int texto_regente(int codigo) {
    // The same text numbers nombre_cuerpo uses, here ordered by day code.
    static const int textos[7] = {703, 701, 702, 837, 835, 838, 836};
    return textos[((codigo % 7) + 7) % 7];
}

std::string rellena(const std::string& s, size_t ancho) {
    return s.size() >= ancho ? s : s + std::string(ancho - s.size(), ' ');
}

void entra_sale(const std::string& fecha30, const std::string& hora30, const std::string& lat30,
                const std::string& lon30, const std::string& dgmt31, const std::string* textos, Horaria& r) {
    std::string (&lineas)[5] = r.lineas;
    const auto f = engine::lee_fecha(fecha30);
    const double z = zona_horas(dgmt31);
    const SalidaPuesta sp = salida_puesta(f.dia, f.mes, f.anio, z, lat30, lon30);

    const std::string local = "(" + texto(textos, 1201) + ") : ";
    lineas[1] = rellena(texto(textos, 1125), 12) + local + app::texto_grados(sp.salida);
    lineas[2] = rellena(texto(textos, 1126), 12) + local + app::texto_grados(sp.puesta);

    r.dia_interes = f.dia;
    r.mes_interes = f.mes;
    r.anio_interes = engine::campo_numerico(fecha30, 7, 5);
    const int w = codigo_dia(r.dia_interes, r.mes_interes, r.anio_interes);
    lineas[3] = rellena(texto(textos, 1215), 20) + " : " + texto(textos, texto_regente(w));

    double h[25];
    horas_planetarias(sp.salida, h);
    // The time passed in is universal while the hour starts are local, so the zone difference
    // comes off again.
    const int k = hora_planetaria(hora_decimal(hora30) - z, h);
    lineas[4] = rellena(texto(textos, 1216), 20) + " : " + texto(textos, texto_regente(regente_hora(w, k)));
}

CartaTecnica calcula_diaria(const EntradaDiaria& e) {
    std::string fechadia = e.fecha, dgmtdia = e.gmt;
    std::string hora_ut = e.natal.hora;
    engine::hora_universal(fechadia, hora_ut, dgmtdia, fechadia, hora_ut);

    const double u = hora_decimal(hora_ut);
    const double t = hora_decimal(e.hora);
    double dia = engine::campo_numerico(fechadia, 1, 2);
    double mes = engine::campo_numerico(fechadia, 4, 2);
    double anio = engine::campo_numerico(fechadia, 7, 5);
    // Taken before the date text is rebuilt below, so that the new one ends in the same letter.
    const char letra = fechadia.empty() ? ' ' : fechadia.back();
    // The month's own length: 1 March 2000 goes back to 29 February.
    if (t < u) engine::dia_anterior(dia, mes, anio);
    std::string y = std::to_string(static_cast<long long>(anio));
    // Four places for the year keep the letter in place 11, as in " 5/ 3/ 998G".
    if (y.size() < 4) y = std::string(4 - y.size(), ' ') + y;
    fechadia = parte_diaria(dia) + "/" + parte_diaria(mes) + "/" + y + letra;

    CartaTecnica c = arranca_N(e.forma, fechadia, hora_ut, e.lat, e.lon);
    c.nombre = "D(" + fechadia + ") " + e.natal.nombre;
    c.rotulo = e.natal.rotulo;
    return c;
}

Horaria calcula_horaria(const EntradaDiaria& e) {
    std::string fechahor = e.fecha, horahor = e.hora, zona = e.gmt;
    engine::hora_universal(fechahor, horahor, zona, fechahor, horahor);
    Horaria h;
    h.carta = arranca_N(e.forma, fechahor, horahor, e.lat, e.lon);
    h.carta.nombre = "H(" + fechahor + ") " + e.natal.nombre;
    h.carta.rotulo = e.natal.rotulo;
    entra_sale(fechahor, horahor, e.lat, e.lon, e.gmt, e.textos, h);
    return h;
}

} // namespace vt::forecast
