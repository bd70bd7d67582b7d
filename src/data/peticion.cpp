#include "data/peticion.hpp"

#include <cmath>

#include "data/clientes_estado.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/zona_horaria.hpp"
#include "drawing/aspectos.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "engine/tiempo.hpp"
#include "platform/dialogs.hpp"
#include "settings/estado.hpp"

namespace vt::data {

namespace {

std::string texto_idioma(int n) { return settings::ajustes().textos[n]; }
void avisa(const std::string& t) { platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::None, ""); }

double dia(const std::string& f) { return engine::campo_numerico(f, 1, 2); }
double mes(const std::string& f) { return engine::campo_numerico(f, 4, 2); }
double anio(const std::string& f) { return engine::campo_numerico(f, 7, 5); }

std::optional<CampoPeticion> valida(std::string& caja, std::string& resultado, int mensaje, CampoPeticion foco,
                                    bool (*v)(std::string&, std::string&)) {
    std::string t = recorta(caja);
    if (t.empty()) {
        avisa(texto_idioma(mensaje));
        return foco;
    }
    std::string r;
    if (!v(t, r)) return foco;  // the prompt was emptied: nothing from an earlier use goes on
    caja = resultado = r;
    return std::nullopt;
}

// One row of the dispatch: runs the computation, returns the title; none
// when the hook is missing (nothing computed).
struct Despacho {
    std::optional<std::string> titulo;
    bool computada = false;
};

} // namespace

EstadoPeticion& peticion() {
    static EstadoPeticion e;
    return e;
}

GanchosPeticion& ganchos_peticion() {
    static GanchosPeticion g;
    return g;
}

int edad_revolucion(const std::string& nac, const std::string& f) {
    int a = static_cast<int>(anio(f) - anio(nac));
    if (mes(f) < mes(nac) || (mes(f) == mes(nac) && dia(f) < dia(nac))) --a;
    return a;
}

std::string rotulo_peticion(const std::string& ciudad, const std::string& codigo, const std::string& hora,
                            bool relocacion, const std::string& rotulo_natal) {
    if (!relocacion) return rotulo_natal;
    const std::string c = recorta(ciudad.substr(0, 20));
    if (ciudad.empty() && codigo.empty()) return "[HL:" + hora + "]";
    if (ciudad.empty()) return "[HL:" + hora + "-" + codigo.substr(0, 2) + "]";
    if (codigo.empty()) return "[HL:" + hora + "-" + c + "]";
    return "[HL:" + hora + "-" + c + "/" + codigo + "]";
}

ResultadoPeticion calcula_peticion(EntradaPeticion& e) {
    ResultadoPeticion r;
    settings::EstadoAjustes& a = settings::ajustes();
    engine::SujetoCarta& s = engine::sujeto();
    EstadoPeticion& p = peticion();
    const std::string extra = e.extra;
    a.con_relocacion = e.check4 == 1 ? "S" : "N";
    a.corrige_precesion = e.check2 == 1 ? "S" : "N";
    a.modo_c = e.check3 == 1 ? "S" : "N";

    auto falla = [&](CampoPeticion c, int mensaje = 0) {
        if (mensaje) avisa(texto_idioma(mensaje));
        r.foco = c;
        return r;
    };
    if (e.fecha.empty()) return falla(CampoPeticion::Fecha, 371);
    {
        std::string t = e.fecha, res;
        if (!engine::verifica_fecha(t, res) || res.empty()) return falla(CampoPeticion::Fecha);
        e.fecha = p.fecha_aux = res;
    }
    const double j = engine::dia_juliano_0h(dia(e.fecha), mes(e.fecha), anio(e.fecha));
    if (j < -251291.5 || j > 3693368.5) return falla(CampoPeticion::Fecha, 377);
    if (e.hora.empty()) return falla(CampoPeticion::Hora, 376);
    if (!hora_plausible(e.hora)) return falla(CampoPeticion::Hora, 382);
    const std::string hora_aux = hora_escrita(e.hora);
    clientes().hora_aux = hora_aux;
    std::string gmt;
    if (auto f = valida(e.gmt, gmt, 378, CampoPeticion::Gmt, engine::verifica_gmt)) return falla(*f);
    engine::fechas().gmt_verificado = suma_zona(e.gmt, extra);
    std::string lat, lon;
    if (auto f = valida(e.latitud, lat, 379, CampoPeticion::Latitud, engine::verifica_latitud)) return falla(*f);
    if (auto f = valida(e.longitud, lon, 380, CampoPeticion::Longitud, engine::verifica_longitud)) return falla(*f);
    r.valida = true;
    GanchosPeticion& g = ganchos_peticion();
    if (e.check4 == 1 && g.reubica) g.reubica(" " + lat, lon);
    p.rotulo_fecha = rotulo_peticion(e.ciudad, e.codigo, hora_aux, e.check4 == 1, s.rotulo_natal);

    // The dispatch.
    const bool eventos = a.analisis_eventos == "S";
    const bool directa = a.modo_c == "N";
    const std::string F = texto_idioma(directa ? 1144 : 1145);
    auto objetivo = [&] {
        std::string d = eventos ? s.fecha_evento : p.fecha_aux;
        engine::verifica_fecha(d, d);
        return d;
    };
    std::optional<std::string> titulo;
    std::function<bool()> calculo;
    const std::string& t = p.tecnica;
    auto es = [&](int n) { return t == texto_idioma(n); };
    if (es(701)) {
        int A;
        if (eventos) {
            A = edad_revolucion(s.fecha_cli, s.fecha_evento);
        } else {
            double dias = 0;
            engine::diferencia_fechas(dia(s.fecha_cli), mes(s.fecha_cli), anio(s.fecha_cli), dia(p.fecha_aux),
                                      mes(p.fecha_aux), anio(p.fecha_aux), dias);
            A = static_cast<int>(std::floor(dias / 365.24));
        }
        if (g.solar) calculo = [&, A] { return g.solar(directa ? A : -A); };
        titulo = texto_idioma(1207) + "-" + texto_idioma(701) + " (" + std::to_string(A) + ") " + F;
    } else if (es(702)) {
        if (g.lunar) calculo = [&] {
            std::string d = objetivo();
            return g.lunar(d);
        };
        titulo = texto_idioma(1207) + "-" + texto_idioma(702) + " " + F;
    } else if (es(835) || es(836) || es(837)) {
        const int fila = es(835) ? 3 : es(836) ? 4 : 5;
        if (g.revolucion) calculo = [&, fila] {
            std::string d = objetivo();
            return g.revolucion(fila, d);
        };
        titulo = texto_idioma(1207) + "-" + texto_idioma(fila == 3 ? 835 : fila == 4 ? 836 : 837);
    } else if (es(1208) || es(1209)) {
        const bool diaria = es(1208);
        auto& h = diaria ? g.diaria : g.horaria;
        if (h) calculo = [&, diaria] {
            std::string d = objetivo(), hh, z, la, lo;
            if (eventos) {
                hh = s.hora_evento;
                z = s.gmt_evento;
                la = s.lat_evento;
                lo = s.lon_evento;
            } else {
                if (diaria) s.hora_evento = hora_aux;
                hh = diaria ? s.hora_evento : hora_aux;
                z = engine::fechas().gmt_verificado;
            }
            return h(d, hh, z, la, lo);
        };
        titulo = texto_idioma(diaria ? 1208 : 1209);
    } else if (es(1211) || es(1212) || es(1213)) {
        const int modo = es(1211) ? 0 : es(1212) ? 1 : 2;
        a.fecha_prog = objetivo();
        if (g.secundarias) calculo = [&, modo] { return g.secundarias(modo); };
        titulo = texto_idioma(1211 + modo) + " " + F;
    } else if (es(1214)) {
        a.fecha_prog = objetivo();
        a.modo_d_dir = directa ? "S" : "N";
        if (g.dire) calculo = [&] { return g.dire(a.fecha_prog); };
        titulo = texto_idioma(1214) + " " + F;
    }
    if (!titulo) {
        avisa("The technique \"" + t + "\" is not known, so no chart was computed.");
        return r;
    }
    bool hecho = false;
    std::string motivo;
    if (calculo) {
        try {
            hecho = calculo();
        } catch (const std::exception& x) {
            motivo = x.what();
        }
    }
    p.tipo_carta = *titulo;
    drawing::aspectos().modo_huber = "N";
    a.calculo_pendiente = "N";
    if (!calculo) return r;  // the computations are not installed: nothing to show
    if (!hecho) {
        avisa("The chart \"" + *titulo + "\" could not be computed" + (motivo.empty() ? "." : ": " + motivo));
        return r;
    }
    if (g.muestra_carta) {
        g.muestra_carta();
        r.abierta = true;
    }
    return r;
}

} // namespace vt::data
