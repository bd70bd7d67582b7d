#pragma once
// The window tests' world: a main window, scripted dialogs, the program's
// printer (a PDF in the working folder) and preview canvas, the supplied
// profile, orb file and glyph maps, and a real chart computed by the engine
// for a reference moment (21 January 1980, 21:52 UT, 8.2562 S, 22.8596 W),
// written as datosn.tmp and datos.tmp like the calculation window does.
#include "engine/estado.hpp"
#include "support/rutas.hpp"
#include "drawing/carta_comun.hpp"

#include "app/estado.hpp"
#include "charts/bolsillo_disposicion.hpp"
#include "charts/estado.hpp"
#include "data/peticion.hpp"
#include "drawing/glifos.hpp"
#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/tiempo.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/child_window.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/printer_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/idioma.hpp"
#include "settings/orbes.hpp"
#include "settings/perfil.hpp"
#include "app/ui/ventanas.hpp"

#include <QColor>
#include <QImage>

#include <cmath>
#include <string>

namespace vt::charts::prueba {

// A birth moment in universal time and its place (degrees, east negative).
struct Momento {
    double dia = 21, mes = 1, anio = 1980, hora = 21 + 52 / 60.0;
    double lat = -8.2562, lon_este = -22.8596;
    std::string fecha_hora = "19800121215200";  // yyyymmddhhmmss
};

class EntornoUi : public drawing::prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& a = settings::ajustes_perfil();
        auto& orbes = settings::ajustes_orbes();
        auto& fuentes = settings::ajustes_fuentes();
        platform::folders().program_folder = (::vt::test::supplied_dir() + "/");
        ASSERT_TRUE(settings::lee_perfil("Default.ts"));
        ASSERT_TRUE(settings::lee_orbes((::vt::test::supplied_dir() + "/Huber.orb")));
        orbes.archivo_orbes = "Huber";
        fuentes.fuente_texto = "Lucida Sans Typewriter";
        a.version_programa = "6.97E";
        a.opciones_dibujo[7] = 1;
        a.screen_width = 15000;
        app::app() = app::EstadoApp{};
        app::app().window_height = 11250;
        ventanas_carta() = EstadoVentanasCarta{};
        data::peticion() = data::EstadoPeticion{};
        bolsillo() = EstadoBolsillo{};
        drawing::glifos() = drawing::MapasGlifos{};
        drawing::carga_glifos_de((::vt::test::supplied_dir() + "/"), fuentes.estilo_glifos);
        platform::ui::install_print_targets();
        // Pages without a printer go to a PDF in this test's working folder.
        platform::ui::printer_surface().follow_default_printer();
        app::ui::prepara_vista_previa();
        principal.resize(1100, 850);
        principal.show();

        auto& s = engine::sujeto();
        s.nombre_cli = "Reference Client";
        s.fecha_cli = "21/01/1980G";
        natal = registro("Reference Client");
        escribe("datosn.tmp", {natal});
        escribe("datos.tmp", {natal});
    }
    void TearDown() override {
        drawing::glifos() = drawing::MapasGlifos{};
        EntornoCarta::TearDown();
    }

    // The chart record of the reference moment, as the calculation window writes it.
    static std::string registro(const std::string& nombre, const std::string& etiqueta = "[LT:22:52:00]",
                                const Momento& mo = {}) {
        auto& m = engine::motor();
        // KOCH by its stored name, so that the many tests this header serves
        // need not see the systems' header.
        m.sistema_casas = *engine::sistema_casas_de("KOCH");
        m.zodiaco = vt::engine::Zodiaco::tropical;
        const double lat = mo.lat, lon_este = mo.lon_este;
        const double packed = engine::decimal_a_sexa4(std::fabs(lat));
        m.latitud = lat < 0 ? -packed : packed;
        double dia = mo.dia, mes = mo.mes, anio = mo.anio, hora = mo.hora, lon = -lon_este;
        double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;
        engine::tiempo_sideral(dia, mes, anio, hora, lon, m.latitud, m.oblicuidad, m.ramc, j0, frac,
                               m.nodo_medio, eps, tsh, desp);
        engine::calcula_casas(dia, mes, anio, hora, lon, m.latitud, m.ramc, m.oblicuidad, tsh, desp);
        for (int c = 0; c < engine::n_codigos_cuerpo; ++c)
            engine::calcula_cuerpo(dia, mes, anio, hora, j0, frac, c, m.nodo_medio, m.ascension_recta,
                                   m.declinacion, eps, desp);
        drawing::prueba::Registro r;
        r.nombre = nombre;
        r.fecha_hora = mo.fecha_hora;
        r.latitud = (lat < 0 ? "-" : "+") + drawing::prueba::dms(std::fabs(lat), 2);
        r.longitud = (lon_este < 0 ? "+" : "-") + drawing::prueba::dms(std::fabs(lon_este), 3);
        drawing::prueba::copia_carta_calculada(r);
        r.etiqueta = etiqueta;
        return r.linea();
    }

    // The window wheels' area: the largest 4:3 one inside the window,
    // centred across (x0), from the top.
    struct Area {
        double x0, ancho, alto;
    };
    static Area area_rueda(platform::Surface& s, bool centrada = true) {
        const double SW = s.scale_width(), SH = s.scale_height();
        const double ancho = std::min(SW, SH * 4 / 3);
        return {centrada ? (SW - ancho) / 2 : 0, ancho, ancho * 3 / 4};
    }

    // For the figures windows: the supplied figure models and names, the
    // optional figures left out.
    static void textos_figuras() {
        auto& carpetas = platform::folders();
        auto& perfil = settings::ajustes_perfil();
        carpetas.data_folder = (::vt::test::supplied_dir() + "/");
        perfil.incluye_16_nuevas = perfil.incluye_incompletas = perfil.lineales_enlazadas = false;
        settings::carga_textos(carpetas.data_folder + "idiomaVT.mdb");
        settings::carga_nombres_figuras(carpetas.data_folder + "idiomaVT.mdb");
    }

    static int tinta(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)) != QColor(Qt::white)) ++n;
        return n;
    }
    bool existe(const std::string& nombre) const { return std::filesystem::exists(carpeta + nombre); }

    platform::ui::MainWindow principal;
    platform::ScriptedDialogs dialogos;
    platform::DialogsGuard guarda{dialogos};
    std::string natal;
};

} // namespace vt::charts::prueba
