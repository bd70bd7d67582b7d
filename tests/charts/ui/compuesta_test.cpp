// The composite chart window on two real charts: the composite it draws,
// the Composite and Compare menus, the Values table and the page; the
// composite-radix and harmonic-radix comparisons fed by their openers, with
// their lateral presentation; pictures of every window and page.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/disposicion.hpp"

#include "charts/comparacion.hpp"
#include "charts/ui/comparacion.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/compuesta.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace vt::charts::ui {
namespace {

using platform::Primitive;
using platform::RecordingSurface;

// Builds composites from two client records and follows them into the comparison windows. SetUp
// writes both records and selects them before a window is opened, because opening is what loads
// them. The composite window keeps both natal charts and both composites; its Compare entries pass
// one of each to the comparison through shared state, and activating the composite window again
// restores its own labels there. Pages are drawn on the recording surface papel, whose log the
// tests search, and the picture tests put the normal print targets back first.
class VentanaCompuesta : public prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        drawing::aspectos().modo_huber = false;
        instala_ventanas_comparacion();
        prueba::Momento otro;
        otro.dia = 3, otro.mes = 7, otro.anio = 1975, otro.hora = 6.5, otro.lat = 41.4, otro.lon_este = 2.17;
        otro.fecha_hora = "19750703063000";
        segundo = registro("Second Client", "[LT:08:30:00]", otro);
        escribe("datos-do.tmp", {natal, segundo});
        app::app().cliente_1 = "1";
        app::app().cliente_2 = "2";
        // On this scale one unit of a 640 by 480 layout is 28.125 across and 25 down, which the
        // expected positions below rely on.
        papel.set_scale(0, 0, 18000, 12000);
        // The callback refers to this fixture's member, so it must be replaced before the fixture
        // is destroyed.
        platform::print_state().preview_canvas = [this]() -> platform::Surface& { return papel; };
    }
    void TearDown() override {
        // Puts the normal targets back while papel still exists; the print state outlives the
        // fixture and would keep a dangling reference.
        platform::ui::install_print_targets();
        EntornoUi::TearDown();
    }
    FrmCompuesta& abre() {
        app::ui::muestra_ventana("frmCompuesta");
        return frm_compuesta();
    }
    // Gives the first exact match, or null. The result points into the log, so clearing papel.log
    // between pages makes earlier results unusable.
    const Primitive* texto(const RecordingSurface& s, const std::string& t) const {
        for (const auto& p : s.log)
            if (p.kind == Primitive::Kind::Text && p.text == t) return &p;
        return nullptr;
    }
    // Parallels are recognised by a special code in the angle field, so the pair list is read back
    // from its file and searched for that code.
    static bool hay_paralelos(const std::string& ruta) {
        for (const auto& p : drawing::lee_contactos(ruta, drawing::FormaContactos::pares))
            if (p.angulo == drawing::kCodigoLatitud) return true;
        return false;
    }
    std::string segundo;
    RecordingSurface papel{1100, 850};
};

TEST_F(VentanaCompuesta, DrawsTheInnerCompositeOfBothRecords) {
    drawing::aspectos().modo_huber = true;  // left by a Huber-method window
    FrmCompuesta& w = abre();
    ASSERT_TRUE(w.cargada());
    EXPECT_EQ(w.caption(), "Composite Chart for REFERENCE CLIENT and SECOND CLIENT");
    EXPECT_TRUE(w.compu().checked(1));
    EXPECT_FALSE(w.compu().checked(2));
    EXPECT_FALSE(drawing::aspectos().modo_huber);
    EXPECT_EQ(drawing::aspectos().num_puntos, 19);
    const auto& c = drawing::carta();
    const auto& a = settings::ajustes_orbes();
    bool retrograda = false;
    for (int b = 1; b <= 19; ++b) {
        double i = 0, e = 0;
        // Fills two midpoints, the inner in i and the outer in e; the inner one, passed through
        // en_pantalla, is what the wheel must show.
        punto_medio(w.carta_1().planetas[b], w.carta_2().planetas[b], i, e);
        EXPECT_DOUBLE_EQ(c.pos_planetas[b], en_pantalla(i)) << b;
        EXPECT_EQ(a.codigos_cuerpos[b][2], " ") << b;  // the composite does not move
        // Gathers whether the first natal chart still has a retrograde mark, as the shared codes
        // checked above have been blanked for the composite.
        retrograda = retrograda || w.carta_1().marcas[b] == "r";
    }
    EXPECT_TRUE(retrograda);  // the natal marks are kept
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "COMPOSITE");
    EXPECT_EQ(w.carta_1().sistema, engine::SistemaCasas::koch);
    // The cusp box is headed by the composite's equal houses, while the system
    // the next calculation uses stays the records' own.
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::koch);
    // The composite has no latitudes of its own: no parallels in its list.
    EXPECT_FALSE(hay_paralelos(carpeta + "salid.d"));
    // The label goes on after the name, so just the name's 16 letters are compared, and 13 for the
    // second client below.
    EXPECT_EQ(w.Label10()->text().left(16), QStringLiteral("REFERENCE CLIENT"));
    EXPECT_EQ(w.Label1()->text().left(13), QStringLiteral("SECOND CLIENT"));
}

TEST_F(VentanaCompuesta, UncheckingInnerLeavesTheWheelThenShowsTheOuter) {
    FrmCompuesta& w = abre();
    const double antes = drawing::carta().pos_planetas[1];
    // Clearing the Inner entry changes the check mark alone. The outer composite appears at the
    // next activation, which finds the entry unchecked.
    w.compu_Click(1);
    EXPECT_FALSE(w.compu().checked(1));
    EXPECT_FALSE(w.compu().checked(2));
    EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[1], antes);
    w.Form_Activate();
    for (int b = 1; b <= 19; ++b)
        EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[b], en_pantalla(w.compuesta().planetas_exterior[b])) << b;
    // Checking it again redraws at once, with no activation in between.
    w.compu_Click(1);
    EXPECT_TRUE(w.compu().checked(1));
    EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[1], antes);
}

// Each Compare entry: its natal chart inside with its own motions, its
// composite outside with none, the labels of the table; a return restores both headers.
TEST_F(VentanaCompuesta, CompareEntriesHandOverTheirRings) {
    FrmCompuesta& w = abre();
    // Entries 1 and 2 use the first natal chart, 3 and 4 the second; odd entries take the inner
    // composite and even ones the outer. Entry 3 is thus the second client with the inner
    // composite.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Returns to the composite window first, as the comparison of the previous round has
        // written its own labels and rings into the shared state.
        w.Form_Activate();
        w.comp_Click(i);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(w.comp().checked(k), k == i);
        VentanaComparacion& cn = frm_com_cn();
        ASSERT_TRUE(cn.cargada());
        const CartaGuardada& natal = i <= 2 ? w.carta_1() : w.carta_2();
        const bool interior = i % 2 == 1;
        // Points into the composite window's own arrays, which the comparison is expected to show
        // without changing them.
        const double* comp = interior ? w.compuesta().planetas_interior : w.compuesta().planetas_exterior;
        for (int b = 1; b <= 19; ++b) {
            EXPECT_DOUBLE_EQ(cn.planetas_internos()[b], natal.planetas[b]);
            EXPECT_DOUBLE_EQ(cn.planetas_externos()[b], en_pantalla(comp[b]));
            EXPECT_DOUBLE_EQ(cn.lat_vel(1)[b][2], natal.lat_vel[b][2]);
            // A composite is a set of midpoints and has no motion, so its speed column must be
            // zero.
            EXPECT_DOUBLE_EQ(cn.lat_vel(2)[b][2], 0);
        }
        EXPECT_EQ(cn.rotulo_1(), i <= 2 ? w.rotulo_1() : w.rotulo_2());
        const std::string etiqueta = interior ? "INNER COMPOSITE" : "OUTER COMPOSITE";
        EXPECT_EQ(cn.rotulo_2(), etiqueta);
        EXPECT_EQ(cn.caption(), std::string("Composite - Radix Comparison for ") +
                                    (i <= 2 ? "REFERENCE CLIENT" : "SECOND CLIENT") + " and " + etiqueta);
        EXPECT_EQ(cn.Label3()->text(), QStringLiteral("Orb =  2"));
    }
    // The shared labels still carry the last comparison's names here; activation must write back
    // those of the two natal charts.
    w.Form_Activate();
    EXPECT_EQ(ventanas_carta().rotulo_carta_1, w.rotulo_1());
    EXPECT_EQ(ventanas_carta().rotulo_carta_2, w.rotulo_2());
    EXPECT_EQ(w.rotulo_1().rfind("REFERENCE CLIENT", 0), 0u);
}

TEST_F(VentanaCompuesta, ValuesTable) {
    FrmCompuesta& w = abre();
    w.mos_Click();
    EXPECT_TRUE(w.mos()->isChecked());
    EXPECT_FALSE(w.Frame2()->isHidden());
    RecordingSurface s(800, 600);
    // The table is drawn on a separate surface, so the counts below include nothing from the
    // wheel.
    w.valores_compuesta(s);
    for (const char* t : {" CHART 1", " CHART 2", "INNER COMP.", "OUTER COMP."}) EXPECT_TRUE(texto(s, t)) << t;
    int iguales = 0, natales = 0, marcas = 0;
    const double ex = w.geometria().escala_x;
    for (const auto& p : s.log) {
        if (p.kind != Primitive::Kind::Text) continue;
        // A comparison adds 1 when true and 0 when false, which makes these lines counters.
        iguales += p.text == "EQUAL HOUSES";
        natales += p.text == "KOCH";
        // A position marked retrograde is nine characters long with the R at index 7; checking
        // both keeps headings that contain an R out of the count.
        if (p.text.size() == 9 && p.text[7] == 'R') {
            ++marcas;
            EXPECT_LT(p.x1, 200 * ex);  // only the natal columns carry "R"
        }
    }
    // There are four columns: the two composites are headed with equal houses and the two natal
    // charts with their own system.
    EXPECT_EQ(iguales, 2);
    EXPECT_EQ(natales, 2);
    EXPECT_GT(marcas, 0);
    w.mos_Click();
    EXPECT_TRUE(w.Frame2()->isHidden());
}

TEST_F(VentanaCompuesta, PageListsTheBodiesByTheirCode) {
    FrmCompuesta& w = abre();
    // Taken before any page is drawn, as the reference for the comparison at the end.
    const QImage antes = w.surface().area_image();
    // The body code must be printed in the same place whether text uses symbols or not.
    for (const bool simbolos : {true, false}) {
        settings::ajustes_perfil().texto_con_simbolos = simbolos;
        // Otherwise the second round could find the texts of the first page and pass on them.
        papel.log.clear();
        w.preview_Click();
        const Primitive* t = texto(papel, "Composite Chart");
        ASSERT_TRUE(t);
        EXPECT_DOUBLE_EQ(t->x1, 250);
        EXPECT_DOUBLE_EQ(t->y1, 500);
        const Primitive* sol = texto(papel, settings::ajustes_orbes().codigos_cuerpos[1][1] + " ");
        ASSERT_TRUE(sol) << simbolos;
        EXPECT_DOUBLE_EQ(sol->x1, 250);
        const Primitive* casas = texto(papel, "EQUAL HOUSES");
        ASSERT_TRUE(casas);
        EXPECT_GE(casas->y1, 270 * 25);  // under the last body row when they reach it
    }
    // Its next redraws stand in its own frame, not the page's.
    w.op_Click(1);
    // The second click undoes the first, so the options are as before and any pixel that differs
    // comes from the page's frame being left in use.
    w.op_Click(1);
    EXPECT_TRUE(w.surface().area_image() == antes);
}

TEST_F(VentanaCompuesta, OneClientOnlyShowsWhyAndDrawsNothing) {
    escribe("datos-do.tmp", {natal});
    FrmCompuesta& w = abre();
    EXPECT_FALSE(w.cargada());
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text, aviso_un_cliente);
    // Both commands are tried on a window with no charts loaded, and neither may put anything on
    // the page.
    w.preview_Click();
    w.comp_Click(1);
    EXPECT_TRUE(papel.log.empty());
}

// The comparison keeps the charts its opener handed over: a lateral drawing
// and a preview never turn the inner ring into the composite.
TEST_F(VentanaCompuesta, CompositeComparisonKeepsItsInnerChart) {
    FrmCompuesta& w = abre();
    // Entry 3 puts the second client inside and the inner composite outside.
    w.comp_Click(3);
    VentanaComparacion& cn = frm_com_cn();
    cn.preview_Click();
    // These are 28.125 and 25, so the position 10, 100 of the layout lies at 281.25, 2500 on the
    // page.
    const double ex = 18000.0 / 640, ey = 12000.0 / 480;
    for (auto [t, x, y] : {std::tuple{"Composite - Radix Comparison", 250.0, 500.0},
                           {"SECOND CLIENT", 250.0, 1000.0}, {"INNER COMPOSITE", 10 * ex, 100 * ey},
                           {"Orb =  2  Degrees", 10 * ex, 3750.0}}) {
        const Primitive* p = texto(papel, t);
        ASSERT_TRUE(p) << t;
        EXPECT_DOUBLE_EQ(p->x1, x) << t;
        EXPECT_DOUBLE_EQ(p->y1, y) << t;
    }
    // Clears the superposed page, so that texts found later can come from the lateral page alone.
    papel.log.clear();
    // Reading stops at the comma, so this answer counts as 3 and not as 3.5.
    dialogos.inputs = {"3,5"};
    cn.orb_Click(1);
    EXPECT_DOUBLE_EQ(cn.orbe(), 3);
    cn.presentacion_lateral_Click();
    ASSERT_TRUE(cn.lateral());
    EXPECT_EQ(cn.com36()->text(), QStringLiteral("&Superposition"));
    EXPECT_FALSE(cn.orb36()->isVisible());
    int mas_alla_de_11 = 0;  // all the bodies, not the Huber eleven
    // Counts bodies above eleven that are switched on in the table and were given a glyph radius;
    // none at all would mean the wheel had stopped at the Huber points.
    for (int b = 12; b <= 19; ++b)
        mas_alla_de_11 += settings::ajustes_orbes().tabla_cuerpos[b][0] == 1 && drawing::carta().lugares_glifos.radio[b] > 0;
    EXPECT_GT(mas_alla_de_11, 0);
    cn.preview_Click();
    EXPECT_TRUE(texto(papel, "Lateral Charts"));
    EXPECT_DOUBLE_EQ(cn.rueda_lateral(0).centro_x, 0.251 * 18000);
    // The two wheels mirror each other about the middle of the page: 4518 and 13482 add up to
    // 18000.
    EXPECT_DOUBLE_EQ(cn.rueda_lateral(1).centro_x, 0.749 * 18000);
    // Activation returns to the superposed rings and the orb of 2, but the inner ring must still
    // be the second client's chart.
    cn.Form_Activate();
    EXPECT_FALSE(cn.lateral());
    EXPECT_DOUBLE_EQ(cn.orbe(), 2);
    EXPECT_DOUBLE_EQ(cn.planetas_internos()[1], w.carta_2().planetas[1]);
    EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[1], w.carta_2().planetas[1]);
    // Cross aspects against a composite carry no parallels.
    for (const auto& l : drawing::lee_contactos(carpeta + "salida1.d", drawing::FormaContactos::comparados)) EXPECT_NE(l.angulo, 999);
}

class VentanaArmonica : public VentanaCompuesta {
protected:
    // What the harmonic window's "&Compare Charts" hands over: the natal
    // longitudes inside, harmonic n outside (never 360), the natal cusps.
    VentanaComparacion& compara(int n) {
        auto& c = drawing::carta();
        auto& m = engine::motor();
        // Must come first: the radix longitudes, speeds and cusps copied below are read from the
        // chart this loads.
        drawing::carga_datos_carta(vt::drawing::carta(), "datos.tmp", 1);  // the client's natal chart
        const auto& lv = drawing::carta().carta_lat_vel;
        for (int b = 1; b <= 19; ++b) {
            m.posiciones_natal[b][1] = c.cuerpo_radix(b);
            // The natal table has the longitude in column 1, so the chart's columns 1 to 3 move up
            // by one; its column 2 is found here in 3.
            for (int k = 2; k <= 4; ++k) m.posiciones_natal[b][k] = lv[b][k - 1];
            const double natal = c.cuerpo_radix(b);
            c.pos_planetas[b] = natal;
            // Multiplies and wraps into the circle: 200 in harmonic 2 gives 400, then 40, and 180
            // gives 0 instead of 360.
            c.planetas_2[b] = std::fmod(natal * n, 360);
        }
        for (int k = 1; k <= 12; ++k) m.cuspides_natal[k] = c.cuspide_radix(k);
        // Both rings share the natal cusps, as the harmonic has none of its own here.
        for (int k = 1; k <= 12; ++k) c.cuspides[k] = c.cuspides_2[k] = m.cuspides_natal[k];
        // The labels and rings must be in place before the window is shown, because it builds its
        // caption and wheels from them on opening.
        ventanas_carta().rotulo_carta_1 = "Reference Client";
        ventanas_carta().rotulo_carta_2 = "Harmonic " + std::to_string(n);
        app::ui::muestra_ventana("frmComN_Ar");
        return frm_com_n_ar();
    }
};

TEST_F(VentanaArmonica, TakesTheHandedChartsWithTheirMotions) {
    drawing::aspectos().modo_huber = true;
    VentanaComparacion& w = compara(2);
    ASSERT_TRUE(w.cargada());
    EXPECT_EQ(w.caption(), "Harmonic - Radix Comparison for REFERENCE CLIENT and HARMONIC 2");
    EXPECT_FALSE(drawing::aspectos().modo_huber);
    const auto& m = engine::motor();
    EXPECT_DOUBLE_EQ(w.lat_vel(1)[1][2], m.posiciones_natal[1][3]);
    // A longitude multiplied by n also moves n times as fast, so harmonic 2 doubles the natal
    // speed.
    EXPECT_DOUBLE_EQ(w.lat_vel(2)[1][2], 2 * m.posiciones_natal[1][3]);
    // Kept to show that neither the previews nor the lateral view replace the inner ring.
    const double natal_1 = w.planetas_internos()[1];

    w.preview_Click();
    for (auto [t, y] : {std::pair{"Harmonic - Radix Comparison", 500.0}, {"Reference Client", 1000.0},
                        {"Harmonic 2", 2500.0}, {"Orb =  2  Degrees", 3750.0}}) {
        const Primitive* p = texto(papel, t);
        ASSERT_TRUE(p) << t;
        EXPECT_DOUBLE_EQ(p->x1, 250) << t;
        EXPECT_DOUBLE_EQ(p->y1, y) << t;
    }
    w.presentacion_lateral_Click();
    w.preview_Click();
    w.Form_Activate();  // back from the preview: the natal ring is still the natal chart
    EXPECT_DOUBLE_EQ(w.planetas_internos()[1], natal_1);
    EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[1], natal_1);
    EXPECT_EQ(w.orb36()->menu(), nullptr);  // one command: the fixed orb only
}

// The pictures of the windows and their preview pages, into VT_CAPTURAS.
class Capturas {
public:
    // The fixture has pointed the preview canvas at its recording surface, so the normal targets
    // are installed again or the pages would not reach the preview that is photographed. An unset
    // VT_CAPTURAS becomes an empty folder name, because a null pointer must not be turned into a
    // string.
    Capturas(platform::ui::MainWindow& principal, const std::string& carpeta)
        : principal_(principal), carpeta_(carpeta), dir_(std::getenv("VT_CAPTURAS") ? std::getenv("VT_CAPTURAS") : "") {
        platform::ui::install_print_targets();
        app::ui::prepara_vista_previa();
        principal_.resize(1280, 800);
    }
    bool activas() const { return !dir_.empty(); }
    void ventana(const std::string& nombre) { cap_.ventana(nombre); }
    // The printed page, when the printer is the PDF file.
    void impresa(platform::PreviewClient& w, const std::string& nombre) {
        // Printing runs even when no pictures are wanted; the copy below also needs the printer to
        // be writing to a PDF that exists.
        w.print_Click(0);
        auto& imp = platform::ui::printer_surface();
        if (activas() && imp.to_pdf() && std::filesystem::exists(imp.pdf_file()))
            std::filesystem::copy_file(imp.pdf_file(), dir_ + "/" + nombre + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void pagina(platform::PreviewClient& w, const std::string& nombre) {
        // Draws the page first, as the picture is taken from the preview it leaves.
        w.preview_Click(0);
        cap_.pagina(nombre);
    }

private:
    // Held by reference, so the main window must outlive this object.
    platform::ui::MainWindow& principal_;
    std::string carpeta_, dir_;
    vt::test::Capturas cap_;
};

TEST_F(VentanaCompuesta, Pictures) {
    Capturas f(principal, carpeta);
    FrmCompuesta& w = abre();
    f.ventana("compuesta_ventana");
    w.mos_Click();
    f.ventana("compuesta_valores");
    // Closes the values table again before the page is previewed.
    w.mos_Click();
    f.pagina(w, "compuesta_previa");
    f.impresa(w, "compuesta_impresa");
    abre_ventana(w);  // back from the preview
    w.comp_Click(1);
    VentanaComparacion& cn = frm_com_cn();
    f.ventana("comcn_ventana");
    f.pagina(cn, "comcn_previa");
    abre_ventana(cn);
    cn.presentacion_lateral_Click();
    f.ventana("comcn_lateral");
    f.pagina(cn, "comcn_lateral_previa");
    f.impresa(cn, "comcn_lateral_impresa");
    // This window reads the two selected records itself and needs no charts handed over by the
    // composite window.
    app::ui::muestra_ventana("frmComparar");
    VentanaComparacion& cmp = frm_comparar();
    cmp.presentacion_lateral_Click();
    f.ventana("comparar_lateral");
    f.pagina(cmp, "comparar_lateral_previa");
}

TEST_F(VentanaArmonica, Pictures) {
    Capturas f(principal, carpeta);
    VentanaComparacion& w = compara(3);
    f.ventana("comnar_ventana");
    f.pagina(w, "comnar_previa");
    // Brings the comparison back after its preview, so that the lateral view is switched on and
    // photographed in the window itself.
    abre_ventana(w);
    w.presentacion_lateral_Click();
    f.ventana("comnar_lateral");
    f.pagina(w, "comnar_lateral_previa");
}

} // namespace
} // namespace vt::charts::ui
