// The research window through the main window: each record's wheel drawn
// from the positions the record keeps, no wheel of an earlier record over a
// new result, the search engine beside the record counts, the main window's
// title while researching and after, and the table names research passes
// over refused when a table is made.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/trazos.hpp"

#include <QTableView>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/ui/ventana_principal.hpp"
#include "data/ui/clientes_lista.hpp"
#include "drawing/rueda_geometria.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/preview_window.hpp"
#include "research/rueda_registro.hpp"
#include "research/ui/investiga.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

using research::ui::Investiga;

std::string base_clientes() { return platform::folders().databases_folder + "clients.mdb"; }

Investiga* investigacion_abierta() {
    dialogos().answers = {platform::Answer::Yes};  // research the database in use
    if (!elige({"Research"})) return nullptr;
    auto* r = dynamic_cast<Investiga*>(activa());
    if (r) procesa();
    return r;
}

// A stored position, "SSDDMMSS" (sign 1..12, degrees, minutes, seconds), as
// a longitude in degrees.
double longitud(const std::string& codigo) {
    const auto n = [&](std::size_t a) { return std::stod(codigo.substr(a, 2)); };
    return 30 * (n(0) - 1) + n(2) + n(4) / 60 + n(6) / 3600;
}

struct Guardado {
    double cuspide[13] = {};  // houses 1..12; the record keeps 1, 10, 2, 3, 11, 12
    double cuerpo[12] = {};   // the Sun .. the true node
};

// The record's stored positions, read from its client table.
Guardado guardado(const std::string& nombre, const std::string& apellido) {
    Guardado g;
    platform::Database db = platform::Database::open(base_clientes(), platform::Database::Access::ReadOnly);
    platform::Recordset r = db.query("SELECT * FROM \"Clients\" WHERE \"Nombre\" = ? AND \"Apellido\" = ?",
                                     {platform::Value(nombre), platform::Value(apellido)});
    if (r.eof()) {
        ADD_FAILURE() << "no stored record for " << nombre << " " << apellido;
        return g;
    }
    const std::pair<const char*, int> cuspides[] = {{"C1", 1}, {"C10", 10}, {"C2", 2}, {"C3", 3}, {"C11", 11}, {"C12", 12}};
    for (const auto& [campo, h] : cuspides) {
        g.cuspide[h] = longitud(r.text(campo));
        g.cuspide[(h + 5) % 12 + 1] = std::fmod(g.cuspide[h] + 180, 360);
    }
    const char* cuerpos[] = {"SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN"};
    for (int i = 1; i <= 11; ++i) g.cuerpo[i] = longitud(r.text(cuerpos[i - 1]));
    return g;
}

// What the wheel on `caja` shows: each house line just outside the outer
// circle and each body's tick just inside the aspect circle where the
// record's positions put them, and the MC above the horizon.
::testing::AssertionResult rueda_del_registro(platform::ui::SurfaceWidget* caja, const test::EscuchaDibujo& dibujo,
                                              const Guardado& r) {
    platform::ui::ImageSurface& s = caja->surface();
    const QImage img = s.area_image();
    const QRgb fondo = img.pixel(img.width() - 1, img.height() - 1);
    research::CartaRegistro eje;
    eje.cuspides[1] = r.cuspide[1];
    const drawing::GeometriaCarta g = research::geometria_registro(eje, caja->width(), caja->height());
    test::Fallos f;
    const auto mira = [&](const std::string& que, double lon, double radio) {
        const drawing::PuntoRueda p = drawing::punto_en(g, drawing::angulo_dibujo(g, lon), radio);
        if (!test::tinta_cerca(img, p.x, p.y, 1, fondo))
            f.push_back(que + " at " + std::to_string(lon) + " degrees: no line at (" + std::to_string(int(p.x)) +
                        "," + std::to_string(int(p.y)) + ")");
    };
    for (int h = 1; h <= 12; ++h) mira("cusp " + std::to_string(h), r.cuspide[h], g.radio_carta + 10);
    for (int i = 1; i <= 11; ++i) mira("body " + std::to_string(i), r.cuerpo[i], g.radio_aspectos - 5);
    const std::vector<QRectF> mc = test::trazos_de(dibujo, s, "MC");
    if (mc.size() != 1) f.push_back(std::to_string(mc.size()) + " MC labels drawn");
    else if (mc.front().center().y() >= g.centro_y) f.push_back("the MC label stands below the horizon");
    return test::sin_fallos(f);
}

using Investigacion = ProgramaTest;

// Every record's wheel, from the database pane and from the result pane,
// has the record's cusps and bodies: the positions the record keeps, not
// what its boxes show of them.
TEST_F(Investigacion, EachRecordsWheelShowsItsStoredCuspsAndBodies) {
    Investiga* r = investigacion_abierta();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Data1->rowCount(), 3);
    for (int fila = 0; fila < r->Data1->rowCount(); ++fila) {
        r->DBG1->selectRow(fila);
        procesa();
        const std::string nombre = r->texto_caja(0).toStdString(), apellido = r->texto_caja(6).toStdString();
        SCOPED_TRACE(nombre + " " + apellido);
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(pulsa(r->Frame1, "Chart"));
        procesa();
        ASSERT_TRUE(r->Picture1->isVisible());
        EXPECT_TRUE(rueda_del_registro(r->Picture1, dibujo, guardado(nombre, apellido)));
        ASSERT_TRUE(pulsa(r->Picture1, "Close"));
    }
    // A wheel left up follows the cursor to the next record.
    r->DBG1->selectRow(0);
    ASSERT_TRUE(pulsa(r->Frame1, "Chart"));
    test::EscuchaDibujo dibujo;
    r->DBG1->selectRow(1);
    procesa();
    EXPECT_TRUE(r->Picture1->isVisible());
    EXPECT_TRUE(rueda_del_registro(r->Picture1, dibujo,
                                   guardado(r->texto_caja(0).toStdString(), r->texto_caja(6).toStdString())));
    ASSERT_TRUE(pulsa(r->Picture1, "Close"));

    ASSERT_TRUE(ventana_programa("research").prepara_previa(r));
    ASSERT_GE(r->Data2->rowCount(), 1);
    dibujo.olvida();
    ASSERT_TRUE(pulsa(r->Frame3, "Chart"));
    procesa();
    ASSERT_TRUE(r->Picture2->isVisible());
    EXPECT_TRUE(rueda_del_registro(r->Picture2, dibujo,
                                   guardado(r->texto_caja(33).toStdString(), r->texto_caja(35).toStdString())));
}

// The wheel of a result's record, then its preview and Go Back, then a new
// search: the new result shows with its count and list, no earlier wheel
// over them.
TEST_F(Investigacion, ANewSearchAfterThePreviewShowsNoEarlierWheel) {
    Investiga* r = investigacion_abierta();
    ASSERT_TRUE(r);
    ASSERT_TRUE(ventana_programa("research").prepara_previa(r));
    ASSERT_TRUE(pulsa(r->Frame3, "Chart"));
    procesa();
    ASSERT_TRUE(r->Picture2->isVisible());
    ASSERT_TRUE(elige({"Print", "Preview"}));
    ASSERT_TRUE(platform::ui::preview_window().shown());
    ASSERT_TRUE(elige({"Go Back"}));
    ASSERT_EQ(activa(), r);
    ASSERT_TRUE(elige({"Search Engine"}));
    EXPECT_FALSE(r->Picture2->isVisible()) << "the wheel stays beside the search engine";
    ASSERT_TRUE(pulsa(r->Frame5, "Remove All"));
    r->SSTab2->setCurrentIndex(0);
    r->Combo[1]->setCurrentIndex(0);  // the Sun
    r->Combo[2]->setCurrentIndex(7);  // in Scorpio: the second client
    ASSERT_TRUE(pulsa(r->SSTab2, "Add"));
    ASSERT_TRUE(pulsa(r->Frame5, "Search"));
    ASSERT_EQ(r->Data2->rowCount(), 1);
    EXPECT_EQ(r->texto_caja(33).toStdString() + " " + r->texto_caja(35).toStdString(), "Lucia Moreno");
    EXPECT_FALSE(r->Picture2->isVisible()) << "the wheel of the record before stays over the result";
    for (QWidget* w : {static_cast<QWidget*>(r->DBG2), static_cast<QWidget*>(r->Label18),
                       static_cast<QWidget*>(r->Command9)})
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
}

// While criteria are chosen, the search engine leaves the band above the
// grid of either tab in view, the record count first, and holds its own
// controls whole, on every screen.
TEST_F(Investigacion, TheSearchEngineLeavesTheCountsInView) {
    struct Restaura {
        ~Restaura() { pon_pantalla({1920, 1080}); }
    } restaura;
    for (const Pantalla p : {Pantalla{1024, 768}, Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(p.ancho) + "x" + std::to_string(p.alto));
        pon_pantalla(p);
        ProgramaTest::SetUp();
        Investiga* r = investigacion_abierta();
        ASSERT_TRUE(r);
        const auto mira = [&](std::initializer_list<QWidget*> banda) {
            ASSERT_TRUE(r->Frame5->isVisible());
            for (QWidget* w : banda) {
                ASSERT_TRUE(w->isVisible()) << test::nombre_de(w);
                const QRect c(w->mapTo(r, QPoint(0, 0)), w->size());
                EXPECT_FALSE(r->Frame5->geometry().intersects(c))
                    << "the search engine " << test::rect_texto(r->Frame5->geometry()) << " covers "
                    << test::nombre_de(w) << " " << test::rect_texto(c);
            }
            for (QWidget* w : r->Frame5->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w->isHidden()) continue;
                EXPECT_TRUE(QRect(QPoint(0, 0), r->Frame5->size()).contains(w->geometry()))
                    << test::nombre_de(w) << " " << test::rect_texto(w->geometry()) << " outside the search engine "
                    << test::rect_texto(r->Frame5->geometry());
            }
        };
        ASSERT_TRUE(elige({"Search Engine"}));
        mira({r->Label20, r->Label2, r->Frame2});
        ASSERT_TRUE(ventana_programa("research").prepara_previa(r));
        ASSERT_TRUE(pulsa(r, "Search Engine"));
        mira({r->Label18, r->Label3, r->Frame4});
        ASSERT_TRUE(elige({"Data"}));
    }
}

// The main window's title names the program, the research and the database
// researched once each while the research is open, and is the program's own
// again once it is left, by Quit or by Cancel at the Open question.
TEST_F(Investigacion, TheMainWindowsTitleWhileResearchingAndAfter) {
    const std::string programa_version = "Vantorell " + settings::ajustes_perfil().version_programa;
    const auto titulo_principal = [] { return principal().windowTitle().toStdString(); };
    ASSERT_EQ(titulo_principal(), programa_version);
    ASSERT_TRUE(investigacion_abierta());
    EXPECT_EQ(titulo_principal(), programa_version + " - Research - " + settings::ajustes_perfil().base_actual);
    ASSERT_TRUE(elige({"Data"}));
    EXPECT_EQ(titulo_principal(), programa_version);

    // Another database researched: the title names it.
    const std::string otra = platform::folders().databases_folder + "otra.mdb";
    std::filesystem::copy_file(base_clientes(), otra, std::filesystem::copy_options::overwrite_existing);
    dialogos().answers = {platform::Answer::No};
    dialogos().files = {otra};
    ASSERT_TRUE(elige({"Research"}));
    procesa();
    EXPECT_EQ(titulo_principal(), programa_version + " - Research - " + otra);
    ASSERT_TRUE(elige({"File", "Data"}));
    EXPECT_EQ(titulo_principal(), programa_version);
    std::filesystem::remove(otra);

    dialogos().answers = {platform::Answer::Cancel};
    ASSERT_TRUE(elige({"Research"}));
    procesa();
    EXPECT_EQ(activa(), &data::ui::frm_datos());
    EXPECT_EQ(titulo_principal(), programa_version);
}

// A client table whose name research and the client lists pass over is
// refused, with the reason, when the user makes it; nothing is created.
TEST_F(Investigacion, ANewTableNamedAsResearchPassesOverIsRefused) {
    dialogos().inputs = {"Estadistica"};
    ASSERT_TRUE(elige({"File", "New Table"}));
    bool dicho = false;
    for (const auto& c : dialogos().calls) dicho = dicho || (!c.is_input && c.text.find("\"Esta\"") != std::string::npos);
    EXPECT_TRUE(dicho) << "no message gives the reason";
    EXPECT_FALSE(platform::Database::open(base_clientes(), platform::Database::Access::ReadOnly).find_table("Estadistica"));
}

} // namespace
} // namespace vt::program::prueba
