#include "research/rueda_registro.hpp"

#include <memory>

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"
#include "tables/efemerides.hpp"

namespace vt::research {

namespace {

using drawing::Circulo;
using drawing::Paso;

drawing::ParametrosRueda fila_registro() {
    drawing::ParametrosRueda p;
    // A picture box wider than on the design screen (0.69 of its width by
    // 0.95 of its height) lays the wheel out on the widest area of those
    // proportions, so that the radius never cuts the wheel.
    p.marco = {.radio_entre = 2.6, .escala_x_entre = 480, .escalas_simples = true,
               .proporcion = (0.69 * 640) / (0.95 * 480)};
    p.marco.proporcion_maxima = true;
    p.pasos = {Paso::circulos, Paso::signos, Paso::graduacion, Paso::casas, Paso::zonas, Paso::aspectos,
               Paso::planetas};
    p.circulos.orden = {Circulo::centro, Circulo::signos, Circulo::carta, Circulo::aspectos};
    p.sigue_tras_fallo = true;
    p.signos = {.rho = 0.12, .factor_x = 3.05, .factor_y = 2.9, .ancho_pluma = 1};
    p.cuspides.marca = 45;
    p.rotulos = {.tam = 12, .rho = 2, .kx = 0.5, .ky = 0.5, .giro = 3.51};
    return p;
}

double pieza(const std::string& t, std::size_t a) { return a < t.size() ? text::val(t.substr(a, 2)) : 0; }

// The aspect state the wheel's search reads and leaves behind (the point
// mode, the points searched), kept while the record's wheel is drawn.
struct EstadoGuardado {
    std::unique_ptr<drawing::EstadoAspectos> aspectos =
        std::make_unique<drawing::EstadoAspectos>(drawing::aspectos());
    ~EstadoGuardado() { drawing::aspectos() = *aspectos; }
    EstadoGuardado() = default;
    EstadoGuardado(const EstadoGuardado&) = delete;
    EstadoGuardado& operator=(const EstadoGuardado&) = delete;
};

} // namespace

double longitud_registro(double signo, double grados, double minutos, double segundos) {
    return 30 * (signo - 1) + grados + 1.66666 * (minutos + 1.6666 * segundos / 100) / 100;
}

std::string texto_posicion_registro(const std::string& codigo) {
    const int signo = static_cast<int>(pieza(codigo, 0));
    if (signo < 1 || signo > 12 || codigo.size() < 8) return codigo;
    const auto n = [&](std::size_t a) { return std::to_string(static_cast<int>(pieza(codigo, a))); };
    const auto dos = [&](std::size_t a) {
        const std::string t = n(a);
        return t.size() < 2 ? "0" + t : t;
    };
    // No blanks of its own: the panel's boxes are narrow.
    std::string t = n(2) + "\xB0" + dos(4) + "'" + dos(6);
    const bool punto = codigo.size() >= 10;
    if (punto && codigo.size() >= 11 && codigo[10] == 'R') t += "R";
    t += std::string(" ") + tables::sigla_signo(signo);
    if (punto && pieza(codigo, 8) > 0) t += " " + n(8);
    return t;
}

CartaRegistro carga_registro(const std::string (&cuspides)[6], const std::string (&puntos)[11]) {
    CartaRegistro c;
    const int casas[] = {1, 10, 2, 3, 11, 12};
    const int opuestas[] = {7, 4, 8, 9, 5, 6};
    for (int k = 0; k < 6; ++k) {
        double* fila = c.carta_cuspides[casas[k]];
        for (int j = 0; j < 4; ++j) fila[j + 1] = pieza(cuspides[k], 2 * static_cast<std::size_t>(j));
        double* op = c.carta_cuspides[opuestas[k]];
        op[1] = fila[1] > 6 ? fila[1] - 6 : fila[1] + 6;
        for (int j = 2; j <= 4; ++j) op[j] = fila[j];
    }
    for (int h = 1; h <= 12; ++h) {
        const double* f = c.carta_cuspides[h];
        c.cuspides[h] = longitud_registro(f[1], f[2], f[3], f[4]);
    }
    for (int i = 1; i <= 11; ++i) {
        const std::string& t = puntos[i - 1];
        double* f = c.carta_cuerpos[i];
        for (int j = 0; j < 5; ++j) f[j + 1] = pieza(t, 2 * static_cast<std::size_t>(j));
        c.posiciones[i] = longitud_registro(f[1], f[2], f[3], f[4]);
        if (t.size() >= 11) c.marcas[i] = t[10] == ' ' ? 'd' : t[10] == 'R' ? 'r' : 0;
    }
    return c;
}

drawing::GeometriaCarta geometria_registro(const CartaRegistro& c, double W, double H) {
    return drawing::geometria_rueda(fila_registro(), W, H, c.cuspides[1]);
}

void dibuja_registro(platform::Surface& s, const CartaRegistro& c, double W, double H) {
    const EstadoGuardado guardado;
    // Eleven points, counted forward, without motions or latitudes: the
    // record has none, and nothing of the chart shown last may leak in.
    const auto ca = std::make_unique<drawing::EstadoCarta>();
    for (int h = 1; h <= 12; ++h) {
        for (int j = 1; j <= 4; ++j) ca->carta_cuspides[h][j] = c.carta_cuspides[h][j];
        ca->cuspides[h] = c.cuspides[h];
    }
    for (int i = 1; i <= 11; ++i) {
        for (int j = 1; j <= 5; ++j) ca->carta_cuerpos[i][j] = c.carta_cuerpos[i][j];
        ca->pos_planetas[i] = c.posiciones[i];
        if (c.marcas[i]) ca->marcas_movimiento[i] = std::string(1, c.marcas[i]);
    }
    drawing::aspectos().modo_huber = true;
    const auto& a = settings::ajustes_orbes();
    drawing::DatosRueda datos = drawing::datos_carta(*ca, 11, a.tabla_cuerpos);
    datos.zonas = true;
    datos.varias_ruedas = false;
    datos.latitudes = false;  // zeroed latitudes would all pass as parallels
    const drawing::GeometriaCarta g = geometria_registro(c, W, H);
    drawing::dibuja_rueda(s, drawing::Destino::ventana, g, fila_registro(), datos);
}

} // namespace vt::research
