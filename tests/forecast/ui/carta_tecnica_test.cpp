// The technique chart window on a real client: a solar return and a horary
// chart through the request, the record kept against other windows, the
// caption and header, the stored-event recomputation through recording
// hooks, the Balance entries by mode, the Options redraw of a horary chart
// and the pages. Pictures go to VT_CAPTURAS when it is set.
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/rutas.hpp"
#include "support/disposicion.hpp"
#include "support/trazos.hpp"
#include "charts/ui/entorno_ui.hpp"

#include <QApplication>

#include <cstdlib>

#include "app/calculo.hpp"
#include "charts/ui/abre.hpp"
#include "data/eventos.hpp"
#include "data/eventos_estado.hpp"
#include "data/ganchos_tecnicas.hpp"
#include "data/peticion.hpp"
#include "data/ui/twips.hpp"
#include "drawing/aspectos.hpp"
#include "forecast/tecnicas.hpp"
#include "forecast/ui/carta_tecnica.hpp"
#include "forecast/ui/listado_aspectos.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/preview_window.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/idioma.hpp"

namespace vt::forecast::ui {
namespace {

std::string t(int n) { return settings::ajustes_textos().textos[n]; }

class VentanaTecnica : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        auto& a = settings::ajustes_perfil();
        auto& textos = settings::ajustes_textos();
        textos.codigo_idioma = "EN";
        settings::carga_textos((::vt::test::supplied_dir() + "/idiomaVT.mdb"));
        platform::folders().temp_folder = carpeta;
        a.analisis_eventos = false;
        a.con_relocacion = false;
        a.corrige_precesion = false;
        drawing::aspectos().modo_huber = false;
        auto& s = engine::sujeto();
        s.nombre_cli = "HUBER BRUNO";
        s.fecha_cli = "17/03/1987G";
        s.hora_cli = "09:15:00";
        s.gmt_cli = "-01:00";
        s.lat_cli = " 48.13.00 N";
        s.lon_cli = "016.22.00 E";
        s.rotulo_natal = "[LT:09:15:00-Wien/AT]";
        const char* const nombres[] = {"", "SUN", "MOON", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN",
                                       "URANUS", "NEPTUNE", "PLUTO", "TNN", "TNS", "MNN", "MNS", " MC", " AC",
                                       " Vx", " FP", " SP"};
        for (int i = 1; i <= 19; ++i) settings::ajustes_textos().nombres_cuerpos[i] = nombres[i];
        app::natal();
        natal_cliente = primera_linea("datosn.tmp");
        instala_ganchos_tecnicas();
        instala_carta_h();
        data::eventos() = data::EstadoEventos{};
    }
    void TearDown() override {
        data::ganchos_tecnicas() = data::GanchosTecnicas{};
        data::ganchos_peticion() = data::GanchosPeticion{};
        if (CartaH* w = &carta_h()) delete w;
        EntornoUi::TearDown();
    }
    void foto(const std::string& nombre) {
        QApplication::processEvents();
        if (const char* d = std::getenv("VT_CAPTURAS"))
            principal.grab().save(QString::fromStdString(std::string(d) + "/" + nombre + ".png"), "PNG");
    }
    void foto_previa(const std::string& nombre) {
        if (const char* d = std::getenv("VT_CAPTURAS"))
            platform::ui::preview_canvas().area_image().save(QString::fromStdString(std::string(d) + "/" + nombre + ".png"));
    }
    data::ResultadoPeticion pide(int tecnica, const std::string& fecha = "01/06/2001", const std::string& hora = "12:00") {
        data::peticion().tecnica = data::tecnica_de_texto(t(tecnica));
        data::EntradaPeticion e;
        e.extra = " 00:00";
        e.fecha = fecha;
        e.hora = hora;
        e.gmt = "-02:00";
        e.latitud = "48.13.00 N";
        e.longitud = "016.22.00 E";
        e.ciudad = "Wien";
        e.codigo = "AT";
        return data::calcula_peticion(e);
    }
    std::string primera_linea(const std::string& nombre) {
        const auto l = text::read_lines(carpeta + nombre);
        return l.empty() ? std::string() : l.front();
    }
    // A group of stored events in this test's program folder.
    void grupo(const std::vector<data::Evento>& eventos) {
        platform::folders().program_folder = carpeta;
        const std::string ev = carpeta + "eventos.mdb";
        platform::Database::create(ev);
        data::agrega_grupo(ev, "Vida");
        for (const data::Evento& e : eventos) data::agrega_evento(ev, "Vida", e);
        data::eventos().grupo_eventos = "Vida";
        engine::sujeto().indice_evento = 0;
        settings::ajustes_perfil().analisis_eventos = true;
    }
    std::string natal_cliente;
    static data::Evento evento(const char* nombre, const char* fecha, double juliano) {
        data::Evento e;
        e.nombre = nombre;
        e.fecha = fecha;
        e.cale = "G";
        e.hora = "12:00:00";
        e.gmt = "-02:00";
        e.latitud = "40.24.00 N";
        e.longitud = "003.41.00 W";
        e.ciudad = "Madrid";
        e.pais = "ES-Spain";
        e.juliano = juliano;
        return e;
    }
};

TEST_F(VentanaTecnica, SolarReturnFromTheRequestKeepsItsRecord) {
    const data::ResultadoPeticion r = pide(701);
    ASSERT_TRUE(r.abierta);
    CartaH& w = carta_h();
    EXPECT_TRUE(w.shown());
    // The title the request gave the return, in the caption as on the pages.
    const std::string titulo = t(1207) + "-" + t(701) + " (14) " + t(1144);
    EXPECT_EQ(w.caption(), titulo + " Chart for HUBER BRUNO");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, titulo);
    const std::string registro = primera_linea("datos.tmp");
    EXPECT_EQ(registro.rfind("RSD(14) HUBER BRUNO", 0), 0u) << registro;
    EXPECT_EQ(w.registro(), registro);
    // The header is cut before its first "[", the request's label follows.
    const std::string cabecera = data::ui::cp(w.Label10()->text());
    EXPECT_EQ(cabecera.find('['), cabecera.size() - std::string("[LT:09:15:00-Wien/AT]").size()) << cabecera;
    EXPECT_FALSE(w.Combo1->isVisibleTo(&w));
    EXPECT_FALSE(w.con36->isEnabled());  // until the comparison window exists
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
    foto("carta-h-solar");

    // Another window rewrote datos.tmp: the activation puts the return back.
    escribe("datos.tmp", {natal});
    w.Form_Activate();
    EXPECT_EQ(primera_linea("datos.tmp"), registro);

    // Compare to Natal: the natal record inside, the return outside.
    w.compara_natal_Click();
    EXPECT_EQ(text::read_lines(carpeta + "datos-do.tmp"), (std::vector<std::string>{natal_cliente, registro}));

    // Pages: portrait and landscape previews as the radix window's, the
    // request's label as the fourth header line.
    const int n = platform::print_state().page_file_number;
    w.preview_Click(1);
    EXPECT_EQ(platform::print_state().page_kind, "V");
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    foto_previa("carta-h-solar-vertical");
    EXPECT_EQ(drawing::carta().encabezado_carta.substr(drawing::carta().encabezado_carta.size() - 21),
              "[LT:09:15:00-Wien/AT]");
    w.preview_Click(2);
    EXPECT_EQ(platform::print_state().page_kind, "H");
    foto_previa("carta-h-solar-apaisada");
}

TEST_F(VentanaTecnica, CaptionWithoutTechniqueAndBalanceEntriesByMode) {
    data::peticion().tecnica.reset();
    CartaH& w = carta_h();
    charts::ui::abre_ventana(w);
    EXPECT_EQ(w.caption(), "RADIX Chart for HUBER BRUNO");
    drawing::aspectos().modo_huber = true;
    w.Form_Activate();
    EXPECT_FALSE(w.bk37().at(2)->isVisible());
    EXPECT_TRUE(w.cuadra()->isVisible());
    // Once hidden, Energy Balance and the Idemon method stay hidden.
    drawing::aspectos().modo_huber = false;
    w.Form_Activate();
    EXPECT_FALSE(w.bk37().at(2)->isVisible());
    EXPECT_FALSE(w.bk37().at(3)->isVisible());
    EXPECT_FALSE(w.cuadra()->isVisible());
    // Show Data does not redraw.
    const QImage antes = w.surface().area_image();
    w.op_Click(3);
    EXPECT_TRUE(w.Frame1()->isHidden());
    EXPECT_EQ(w.surface().area_image(), antes);
}

TEST_F(VentanaTecnica, HoraryChartPrintsItsLinesAndAnOptionsRedrawDropsThem) {
    ASSERT_TRUE(pide(1209, "01/06/2001", "15:30").abierta);
    CartaH& w = carta_h();
    EXPECT_EQ(primera_linea("datos.tmp").rfind("H(", 0), 0u);
    EXPECT_FALSE(charts::ventanas_carta().lineas_entra_sale[1].empty());
    foto("carta-h-horaria");
    const int con = tinta(w.surface().area_image());
    w.op_Click(1);
    w.op_Click(1);
    EXPECT_LT(tinta(w.surface().area_image()), con);
    // Brought in front again after the request window was filled for the
    // daily chart: it is still the horary chart, with its lines.
    data::peticion().tecnica = data::tecnica_de_texto(t(1208));
    test::EscuchaDibujo dibujo;
    w.Form_Activate();
    EXPECT_TRUE(dibujo.dibujado(charts::ventanas_carta().lineas_entra_sale[1]));
}

TEST_F(VentanaTecnica, StoredEventRecomputesTheTechnique) {
    grupo({evento("boda", "17/03/1997", 2450525), evento("viaje", "16/03/1997", 2450524.5)});
    std::vector<std::string> llamadas;
    bool falla = false;
    data::ganchos_tecnicas().solar = [&](const data::OpcionesTecnica&, int edad) {
        llamadas.push_back("solar " + std::to_string(edad));
        if (falla) return data::ResultadoTecnica{false, "no return"};
        escribe("datos.tmp", {natal});
        return data::ResultadoTecnica{true, ""};
    };
    data::peticion().tecnica = data::tecnica_de_texto(t(701));
    // The solar return a request confirmed, converse and relocated.
    data::PeticionTecnica pedida;
    pedida.tecnica = *data::peticion().tecnica;
    pedida.opciones.conversa = true;
    pedida.opciones.relocacion = true;
    CartaH& w = carta_h();
    w.toma_tecnica(pedida, t(1207) + "-" + t(701) + " (14) " + t(1145));
    charts::ui::abre_ventana(w);
    ASSERT_TRUE(w.Combo1->isVisibleTo(&w));
    ASSERT_EQ(w.Combo1->count(), 2);
    EXPECT_EQ(w.Combo1->itemText(0), "VIAJE");  // sorted by Juliano, in capitals
    foto("carta-h-eventos");

    // Ten years on the birthday: solar(-10) in the converse form.
    w.Combo1->setCurrentIndex(1);
    w.evento_Click();
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0], "solar -10");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, t(1207) + "-" + t(701) + " (10) " + t(1145));
    EXPECT_EQ(w.caption(), t(1207) + "-" + t(701) + " (10) " + t(1145) + " Chart for HUBER BRUNO");
    EXPECT_EQ(engine::sujeto().indice_evento, 1);
    ASSERT_TRUE(w.peticion());
    EXPECT_EQ(w.peticion()->rotulo, "[HL:12:00:00-Madrid/ES]");
    EXPECT_EQ(w.registro(), natal);
    // The day before the birthday is a year less.
    w.Combo1->setCurrentIndex(0);
    w.evento_Click();
    EXPECT_EQ(llamadas.back(), "solar -9");

    // A failing technique is told and keeps the title and the chart.
    const std::string titulo = drawing::carta_en_pantalla().texto;
    falla = true;
    dialogos.calls.clear();
    w.Combo1->setCurrentIndex(1);
    w.evento_Click();
    EXPECT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(drawing::carta_en_pantalla().texto, titulo);
    EXPECT_EQ(w.registro(), natal);
    EXPECT_EQ(engine::sujeto().indice_evento, 1);

    // The request window filled for another technique meanwhile: the
    // window computes its own chart's technique again.
    falla = false;
    llamadas.clear();
    data::peticion().tecnica = data::tecnica_de_texto(t(702));
    w.evento_Click();
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0], "solar -10");

    // A position past the end of the group changes nothing.
    llamadas.clear();
    data::borra_evento(carpeta + "eventos.mdb", "Vida", 1);
    w.Combo1->setCurrentIndex(1);
    w.evento_Click();
    EXPECT_TRUE(llamadas.empty());
    EXPECT_EQ(engine::sujeto().indice_evento, 1);
}

TEST_F(VentanaTecnica, AspectsToRadixOfTheChartOnShow) {
    dialogos.calls.clear();
    EXPECT_FALSE(muestra_aspectos_tecnica());  // no technique chart yet
    EXPECT_EQ(dialogos.calls.size(), 1u);
    ASSERT_TRUE(pide(701).abierta);
    const std::string registro = primera_linea("datos.tmp");
    app::app().orbe_minutos = 5;
    dialogos.inputs = {"90"};
    pide_orbe();
    EXPECT_EQ(app::app().orbe_minutos, 90);
    ASSERT_TRUE(muestra_aspectos_tecnica());
    // Direct and converse lists; datos.tmp, the request and the title as they were.
    const auto d = text::read_lines(carpeta + "asped.tmp"), c = text::read_lines(carpeta + "aspec.tmp");
    EXPECT_EQ(d[0], "ASPECTS  " + t(1207) + "-" + t(701) + " (14) " + t(1144) + " Orb =  1.5  Degrees");
    EXPECT_GT(d.size(), 5u);
    EXPECT_GT(c.size(), 5u);
    EXPECT_EQ(primera_linea("datos.tmp"), registro);
    ASSERT_TRUE(carta_h().peticion());
    EXPECT_FALSE(carta_h().peticion()->opciones.conversa);
    EXPECT_EQ(drawing::carta_en_pantalla().texto, t(1207) + "-" + t(701) + " (14) " + t(1144));
    ListadoAspectos& l = listado_aspectos();
    EXPECT_TRUE(l.shown());
    EXPECT_TRUE(l.pictexto_asp->toPlainText().startsWith("ASPECTS"));
    EXPECT_NE(l.pictexto_asp->toPlainText().indexOf("Radix - Direct"), -1);
    EXPECT_EQ(l.com_sigue->isVisibleTo(&l), d.size() >= 40 || c.size() >= 40);
    foto("carta-h-aspectos");
    // The request window filled for another technique since: the lists are
    // still those of the chart on show.
    data::peticion().tecnica = data::tecnica_de_texto(t(702));
    ASSERT_TRUE(muestra_aspectos_tecnica());
    EXPECT_EQ(text::read_lines(carpeta + "asped.tmp"), d);
    EXPECT_EQ(text::read_lines(carpeta + "aspec.tmp"), c);
    delete &l;
}

// A name longer than the record's columns leave it: the window's header
// and both pages name the client whole (the record keeps its 35 columns).
TEST_F(VentanaTecnica, LongNamesStandWholeInTheHeaderAndOnThePages) {
    const std::string nombre = "HOFSTETTER-BRUNNER, MARIA-KATHARINA";
    engine::sujeto().nombre_cli = nombre;
    app::natal();
    struct Caso {
        int tecnica;
        std::string inicio;  // of the record's name
    } casos[] = {{1214, "DPD(01/06/2001G) HOFSTETTER"}, {1212, "Solar ARC(01/06/2001G)-D HOFSTETTER"},
                 {1211, "DFY (01/06/2001G)-D HOFSTETTER"}, {701, "RSD(14) HOFSTETTER"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(t(c.tecnica));
        ASSERT_TRUE(pide(c.tecnica).abierta);
        CartaH& w = carta_h();
        const std::string registro = primera_linea("datos.tmp");
        EXPECT_EQ(registro.rfind(c.inicio, 0), 0u) << registro;
        // Too long for the label, the name goes onto a line of its own.
        const std::string cabecera = data::ui::cp(w.Label10()->text().replace(QChar('\n'), QChar(' ')));
        EXPECT_EQ(cabecera.rfind(text::to_upper(c.inicio), 0), 0u) << cabecera;
        EXPECT_NE(cabecera.find(nombre), std::string::npos) << cabecera;
        // The label holds its whole text.
        EXPECT_GE(w.Label10()->height(), w.Label10()->heightForWidth(w.Label10()->width())) << cabecera;
        for (int hoja : {1, 2}) {
            test::EscuchaDibujo dibujo;
            w.preview_Click(hoja);
            std::string todo;
            for (const auto& l : dibujo.trazos) todo += l.que + " ";
            EXPECT_NE(todo.find(nombre), std::string::npos) << "page " << hoja << ": " << todo.substr(0, 300);
        }
    }
}

TEST_F(VentanaTecnica, AnEventsGroupThatCannotBeReadIsToldOnce) {
    grupo({});
    data::eventos().grupo_eventos = "Missing";
    data::peticion().tecnica = data::tecnica_de_texto(t(701));
    CartaH& w = carta_h();
    charts::ui::abre_ventana(w);
    EXPECT_EQ(w.Combo1->count(), 0);
    EXPECT_EQ(dialogos.calls.size(), 1u);
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

} // namespace
} // namespace vt::forecast::ui
