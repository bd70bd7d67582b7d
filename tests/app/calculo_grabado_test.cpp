// The calculation window's listing, datosn.tmp, datos.tmp of the local chart
// and the client cache for a handful of real clients and every house system
// and zodiac, against what they were when recorded (tests/data/calculo).
// VT_GRABA_CALCULO=1 writes the recording instead of comparing with it
// (tests/support/grabacion.hpp).
#include "app/calculo.hpp"

#include "app/listado.hpp"
#include "data/cache_carta.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "entorno.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "support/grabacion.hpp"

#include <cstdio>
#include <sstream>

namespace vt::app::prueba {

namespace {

using CalculoGrabado = Entorno;

// Holds bare pointers, so the strings must outlive the table; the literals below do.
struct Cliente {
    const char *nombre, *fecha, *hora, *gmt, *lat, *lon;
};

// Cases below pick clients by index, and the order fixes the order of the recording. Among them
// are a southern birth, a leap day at midnight, one from 1890 and, at index 4, one north of the
// polar circle.
const Cliente clientes[] = {
    {"GARCIA LOPEZ ANA", "15/06/1975G", "23:30:00", "+02:00", " 40.24.00 N", "003.41.00 W"},
    {"PEREYRA JUAN", "03/11/1962G", "04:10:00", "-03:00", " 34.36.00 S", "058.27.00 W"},
    {"MEIER HANS", "29/02/1948G", "00:00:00", "+01:00", " 47.22.00 N", "008.33.00 E"},
    {"BROWN MARY", "12/08/1890G", "14:00:00", "+00:00", " 51.30.00 N", "000.07.00 W"},
    {"HANSEN OLE", "21/12/1990G", "06:45:00", "+01:00", " 69.39.00 N", "018.57.00 E"},
    {"NOVAK EVA", "01/01/2000G", "01:00:00", "+01:00", " 50.05.00 N", "014.25.00 E"},
};

// Bytes outside printable ASCII as \xHH, so the recording is a plain text.
std::string legible(const std::string& s) {
    std::string r;
    // Unsigned, because a negative char would be widened and print as FFFFFFE9 instead of E9. The
    // backslash is escaped too, as \x5C, so an escape cannot be mistaken for text.
    for (unsigned char c : s) {
        if (c >= 32 && c < 127 && c != '\\') {
            r += static_cast<char>(c);
        } else {
            // Room for the backslash, the x, two digits and the closing zero.
            char b[5];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            r += b;
        }
    }
    return r;
}

} // namespace

TEST_F(CalculoGrabado, ListingRecordsAndCacheAreWhatTheyWere) {
    std::ostringstream todo;
    auto caso = [&](const Cliente& c, const char* sistema, const char* zodiaco) {
        // Application and engine state start afresh, so a case does not depend on the ones before
        // it.
        app() = EstadoApp{};
        engine::motor() = engine::EstadoMotor{};
        auto& m = engine::motor();
        m.sistema_casas = *vt::engine::sistema_casas_de(sistema);
        m.zodiaco = *vt::engine::zodiaco_de(zodiaco);
        // The three texts are padded to the same nine characters.
        m.texto_zodiaco = std::string(zodiaco) == "T"   ? " TROPIC  "
                          : std::string(zodiaco) == "S" ? " SIDERAL "
                                                        : " DRACONIC";
        cliente(c.fecha, c.hora, c.gmt);
        auto& s = engine::sujeto();
        s.nombre_cli = c.nombre;
        s.lat_cli = c.lat;
        s.lon_cli = c.lon;
        platform::RecordingSurface superficie(300, 800);
        // The listing keeps a pointer to this local surface, so it is reset below before the
        // surface goes out of scope.
        listado() = Listado{&superficie, 300};
        settings::ajustes_fuentes().fuente_texto = "Texto";
        settings::ajustes_fuentes().fuente_simbolos = "Simbolos";
        natal();
        todo << "== " << c.nombre << " " << sistema << " " << zodiaco << "\n";
        todo << legible(superficie.describe_all()) << "\n";
        todo << "datosn.tmp " << legible(lee_temp("datosn.tmp")) << "\n";
        listado() = Listado{};
        // One fixed place for all cases, so datos.tmp varies with the birth data, house system and
        // zodiac alone.
        app().lat_local = " 48.51.00 N";
        app().lon_local = "002.20.00 E";
        Carta_Local();
        todo << "datos.tmp " << legible(lee_temp("datos.tmp")) << "\n";
        todo << "cache " << data::cache_de_nacimiento(c.fecha, c.hora, c.gmt, c.lat, c.lon) << "\n";
    };
    // Six cases here, 5 x 3 = 15 for the other house systems and 2 x 2 = 4 for the other zodiacs:
    // 25 in all.
    for (const Cliente& c : clientes) caso(c, "KOCH", "T");
    for (const char* sistema : {"PLACIDUS", "KOCH1", "TOPOCENTRIC", "EQUAL", "ECUATORIAL"})
        for (const Cliente& c : {clientes[0], clientes[4], clientes[5]}) caso(c, sistema, "T");
    for (const char* zodiaco : {"S", "D"}) {
        caso(clientes[0], "PLACIDUS", zodiaco);
        caso(clientes[1], "KOCH", zodiaco);
    }

    // The cases are compared as one text, so adding or reordering any calls for a new recording.
    vt::prueba::compara_o_graba("VT_GRABA_CALCULO", vt::prueba::dato_prueba("calculo/cartas.txt"), todo.str());
}

} // namespace vt::app::prueba
