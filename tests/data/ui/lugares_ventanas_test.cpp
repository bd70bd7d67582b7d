// The atlas window, the home-location window and the client editor's place
// panel on a sample atlas. With VT_CAPTURAS set the tests also keep
// pictures of the windows there (run them on a real display for those).
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTableView>

#include <cstdlib>
#include <filesystem>

#include "data/ui/clientes_editor.hpp"
#include "data/ui/lugares.hpp"
#include "data/ui/twips.hpp"
#include "data/zona_horaria.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "platform/text.hpp"
#include "platform/ui/image_surface.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/idioma.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::data::ui {
namespace {

const std::string muestra_lugares = ::vt::test::supplied_dir() + "/../../atlas-sample/Lugar_MS.mdb";

class VentanasLugar : public vt::prueba::CarpetaTemporal {
protected:
    VentanasLugar() : CarpetaTemporal("lugares-ui") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        auto& a = settings::ajustes_perfil();
        auto& textos = settings::ajustes_textos();
        // The real English texts, so the pictures read as the program does.
        settings::carga_textos(::vt::test::supplied_dir() + "/idiomaVT.mdb");
        textos.codigo_idioma = "EN";
        a.archivo_atlas = "Lugar_MS.mdb";
        a.screen_width = 19200;
        std::filesystem::copy_file(muestra_lugares, raiz + "Lugar_MS.mdb");
        principal = std::make_unique<platform::ui::MainWindow>();
        principal->resize(1300, 700);
        principal->show();
        instala_lugares_editor();
        instala_zona_editor();
        auto& g = ganchos_lugares();
        g.en_reubicacion = [this] { return reubica; };
        g.reubica = [this](const Reubicacion& r) {
            elegida = r;
            reubica = false;
        };
        g.cancela_reubicacion = [this] { reubica = false; };
    }
    void TearDown() override {
        ganchos_lugares() = GanchosLugares{};
        ganchos_editor() = GanchosEditor{};
        principal.reset();
        CarpetaTemporal::TearDown();
    }
    void foto(const std::string& nombre) {
        QApplication::processEvents();
        if (const char* d = std::getenv("VT_CAPTURAS"))
            principal->grab().save(QString::fromStdString(std::string(d) + "/" + nombre + ".png"), "PNG");
    }
    void elige_ciudad(QComboBox* lista, const std::string& ciudad) {
        lista->setCurrentText(q(ciudad));
        emit lista->activated(lista->currentIndex());
    }
    // The client editor shown with Madrid chosen and its time zone looked up
    // for 01/07/1975 12:00:00.
    Data& editor_en_madrid_1975() {
        engine::sujeto().pais_ubic = "ES-Spain";
        Data& d = data_editor();
        d.show_window();
        elige_ciudad(d.list3, "Madrid");
        d.pon_texto(2, "01/07/1975");
        d.mehora->setText("12:00:00");
        d.Command22->click();
        return d;
    }

    std::unique_ptr<platform::ui::MainWindow> principal;
    bool reubica = false;
    std::optional<Reubicacion> elegida;
};

TEST_F(VentanasLugar, HomeWindowBorrowsAPlaceFromTheAtlas) {
    Ubicacion& u = ubicacion();
    u.show_window();
    u.cajas[1]->setText("Madrid");
    u.cajas[2]->setText("ES-Spain");
    u.atlas_Click();
    Lugares& l = lugares();
    EXPECT_EQ(l.frame()->geometry().x(), static_cast<int>(std::lround(9800 / platform::ui::screen_twips_per_pixel())));
    const ControlesPanel& c = l.panel().controles();
    EXPECT_EQ(c.DBCombo2->currentText(), "Europe");
    EXPECT_EQ(c.DBCombo1->currentText(), "Spain");
    EXPECT_EQ(c.cajas[3]->text(), "Madrid");
    EXPECT_EQ(c.cajas[5]->text(), "-01:00");
    EXPECT_TRUE(l.panel().mapa()->isVisible());
    EXPECT_GT(c.list3->count(), 1000);
    foto("lugares-madrid");
    l.zonas_Click();
    EXPECT_TRUE(c.DBGrid1->isVisible());
    EXPECT_EQ(l.Command9->text(), "Hide &Zones");
    foto("lugares-zones");
    l.zonas_Click();
    l.acepta_Click();
    EXPECT_TRUE(l.isHidden() || !l.frame()->isVisible());
    EXPECT_EQ(u.cajas[2]->text(), "ES-Spain");
    EXPECT_EQ(u.cajas[3]->text(), "-01:00");
    EXPECT_EQ(u.cajas[4]->text().right(1), "N");
    u.acepta_Click();
    EXPECT_EQ(engine::sujeto().ciudad_ubic, "Madrid");
    EXPECT_EQ(engine::sujeto().dgmt_ubic.substr(0, 1), "-");
    delete &lugares();
    delete &ubicacion();
}

TEST_F(VentanasLugar, RelocationStartsOnTheHomePlaceAndHandsTheChoiceBack) {
    engine::SujetoCarta& s = engine::sujeto();
    s.ciudad_ubic = "New York City";
    s.pais_ubic = "USNY-New York";
    reubica = true;
    Lugares& l = lugares();
    l.show_window();
    const ControlesPanel& c = l.panel().controles();
    EXPECT_EQ(c.DBCombo2->currentText(), "United States");
    EXPECT_EQ(c.cajas[3]->text(), "New York City");
    EXPECT_EQ(c.cajas[5]->text(), "+05:00");
    foto("lugares-new-york");
    l.acepta_Click();
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->lugar_actual, "New York City, USNY");
    EXPECT_EQ(elegida->lat_local, " " + cp(c.cajas[6]->text()));
    EXPECT_FALSE(reubica);
    delete &lugares();
}

TEST_F(VentanasLugar, ClientEditorPanelAndMapForMadridAndAUsCity) {
    engine::sujeto().pais_ubic = "ES-Spain";
    Data& d = data_editor();
    d.show_window();
    EXPECT_EQ(d.Text1->text(), "ES");
    EXPECT_TRUE(d.Text1->isReadOnly());
    elige_ciudad(d.list3, "Madrid");
    EXPECT_EQ(d.cajas[3]->text(), "Madrid");
    EXPECT_EQ(d.cajas[5]->text(), "-01:00");
    EXPECT_GT(d.DBGrid2->model()->rowCount(), 100);
    foto("editor-madrid-place");
    d.SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(d.panel().mapa()->isVisible());
    EXPECT_EQ(d.Label6->text(), "ES-Madrid-Spain");
    foto("editor-madrid-map");
    d.SSTab1->setCurrentIndex(0);
    EXPECT_FALSE(d.panel().mapa()->isVisible());

    d.DBCombo2->setCurrentText("United States");
    emit d.DBCombo2->activated(0);
    EXPECT_TRUE(d.DBCombo1->currentText().isEmpty());
    d.DBCombo1->setCurrentText("New York");
    emit d.DBCombo1->activated(0);
    elige_ciudad(d.list3, "Buffalo");
    EXPECT_EQ(d.Text1->text(), "USNY");
    EXPECT_EQ(d.cajas[5]->text(), "+05:00");
    d.SSTab1->setCurrentIndex(2);
    foto("editor-buffalo-map");
    d.SSTab1->setCurrentIndex(0);
    d.zonas_Click();
    EXPECT_EQ(d.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(d.DBGrid1->isVisible());
    delete &data_editor();
}

TEST_F(VentanasLugar, TimeZoneLookUpForMadridInTheSummerOf1975) {
    engine::sujeto().pais_ubic = "ES-Spain";
    Data& d = data_editor();
    d.show_window();
    EXPECT_TRUE(d.Command22->isEnabled());
    elige_ciudad(d.list3, "Madrid");
    d.pon_texto(2, "01/07/1975");
    d.mehora->setText("12:00:00");
    d.Command22->click();
    EXPECT_EQ(d.Combo1->currentText(), "-01:00");
    EXPECT_TRUE(d.Label2->text().endsWith("-02:00"));
    EXPECT_TRUE(d.DBGrid2->isVisibleTo(d.SSTab1->widget(1)));
    foto("editor-madrid-1975-lookup");
    d.SSTab1->setCurrentIndex(1);
    EXPECT_GT(d.DBGrid2->model()->rowCount(), 100);
    EXPECT_EQ(d.DBGrid2->model()->index(0, 1).data().toString(), "ES");
    foto("editor-madrid-1975-table");
    // Before the first row: local mean time of Madrid's longitude.
    d.SSTab1->setCurrentIndex(0);
    d.pon_texto(2, "01/07/1890");
    d.Command22->click();
    EXPECT_EQ(d.Combo1->currentText(), "+01:15");
    delete &data_editor();
}

// The zone the explanation names is what the GMT box and the offset add up
// to, which a save stores, also when the box held a typed total before.
TEST_F(VentanasLugar, TheLookUpsNamedZoneIsTheGmtBoxPlusTheOffset) {
    struct Caso {
        const char *continente, *pais, *ciudad, *caja, *total;
    };
    for (const Caso& c : {Caso{"Europe", "Spain", "Madrid", "-02:00", "-02:00"},
                          Caso{"United States", "New York", "New York City", "+04:00", "+04:00"}}) {
        SCOPED_TRACE(c.ciudad);
        Data& d = data_editor();
        d.show_window();
        elige_ciudad(d.DBCombo2, c.continente);
        elige_ciudad(d.DBCombo1, c.pais);
        elige_ciudad(d.list3, c.ciudad);
        d.pon_texto(5, c.caja);
        d.pon_texto(2, "01/07/1975");
        d.mehora->setText("12:00:00");
        d.Command22->click();
        EXPECT_TRUE(d.Label2->text().endsWith(c.total)) << d.Label2->text().toStdString();
        EXPECT_EQ(suma_zona(d.texto(5), offset_de(d.Combo1)), c.total) << d.texto(5) << " " << offset_de(d.Combo1);
        delete &data_editor();
    }
}

// Alaska counted the days of Asia until 18 October 1867: a birth in Sitka
// before then is read on that side of the date line (IANA +14:58:47), not
// a day off at the mean time its longitude gives on the American side. The
// explanation's two sentences stand on two lines.
TEST_F(VentanasLugar, TimeZoneLookUpForSitkaBeforeAlaskaMovedAcrossTheDateLine) {
    engine::sujeto().pais_ubic = "USAK-Alaska";
    Data& d = data_editor();
    d.show_window();
    elige_ciudad(d.list3, "Sitka");
    EXPECT_EQ(d.texto(5), "+09:00");
    d.pon_texto(2, "15/06/1860");
    d.mehora->setText("12:00:00");
    d.Command22->click();
    // +09:00 and -23:59, UT + 14:59: the box reads the minutes, the save the day too.
    EXPECT_EQ(d.Combo1->currentText(), "+00:01");
    EXPECT_EQ(offset_de(d.Combo1), "-23:59");
    const auto& t = settings::ajustes_textos().textos;
    const QStringList lineas = d.Label2->text().split('\n');
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas[0], q(t[1590]));
    EXPECT_EQ(lineas[1], q(t[1453]));
    EXPECT_TRUE(d.Label2->text().endsWith("-14:59")) << d.Label2->text().toStdString();
    foto("editor-sitka-1860-lookup");
    // What a user types in the box is what a save takes.
    d.Combo1->setCurrentText("-01:00");
    EXPECT_EQ(offset_de(d.Combo1), "-01:00");
    // After the move: the mean time of the American side.
    d.pon_texto(2, "15/06/1868");
    d.Command22->click();
    EXPECT_EQ(d.Combo1->currentText(), "+00:01");
    EXPECT_EQ(offset_de(d.Combo1), "+00:01");
    delete &data_editor();
}

TEST_F(VentanasLugar, TimeTableRowsAreEditedFromTheSecondTab) {
    Data& d = editor_en_madrid_1975();
    QAbstractItemModel* m = d.DBGrid2->model();
    const int n = m->rowCount();
    auto fila = [&](int r) {
        QStringList l;
        for (int c = 0; c < 9; ++c) l << m->index(r, c).data().toString();
        return l;
    };
    auto editable = [&] { return (m->flags(m->index(0, 8)) & Qt::ItemIsEditable) != 0; };

    // The tab shows the buttons with the grid, and locks it.
    d.SSTab1->setCurrentIndex(1);
    for (QPushButton* b : d.Command2) EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(editable());
    // Paste before any Copy adds nothing.
    d.Command2[2]->click();
    EXPECT_EQ(m->rowCount(), n);
    EXPECT_TRUE(editable());  // every command unlocks the grid

    d.DBGrid2->setCurrentIndex(m->index(4, 0));
    const QStringList quinta = fila(4);
    d.Command2[1]->click();
    d.Command2[2]->click();
    ASSERT_EQ(m->rowCount(), n + 1);
    EXPECT_EQ(fila(4), quinta);
    EXPECT_EQ(fila(5), quinta);
    EXPECT_EQ(d.DBGrid2->currentIndex().row(), 0);
    foto("editor-madrid-time-table-pasted");

    d.DBGrid2->setCurrentIndex(m->index(5, 0));
    d.Command2[3]->click();
    EXPECT_EQ(m->rowCount(), n);
    EXPECT_EQ(d.DBGrid2->currentIndex().row(), 0);

    // In place, through the model, written to the table at once.
    d.Command2[0]->click();
    EXPECT_TRUE(d.DBGrid2->hasFocus() || !d.DBGrid2->window()->isActiveWindow());
    ASSERT_TRUE(m->setData(m->index(0, 8), "ZZZZ"));
    EXPECT_EQ(m->index(0, 8).data().toString(), "ZZZZ");
    dialogos.calls.clear();
    EXPECT_FALSE(m->setData(m->index(0, 3), "later"));  // refused and told
    EXPECT_FALSE(dialogos.calls.empty());
    d.SSTab1->setCurrentIndex(0);
    d.SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(editable());
    EXPECT_FALSE(m->setData(m->index(0, 8), "GMT"));

    // The zones replace the rows and hide the buttons, also when the tab opens again.
    d.zonas_Click();
    for (QPushButton* b : d.Command2) EXPECT_FALSE(b->isVisible());
    d.SSTab1->setCurrentIndex(0);
    d.SSTab1->setCurrentIndex(1);
    for (QPushButton* b : d.Command2) EXPECT_FALSE(b->isVisible());
    delete &data_editor();

    platform::Database db = platform::Database::open(raiz + "Lugar_MS.mdb");
    EXPECT_EQ(db.query("SELECT count(*) FROM time_table WHERE cod_pais = 'ES' AND zona = 'ZZZZ'").value(0).as_integer(), 1);
}

// A Copy the atlas refuses (another program holds it locked) is told, in
// words and without the statement refused, and
// leaves nothing to paste: the row copied before it is not pasted, and the
// Paste says there is nothing copied.
TEST_F(VentanasLugar, TimeTableCopyThatFailsIsToldAndLeavesNothingToPaste) {
    Data& d = editor_en_madrid_1975();
    d.SSTab1->setCurrentIndex(1);
    QAbstractItemModel* m = d.DBGrid2->model();
    const int n = m->rowCount();
    ASSERT_GT(n, 4);
    auto filas_madrid = [&] {
        platform::Database db = platform::Database::open(raiz + "Lugar_MS.mdb", platform::Database::Access::ReadOnly);
        return db.query("SELECT count(*) FROM time_table").value(0).as_integer();
    };
    const auto antes = filas_madrid();
    d.DBGrid2->setCurrentIndex(m->index(4, 0));
    d.Command2[1]->click();  // copied
    ASSERT_TRUE(dialogos.calls.empty());
    {
        platform::Database otro = platform::Database::open(raiz + "Lugar_MS.mdb");
        otro.execute("BEGIN EXCLUSIVE");
        d.DBGrid2->setCurrentIndex(m->index(2, 0));
        d.Command2[1]->click();
        otro.execute("ROLLBACK");
    }
    // Said in words, without the statement the atlas refused.
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, "The row was not copied from the time table: another program holds the places "
                                      "database " + text::shown_path(raiz + "Lugar_MS.mdb") +
                                          " locked while it changes it; try again once it is done.\r\n"
                                          "Nothing is copied to paste.");
    dialogos.calls.clear();
    d.Command2[2]->click();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, "There is no row copied to paste: choose a row and press Copy Record first.");
    EXPECT_EQ(m->rowCount(), n);
    EXPECT_EQ(filas_madrid(), antes);
    delete &data_editor();
}

} // namespace

namespace {

// Every text of a grid column shows whole: its heading and, where asked, its
// cells.
void columnas_enteras(QTableView* g, std::initializer_list<int> con_celdas, const char* nombre) {
    const QAbstractItemModel* m = g->model();
    ASSERT_NE(m, nullptr) << nombre;
    const QFontMetrics fm(g->font());
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString h = m->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->fontMetrics().horizontalAdvance(h) + 4)
            << nombre << " heading " << h.toStdString();
    }
    for (int c : con_celdas)
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString t = m->index(r, c).data().toString();
            if (g->columnWidth(c) < fm.horizontalAdvance(t) + 4) {
                ADD_FAILURE() << nombre << " cuts \"" << t.toStdString() << "\" in column " << c;
                return;
            }
        }
}

} // namespace

// The look-up's explanation, the open country list, the time table's
// headings and the atlas's zones grid show their texts whole.
TEST_F(VentanasLugar, TextsOfThePlacePanelsShowWhole) {
    Data& d = editor_en_madrid_1975();
    QApplication::processEvents();
    // What the look-up wrote, and the longest explanation it can write.
    const auto& t = settings::ajustes_textos().textos;
    const QString explicaciones[] = {
        d.Label2->text(),
        q(t[1591] + "\n" + t[1453] + "\n" + t[1454] + " -01:00 " + t[387] + " -02:00"),
        q(t[1590] + "\n" + t[1453] + "\n" + t[1454] + " -01:00 " + t[387] + " -00:14"),
    };
    ASSERT_FALSE(explicaciones[0].isEmpty());
    for (const QString& e : explicaciones) {
        d.Label2->setText(e);
        EXPECT_LE(d.Label2->heightForWidth(d.Label2->width()), d.Label2->height()) << e.toStdString();
    }
    // The box stays clear of the rows below it.
    for (QWidget* w : d.SSTab1->widget(0)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == d.Label2 || w->isHidden()) continue;
        EXPECT_FALSE(w->geometry().intersects(d.Label2->geometry())) << w->objectName().toStdString();
    }
    // The country list opens as wide as its longest name.
    int ancho = 0;
    for (int i = 0; i < d.DBCombo1->count(); ++i)
        ancho = std::max(ancho, d.DBCombo1->view()->fontMetrics().horizontalAdvance(d.DBCombo1->itemText(i)));
    ASSERT_GT(d.DBCombo1->count(), 1);
    ASSERT_GT(ancho, d.DBCombo1->lineEdit()->width()) << "the case needs a country name longer than the box shows";
    EXPECT_GE(d.DBCombo1->view()->minimumWidth(), ancho);
    d.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    columnas_enteras(d.DBGrid2, {}, "time table");
    d.SSTab1->setCurrentIndex(0);
    delete &data_editor();

    Lugares& l = lugares();
    l.show_window();
    l.zonas_Click();
    QApplication::processEvents();
    const ControlesPanel& c = l.panel().controles();
    ASSERT_GT(c.DBGrid1->rowCount(), 10);
    columnas_enteras(c.DBGrid1, {0, 2}, "zones");
    l.zonas_Click();
}

} // namespace vt::data::ui
