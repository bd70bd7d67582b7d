// The five chart tables on a real radix, in their window form and on the
// page the dispatcher lays out; the harmonic prompt and chart.
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "forecast/entorno.hpp"

#include "charts/estado.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "tables/carta_armonica.hpp"
#include "tables/pagina_tabla.hpp"
#include "tables/posiciones.hpp"
#include "drawing/zonas_casas.hpp"
#include "tables/tablas_texto.hpp"

#include <cmath>
#include <optional>
#include <tuple>

namespace vt::tables {
namespace {

using platform::Primitive;

// Adds to the forecast environment the names, codes, colours and fonts the tables write with.
// Three recording surfaces are kept apart: papel for pages, caja for the window form, and otra in
// the printer's place.
class Tablas : public forecast::prueba::Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        auto& a = settings::ajustes_colores();
        auto& fuentes = settings::ajustes_fuentes();
        auto& perfil = settings::ajustes_perfil();
        auto& a_textos = settings::ajustes_textos();
        auto& orbes = settings::ajustes_orbes();
        fuentes.fuente_texto = "Texto";
        fuentes.fuente_simbolos = "Simbolos";
        perfil.version_programa = "6.97E";
        a.color_fuego = 0x0000FF;
        a.color_tierra = 0x00FF00;
        a.color_aire = 0xFFFF00;
        a.color_agua = 0xFF0000;
        // Index 0 is a filler, as bodies count from 1. The first fourteen names are padded to 11
        // characters and the two angles begin with a blank; the tests search for these exact
        // beginnings.
        static const char* const nombres[17] = {
            "",            "SUN        ", "MOON       ", "MERCURY    ", "VENUS      ", "MARS       ",
            "JUPITER    ", "SATURN     ", "URANUS     ", "NEPTUNE    ", "PLUTO      ", "TNN T NOD N",
            "TNS T NOD S", "MNN M NOD N", "MNS M NOD S", " MC",         " AC"};
        for (int i = 1; i <= 16; ++i) a_textos.nombres_cuerpos[i] = nombres[i];
        // Body 1 gets the code a, body 2 b, and so on to s for body 19, so a cell in the listings
        // can be recognised by its first letter.
        for (int i = 1; i <= 19; ++i) orbes.codigos_cuerpos[i][1] = std::string(1, char('a' + i - 1));
        impresion = platform::print_state();
        // Anything sent to the printer instead of the surface passed in ends up in the log of
        // otra. The function holds a pointer to this fixture, so TearDown must put the old print
        // state back before the object goes.
        platform::print_state().printer = [this]() -> platform::Surface& { return otra; };
        cliente();
    }
    void TearDown() override {
        platform::print_state() = impresion;
        Entorno::TearDown();
    }
    static std::vector<Primitive> textos(const platform::RecordingSurface& s) {
        return s.of_kind(Primitive::Kind::Text);
    }
    // Returns the first text that begins with the given words, or null. The pointer leads into the
    // vector passed in, so that vector must be kept as long as the result is used.
    static const Primitive* busca(const std::vector<Primitive>& t, const std::string& empieza) {
        for (const auto& p : t)
            if (p.text.rfind(empieza, 0) == 0) return &p;
        return nullptr;
    }
    // Uses the same test on the beginning as busca, so a name also counts when more text follows
    // it in the same piece.
    static int cuantos(const std::vector<Primitive>& t, const std::string& empieza) {
        int n = 0;
        for (const auto& p : t) n += p.text.rfind(empieza, 0) == 0;
        return n;
    }

    const std::string encabezado = "HUBER BRUNO\r17/ 3/1987 09:15\rWien\r[label]";
    platform::RecordingSurface papel{1200, 800, 15};  // 18000 x 12000 twips
    platform::RecordingSurface otra{100, 100, 15};
    platform::RecordingSurface caja{800, 600, 15};
    platform::PrintState impresion;
};

TEST_F(Tablas, EveryPageDrawsOnTheSurfaceItIsGivenFromItsMargin) {
    papel.set_scale_mode(platform::ScaleMode::Twips);
    // Each code is paired with the start of a text from the body of its page, which shows that the
    // table itself was drawn and not just the heading.
    const std::pair<const char*, const char*> casos[] = {
        {"DAT", "RADIX Data"}, {"SPE", "-S P E C U L U M"}, {"CAR", "   Harmonic 1 "},
        {"PME", "TABLE 1: MIDPOINTS STRUCTURES"}, {"PAR", " 1 "}};
    for (const auto& [codigo, primera] : casos) {
        // The log gathers everything drawn, so it is emptied for each page; otherwise busca could
        // return a text of the page before.
        papel.log.clear();
        drawing::aspectos().modo_huber = true;
        pagina_tabla(papel, codigo, "", encabezado);
        EXPECT_TRUE(otra.log.empty()) << codigo;
        EXPECT_TRUE(drawing::aspectos().modo_huber) << codigo;
        const auto t = textos(papel);
        const Primitive* titulo = busca(t, titulo_tabla(codigo));
        ASSERT_TRUE(titulo) << codigo;
        EXPECT_EQ(titulo->x1, 5000);
        EXPECT_EQ(titulo->y1, 500);
        const Primitive* p = busca(t, primera);
        ASSERT_TRUE(p) << codigo;
        EXPECT_GE(p->y1, 1500 - 10) << codigo;  // harmonics and midpoints move up before a heading
        // Every table line from the margin on; the harmonics' rows keep
        // their text columns from the edge (column 3, inside the margin).
        if (std::string(codigo) == "CAR") continue;
        // The heights from 1500 to 10800 take in the table rows and leave out the header above and
        // the foot of the page below.
        for (const auto& x : t)
            if (x.y1 >= 1500 && x.y1 < 0.9 * 12000) {
                EXPECT_GE(x.x1, 250) << codigo << ": " << x.text;
            }
    }
}

TEST_F(Tablas, RadixDataShowsTheUniversalMomentAndKeepsItsColumns) {
    caja.set_font_name("Arial");
    caja.set_font_size(8.25);
    auto& en_pantalla = drawing::carta();
    // The -1 marks are values no cusp can have. They are still there at the end only if the table
    // works out its house points without writing to the chart on display.
    en_pantalla.cuspides[1] = en_pantalla.punto_bajo[1] = -1;
    datos_texto(caja, false);
    const auto t = textos(caja);
    std::string fecha, hora;
    app::momento_universal(fecha, hora);
    ASSERT_TRUE(busca(t, " Date = " + fecha));
    EXPECT_TRUE(busca(t, " GMT  = " + hora));  // the universal time, not the local 09:15
    EXPECT_NE(hora, "09:15:00");
    EXPECT_TRUE(busca(t, " Sideral Time= "));
    EXPECT_TRUE(busca(t, " [LT:09:15:00-Wien/AT]"));
    EXPECT_TRUE(busca(t, "             LONGITUDE          LATITUDE   RIGHT ASC DECLINACI\xD3N"));
    for (const char* e : {"SUN        ", "TNN T NOD N", " MC", " AC", " FP", " SP", " Vx"})
        EXPECT_EQ(cuantos(t, e), 1) << e;
    // The antiscion (the last position text of a row) stands in one column
    // for rows with and without a daily motion.
    auto ultimo_grado = [&](const std::string& etiqueta) {
        const Primitive* fila = busca(t, etiqueta);
        double x = 0;
        for (const auto& p : t)
            if (p.y1 == fila->y1 && p.font.name == "Texto" && p.text.find('\xB0') != std::string::npos) x = p.x1;
        return x;
    };
    // The Sun has a daily motion and the node has none; equal columns show that the missing field
    // still takes up its room.
    EXPECT_DOUBLE_EQ(ultimo_grado("SUN        "), ultimo_grado("TNN T NOD N"));
    EXPECT_DOUBLE_EQ(ultimo_grado(" MC"), ultimo_grado(" Vx"));
    // The house points of the radix cusps, the chart on display left alone.
    const double* cusps = engine::motor().cuspides_natal;
    // The low points are worked out here from the radix cusps alone, and punto_casa gives the
    // wording, so the table must show exactly what those cusps lead to. The first, a middle and
    // the last house stand for the twelve.
    const drawing::ZonasCasas z = drawing::zonas_de_casas(cusps);
    for (int i : {1, 7, 12}) {
        EXPECT_TRUE(busca(t, punto_casa(i, cusps[i]).texto)) << i;
        EXPECT_TRUE(busca(t, punto_casa(i, z.bajo[i]).texto)) << i;
    }
    EXPECT_DOUBLE_EQ(en_pantalla.cuspides[1], -1);
    EXPECT_DOUBLE_EQ(en_pantalla.punto_bajo[1], -1);

    papel.set_scale_mode(platform::ScaleMode::Twips);
    // On paper the same data has a heading with the name, English column titles and a daily motion
    // column, and the local time line is left out.
    pagina_tabla(papel, "DAT", "", encabezado);
    const auto p = textos(papel);
    EXPECT_TRUE(busca(p, "RADIX Data  TROPIC    for HUBER BRUNO"));
    EXPECT_TRUE(busca(p, "Longitude= 016.22.00 E"));
    EXPECT_TRUE(busca(p, "                       LONGITUDE          LATITUDE   RIGHT ASC DECLINATION   DAYLY MOV"));
    EXPECT_FALSE(busca(p, " [LT:"));
}

TEST_F(Tablas, SpeculumTwelveRowsOnScreenElevenOnPaper) {
    speculo(caja, false);
    auto t = textos(caja);
    EXPECT_TRUE(busca(t, "TNS T NOD S"));
    EXPECT_TRUE(busca(t, "MCRA: "));
    papel.set_scale_mode(platform::ScaleMode::Twips);
    pagina_tabla(papel, "SPE", "", encabezado);
    t = textos(papel);
    EXPECT_TRUE(busca(t, "TNN T NOD N"));
    // The twelfth row is drawn on screen only; the page ends with TNN T NOD N as the eleventh.
    EXPECT_FALSE(busca(t, "TNS T NOD S"));
    EXPECT_TRUE(busca(t, "                        RA       DECL         MDO       POLE        OA/OD "));
    // Oblique ascensions stay for the primary directions.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_GE(engine::motor().ascension_oblicua[i], 0) << i;
        EXPECT_LT(engine::motor().ascension_oblicua[i], 360) << i;
    }
}

TEST_F(Tablas, SpeculumOfABodyWithoutSemiArcKeepsTheRestOfTheTable) {
    engine::sujeto().lat_cli = " 80.00.00 N";  // some bodies never rise or set here
    speculo(caja, false);
    const auto t = textos(caja);
    int filas = 0;
    // Each of the twelve names is counted by its beginning, so the total is 12 only if no row is
    // dropped or written twice, even where a body has no semi-arc.
    for (int i = 1; i <= 12; ++i) filas += cuantos(t, settings::ajustes_textos().nombres_cuerpos[i]);
    EXPECT_EQ(filas, 12);
}

TEST_F(Tablas, HarmonicsFillTheTableAndTheirColumns) {
    armonicas(caja, false);
    // The first index is the body, the second the harmonic. Harmonic n is n times the longitude
    // less whole turns: for 356 degrees the fifth is 1780 - 1440 = 340.
    const auto& h = tablas().tabla_armonicos;
    const double sol = engine::motor().posiciones_natal[1][1];
    EXPECT_DOUBLE_EQ(h[1][1], sol);
    EXPECT_DOUBLE_EQ(h[1][5], std::fmod(5 * sol, 360.0));
    // Drawing the listing also sets the label of the first chart window, which is why this is
    // checked after the call.
    EXPECT_EQ(charts::ventanas_carta().rotulo_carta_1, "HUBER BRUNO");
    const auto t = textos(caja);
    // One cell for each harmonic from 1 to 18. The other texts of the listing must not begin with
    // a small a, or the count would be off.
    EXPECT_EQ(cuantos(t, "a"), 18);  // the Sun's code in front of each of its cells
    const Primitive* sol_pantalla = busca(t, "a");
    const double w = caja.average_char_width();  // at 7.5 points
    // Columns count from 1, so column 2 begins one character width from the edge.
    EXPECT_NEAR(sol_pantalla->x1, 1 * w, 1e-9);  // column 2

    papel.set_scale_mode(platform::ScaleMode::Twips);
    pagina_tabla(papel, "CAR", "", encabezado);
    const auto p = textos(papel);
    const Primitive* sol_papel = busca(p, "a");
    ASSERT_TRUE(sol_papel);
    // The page ends in another font setting, so the size of the rows is set again before the width
    // is measured.
    papel.set_font_size(9);
    EXPECT_NEAR(sol_papel->x1, 2 * papel.average_char_width(), 1e-9);  // column 3
    EXPECT_TRUE(busca(p, encabezado_armonicos(7, true)));
}

// The natal tables count houses as the radix does, also when they are
// written or printed with a nodal chart on display.
TEST_F(Tablas, HousesAreTheRadixsWhateverKindIsOnDisplay) {
    using Tabla = void (*)(platform::Surface&, bool);
    for (Tabla tabla : {Tabla{armonicas}, Tabla{partes_arab}}) {
        // Publishes the chart kind, empties the log, draws the table and returns its texts in
        // order. Places and fonts are left out, as only the house numbers and other wording are
        // compared.
        auto escrita = [&](drawing::TipoCarta tipo) {
            drawing::publica_tipo_carta(tipo);
            caja.log.clear();
            tabla(caja, false);
            std::vector<std::string> v;
            for (const auto& p : textos(caja)) v.push_back(p.text);
            return v;
        };
        const auto radix = escrita(drawing::TipoCarta::Radix);
        EXPECT_EQ(escrita(drawing::TipoCarta::Nodal), radix);
    }
    // The kind on display is shared state, so it goes back to the radix once both tables have been
    // tried.
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
}

TEST_F(Tablas, ArabicPartsColumnsOnScreenAndPaper) {
    partes_arab(caja, false);
    auto t = textos(caja);
    const Primitive* s = busca(t, "SPIRIT");
    ASSERT_TRUE(s);
    // Column 5 on screen, four character widths from the edge.
    EXPECT_NEAR(s->x1, 4 * caja.average_char_width(), 1e-9);
    // The captions follow no single pattern: the one for DAT has a blank in front and two before
    // the name.
    EXPECT_EQ(caption_tabla("PAR"), "Arabic Parts for HUBER BRUNO");
    EXPECT_EQ(caption_tabla("DAT"), " RADIX Data  TROPIC    for  HUBER BRUNO");
}

TEST_F(Tablas, HarmonicPromptAnswers) {
    // An empty result means the answer is refused. Halves round to the even number, so 2.5 gives 2
    // and 3.5 gives 4, and 18 is the highest harmonic. Blanks around a number are accepted,
    // letters after it are not. A comparison also refuses 1, and 1.5 although that would round to
    // 2.
    constexpr OrdenArmonica D = OrdenArmonica::dibuja, C = OrdenArmonica::compara;
    const std::tuple<const char*, OrdenArmonica, std::optional<int>> casos[] = {
        {"5", D, 5},    {"2.5", D, 2},  {"3.5", D, 4},  {" 18 ", D, 18}, {"0", D, {}},
        {"19", D, {}},  {"-3", D, {}},  {"abc", D, {}}, {"", D, {}},     {"0.3", D, {}},
        {"1", C, {}},   {"7", C, 7},    {"1.5", C, {}}, {"5x", D, {}},
        // Draw Chart rounds answers under 1: 0.7 and 0.99 draw harmonic 1,
        // 0.5 rounds to the even 0 and draws nothing.
        {"0.7", D, 1},  {"0.99", D, 1}, {"0.51", D, 1}, {"0.5", D, {}},  {"0.7", C, {}},
    };
    for (const auto& [r, orden, n] : casos) EXPECT_EQ(numero_armonico(r, orden), n) << r;
}

TEST_F(Tablas, HarmonicChartAndComparisonFromTheListing) {
    // The listing has to be drawn first, since it fills the table from which both the chart and
    // the comparison take their positions.
    armonicas(caja, false);
    auto& h = tablas().tabla_armonicos;
    // Written over the finished table to give a negative entry. The chart must take its size, 123,
    // while the table keeps the sign.
    h[3][5] = -123;  // a retrograde harmonic
    const CartaArmonica c = carta_armonica(5);
    EXPECT_EQ(c.tipo_carta, "HARMONIC  5");
    EXPECT_DOUBLE_EQ(c.pos_planetas[3], 123);
    EXPECT_DOUBLE_EQ(c.pos_planetas[1], std::fabs(h[1][5]));
    // Only the bodies are multiplied; the houses of a harmonic chart remain those of the radix.
    for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(c.cuspides[i], engine::motor().cuspides_natal[i]);
    drawing::EstadoCarta par;
    // The kind is set beforehand so that the check on NODAL below shows the comparison leaves it
    // alone.
    par.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Nodal);
    prepara_comparacion(par, 7);
    EXPECT_EQ(charts::ventanas_carta().rotulo_carta_2, "Harmonic 7");
    EXPECT_EQ(par.tipo.texto, "NODAL");
    // The second set of bodies takes the chosen harmonic and the first set harmonic 1, which is
    // the radix itself, both without sign.
    EXPECT_DOUBLE_EQ(par.planetas_2[2], std::fabs(h[2][7]));
    EXPECT_DOUBLE_EQ(par.pos_planetas[2], std::fabs(h[2][1]));
    EXPECT_DOUBLE_EQ(par.cuspides_2[10], engine::motor().cuspides_natal[10]);
}

} // namespace
} // namespace vt::tables
