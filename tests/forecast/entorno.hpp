/*
 * Provides the fixture that the technique tests derive from, together with builders for each
 * technique's input. SetUp puts known values into process-wide settings, cliente() then fills the
 * subject and computes the radix, and the builders read the resulting state into an input
 * structure. That order matters, since a builder captures the options and state present when it is
 * called. The written record is read back through datos().
 */
#pragma once
// A clean state for the technique computations: a temporary program folder,
// a standard orb table of 19 bodies, the texts the techniques name, and a
// client whose radix is computed as the calculation window leaves it.
#include "support/carpeta_temporal.hpp"

#include "app/calculo.hpp"
#include "data/peticion.hpp"
#include "forecast/diaria.hpp"
#include "forecast/direcciones.hpp"
#include "forecast/retornos.hpp"
#include "forecast/tecnicas.hpp"
#include "app/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <filesystem>
#include <string>

namespace vt::forecast::prueba {

class Entorno : public vt::prueba::CarpetaTemporal {
protected:
    Entorno() : CarpetaTemporal("forecast") {}

    void SetUp() override {
        CarpetaTemporal::SetUp();
        // These objects outlive a single test, so they are replaced whole here; of the settings
        // below, only the fields named are set.
        app::app() = app::EstadoApp{};
        engine::fechas() = engine::EstadoFechas{};
        auto& a = settings::ajustes_orbes();
        auto& perfil = settings::ajustes_perfil();
        auto& a_textos = settings::ajustes_textos();
        a.n_cuerpos = 19;
        for (int i = 1; i <= 19; ++i) {
            a.tabla_cuerpos[i][0] = 1;
            a.tabla_cuerpos[i][1] = i;
        }
        // revolucion_de() copies these letters into its input. Only bodies 3, 4 and 5 get one
        // here, so a test for another body must set its code first.
        a.codigos_cuerpos[3][1] = "c";
        a.codigos_cuerpos[4][1] = "d";
        a.codigos_cuerpos[5][1] = "e";
        perfil.analisis_eventos = false;
        perfil.con_relocacion = false;
        perfil.corrige_precesion = false;
        opciones() = {};
        const std::pair<int, const char*> textos[] = {
            {701, "Sun"},     {702, "Moon"},         {703, "Saturn"},    {835, "Mercury"},
            {836, "Venus"},   {837, "Mars"},         {838, "Jupiter"},   {1125, "Sunrise     "},
            {1126, "Sunset      "}, {1201, "local time"}, {1215, "Ruler of the day    "},
            {1216, "Ruler of the hour   "}};
        for (const auto& [n, t] : textos) a_textos.textos[n] = t;
    }

    // A client born in Vienna; the radix computed and kept as natal.
    void cliente(const std::string& fecha = "17/03/1987G", const std::string& hora = "09:15:00",
                 const std::string& gmt = "-01:00") {
        auto& s = engine::sujeto();
        s.nombre_cli = "HUBER BRUNO";
        s.fecha_cli = fecha;
        s.hora_cli = hora;
        // The offset is added to the clock time: 09:15 with -01:00 is 08:15 universal time,
        // although Vienna lies east of Greenwich.
        s.gmt_cli = gmt;
        s.lat_cli = " 48.13.00 N";
        s.lon_cli = "016.22.00 E";
        s.rotulo_natal = "[LT:09:15:00-Wien/AT]";
        // Must stay last, as the radix is computed from the subject's fields set above.
        app::natal();
    }

    // The request's choices the techniques are computed with (its Converse,
    // Precession and Relocation boxes), all clear at the start of a test.
    static data::OpcionesTecnica& opciones() {
        // One object serves the whole test program, so choices would carry over to the next test
        // if SetUp did not clear it.
        static data::OpcionesTecnica o;
        return o;
    }
    // The techniques' inputs from the state set up, as the request fills them.
    template <class E>
    static E entrada() {
        E e;
        // Assigns only the base part of E. The fields that belong to the technique itself are left
        // for the caller to fill.
        static_cast<EntradaTecnica&>(e) = entrada_actual(opciones());
        return e;
    }
    static EntradaLunar lunar_de(const std::string& fecha) {
        auto e = entrada<EntradaLunar>();
        e.fecha = fecha;
        return e;
    }
    static EntradaSolar solar_de(int edad) {
        auto e = entrada<EntradaSolar>();
        e.edad = edad;
        return e;
    }
    static EntradaRevolucion revolucion_de(int m, const std::string& fecha) {
        auto e = entrada<EntradaRevolucion>();
        e.cuerpo = m;
        e.fecha = fecha;
        e.codigo = settings::ajustes_orbes().codigos_cuerpos[m][1];
        return e;
    }
    static EntradaSecundarias secundarias_de(int indice, const std::string& fecha = "01/01/2020") {
        auto e = entrada<EntradaSecundarias>();
        // The index picks the method: 0 is a day for a year, 1 the solar arc and 2 the Naibod arc.
        e.indice = indice;
        e.fecha = fecha;
        return e;
    }
    static EntradaDirecciones direcciones_de(const std::string& fecha) {
        auto e = entrada<EntradaDirecciones>();
        e.fecha = fecha;
        return e;
    }
    static EntradaDiaria diaria_de(const std::string& fecha, const std::string& hora, const std::string& gmt,
                                   const std::string& lat = "", const std::string& lon = "") {
        EntradaDiaria e;
        // Passes the request's moment and place along, which entrada() does not do. A blank place
        // leaves the choice to the client's or the local one.
        static_cast<EntradaTecnica&>(e) = entrada_actual(opciones(), {fecha, hora, gmt, lat, lon});
        e.fecha = fecha;
        e.hora = hora;
        e.gmt = gmt;
        return e;
    }

    // The names are simply joined, so the temporary folder's path has to end in a separator.
    std::string temp(const std::string& nombre) { return platform::folders().temp_folder + nombre; }
    std::string datos() {
        // A missing record reads as empty text, so a test can compare the state before and after
        // without checking for the file. Taking a substring from beyond position 0 of that empty
        // text throws.
        return std::filesystem::exists(temp("datos.tmp")) ? text::read_file(temp("datos.tmp"))
                                                          : std::string();
    }
};

} // namespace vt::forecast::prueba
