// The dated techniques as functions of their input: built by hand, with no
// program state set, each gives the same chart whatever the shared tables,
// the profile, the subject and the language hold, and a changed input
// changes the chart.
#include "engine/sistema_casas.hpp"
#include "forecast/diaria.hpp"
#include "forecast/direcciones.hpp"
#include "forecast/retornos.hpp"
#include "forecast/transitos.hpp"

#include "app/estado.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/sujeto.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vt::forecast {
namespace {

// Builds one input by hand, casts its radix from that input's own data and runs it through the
// dated techniques, reducing each result to a string of bytes. The first test compares those
// strings before and after the program's shared state is overwritten; the second changes one part
// of the input at a time and compares with the unchanged run. The last sets the engine's zodiac to
// sidereal and checks that transit longitudes still follow the one passed in.
const std::string textos_propios[1801] = {};

// A client born in Vienna, the radix cast from the input's own pieces.
EntradaTecnica viena() {
    EntradaTecnica e;
    e.forma = {vt::engine::SistemaCasas::koch, vt::engine::Zodiaco::tropical, 19};
    NatalTecnica& n = e.natal;
    n = {"HUBER BRUNO", "17/03/1987G", "09:15:00", "-01:00", " 48.13.00 N", "016.22.00 E", "[LT]", {}, {}};
    // Working copies, so the date, hour and zone in the input stay as written whatever the call
    // does with its arguments; fu and hu come back filled for the radix below.
    std::string f = n.fecha, h = n.hora, z = n.gmt, fu, hu;
    engine::hora_universal(f, h, z, fu, hu);
    const CartaTecnica radix = arranca_N(e.forma, fu, hu, n.lat, n.lon);
    std::memcpy(n.posiciones, radix.posiciones, sizeof n.posiciones);
    std::memcpy(n.cuspides, radix.cuspides, sizeof n.cuspides);
    e.lat = n.lat;
    e.lon = n.lon;
    e.textos = textos_propios;
    return e;
}

template <class E>
E con_base(const EntradaTecnica& base) {
    E e;
    // Assigning through the base reference fills only the common part; the technique's own fields
    // keep their defaults until the caller sets them.
    static_cast<EntradaTecnica&>(e) = base;
    return e;
}

// Every dated technique on one input, each chart reduced to its bytes.
std::vector<std::string> cartas(const EntradaTecnica& base) {
    auto bytes = [](const CartaTecnica& c) {
        std::string b = c.nombre + "|" + c.fecha + "|" + c.hora + "|" + c.lat + "|" + c.lon + "|" + c.rotulo + "|";
        // Raw bytes make the comparison exact: a difference in the last bit of one position counts
        // as a changed chart.
        b.append(reinterpret_cast<const char*>(c.posiciones), sizeof c.posiciones);
        b.append(reinterpret_cast<const char*>(c.cuspides), sizeof c.cuspides);
        return b;
    };
    // Positions in this list: 0 solar, 1 lunar, 2 revolution, 3 and 4 secondaries, 5 dire, 6
    // diaria, 7 horaria. The table of expected changes below uses these numbers, so inserting a
    // technique shifts them.
    std::vector<std::string> r;
    // EXPECT rather than ASSERT, since a lambda that returns a value cannot use the fatal form; a
    // failed chart is still pushed and later positions do not shift.
    auto hallada = [](const ResultadoCarta& x) {
        EXPECT_TRUE(x.ok()) << x.motivo;
        return x.carta;
    };
    auto solar = con_base<EntradaSolar>(base);
    solar.edad = 20;
    r.push_back(bytes(hallada(calcula_solar(solar))));
    auto lunar = con_base<EntradaLunar>(base);
    lunar.fecha = "10/01/2000G";
    r.push_back(bytes(hallada(calcula_lunar(lunar))));
    auto venus = con_base<EntradaRevolucion>(base);
    venus.cuerpo = 4;
    venus.fecha = "01/06/2010G";
    venus.codigo = "d";
    r.push_back(bytes(hallada(calcula_revolucion(venus))));
    for (int indice : {0, 2}) {
        auto s = con_base<EntradaSecundarias>(base);
        s.indice = indice;
        s.fecha = "01/01/2020";
        r.push_back(bytes(hallada(calcula_secundarias(s))));
    }
    auto dire = con_base<EntradaDirecciones>(base);
    dire.fecha = "16/03/1997";
    r.push_back(bytes(hallada(calcula_dire(dire))));
    auto dia = con_base<EntradaDiaria>(base);
    dia.fecha = "05/03/1998G";
    dia.hora = "12:00:00";
    dia.gmt = "+01:00";
    r.push_back(bytes(calcula_diaria(dia)));
    const Horaria h = calcula_horaria(dia);
    r.push_back(bytes(h.carta) + h.lineas[1] + h.lineas[4]);
    return r;
}

// Every shared value a technique once read, set to something else.
void revuelve_programa() {
    auto& m = engine::motor();
    // Both differ from the Koch and tropical form in viena(), so a technique reading the engine
    // instead of its input would give another chart.
    m.sistema_casas = vt::engine::SistemaCasas::placidus;
    m.zodiaco = vt::engine::Zodiaco::sideral;
    for (auto& fila : m.posiciones_natal)
        for (double& v : fila) v = 123;
    for (double& c : m.cuspides_natal) c = 45;
    auto& a = settings::ajustes_perfil();
    a.corrige_precesion = true;
    a.con_relocacion = true;
    a.analisis_eventos = true;
    auto& s = engine::sujeto();
    s.nombre_cli = "OTRO";
    s.fecha_cli = "01/01/1950G";
    s.hora_cli = "00:00:00";
    s.lat_cli = s.lat_evento = " 10.00.00 S";
    s.lon_cli = s.lon_evento = "100.00.00 W";
    app::app().lat_local = " 60.00.00 N";
    app::app().lon_local = "030.00.00 E";
    settings::ajustes_orbes().n_cuerpos = 5;
    // Body 4 is the one the revolution above asks for, so a lookup of its code in the shared table
    // would show.
    settings::ajustes_orbes().codigos_cuerpos[4][1] = "z";
    for (int n : {701, 836, 1125, 1216}) settings::ajustes_textos().textos[n] = "X";
    auto& f = engine::fechas();
    for (int& d : f.dias_mes_anio) d = 3;
    f.anio_nac = 1;
    f.dia_interes = f.mes_interes = f.anio_interes = 7;
}

TEST(TecnicasPuras, TheSameInputGivesTheSameChartsWhateverTheProgramHolds) {
    const EntradaTecnica base = viena();
    const std::vector<std::string> antes = cartas(base);
    revuelve_programa();
    const std::vector<std::string> despues = cartas(base);
    ASSERT_EQ(antes.size(), despues.size());
    for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(antes[i], despues[i]) << "technique " << i;
}

TEST(TecnicasPuras, EachPartOfTheInputReachesTheChart) {
    const EntradaTecnica base = viena();
    const std::vector<std::string> referencia = cartas(base);
    struct Cambio {
        const char* que;
        std::function<void(EntradaTecnica&)> cambia;
        std::vector<size_t> cambiadas;  // the techniques whose charts it changes
    } cambios[] = {
        {"converse", [](EntradaTecnica& e) { e.conversa = true; }, {0, 1, 3, 4, 5}},
        {"precession", [](EntradaTecnica& e) { e.precesion = true; }, {0, 1, 2}},
        {"zodiac", [](EntradaTecnica& e) { e.forma.zodiaco = vt::engine::Zodiaco::sideral; }, {0, 1, 2, 3, 5, 6, 7}},
        {"houses", [](EntradaTecnica& e) { e.forma.sistema_casas = vt::engine::SistemaCasas::placidus; }, {0, 1, 2, 3, 5, 6, 7}},
        {"place", [](EntradaTecnica& e) { e.lat = " 40.25.00 N"; }, {0, 1, 2, 6, 7}},
        {"client", [](EntradaTecnica& e) { e.natal.nombre = "OTRA"; }, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Cambio& c : cambios) {
        // A fresh copy each time, so changes do not add up. The natal positions were cast in
        // viena() and are not recast: the zodiac and house cases alter the technique's form, not
        // the radix it starts from.
        EntradaTecnica e = base;
        c.cambia(e);
        const std::vector<std::string> r = cartas(e);
        for (size_t i = 0; i < r.size(); ++i) {
            const bool cambia = std::find(c.cambiadas.begin(), c.cambiadas.end(), i) != c.cambiadas.end();
            // Checks both directions: converse lists 0, 1, 3, 4 and 5, so those must differ while
            // 2, 6 and 7 must match the reference byte for byte.
            EXPECT_EQ(r[i] != referencia[i], cambia) << c.que << ", technique " << i;
        }
    }
}

TEST(TecnicasPuras, TransitsTakeTheZodiacOfTheirInput) {
    const LongitudesTransito tropico = longitudes_transito({10, 4, 2024, 14.5, vt::engine::Zodiaco::tropical});
    engine::motor().zodiaco = vt::engine::Zodiaco::sideral;
    EXPECT_EQ(longitudes_transito({10, 4, 2024, 14.5, vt::engine::Zodiaco::tropical}), tropico);
    const LongitudesTransito sideral = longitudes_transito({10, 4, 2024, 14.5, vt::engine::Zodiaco::sideral});
    // fabs drops the sign that marks retrograde motion. The two zodiacs lie roughly 24 degrees
    // apart in 2024, above the limit of 20; the difference is not wrapped at 360, so a crossing of
    // 0 only makes it larger.
    EXPECT_GT(std::fabs(std::fabs(tropico[1]) - std::fabs(sideral[1])), 20);
}

} // namespace
} // namespace vt::forecast
