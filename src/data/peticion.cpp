/*
 * Turns the boxes of the request window into a dated chart. calcula_peticion checks the boxes one
 * by one, writes the normalised texts back and builds a PeticionTecnica; despacha_tecnica then
 * picks the technique's hook, runs it and composes the title, and the chart hook shows the result.
 * The technique is not among the boxes: it comes from the shared peticion(), which must be set
 * before the request runs. Birth and event data are read from engine::sujeto(). A table of
 * techniques serves the other direction, from a menu entry to its text and the values that fill
 * the window.
 */
#include "data/peticion.hpp"

#include <cmath>
#include <utility>

#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/ganchos_tecnicas.hpp"
#include "data/zona_horaria.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "engine/tiempo.hpp"
#include "platform/dialogs.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data {

namespace {

std::string texto_idioma_peticion(int n) { return settings::ajustes_textos().textos[n]; }
void avisa_peticion(const std::string& t) { platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::None, ""); }

// The three readers go by position in "dd/mm/yyyy" plus letter, so they need a date already
// normalised. The year slice is five wide and takes in the character after the four digits.
double dia(const std::string& f) { return engine::campo_numerico(f, 1, 2); }
double mes(const std::string& f) { return engine::campo_numerico(f, 4, 2); }
double anio(const std::string& f) { return engine::campo_numerico(f, 7, 5); }

// Returns the field to focus when the check fails, nothing when it passes. The validator works on
// a trimmed copy, so a refused box keeps its text; only a pass writes the normalised text to both
// `caja` and `resultado`.
std::optional<CampoPeticion> valida(std::string& caja, std::string& resultado, int mensaje, CampoPeticion foco,
                                    bool (*v)(std::string&, std::string&)) {
    std::string t = recorta(caja);
    if (t.empty()) {
        avisa_peticion(texto_idioma_peticion(mensaje));
        return foco;
    }
    std::string r;
    if (!v(t, r)) return foco;  // the prompt was emptied: nothing from an earlier use goes on
    caja = resultado = r;
    return std::nullopt;
}

} // namespace

// One instance for the whole program, made at the first call and handed out by reference: what is
// written here is what the next request runs.
EstadoPeticion& peticion() {
    static EstadoPeticion e;
    return e;
}

GanchosPeticion& ganchos_peticion() {
    static GanchosPeticion g;
    return g;
}

// The year difference, less one while the birthday is still ahead in the target year. Born
// 29/02/1960, the date 28/02/2001 gives 41 - 1 = 40 and 01/03/2001 gives 41. A date before the
// birth gives a negative age.
int edad_revolucion(const std::string& nac, const std::string& f) {
    int a = static_cast<int>(anio(f) - anio(nac));
    if (mes(f) < mes(nac) || (mes(f) == mes(nac) && dia(f) < dia(nac))) --a;
    return a;
}

// The city is cut to 20 characters. The code is cut to two only when it stands alone: at 10:00:00
// "ESP" without a city gives "[HL:10:00:00-ES]", with Madrid "[HL:10:00:00-Madrid/ESP]".
std::string rotulo_peticion(const std::string& ciudad, const std::string& codigo, const std::string& hora,
                            bool relocacion, const std::string& rotulo_natal) {
    if (!relocacion) return rotulo_natal;
    const std::string c = recorta(ciudad.substr(0, 20));
    if (ciudad.empty() && codigo.empty()) return "[HL:" + hora + "]";
    if (ciudad.empty()) return "[HL:" + hora + "-" + codigo.substr(0, 2) + "]";
    if (codigo.empty()) return "[HL:" + hora + "-" + c + "]";
    return "[HL:" + hora + "-" + c + "/" + codigo + "]";
}

OpcionesTecnica opciones_de(const EntradaPeticion& e) {
    OpcionesTecnica o;
    o.conversa = e.check3 == 1;
    o.precesion = e.check2 == 1;
    o.relocacion = e.check4 == 1;
    return o;
}

// The converse choice is not stored, so it does not outlive the request.
void recuerda_opciones(const OpcionesTecnica& o) {
    auto& a = settings::ajustes_perfil();
    a.con_relocacion = o.relocacion;
    a.corrige_precesion = o.precesion;
}

// The first failed check ends the request. Boxes that passed before it keep their normalised
// texts, so `e` may come back partly rewritten.
ResultadoPeticion calcula_peticion(EntradaPeticion& e) {
    ResultadoPeticion r;
    auto& a = settings::ajustes_perfil();
    engine::SujetoCarta& s = engine::sujeto();
    EstadoPeticion& p = peticion();
    const std::string extra = e.extra;
    PeticionTecnica confirmada;
    confirmada.opciones = opciones_de(e);

    // Message 0 shows nothing here; it is for failures where the validator or valida has already
    // dealt with the user.
    auto falla = [&](CampoPeticion c, int mensaje = 0) {
        if (mensaje) avisa_peticion(texto_idioma_peticion(mensaje));
        r.foco = c;
        return r;
    };
    if (e.fecha.empty()) return falla(CampoPeticion::Fecha, 371);
    {
        std::string t = e.fecha, res;
        if (!engine::verifica_fecha(t, res) || res.empty()) return falla(CampoPeticion::Fecha);
        e.fecha = confirmada.fecha = res;
    }
    // Must follow the date check, since day, month and year are read by position from the
    // normalised text. Both limits are themselves accepted.
    const double j = engine::dia_juliano_0h(dia(e.fecha), mes(e.fecha), anio(e.fecha));
    if (j < -251291.5 || j > 3693368.5) return falla(CampoPeticion::Fecha, 377);
    if (e.hora.empty()) return falla(CampoPeticion::Hora, 376);
    if (!hora_plausible(e.hora)) return falla(CampoPeticion::Hora, 382);
    confirmada.hora = hora_escrita(e.hora);
    std::string gmt;
    if (auto f = valida(e.gmt, gmt, 378, CampoPeticion::Gmt, engine::verifica_gmt)) return falla(*f);
    e.gmt = zona_escrita(e.gmt);
    // The offset goes only into the request. The box keeps the bare zone, so a second click does
    // not add the offset twice.
    confirmada.gmt = suma_zona(e.gmt, extra);
    std::string lat, lon;
    if (auto f = valida(e.latitud, lat, 379, CampoPeticion::Latitud, engine::verifica_latitud)) return falla(*f);
    if (auto f = valida(e.longitud, lon, 380, CampoPeticion::Longitud, engine::verifica_longitud)) return falla(*f);
    r.valida = true;
    GanchosPeticion& g = ganchos_peticion();
    // Runs before the dispatch, so that a relocated computation finds the new place. The blank put
    // before the latitude is the one llenado_menu strips when it fills the box.
    if (e.check4 == 1 && g.reubica) g.reubica(" " + lat, lon);
    confirmada.rotulo = rotulo_peticion(e.ciudad, e.codigo, confirmada.hora, e.check4 == 1, s.rotulo_natal);
    // Without a technique the request is still valid, but r.peticion stays empty and the user is
    // told further down.
    if (p.tecnica) {
        confirmada.tecnica = *p.tecnica;
        r.peticion = confirmada;
    }

    // The window hides only once the chart is computed and shown: hiding it
    // first hands the activation to the window behind it, whose activation
    // must not run between the request's inputs and its computation (the
    // event switch, the selected event and the subject are read in there).
    struct Oculta {
        std::function<void()>& f;
        // Runs at every return from here on, failed computations included; the returns above leave
        // the window open for correction. The hook must not throw, because an exception leaving a
        // destructor ends the program.
        ~Oculta() {
            if (f) f();
        }
    } oculta{e.oculta};
    const bool eventos = a.analisis_eventos;
    std::optional<DespachoTecnica> d;
    if (r.peticion) {
        d = despacha_tecnica(*r.peticion, eventos);
        publica_titulo(*d);
    }
    drawing::aspectos().modo_huber = false;
    if (!d) {
        avisa_peticion("No technique was chosen, so no chart was computed.");
        return r;
    }
    if (!d->instalada) return r;  // the computations are not installed: nothing to show
    if (!d->resultado.hecho) {
        avisa_peticion("The chart \"" + d->titulo + "\" could not be computed" +
              (d->resultado.motivo.empty() ? "." : ": " + d->resultado.motivo));
        return r;
    }
    if (g.muestra_carta) {
        g.muestra_carta(*r.peticion, d->titulo);
        r.abierta = true;
    }
    return r;
}

// Each branch only prepares a closure and a title; the computation runs once, at the end. The
// closures hold references to locals and parameters, so they must not be kept beyond this call.
DespachoTecnica despacha_tecnica(const PeticionTecnica& p, bool eventos) {
    engine::SujetoCarta& s = engine::sujeto();
    const GanchosTecnicas& g = ganchos_tecnicas();
    const MenuTecnica k = p.tecnica;
    const OpcionesTecnica& o = p.opciones;
    const std::string& hora_aux = p.hora;
    const bool directa = !o.conversa;
    const std::string F = texto_idioma_peticion(directa ? 1144 : 1145);
    // Works on a copy, because verifica_fecha writes its result over its second argument and the
    // subject's or request's date must stay as it is.
    auto objetivo = [&] {
        std::string d = eventos ? s.fecha_evento : p.fecha;
        engine::verifica_fecha(d, d);
        return d;
    };
    using M = MenuTecnica;
    DespachoTecnica d;
    std::function<ResultadoTecnica()> calculo;
    if (k == M::Solar) {
        int A;
        if (eventos) {
            A = edad_revolucion(s.fecha_cli, s.fecha_evento);
        } else {
            double dias = 0;
            engine::diferencia_fechas(dia(s.fecha_cli), mes(s.fecha_cli), anio(s.fecha_cli), dia(p.fecha),
                                      mes(p.fecha), anio(p.fecha), dias);
            // Counts mean years, not birthdays: 14610 days give 40 and 14609 give 39. The floor
            // takes a negative count downwards, so -1 day gives -1.
            A = static_cast<int>(std::floor(dias / 365.24));
        }
        // A converse return is asked for with the negated age, while the title shows the age
        // unnegated.
        if (g.solar) calculo = [&, A] { return g.solar(o, directa ? A : -A); };
        d.titulo = texto_idioma_peticion(1207) + "-" + texto_idioma_peticion(701) + " (" + std::to_string(A) + ") " + F;
    } else if (k == M::Lunar) {
        if (g.lunar) calculo = [&] { return g.lunar(o, objetivo()); };
        d.titulo = texto_idioma_peticion(1207) + "-" + texto_idioma_peticion(702) + " " + F;
    } else if (k == M::Mercurio || k == M::Venus || k == M::Marte) {
        // The number is passed to the hook and also selects the title: 832 + 3, 4 or 5 gives texts
        // 835 to 837, the same as in filas_tecnicas.
        const int fila = k == M::Mercurio ? 3 : k == M::Venus ? 4 : 5;
        if (g.revolucion) calculo = [&, fila] { return g.revolucion(o, fila, objetivo()); };
        d.titulo = texto_idioma_peticion(1207) + "-" + texto_idioma_peticion(832 + fila);
    } else if (k == M::Diaria || k == M::Horaria) {
        const bool diaria = k == M::Diaria;
        if (diaria ? static_cast<bool>(g.diaria) : static_cast<bool>(g.horaria)) calculo = [&, diaria] {
            MomentoTecnica m;
            m.fecha = objetivo();
            if (eventos) {
                m.hora = s.hora_evento;
                m.gmt = s.gmt_evento;
                m.lat = s.lat_evento;
                m.lon = s.lon_evento;
            } else {
                // The daily chart leaves the request's time in the shared subject as its event
                // time; the horary chart does not touch it. Latitude and longitude stay as
                // MomentoTecnica creates them.
                if (diaria) s.hora_evento = hora_aux;
                m.hora = diaria ? s.hora_evento : hora_aux;
                m.gmt = p.gmt;
            }
            return diaria ? g.diaria(o, m) : g.horaria(o, m);
        };
        d.titulo = texto_idioma_peticion(diaria ? 1208 : 1209);
    } else if (k == M::DiaPorAnio || k == M::ArcoSolar || k == M::Naibod) {
        // Doubles as the offset of the title, texts 1211 to 1213, so the order of the modes must
        // match that of the texts.
        const int modo = k == M::DiaPorAnio ? 0 : k == M::ArcoSolar ? 1 : 2;
        const std::string fecha = objetivo();
        if (g.secundarias) calculo = [&, modo, fecha] { return g.secundarias(o, modo, fecha); };
        d.titulo = texto_idioma_peticion(1211 + modo) + " " + F;
    } else {
        // Takes Directas, and would also take any technique added to the enum without a branch of
        // its own.
        const std::string fecha = objetivo();
        if (g.dire) calculo = [&, fecha] { return g.dire(o, fecha); };
        d.titulo = texto_idioma_peticion(1214) + " " + F;
    }
    // Tells a missing hook from a failed one: it stays true when the computation throws.
    d.instalada = static_cast<bool>(calculo);
    if (calculo) {
        try {
            d.resultado = calculo();
        } catch (const std::exception& x) {
            // The exception's text becomes the reason that calcula_peticion shows. Exceptions not
            // derived from std::exception pass through to the caller.
            d.resultado = {false, x.what()};
        }
    }
    return d;
}

void publica_titulo(const DespachoTecnica& d) {
    if (!d.instalada || d.resultado.hecho) drawing::publica_tipo_carta(d.titulo);
}

std::string tipo_tecnica() {
    const std::string t = texto_peticion();
    return t.empty() ? "RADIX" : t;
}

namespace {

// Each technique's text and what its request window offers.
struct FilaTecnica {
    // Number of the language text, looked up at each use, so the table holds for whichever
    // language is loaded.
    int texto;
    bool converse;
    // Three states: enabled, disabled, or empty to leave the precession box as it stands.
    std::optional<bool> precesion;
};

// In the order a text is matched, should two languages' texts coincide.
constexpr std::pair<MenuTecnica, FilaTecnica> filas_tecnicas[] = {
    {MenuTecnica::Solar, {701, true, true}},          {MenuTecnica::Lunar, {702, true, true}},
    {MenuTecnica::Mercurio, {835, false, std::nullopt}}, {MenuTecnica::Venus, {836, false, std::nullopt}},
    {MenuTecnica::Marte, {837, false, std::nullopt}}, {MenuTecnica::Diaria, {1208, false, false}},
    {MenuTecnica::Horaria, {1209, false, false}},     {MenuTecnica::DiaPorAnio, {1211, true, false}},
    {MenuTecnica::ArcoSolar, {1212, true, false}},    {MenuTecnica::Naibod, {1213, true, false}},
    {MenuTecnica::Directas, {1214, true, false}}};

FilaTecnica fila_tecnica(MenuTecnica m) {
    for (const auto& [clave, fila] : filas_tecnicas)
        if (clave == m) return fila;
    // Reached only by a technique without a row: text 0, no converse, precession box left alone. A
    // new technique needs its row above.
    return {};
}

} // namespace

// Compares the whole text exactly with the texts of the language now loaded; different case or an
// extra blank gives none.
std::optional<MenuTecnica> tecnica_de_texto(const std::string& texto) {
    for (const auto& [clave, fila] : filas_tecnicas)
        if (texto == texto_idioma_peticion(fila.texto)) return clave;
    return std::nullopt;
}

std::string texto_tecnica(MenuTecnica m) { return texto_idioma_peticion(fila_tecnica(m).texto); }

std::string texto_peticion() {
    const std::optional<MenuTecnica>& t = peticion().tecnica;
    return t ? texto_tecnica(*t) : std::string();
}

// Only returns values. It does not set peticion().tecnica, so filling the window does not by
// itself change what calcula_peticion will run.
LlenadoPeticion llenado_menu(MenuTecnica m, const std::string& ahora) {
    const engine::SujetoCarta& s = engine::sujeto();
    const FilaTecnica f = fila_tecnica(m);
    LlenadoPeticion l;
    l.tecnica = m;
    l.fecha = engine::fechas().fecha_hoy;
    l.calendario = engine::campo_numerico(l.fecha, 7, 4) >= 999;
    l.hora = m == MenuTecnica::Horaria ? ahora : s.hora_cli;
    l.ciudad = s.ciudad_cli == "*" ? "" : s.ciudad_cli;
    const std::string pais = s.pais_cli == "*" ? "" : s.pais_cli;
    // "ES-Spain" gives code "ES" and country "Spain"; "GB" gives the country alone and leaves the
    // code unset, which differs from an empty code.
    if (const std::size_t g = pais.find('-'); g != std::string::npos) {
        l.pais = pais.substr(g + 1);
        l.codigo = pais.substr(0, g);
    } else {
        l.pais = pais;
    }
    l.gmt = s.gmt_cli;
    // The test for empty is needed because substr(1) on an empty string throws.
    l.latitud = s.lat_cli.empty() ? "" : s.lat_cli.substr(1);
    l.longitud = s.lon_cli;
    l.converse_activo = f.converse;
    l.precesion_activa = f.precesion;
    return l;
}

} // namespace vt::data
