// The dated-chart request: checks with their message and focus, the zone
// total, the place label, the solar-return age and the dispatch of the
// eleven technique texts, through recording hooks.
#include <gtest/gtest.h>

#include "data/clientes_estado.hpp"
#include "data/peticion.hpp"
#include "data/zona_horaria.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::data {
namespace {

// The texts loaded in SetUp follow this same pattern, so an expected message or title names the
// text number it must come from.
std::string T(int n) { return "T" + std::to_string(n); }
// The technique whose text is T(n).
std::optional<MenuTecnica> K(int n) { return tecnica_de_texto(T(n)); }

// Each test sends requests through calcula_peticion while the hooks write down what they were
// called with. The request, the profile, the subject and the hooks are shared outside the fixture,
// so SetUp puts the ones the tests rely on into a known state.
class Peticion : public vt::prueba::CarpetaTemporal {
protected:
    Peticion() : CarpetaTemporal("peticion") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        // Must be filled before K is used, because K finds a technique by its text.
        for (int n = 0; n <= 1800; ++n) settings::ajustes_textos().textos[n] = T(n);
        // Some tests switch this on, and with it on the daily chart takes the event's moment and
        // place instead of the typed ones.
        settings::ajustes_perfil().analisis_eventos = false;
        engine::sujeto().fecha_cli = "20/05/1960G";
        engine::sujeto().rotulo_natal = "[natal]";
        peticion() = EstadoPeticion{};
        GanchosTecnicas& g = ganchos_tecnicas();
        g = GanchosTecnicas{};
        // Each hook flattens its arguments into one string, so a single comparison checks both
        // which technique ran and what it received.
        g.solar = [this](const OpcionesTecnica& o, int a) { return anota(o, "solar " + std::to_string(a)); };
        g.lunar = [this](const OpcionesTecnica& o, const std::string& d) { return anota(o, "lunar " + d); };
        g.revolucion = [this](const OpcionesTecnica& o, int f, const std::string& d) {
            return anota(o, "revolucion " + std::to_string(f) + " " + d);
        };
        g.diaria = [this](const OpcionesTecnica& o, const MomentoTecnica& m) {
            // The brackets make an empty place visible as [] and keep a leading space in the
            // latitude from going unnoticed.
            return anota(o, "diaria " + m.fecha + " " + m.hora + " " + m.gmt + " [" + m.lat + "] [" + m.lon + "]");
        };
        g.horaria = [this](const OpcionesTecnica& o, const MomentoTecnica& m) {
            return anota(o, "horaria " + m.fecha + " " + m.hora + " " + m.gmt + " [" + m.lat + "] [" + m.lon + "]");
        };
        g.secundarias = [this](const OpcionesTecnica& o, int m, const std::string& d) {
            return anota(o, "secundarias " + std::to_string(m) + " " + d);
        };
        g.dire = [this](const OpcionesTecnica& o, const std::string& d) {
            // The last letter is N for a converse request and S for a direct one.
            return anota(o, "dire " + d + " " + (o.conversa ? "N" : "S"));
        };
        ganchos_peticion().muestra_carta = [this](const PeticionTecnica& p, const std::string&) {
            ++abiertas;
            mostrada = p;
        };
        // The separator is written even when both parts are empty, so an empty reubicada means
        // that the hook was not called.
        ganchos_peticion().reubica = [this](const std::string& la, const std::string& lo) { reubicada = la + "|" + lo; };
    }
    // The hooks capture this fixture, so they are emptied before it is destroyed; one left behind
    // would point to a dead object in the next test.
    void TearDown() override {
        ganchos_peticion() = GanchosPeticion{};
        ganchos_tecnicas() = GanchosTecnicas{};
        CarpetaTemporal::TearDown();
    }
    // Reads falla at the moment of the call, so a test can make the computations fail without
    // installing the hooks again. The call is recorded in either case.
    ResultadoTecnica anota(const OpcionesTecnica& o, const std::string& s) {
        opciones = o;
        llamadas.push_back(s);
        return {!falla, falla ? "no ephemeris" : ""};
    }
    // A request that passes every check, with relocation ticked and no extra zone offset. Tests
    // spoil or change single fields of a fresh copy, because calcula_peticion rewrites the entry
    // it is given.
    static EntradaPeticion entrada() {
        EntradaPeticion e;
        e.extra = " 00:00";
        e.check4 = 1;
        e.fecha = "10/05/2000";
        e.hora = "10:00";
        e.gmt = "-01:00";
        e.latitud = "40.25.00 N";
        e.longitud = "003.42.00 W";
        e.ciudad = "Madrid";
        e.codigo = "ES";
        return e;
    }
    // Grows over the whole test; cases that expect exactly one call clear it first.
    std::vector<std::string> llamadas;
    OpcionesTecnica opciones;  // of the last call
    bool falla = false;
    int abiertas = 0;
    std::optional<PeticionTecnica> mostrada;  // what the chart window was handed last
    std::string reubicada;
};

TEST_F(Peticion, ChecksInOrderWithMessageAndFocus) {
    peticion().tecnica = K(1208);
    struct Caso {
        // Lambdas without captures convert to plain function pointers, which lets the table hold
        // them.
        void (*cambia)(EntradaPeticion&);
        // Null marks the cases where the field's own prompt rejects the value; for those only the
        // refusal and the focus are checked.
        const char* mensaje;
        CampoPeticion foco;
    } casos[] = {
        {[](EntradaPeticion& e) { e.fecha.clear(); e.hora.clear(); }, "T371", CampoPeticion::Fecha},
        {[](EntradaPeticion& e) { e.fecha = "1/1/5400"; }, "T377", CampoPeticion::Fecha},
        {[](EntradaPeticion& e) { e.hora.clear(); e.gmt.clear(); }, "T376", CampoPeticion::Hora},
        {[](EntradaPeticion& e) { e.hora = "9:5"; }, "T382", CampoPeticion::Hora},
        {[](EntradaPeticion& e) { e.hora = "12:60"; }, "T382", CampoPeticion::Hora},
        {[](EntradaPeticion& e) { e.hora = "24:00"; }, "T382", CampoPeticion::Hora},
        {[](EntradaPeticion& e) { e.hora = "-2147483649:30:00"; }, "T382", CampoPeticion::Hora},
        {[](EntradaPeticion& e) { e.gmt = " "; e.latitud.clear(); }, "T378", CampoPeticion::Gmt},
        {[](EntradaPeticion& e) { e.latitud = ""; e.longitud.clear(); }, "T379", CampoPeticion::Latitud},
        {[](EntradaPeticion& e) { e.longitud = " "; }, "T380", CampoPeticion::Longitud},
        // Emptied prompts: nothing from an earlier use goes on.
        {[](EntradaPeticion& e) { e.fecha = "99/99/2000"; }, nullptr, CampoPeticion::Fecha},
        {[](EntradaPeticion& e) { e.gmt = "+99:00"; }, nullptr, CampoPeticion::Gmt},
        {[](EntradaPeticion& e) { e.latitud = "99.00.00 N"; }, nullptr, CampoPeticion::Latitud},
    };
    // Several cases spoil two fields at once to pin the order of the checks. With date and hour
    // both empty, only the date's message T371 may appear and the focus goes to the date.
    for (const Caso& c : casos) {
        dialogos.calls.clear();
        EntradaPeticion e = entrada();
        c.cambia(e);
        const ResultadoPeticion r = calcula_peticion(e);
        EXPECT_FALSE(r.valida);
        EXPECT_EQ(r.foco, c.foco) << (c.mensaje ? c.mensaje : "prompt");
        if (c.mensaje) {
            ASSERT_EQ(dialogos.calls.size(), 1u) << c.mensaje;
            EXPECT_EQ(dialogos.calls[0].text, c.mensaje);
        }
    }
    // Checked once after all the refused entries: not one of them may have reached a computation
    // or the chart window.
    EXPECT_TRUE(llamadas.empty());
    EXPECT_EQ(abiertas, 0);

    EntradaPeticion e = entrada();
    // Eight digits without separators and a lowercase g are accepted, and the entry itself is
    // rewritten as 24/01/1985G.
    e.fecha = "24011985g";
    // The last minute of the day is accepted, while 24:00 is refused above. The request carries it
    // with seconds added, as 23:59:00.
    e.hora = "23:59";
    e.check3 = 2;  // greyed counts as clear
    const ResultadoPeticion r = calcula_peticion(e);
    ASSERT_TRUE(r.valida);
    EXPECT_EQ(e.fecha, "24/01/1985G");
    EXPECT_FALSE(opciones.conversa);
    // The chart window is handed the request its chart was computed from.
    ASSERT_TRUE(r.peticion && mostrada);
    // The same checks run on the returned request and on the one given to the window, so the two
    // can't drift apart.
    for (const PeticionTecnica& p : {*r.peticion, *mostrada}) {
        EXPECT_EQ(p.tecnica, *K(1208));
        EXPECT_EQ(p.fecha, "24/01/1985G");
        EXPECT_EQ(p.hora, "23:59:00");
        EXPECT_FALSE(p.opciones.conversa);
        EXPECT_TRUE(p.opciones.relocacion);
    }
    e = entrada();
    // The last accepted day; 1/1/5400 in the table above is refused with T377.
    e.fecha = "31/12/5399";
    EXPECT_TRUE(calcula_peticion(e).valida);
}

TEST_F(Peticion, ZoneTotalPlaceLabelAndRelocation) {
    peticion().tecnica = K(1208);
    struct Caso {
        const char *gmt, *extra, *total;
    } casos[] = {{"+05:00", "-01:00", "+04:00"}, {"+00:00", "-01:00", "-01:00"}, {"-00:30", " 00:00", "-00:30"}};
    // The total is the typed zone plus the extra offset: +05:00 and -01:00 give +04:00. The -00:30
    // case checks that the minus sign survives when the hours are zero.
    for (const Caso& c : casos) {
        llamadas.clear();
        EntradaPeticion e = entrada();
        e.gmt = c.gmt;
        e.extra = c.extra;
        const ResultadoPeticion r = calcula_peticion(e);
        ASSERT_TRUE(r.valida && r.peticion);
        // Compared as minutes, so the text in the box may be spelled differently as long as its
        // value stays the same.
        EXPECT_EQ(minutos_zona(e.gmt), minutos_zona(c.gmt));  // the box keeps the zone without the offset
        EXPECT_EQ(r.peticion->gmt, c.total);
        ASSERT_EQ(llamadas.size(), 1u);
        // Without event analysis the daily chart gets an empty place even though one was typed;
        // the typed place travels through the relocation hook instead.
        EXPECT_EQ(llamadas[0], std::string("diaria 10/05/2000G 10:00:00 ") + c.total + " [] []");
    }
    // The latitude gains a leading space on the way, while the longitude passes unchanged.
    EXPECT_EQ(reubicada, " 40.25.00 N|003.42.00 W");

    struct Rotulo {
        const char *ciudad, *codigo;
        bool relocacion;
        const char* rotulo;
    } rotulos[] = {
        {"Madrid", "ES", true, "[HL:10:00:00-Madrid/ES]"},      {"Madrid", "", true, "[HL:10:00:00-Madrid]"},
        {"", "ES", true, "[HL:10:00:00-ES]"},                   {"", "", true, "[HL:10:00:00]"},
        {"San Fernando de Henares X", "ES", true, "[HL:10:00:00-San Fernando de Hena/ES]"},
        {"Madrid", "ES", false, "[natal]"},
    };
    // The slash appears only when both city and code are present, and a long city is cut to its
    // first 20 characters, here "San Fernando de Hena". Without relocation the natal label comes
    // back untouched.
    for (const Rotulo& r : rotulos)
        EXPECT_EQ(rotulo_peticion(r.ciudad, r.codigo, "10:00:00", r.relocacion, "[natal]"), r.rotulo) << r.ciudad;

    // Unticked: the typed place does not become the relocation place.
    reubicada.clear();
    EntradaPeticion e = entrada();
    e.check4 = 0;
    const ResultadoPeticion r = calcula_peticion(e);
    ASSERT_TRUE(r.valida && r.peticion);
    EXPECT_EQ(reubicada, "");
    // This is the rotulo_natal set in SetUp, used because the chart keeps its own place.
    EXPECT_EQ(r.peticion->rotulo, "[natal]");
    EXPECT_FALSE(opciones.relocacion);
}

TEST_F(Peticion, SolarReturnAgeByMonthAndDay) {
    struct Caso {
        const char* fecha;
        int edad;
    } casos[] = {{"10/05/2000", 39}, {"30/04/2000", 39}, {"20/05/2000", 40}, {"21/05/2000", 40}};
    // The year difference is 40, less one before the birthday of 20 May. 30/04 has a later day
    // number but an earlier month, so it still gives 39; the birthday itself already counts as 40.
    for (const Caso& c : casos) EXPECT_EQ(edad_revolucion("20/05/1960G", c.fecha), c.edad) << c.fecha;

    peticion().tecnica = K(701);
    settings::ajustes_perfil().analisis_eventos = true;
    engine::sujeto().fecha_evento = "10/05/2000G";
    EntradaPeticion e = entrada();
    ASSERT_TRUE(calcula_peticion(e).valida);
    EXPECT_EQ(llamadas.back(), "solar 39");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "T1207-T701 (39) T1144");
    // Without event analysis: whole 365.24-day years to the typed date.
    settings::ajustes_perfil().analisis_eventos = false;
    e = entrada();
    // One day short of the fortieth birthday: 14609 days divided by 365.24 is just under 40, so
    // the whole years are 39.
    e.fecha = "19/05/2000";
    // A converse request hands the age over as a negative number, while the title keeps it
    // positive and changes T1144 to T1145.
    e.check3 = 1;
    ASSERT_TRUE(calcula_peticion(e).valida);
    EXPECT_EQ(llamadas.back(), "solar -39");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "T1207-T701 (39) T1145");
}

TEST_F(Peticion, DispatchOfTheElevenTechniques) {
    struct Caso {
        int tecnica, check3;
        const char *llamada, *titulo;
    } casos[] = {
        {702, 0, "lunar 10/05/2000G", "T1207-T702 T1144"},
        {702, 1, "lunar 10/05/2000G", "T1207-T702 T1145"},
        {835, 0, "revolucion 3 10/05/2000G", "T1207-T835"},
        {836, 0, "revolucion 4 10/05/2000G", "T1207-T836"},
        {837, 1, "revolucion 5 10/05/2000G", "T1207-T837"},
        {1209, 0, "horaria 10/05/2000G 10:00:00 -01:00 [] []", "T1209"},
        {1211, 0, "secundarias 0 10/05/2000G", "T1211 T1144"},
        {1212, 1, "secundarias 1 10/05/2000G", "T1212 T1145"},
        {1213, 0, "secundarias 2 10/05/2000G", "T1213 T1144"},
        {1214, 0, "dire 10/05/2000G S", "T1214 T1144"},
        {1214, 1, "dire 10/05/2000G N", "T1214 T1145"},
    };
    // Techniques 835, 836, 837 and 1209 carry no direction text in the title, even when converse
    // is ticked as for 837. The option itself still reaches the hook, which the check on conversa
    // confirms.
    for (const Caso& c : casos) {
        llamadas.clear();
        abiertas = 0;
        peticion().tecnica = K(c.tecnica);
        EntradaPeticion e = entrada();
        e.check3 = c.check3;
        const ResultadoPeticion r = calcula_peticion(e);
        // Exactly one entry also proves that no other technique's hook ran.
        ASSERT_EQ(llamadas.size(), 1u) << c.tecnica;
        EXPECT_EQ(llamadas[0], c.llamada);
        EXPECT_EQ(opciones.conversa, c.check3 == 1) << c.tecnica;
        EXPECT_TRUE(opciones.relocacion) << c.tecnica;
        EXPECT_EQ(drawing::carta_en_pantalla().texto, c.titulo);
        EXPECT_TRUE(r.abierta);
        EXPECT_EQ(abiertas, 1);
    }

    // Event analysis: the event's moment and place go to the daily chart.
    settings::ajustes_perfil().analisis_eventos = true;
    engine::SujetoCarta& s = engine::sujeto();
    // Every event value differs from the typed entry, so the expected string can match only if
    // none of the typed ones is used. The missing G is added to the date.
    s.fecha_evento = "01/02/1999";
    s.hora_evento = "08:15:00";
    s.gmt_evento = "+03:00";
    s.lat_evento = " 10.00.00 N";
    s.lon_evento = "020.00.00 E";
    llamadas.clear();
    peticion().tecnica = K(1208);
    EntradaPeticion e = entrada();
    calcula_peticion(e);
    EXPECT_EQ(llamadas.back(), "diaria 01/02/1999G 08:15:00 +03:00 [ 10.00.00 N] [020.00.00 E]");
    // Switched off again so that the remaining requests work from the typed date.
    settings::ajustes_perfil().analisis_eventos = false;

    // No technique and a failing computation are told; nothing opens.
    for (const bool desconocida : {true, false}) {
        abiertas = 0;
        dialogos.calls.clear();
        peticion().tecnica = desconocida ? std::nullopt : K(702);
        // Only the known technique needs a failing hook; without a technique there is nothing to
        // call.
        falla = !desconocida;
        e = entrada();
        const ResultadoPeticion r = calcula_peticion(e);
        // valida tells that the entry passed its checks, and abierta that a chart was opened, so a
        // failed computation leaves the first true and the second false.
        EXPECT_TRUE(r.valida);
        EXPECT_FALSE(r.abierta);
        EXPECT_EQ(abiertas, 0);
        ASSERT_EQ(dialogos.calls.size(), 1u);
    }
    // Without the computations installed a request computes and opens nothing.
    falla = false;
    ganchos_tecnicas() = GanchosTecnicas{};
    dialogos.calls.clear();
    peticion().tecnica = K(1211);
    e = entrada();
    const ResultadoPeticion r = calcula_peticion(e);
    EXPECT_TRUE(r.valida);
    EXPECT_FALSE(r.abierta);
    // The title is set even though nothing was computed, and unlike a failure this case shows no
    // dialog.
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "T1211 T1144");
    EXPECT_TRUE(dialogos.calls.empty());
}

TEST_F(Peticion, WhatEachForecastEntryPutsIntoTheWindow) {
    engine::SujetoCarta& s = engine::sujeto();
    engine::fechas().fecha_hoy = "24/01/2001";
    s.hora_cli = "08:30:00";
    s.ciudad_cli = "Madrid";
    // The part before the dash fills the code box and the rest fills the country, so this gives ES
    // and Spain.
    s.pais_cli = "ES-Spain";
    s.gmt_cli = "-01:00";
    s.lat_cli = " 40.24.00 N";
    s.lon_cli = "003.41.00 W";
    struct Caso {
        MenuTecnica m;
        int tecnica;
        const char* hora;
        bool converse;
        // Three outcomes: nullopt, expected for Mercurio, Venus and Marte, is distinct from false.
        std::optional<bool> precesion;
    } casos[] = {
        {MenuTecnica::Diaria, 1208, "08:30:00", false, false},   {MenuTecnica::Horaria, 1209, "17:45:10", false, false},
        {MenuTecnica::Directas, 1214, "08:30:00", true, false},  {MenuTecnica::Solar, 701, "08:30:00", true, true},
        {MenuTecnica::Lunar, 702, "08:30:00", true, true},       {MenuTecnica::Mercurio, 835, "08:30:00", false, std::nullopt},
        {MenuTecnica::Venus, 836, "08:30:00", false, std::nullopt}, {MenuTecnica::Marte, 837, "08:30:00", false, std::nullopt},
        {MenuTecnica::DiaPorAnio, 1211, "08:30:00", true, false}, {MenuTecnica::ArcoSolar, 1212, "08:30:00", true, false},
        {MenuTecnica::Naibod, 1213, "08:30:00", true, false},
    };
    for (const Caso& c : casos) {
        // The second argument is a time of day that only Horaria takes over; the other entries
        // start from the subject's hora_cli.
        const LlenadoPeticion l = llenado_menu(c.m, "17:45:10");
        EXPECT_EQ(l.tecnica, c.m);
        EXPECT_EQ(texto_tecnica(l.tecnica), T(c.tecnica));
        EXPECT_EQ(l.hora, c.hora) << c.tecnica;
        EXPECT_EQ(l.converse_activo, c.converse) << c.tecnica;
        EXPECT_EQ(l.precesion_activa, c.precesion) << c.tecnica;
        EXPECT_EQ(l.fecha, "24/01/2001");
        EXPECT_TRUE(l.calendario);
        EXPECT_EQ(l.pais, "Spain");
        EXPECT_EQ(l.codigo, std::optional<std::string>("ES"));
        // The leading space stored with the subject's latitude is dropped for the window.
        EXPECT_EQ(l.latitud, "40.24.00 N");
    }
    // No city or country ("*"); a country without "-" goes whole and keeps the code box.
    s.ciudad_cli = "*";
    s.pais_cli = "*";
    LlenadoPeticion l = llenado_menu(MenuTecnica::Diaria, "");
    EXPECT_EQ(l.ciudad, "");
    EXPECT_EQ(l.pais, "");
    s.pais_cli = "Spain";
    l = llenado_menu(MenuTecnica::Diaria, "");
    EXPECT_EQ(l.pais, "Spain");
    EXPECT_FALSE(l.codigo);
    // A dash with nothing before it gives a code that is present but empty, which differs from the
    // absent code above.
    s.pais_cli = "-Spain";
    EXPECT_EQ(llenado_menu(MenuTecnica::Diaria, "").codigo, std::optional<std::string>(""));
}

} // namespace
} // namespace vt::data
