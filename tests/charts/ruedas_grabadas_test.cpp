// Every wheel of the program below the clicks charts, drawn for two fixed
// charts on recording surfaces and compared primitive for primitive with the
// recordings kept in tests/data/ruedas (the clicks wheels: tests/clicks).
#include "drawing/tipo_carta.hpp"
#include "support/rutas.hpp"
#include "charts/entorno.hpp"
#include "charts/cartas_grabadas.hpp"
#include "support/grabacion.hpp"

#include "app/rueda_calculo.hpp"
#include "charts/bolsillo_cabecera.hpp"
#include "charts/bolsillo_rueda.hpp"
#include "charts/draconica.hpp"
#include "charts/familia.hpp"
#include "charts/radix.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/comparada.hpp"
#include "drawing/dibujo.hpp"
#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/rueda_radix.hpp"
#include "drawing/tablas_carta.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <functional>

namespace vt::charts {
namespace {

using platform::RecordingSurface;
using vt::prueba::grabacion;

// The two strings select the chart loaded by SetUp and the wheel drawn by dibuja; joined by an
// underscore they also name the recording.
struct Caso {
    const char* carta;
    const char* rueda;
};

// Sets up fixed settings and one of two charts, draws the named wheel through dibuja and hands
// back its recording as text. The settings and the current chart are shared by the whole program,
// so a change to a value set here can alter the recordings of many wheels at once.
class RuedasGrabadas : public prueba::EntornoVentana, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        // The base set-up runs first and the values below are laid over it.
        EntornoVentana::SetUp();
        drawing::carga_glifos_de((::vt::test::supplied_dir() + "/"), "std");
        auto& a = settings::ajustes_perfil();
        auto& colores = settings::ajustes_colores();
        auto& orbes = settings::ajustes_orbes();
        a.version_programa = "6.97";
        a.lineas_consejero[1] = "Counsel One";
        a.muestra_consejero = true;
        colores.paleta_colores[1] = platform::rgb(200, 0, 0);
        colores.paleta_colores[2] = platform::rgb(0, 0, 200);
        // Gives 2 to odd rows and 1 to even ones, so neighbouring rows differ.
        for (int k = 1; k <= 15; ++k) orbes.tabla_aspectos[k][2] = k % 2 + 1;
        for (int b = 1; b <= 19; ++b) {
            orbes.tabla_cuerpos[b][2] = b % 2 + 1;
            orbes.tabla_cuerpos_sinastria[b][0] = 1;
        }
        const bool primera = std::string(GetParam().carta) == "a";
        // Chart a is drawn with all nine drawing options, the Huber mode and the years switched
        // on; chart b keeps what the base set-up left. Each wheel is thus recorded under two sets
        // of options.
        if (primera) {
            for (int i = 0; i <= 8; ++i) a.opciones_dibujo[i] = 1;
            drawing::aspectos().modo_huber = true;
            drawing::carta().muestra_anios = true;
        }
        carga(primera ? prueba::carta_a() : prueba::carta_b());
        engine::sujeto().nombre_cli = primera ? "Ana Prueba" : "Bruno Ensayo";
        engine::sujeto().fecha_cli = primera ? "16/03/1990" : "04/07/1962";
        auto& k = dibujo;
        k.titulo = [] { return std::string("RADIX Chart for someone"); };
        // dibujo only points at these surfaces. They are members of the fixture, so they last as
        // long as the test that draws on them.
        k.pic_pos = &pos;
        k.pic_cas = &cas;
        k.pic_datos = &datos;
        ventana.set_font_name("MS Sans Serif");
    }

    // The page's destino, its scale set.
    drawing::Destino pagina(RecordingSurface& s, bool vertical) {
        // The page is 18000 by 12000 units, with the sides exchanged for portrait.
        s.set_scale(0, 0, vertical ? 12000 : 18000, vertical ? 18000 : 12000);
        // The surface itself decides: lienzo is the preview, and another surface counts as the
        // printer.
        return &s == &lienzo ? drawing::Destino::previa : drawing::Destino::impresora;
    }

    // Each branch prepares the chart, draws in a fixed order and returns the recording of the
    // surfaces it used. Recordings are compared primitive for primitive, so swapping two drawing
    // calls changes the result even if the picture looks the same.
    std::string dibuja(const std::string& rueda) {
        // Holds addresses, so grabacion reads the surfaces as they stand after the drawing. The
        // side surfaces are listed for every window wheel, which also shows up anything drawn on
        // them by mistake.
        const vt::prueba::Superficies ventanas{{"window", &ventana}, {"positions", &pos}, {"cusps", &cas}, {"zones", &datos}};
        if (rueda == "radix_window") {
            copia_rueda(vt::drawing::carta_en_vigor());
            drawing::grafica_radix(dibujo, drawing::carta(), marco_radix(ventana.scale_width(), ventana.scale_height()));
            drawing::tabla_zonas_casas(dibujo, vt::drawing::carta());
            return grabacion(ventanas);
        }
        if (rueda == "radix_portrait" || rueda == "radix_landscape" || rueda == "radix_printer") {
            copia_rueda(vt::drawing::carta_en_vigor());
            const bool vertical = rueda == "radix_portrait";
            // Portrait and landscape go to the preview canvas. The printer case is a landscape
            // page too, since vertical is true for radix_portrait alone.
            RecordingSurface& s = rueda == "radix_printer" ? printer : lienzo;
            const drawing::Destino d = pagina(s, vertical);
            if (vertical) {
                // The wheel is the inner call, so it is drawn before the title, which needs the
                // geometry it returns. The portrait page gets no tables.
                pr_titulo_carta(s, drawing::pr_grafica_radix_vertical(s, d, vt::drawing::carta(), dibujo.caption()), vt::drawing::carta());
            } else {
                const drawing::GeometriaCarta g = drawing::pr_grafica_radix(s, d, vt::drawing::carta(), dibujo.caption());
                pr_titulo_carta(s, g, vt::drawing::carta());
                drawing::pr_tablas(s, g, vt::drawing::carta_en_vigor());
            }
            drawing::pie_pagina_pr(s, dibujo.caption());
            return grabacion({{"page", &s}});
        }
        if (rueda == "draconic_window") {
            // The kind is published and the chart transformed before the first drawing call, as
            // the wheel is drawn from the shared chart.
            drawing::publica_tipo_carta(drawing::TipoCarta::Draconica);
            transforma_draconica(vt::drawing::carta_en_vigor());
            drawing::grafica_radix(dibujo, drawing::carta(), marco_draconica(ventana.scale_width(), ventana.scale_height()));
            return grabacion(ventanas);
        }
        if (rueda == "draconic_page") {
            drawing::publica_tipo_carta(drawing::TipoCarta::Draconica);
            transforma_draconica(vt::drawing::carta_en_vigor());
            const drawing::GeometriaCarta g = drawing::pr_grafica_radix(lienzo, pagina(lienzo, false), vt::drawing::carta(), dibujo.caption());
            // Here the tables come before the title, the other way round from the radix landscape
            // page.
            drawing::pr_tablas(lienzo, g, vt::drawing::carta_en_vigor());
            pr_titulo_draconica(lienzo, g, vt::drawing::carta_en_vigor());
            drawing::pie_pagina_pr(lienzo, dibujo.caption());
            return grabacion({{"page", &lienzo}});
        }
        if (rueda == "family_window") {
            parametros_familia(vt::drawing::carta_en_vigor());
            grafica_familia(dibujo, vt::drawing::carta_en_vigor(), marco_familia(ventana.scale_width(), ventana.scale_height()));
            return grabacion(ventanas);
        }
        if (rueda == "family_page") {
            parametros_familia(vt::drawing::carta_en_vigor());
            // The text and the tables are placed by the geometry that the wheel returns, so the
            // wheel has to come first.
            const drawing::GeometriaCarta g = pr_grafica_familia(lienzo, pagina(lienzo, false), vt::drawing::carta_en_vigor());
            pr_texto_familia(lienzo, g, vt::drawing::carta_en_vigor());
            drawing::pr_tablas(lienzo, g, vt::drawing::carta_en_vigor());
            drawing::pie_pagina_pr(lienzo, dibujo.caption());
            return grabacion({{"page", &lienzo}});
        }
        if (rueda == "comparison_window" || rueda == "comparison_page") {
            auto& e = drawing::carta();
            copia_rueda(vt::drawing::carta_en_vigor());
            // The second wheel is made from the first, so copia_rueda must have run. Cusps turn by
            // 47 degrees and planets by 101, which shifts the planets 54 degrees against the
            // houses. fmod keeps the result below 360: a planet at 300 goes to 401 and lands on
            // 41.
            for (int h = 1; h <= 12; ++h) e.cuspides_2[h] = std::fmod(e.cuspides[h] + 47, 360);
            for (int b = 1; b <= 19; ++b) e.planetas_2[b] = std::fmod(e.pos_planetas[b] + 101, 360);
            if (rueda == "comparison_window") {
                // The frame is worked out here from the window's size: a width of 640 would put
                // the centre at about 376.5 and give a radius of 192.
                drawing::GeometriaCarta m;
                m.centro_x = ventana.scale_width() / 1.7;
                m.centro_y = ventana.scale_height() / 2.08;
                m.radio_carta = 0.6 * ventana.scale_width() / 2;
                m.escala_x = ventana.scale_width() / 640;
                m.escala_y = ventana.scale_height() / 480;
                drawing::grafica_comparada(dibujo, drawing::carta(), m, 2);
                return grabacion(ventanas);
            }
            drawing::pr_grafica_comparada(lienzo, pagina(lienzo, false), drawing::carta(), 2);
            return grabacion({{"page", &lienzo}});
        }
        if (rueda == "pocket_window") {
            grafica_rp(ventana, vt::drawing::carta_en_vigor(), parametros_rp(ventana, vt::drawing::carta_en_vigor()));
            texto_pocket(ventana, vt::drawing::carta_en_vigor());
            drawing::pie_pagina(ventana);
            return grabacion(ventanas);
        }
        if (rueda == "pocket_page") {
            const drawing::Destino d = pagina(lienzo, false);
            const drawing::GeometriaCarta g =
                pr_grafica_rp(lienzo, d, vt::drawing::carta_en_vigor(), pr_parametros_rp(lienzo, vt::drawing::carta_en_vigor()));
            pr_texto_huca(lienzo, vt::drawing::carta_en_vigor(), g);
            drawing::pie_pagina_pr(lienzo, dibujo.caption());
            return grabacion({{"page", &lienzo}});
        }
        if (rueda == "calculation_wheel") {
            // This wheel has a square surface of its own, recorded under the name panel, and
            // leaves the fixture's windows out.
            RecordingSurface panel(480, 480);
            app::grafica_W(panel, vt::drawing::carta());
            return grabacion({{"panel", &panel}});
        }
        if (const drawing::ParametrosRueda* fila = fila_sola(rueda)) {
            copia_rueda(vt::drawing::carta_en_vigor());
            // The row, not the ending of the wheel's name, tells window from page: a unit of 1
            // means a window.
            const bool papel = fila->marco.unidad != 1;
            RecordingSurface& s = papel ? lienzo : ventana;
            // Must come before the geometry, because pagina sets the scale that scale_width and
            // scale_height report.
            const drawing::Destino d = papel ? pagina(lienzo, false) : drawing::Destino::ventana;
            const drawing::GeometriaCarta g =
                drawing::geometria_rueda(*fila, s.scale_width(), s.scale_height(), drawing::carta().cuspides[1]);
            drawing::dibuja_rueda(s, d, g, *fila, datos_sola(rueda, papel));
            return papel ? grabacion({{"page", &s}}) : grabacion(ventanas);
        }
        // Reached when neither a branch above nor the table in fila_sola knows the name. The empty
        // string then stops DrawsAsRecorded before it compares anything.
        ADD_FAILURE() << "no such wheel " << rueda;
        return {};
    }

    // Rows whose windows stand in later folders: the composer alone, with the
    // chart handed over as those windows hand it.
    static const drawing::ParametrosRueda* fila_sola(const std::string& rueda) {
        static const std::pair<const char*, const drawing::ParametrosRueda*> filas[] = {
            {"harmonic_window", &drawing::rueda_armonica_ventana},
            {"clicks_window", &drawing::rueda_clicks_ventana},
            {"clicks_page", &drawing::rueda_clicks_papel},
            {"rays_window", &drawing::rueda_rayos_ventana},
            {"rays_page", &drawing::rueda_rayos_papel},
            {"radiation_window", &drawing::rueda_radiacion_ventana},
            {"radiation_page", &drawing::rueda_radiacion_papel},
        };
        // The comparison is by content, as rueda is a std::string. An unknown name gives null,
        // which dibuja takes as no such row.
        for (const auto& [nombre, fila] : filas)
            if (rueda == nombre) return fila;
        return nullptr;
    }

    // Chooses by the start of the name, with radiation as the remaining case. It also writes to
    // shared state: the second wheel of the chart for clicks and the fill colour for radiation.
    drawing::DatosRueda datos_sola(const std::string& rueda, bool papel) {
        auto& e = drawing::carta();
        const auto& orbes = settings::ajustes_orbes();
        const bool huber = drawing::aspectos().modo_huber;
        if (rueda == "harmonic_window") {
            drawing::DatosRueda d = drawing::datos_carta(vt::drawing::carta(), orbes.n_cuerpos, orbes.tabla_cuerpos);
            d.varias_ruedas = false;
            return d;
        }
        // rfind with position 0 tests the beginning only, so clicks_window and clicks_page both
        // match.
        if (rueda.rfind("clicks", 0) == 0) {
            // Person O: the chart turned, its signs starting 20 degrees on.
            for (int h = 1; h <= 12; ++h) e.cuspides_2[h] = std::fmod(e.cuspides[h] + 47, 360);
            for (int b = 1; b <= 11; ++b) e.planetas_2[b] = std::fmod(e.pos_planetas[b] + 101, 360);
            // The signs start at 20, 50 and so on up to 350 for the twelfth.
            for (int k = 1; k <= 12; ++k) signos_2[k] = std::fmod(30.0 * (k - 1) + 20, 360);
            // Eleven bodies, the same number as the loop above fills in planetas_2.
            drawing::DatosRueda d = drawing::datos_carta(vt::drawing::carta(), 11, orbes.tabla_cuerpos);
            d.inicio_signos_2 = signos_2;
            d.aspectos_propios = true;
            return d;
        }
        if (rueda.rfind("rays", 0) == 0) {
            drawing::DatosRueda d = drawing::datos_carta(vt::drawing::carta(), drawing::fija_num_puntos(), orbes.tabla_cuerpos);
            // A window shows the zones in either mode, a page only in Huber mode. The years need
            // the Huber mode and the chart's own switch, both of which SetUp turns on for chart a.
            d.zonas = !papel || huber;
            d.anios = huber && e.muestra_anios;
            d.tipo_carta = drawing::TipoCarta::Natal;
            return d;
        }
        // Set before the wheel is drawn, because dibuja calls this method to build an argument of
        // dibuja_rueda.
        settings::ajustes_colores().color_relleno = platform::rgb(255, 255, 0);
        drawing::DatosRueda d = drawing::datos_carta(vt::drawing::carta(), 11, orbes.tabla_cuerpos);
        d.zonas = true;
        return d;
    }

    RecordingSurface pos{200, 300}, cas{200, 300}, datos{260, 300};
    // A member and not a local of datos_sola, because the wheel is drawn after that method has
    // returned. Entry 0 is unused.
    double signos_2[13] = {};
};

TEST_P(RuedasGrabadas, DrawsAsRecorded) {
    if (std::string(GetParam().rueda) == "radix_printer") {
        // Replaced before dibuja runs, so that pagina sets its scale on the new surface. The
        // assignment keeps the member's address, by which pagina tells it from lienzo.
        printer = RecordingSurface(6600, 5100, 2.4);
        printer.set_scale_mode(platform::ScaleMode::Twips);
    }
    const std::string hoy = dibuja(GetParam().rueda);
    ASSERT_FALSE(hoy.empty());
    // The recording is looked up by chart and wheel, for instance a_radix_window.
    vt::prueba::compara_con_grabada(std::string(GetParam().carta) + "_" + GetParam().rueda, hoy);
}

// Two charts by twenty wheels make forty cases. A wheel added here also needs a branch in dibuja
// or a row in fila_sola, and a recording for each chart.
std::vector<Caso> casos() {
    std::vector<Caso> v;
    for (const char* c : {"a", "b"})
        for (const char* r : {"radix_window", "radix_portrait", "radix_landscape", "radix_printer",
                              "draconic_window", "draconic_page", "comparison_window", "comparison_page",
                              "pocket_window", "pocket_page", "calculation_wheel", "family_window", "family_page",
                              "harmonic_window", "clicks_window", "clicks_page", "rays_window", "rays_page",
                              "radiation_window", "radiation_page"})
            v.push_back({c, r});
    return v;
}

// The test gets the same name as its recording. GoogleTest takes only letters, digits and
// underscores here, and refuses duplicates, so wheel names must keep to that.
INSTANTIATE_TEST_SUITE_P(Todas, RuedasGrabadas, ::testing::ValuesIn(casos()),
                         [](const auto& i) { return std::string(i.param.carta) + "_" + i.param.rueda; });

} // namespace
} // namespace vt::charts
