#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace vt::engine;
using vt::platform::DialogsGuard;
using vt::platform::ScriptedDialogs;

namespace {

using Validador = std::function<bool(std::string&, std::string&)>;

struct Caso {
    const char* entrada;
    const char* esperado;  // nullptr: the text must be refused
};

class Validadores : public ::testing::Test {
protected:
    void SetUp() override {
        fechas() = EstadoFechas{};
        sujeto() = SujetoCarta{};
        fechas().fecha_hoy = "16/12/2026";
        fechas().hora_actual = "18:30:05";
        fechas().texto_idioma = [](int n) { return "T" + std::to_string(n); };
        sujeto().dgmt_ubic = "- 1: 0";
        sujeto().lat_ubic = "40.25.00 N";
        sujeto().lon_ubic = "003.42.00 W";
    }

    // Runs a validator with the prompt answered from `respuestas` and the
    // result argument preset to "previo".
    std::string corre(const Validador& v, std::string texto, std::vector<std::string> respuestas = {},
                      bool* valido = nullptr) {
        dialogos.inputs.assign(respuestas.begin(), respuestas.end());
        std::string resultado = "previo";
        bool ok = v(texto, resultado);
        if (valido) *valido = ok;
        texto_final = texto;
        return resultado;
    }

    // Every prompt is answered empty, so a refused text leaves "previo".
    void tabla(const Validador& v, const char* nombre, std::initializer_list<Caso> casos) {
        for (const Caso& c : casos) {
            bool ok = false;
            std::string r = corre(v, c.entrada, {}, &ok);
            if (c.esperado) {
                EXPECT_EQ(r, c.esperado) << nombre << " \"" << c.entrada << "\"";
                EXPECT_TRUE(ok) << nombre << " \"" << c.entrada << "\"";
            } else {
                EXPECT_FALSE(ok) << nombre << " \"" << c.entrada << "\" should prompt";
                EXPECT_EQ(r, "previo");
            }
        }
    }

    ScriptedDialogs dialogos;
    DialogsGuard guard{dialogos};
    std::string texto_final;
};

} // namespace

#define TABLA(validador, ...) tabla(validador, #validador, {__VA_ARGS__})

TEST_F(Validadores, Fechas) {
    TABLA(verifica_fecha, {"01031990", "01/03/1990G"}, {"1/3/1990j", "01/03/1990J"},
          {"1-3-90", "01/03/0090G"}, {"29/02/2000", "29/02/2000G"}, {"29/02/1900", nullptr},
          {"31/04/2001", nullptr}, {"5/13/2001", nullptr},
          {"0/1/2001", nullptr}, {"1/1/12345", "01/01/12345G"}, {"1/2/3/2001", "01/02/2001G"},
          {"1/2", nullptr}, {"1.5/3/2001", nullptr}, {"1-3-1990", nullptr}, {"1/2/3/4/2001", nullptr},
          // A trailing separator leaves no year: not year 0.
          {"1/3/1990/", nullptr}, {"01/03/", nullptr}, {"1-3-1990-", nullptr}, {"1/3/1990/g", nullptr},
          {"1/3/0", "01/03/0000G"});
    // The leap day by the date's own calendar: every fourth year in the
    // Julian one (England and Russia kept it in 1700 and 1900).
    TABLA(verifica_fecha, {"29/02/1700j", "29/02/1700J"}, {"29/2/1900J", "29/02/1900J"}, {"29/02/1500J", "29/02/1500J"},
          {"29/02/0100J", "29/02/0100J"}, {"29/02/1700G", nullptr}, {"29/02/1700", nullptr}, {"29/02/1900g", nullptr},
          {"30/02/1700J", nullptr}, {"29/02/1701J", nullptr}, {"29/02/1600G", "29/02/1600G"}, {"29/02/1600J", "29/02/1600J"});
    // Letters other than one calendar letter at the end are no date.
    TABLA(verifica_fecha_datos, {"01031990", "01/03/1990"}, {"24/1/85", "24/01/0085"},
          {"24011985g", "24/01/1985G"}, {"1x/03/19ab", nullptr}, {"15/0a/1975", nullptr},
          {"15/03/1975jj", nullptr}, {"15/03/1975 j", "15/03/1975J"}, {"J15/03/1975", nullptr},
          {"15031975", "15/03/1975"}, {"15/3/1975j", "15/03/1975J"}, {"5-3-75", "05/03/0075"},
          {"1/3/1990/", nullptr});
}

TEST_F(Validadores, HorasZonasYCoordenadas) {
    TABLA(verifica_hora, {"0:0:0", " 0: 0: 0"}, {"12:30", "12:30: 0"}, {"24:60:60", "24:60:60"},
          {"25:00:00", nullptr}, {"1230", nullptr}, {"12:30:00:00", nullptr}, {"12:3.5", nullptr},
          {"123456789", nullptr}, {"ab:cd", nullptr});
    TABLA(verifica_gmt, {"5:30", "+ 5:30"}, {"-12:45", "-12:45"}, {"5", "+ 5: 0"},
          {"+24:00", "+24: 0"}, {"+25:00", nullptr}, {"+5:61", nullptr}, {"-0:30", "- 0:30"},
          {"1:2:3", nullptr}, {"+5.5", nullptr}, {"nada", nullptr},
          // One sign at most, in front: two signs are no zone.
          {"--5:0", nullptr}, {"+-5:30", nullptr}, {"-+1:00", nullptr}, {"5-30", nullptr}, {"5:-30", nullptr},
          {" -5:30", "- 5:30"}, {"- 5:30", "- 5:30"});
    TABLA(verifica_latitud, {"45.30.15 n", "45.30.15 N"}, {"5.7S", "05.07.00 S"},
          {"90.30.00 N", "90.30.00 N"}, {"91.00.00 N", nullptr}, {"45.30.15 X", nullptr},
          {" 45.30.15 N", nullptr}, {"45.61 N", nullptr}, {"45 N", nullptr}, {"1.2.3.4N", nullptr},
          {"ab.cd N", nullptr});
    TABLA(verifica_longitud, {"8.40 e", "008.40.00 E"}, {"180.59.59 W", "180.59.59 W"},
          {"181.00.00 E", nullptr}, {"073.58.00 w", "073.58.00 W"});
}

TEST_F(Validadores, PideDeNuevoConSuTituloYPatron) {
    struct Prompt {
        Validador v;
        const char* invalido;
        const char* valido;
        const char* esperado;
        std::string prompt, titulo, propuesto, aviso;
    };
    const Prompt casos[] = {
        {verifica_hora, "25:00", "7:05", " 7: 5: 0", "<hh:mm:ss>", "Verify Time Data", "18:30:05", ""},
        {verifica_gmt, "+30", "-2", "- 2: 0", "<+/- hh:mm>\r+ west / - east of Greenwich", "Verify Diff. GMT Data", "- 1: 0", ""},
        {verifica_latitud, "95.00 N", "5.7S", "05.07.00 S", "<dd.mm.ss <N/S>>", "Verify Latitude Data",
         "40.25.00 N", "A latitude cannot be above 90\xB0.\r"},
        {verifica_longitud, "8.40", "8.40 e", "008.40.00 E", "<ddd.mm.ss <E/W>>",
         "Verify Longitude Data", "003.42.00 W", ""},
        // The date prompt offers what was typed (empty here: the failing text).
        {verifica_fecha, "31/04/2001", "30/4/2001", "30/04/2001G", "T1295 \rT925", "T926", "", ""},
    };
    for (const Prompt& c : casos) {
        dialogos.calls.clear();
        bool ok = false;
        EXPECT_EQ(corre(c.v, c.invalido, {"nada", c.valido}, &ok), c.esperado) << c.prompt;
        EXPECT_TRUE(ok);
        ASSERT_EQ(dialogos.calls.size(), 2u) << c.prompt;
        const std::string fallidos[] = {c.invalido, "nada"};
        for (size_t i = 0; i < 2; ++i) {
            const auto& call = dialogos.calls[i];
            EXPECT_TRUE(call.is_input);
            EXPECT_EQ(call.title, c.titulo);
            EXPECT_EQ(call.proposed, c.propuesto.empty() ? fallidos[i] : c.propuesto);
            // An out-of-range degree is named above the pattern.
            EXPECT_EQ(call.text, (i == 0 ? c.aviso : std::string()) + c.prompt);
        }
    }
}

TEST_F(Validadores, GradosFueraDeRangoSeNombran) {
    const struct {
        Validador v;
        const char* texto;
        const char* aviso;
    } casos[] = {{verifica_latitud, "91.00.00 N", "A latitude cannot be above 90\xB0.\r"},
                 {verifica_longitud, "181.00.00 E", "A longitude cannot be above 180\xB0.\r"},
                 {verifica_latitud, "45.61.00 N", ""}};
    for (const auto& c : casos) {
        dialogos.calls.clear();
        corre(c.v, c.texto, {});
        ASSERT_EQ(dialogos.calls.size(), 1u);
        EXPECT_EQ(dialogos.calls[0].text.rfind(c.aviso, 0), 0u) << c.texto;
        EXPECT_EQ(dialogos.calls[0].text.find("above") != std::string::npos, *c.aviso != 0) << c.texto;
    }
}

TEST_F(Validadores, CancelarDejaElResultadoYLoDistingue) {
    const Validador todos[] = {verifica_fecha, verifica_fecha_datos, verifica_hora, verifica_gmt,
                               verifica_latitud, verifica_longitud};
    for (const Validador& v : todos) {
        bool ok = true;
        // Two failed answers, then an empty one.
        EXPECT_EQ(corre(v, "99/99/99:99", {"99/99/99:99", "x", ""}, &ok), "previo");
        EXPECT_FALSE(ok);
        EXPECT_EQ(texto_final, "");
        EXPECT_EQ(dialogos.inputs.size(), 0u);
        EXPECT_EQ(dialogos.calls.size(), 3u);
        dialogos.calls.clear();
    }
    // A caller passing one variable for both gets an empty text, not the old value.
    std::string uno = "31/02/2001";
    EXPECT_FALSE(verifica_fecha(uno, uno));
    EXPECT_EQ(uno, "");
}

TEST_F(Validadores, TextoVacioTomaLaRespuestaPropuesta) {
    EXPECT_EQ(corre(verifica_fecha, ""), "16/12/2026G");
    EXPECT_EQ(corre(verifica_hora, ""), "18:30: 5");
    EXPECT_EQ(corre(verifica_gmt, ""), "- 1: 0");
    EXPECT_EQ(corre(verifica_latitud, ""), "40.25.00 N");
    EXPECT_EQ(corre(verifica_longitud, ""), "003.42.00 W");
    EXPECT_TRUE(dialogos.calls.empty());
    // The home value is copied before the prompt can overwrite the text.
    dialogos.inputs = {"x", "10.00.00 S"};
    sujeto().lat_ubic = "bad";
    std::string r;
    EXPECT_TRUE(verifica_latitud(sujeto().lat_ubic, r));
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_EQ(dialogos.calls[1].proposed, "bad");
    EXPECT_EQ(r, "10.00.00 S");
}

TEST_F(Validadores, FechaDejaSusCamposYElMesDelAnio) {
    std::string texto = "1/3/2000j", resultado;
    EXPECT_TRUE(verifica_fecha(texto, resultado));
    EXPECT_EQ(texto, "01/03/");
    EXPECT_EQ(resultado, "01/03/2000J");
    EXPECT_EQ(fechas().dia_interes, 1);
    EXPECT_EQ(fechas().mes_interes, 3);
    EXPECT_EQ(fechas().anio_interes, 2000);
    EXPECT_EQ(fechas().dias_mes_anio[2], 29);  // Gregorian rule whatever the letter

    // Corrected at the prompt: the field's letter stays, the answer's is dropped.
    dialogos.inputs = {"28/2/1900g"};
    texto = "30/02/1900J";
    EXPECT_TRUE(verifica_fecha_datos(texto, resultado));
    EXPECT_EQ(resultado, "28/02/1900J");
    EXPECT_EQ(fechas().dias_mes_anio[2], 28);

    // After a cancel the fields are those of the last text that was split.
    dialogos.inputs = {"30/02/2004", ""};
    texto = "31/04/2001";
    EXPECT_FALSE(verifica_fecha(texto, resultado));
    EXPECT_EQ(fechas().dia_interes, 30);
    EXPECT_EQ(fechas().mes_interes, 2);
    EXPECT_EQ(fechas().anio_interes, 2004);
    EXPECT_EQ(fechas().dias_mes_anio[2], 29);
    EXPECT_EQ(resultado, "28/02/1900J");

    // And so does its calendar: a Julian leap day typed at the prompt of a
    // Julian date passes, whatever letter the answer carries.
    dialogos.inputs = {"29/2/1700g"};
    texto = "31/02/1700J";
    EXPECT_TRUE(verifica_fecha_datos(texto, resultado));
    EXPECT_EQ(resultado, "29/02/1700J");
    EXPECT_EQ(dialogos.calls.size(), 4u);
}

// A form with a calendar option beside its date box: the option names the
// calendar of a date without a letter, a typed letter its own; the option is
// not written into the result.
TEST_F(Validadores, ElCalendarioDelFormularioDaLaReglaDelBisiesto) {
    const Validador juliano = [](std::string& t, std::string& r) { return verifica_fecha_en_calendario(t, r, true); };
    const Validador gregoriano = [](std::string& t, std::string& r) {
        return verifica_fecha_en_calendario(t, r, false);
    };
    tabla(juliano, "Julian option",
          {{"29/02/1700", "29/02/1700"}, {"29/2/1900", "29/02/1900"}, {"29/02/1700g", nullptr},
           {"29/02/1701", nullptr}, {"01/03/1700", "01/03/1700"}});
    tabla(gregoriano, "Gregorian option",
          {{"29/02/1700", nullptr}, {"29/02/1700j", "29/02/1700J"}, {"29/02/2000", "29/02/2000"}});
}

TEST_F(Validadores, LosDemasNoTocanLaFechaDeInteres) {
    fechas().dia_interes = 7, fechas().mes_interes = 8, fechas().anio_interes = 1999;
    corre(verifica_hora, "1:2:3");
    corre(verifica_gmt, "+1:00");
    corre(verifica_latitud, "1.2.3 N");
    corre(verifica_longitud, "1.2.3 E");
    EXPECT_EQ(fechas().dia_interes, 7);
    EXPECT_EQ(fechas().mes_interes, 8);
    EXPECT_EQ(fechas().anio_interes, 1999);
}

// Texts already in the standard form, at the edges of their ranges: read as
// any other text would be.
TEST_F(Validadores, LaFormaNormalEnLosBordes) {
    TABLA(verifica_fecha, {"29/02/2000G", "29/02/2000G"}, {"29/02/1900G", nullptr}, {"31/12/9999j", "31/12/9999J"},
          {"00/01/2000G", nullptr}, {"01/13/2000G", nullptr}, {"01/00/2000", nullptr}, {"31/01/0000", "31/01/0000G"},
          {"30/04/2001J", "30/04/2001J"}, {"31/04/2001J", nullptr}, {"01/01/2001x", nullptr});
    TABLA(verifica_fecha_datos, {"05/03/1950", "05/03/1950"}, {"05/03/1950g", "05/03/1950G"});
    TABLA(verifica_hora, {"00:00:00", " 0: 0: 0"}, {"23:59:59", "23:59:59"}, {"09:05:07", " 9: 5: 7"},
          {"24:61:00", nullptr}, {"12:00:61", nullptr}, {"1a:00:00", " 1: 0: 0"});
    TABLA(verifica_gmt, {"+00:00", "+ 0: 0"}, {"-24:60", "-24:60"}, {"+05:30", "+ 5:30"}, {"+24:61", nullptr},
          {"-25:00", nullptr});
    TABLA(verifica_latitud, {"90.60.60 N", "90.60.60 N"}, {"00.00.00 s", "00.00.00 S"}, {"91.00.00 S", nullptr},
          {"00.61.00 N", nullptr}, {"00.00.61 S", nullptr}, {"45.30.15 E", nullptr});
    TABLA(verifica_longitud, {"180.60.60 E", "180.60.60 E"}, {"000.00.00 W", "000.00.00 W"},
          {"181.00.00 W", nullptr}, {"000.00.61 E", nullptr}, {"090.00.00 N", nullptr}, {"45.30.15 E", "045.30.15 E"});

    // A date leaves its fields and the month lengths of its year, and the
    // text may be its own result.
    fechas().dias_mes_anio[2] = 29;
    std::string t = "15/06/1900G";
    EXPECT_TRUE(verifica_fecha(t, t));
    EXPECT_EQ(t, "15/06/1900G");
    EXPECT_EQ(fechas().dia_interes, 15);
    EXPECT_EQ(fechas().mes_interes, 6);
    EXPECT_EQ(fechas().anio_interes, 1900);
    EXPECT_EQ(fechas().dias_mes_anio[2], 28);
    std::string texto = "15/06/1900G", resultado;
    EXPECT_TRUE(verifica_fecha(texto, resultado));
    EXPECT_EQ(texto, "15/06/");
}

// A caller that knows where a text comes from (an import) has that said
// above the pattern, and the prompt offers the failing text; the words are
// formed only when the user is asked.
TEST_F(Validadores, ElOrigenDelTextoVaEnLaPregunta) {
    int formados = 0;
    const Procedencia de = [&formados] {
        ++formados;
        return std::string("Importing Jane Doe 17.04.2024g (line 3):\rthe file holds the longitude \"181E00:00\".");
    };
    std::string texto = "181.00.00 E", resultado = "previo";
    dialogos.inputs = {"18.00 e"};
    EXPECT_TRUE(verifica_longitud_de(texto, resultado, de));
    EXPECT_EQ(resultado, "018.00.00 E");
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].title, "Verify Longitude Data");
    EXPECT_EQ(dialogos.calls[0].text, "Importing Jane Doe 17.04.2024g (line 3):\rthe file holds the longitude "
                                      "\"181E00:00\".\rA longitude cannot be above 180\xB0.\r<ddd.mm.ss <E/W>>");
    EXPECT_EQ(dialogos.calls[0].proposed, "181.00.00 E");
    EXPECT_EQ(formados, 1);

    // A text that passes asks nothing and forms nothing.
    dialogos.calls.clear();
    using ConOrigen = bool (*)(std::string&, std::string&, const Procedencia&);
    const std::pair<ConOrigen, const char*> validos[] = {{verifica_gmt_de, "+05:00"},
                                                         {verifica_hora_de, "08:00:00"},
                                                         {verifica_latitud_de, "47.22.00 N"},
                                                         {verifica_fecha_de, "17/04/2024G"}};
    for (auto [v, t] : validos) {
        std::string x = t, r;
        EXPECT_TRUE(v(x, r, de)) << t;
    }
    EXPECT_TRUE(dialogos.calls.empty());
    EXPECT_EQ(formados, 1);

    // A zone with two signs is asked for again like any other malformed one.
    texto = "--5:00";
    resultado = "previo";
    EXPECT_FALSE(verifica_gmt_de(texto, resultado, de));
    EXPECT_EQ(resultado, "previo");
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].proposed, "--5:00");
    EXPECT_EQ(dialogos.calls[0].title, "Verify Diff. GMT Data");
}

// The standard form of a text without asking anything.
TEST_F(Validadores, LaFormaSinPreguntar) {
    EXPECT_EQ(forma_gmt("-01:00"), "- 1: 0");
    EXPECT_EQ(forma_gmt("5:30"), "+ 5:30");
    EXPECT_EQ(forma_gmt("--5:00"), std::nullopt);
    EXPECT_EQ(forma_gmt(""), std::nullopt);  // not the home zone
    EXPECT_EQ(forma_latitud("5.7S"), "05.07.00 S");
    EXPECT_EQ(forma_latitud("00:00:00 N"), std::nullopt);
    EXPECT_EQ(forma_longitud("8.40 e"), "008.40.00 E");
    EXPECT_EQ(forma_longitud("181.00.00 E"), std::nullopt);
    EXPECT_TRUE(dialogos.calls.empty());
}
