#include "engine/fechas_universal.hpp"

#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"

#include <cmath>

namespace vt::engine {

namespace {
// Years below 1000 are padded with blanks so that the year always fills
// positions 7-10 and the letter stands at 11, where every reader looks.
std::string anio_cuatro(double anio) {
    std::string s = con_ceros(anio, 1);
    return s.size() < 4 ? std::string(4 - s.size(), ' ') + s : s;
}
} // namespace

void hora_universal(std::string& fecha, std::string& hora, std::string& zona,
                    std::string& fecha_universal, std::string& hora_universal) {
    const FechaNumeros f = lee_fecha(fecha);
    const HoraNumeros h = lee_hora(hora);
    const ZonaNumeros z = lee_zona(zona);
    const char ultimo = fecha.empty() ? ' ' : fecha.back();
    const char letra = ultimo == 'G' || ultimo == 'J' ? ultimo : ' ';

    zona = "+00:00";
    fechas().anio_nac = f.anio;
    prepara_dias_mes_anio(f.anio);

    double dia = f.dia, mes = f.mes, anio = f.anio;
    const double local = h.horas + h.minutos / 60 + h.segundos / 3600;
    const double diferencia = z.horas + z.minutos / 60;
    double u = z.oeste ? local + diferencia : local - diferencia;
    // A Julian date crosses midnight in its own calendar: 28 February 1700
    // "J" is followed by the 29th.
    if (u > 24) {
        u -= 24;
        dia_siguiente(dia, mes, anio, letra == 'J');
    } else if (u < 0) {
        u += 24;
        dia_anterior(dia, mes, anio, letra == 'J');
    }

    double horas = std::floor(u);
    double minutos = std::floor(60 * (u - horas));
    double segundos = std::floor(3600 * (u - horas - minutos / 60) + 0.5);
    if (segundos >= 60) {
        segundos = 0;
        minutos += 1;
        if (minutos >= 60) {
            minutos = 0;
            horas += 1;
        }
    }

    fecha_universal = dos_con_blanco(dia) + "/" + dos_con_blanco(mes) + "/" + anio_cuatro(anio) + letra;
    hora_universal = dos_con_blanco(horas) + ":" + dos_con_cero(minutos) + ":" + dos_con_cero(segundos);
}

void convierte_coordenadas(const std::string& latitud_texto, const std::string& longitud_texto,
                           double& latitud, double& longitud) {
    const CoordenadaNumeros lon = lee_coordenada(longitud_texto);
    const CoordenadaNumeros lat = lee_coordenada(latitud_texto);
    double x = lon.grados + lon.minutos / 60 + lon.segundos / 3600;
    double y = lat.grados + lat.minutos / 100 + lat.segundos / 10000;
    longitud = lon.hemisferio == 'E' ? -x : x;
    latitud = lat.hemisferio == 'S' ? -y : y;
}

bool gmt_de_longitud(const std::string& longitud_texto, std::string& resultado) {
    const CoordenadaNumeros lon = lee_coordenada(longitud_texto);
    double x = lon.grados + lon.minutos / 60 + lon.segundos / 3600;
    if (lon.hemisferio == 'W') x = -x;
    const double r = 12 * x / 180;
    // To the nearest minute of clock (a half upward), counted in seconds of
    // arc so that a half stays exact: 900" are one minute. A cut would lose
    // up to 59 seconds of clock, a quarter of a degree of MC.
    const double arco = std::fabs(lon.grados * 3600 + lon.minutos * 60 + lon.segundos);
    const double total = std::floor(arco / 900 + 0.5);
    const double h = std::floor(total / 60);
    const double m = total - 60 * h;
    std::string zona = std::string(r < 0 ? "+" : "-") + con_ceros(h, 1) + ":" + con_ceros(m, 1);
    if (!verifica_gmt(zona, zona)) return false;
    resultado = zona;
    return true;
}

} // namespace vt::engine
