// The data windows as a user meets them: the client editor's place boxes,
// the event form and the request form, and the table commands of DATA ENTRY.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QAbstractItemModel>
#include <utility>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTabWidget>

#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/eventos.hpp"
#include "data/ui/peticion.hpp"
#include "data/eventos_lectura.hpp"
#include "data/peticion.hpp"
#include "forecast/ui/carta_tecnica.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

using FormulariosDatos = ProgramaTest;

TEST_F(FormulariosDatos, ClientEditorShowsTheCountryFromItsStart) {
    for (const Pantalla p : {Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
        SCOPED_TRACE(p.ancho);
        SetUp();
        pon_pantalla(p);
        auto* w = dynamic_cast<data::ui::Data*>(abre(ventana_programa("client editor")));
        ASSERT_NE(w, nullptr);
        QLineEdit* pais = w->DBCombo1->lineEdit();
        EXPECT_EQ(pais->text().toStdString(), "Switzerland");
        EXPECT_EQ(pais->cursorPosition(), 0);
        // Shown whole: the name fits the box's text area, and so does every
        // continent in its box.
        const auto cabe = [](QComboBox* c, const QString& t) {
            QLineEdit* e = c->lineEdit();
            const int libre = e->width() - e->textMargins().left() - e->textMargins().right() - 4;
            return e->fontMetrics().horizontalAdvance(t) <= libre;
        };
        EXPECT_TRUE(cabe(w->DBCombo1, pais->text()));
        // The code box beside it holds a US state's four letters whole.
        QLineEdit* codigo = w->Text1;
        EXPECT_LE(codigo->fontMetrics().horizontalAdvance("USCA"),
                  codigo->width() - codigo->textMargins().left() - codigo->textMargins().right() - 4);
        EXPECT_GT(w->DBCombo2->count(), 5);
        for (int i = 0; i < w->DBCombo2->count(); ++i)
            EXPECT_TRUE(cabe(w->DBCombo2, w->DBCombo2->itemText(i))) << w->DBCombo2->itemText(i).toStdString();
        foto("editor-" + std::to_string(p.ancho));
    }
}

TEST_F(FormulariosDatos, GroupFolderTabsStayInsideTheirStrip) {
    for (const Pantalla p : {Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
        SCOPED_TRACE(p.ancho);
        SetUp();
        pon_pantalla(p);
        ASSERT_TRUE(pon_grupo());
        data::ui::FrmDatos& f = data::ui::frm_datos();
        QTabWidget* carpeta = f.SSTab2;
        ASSERT_TRUE(carpeta->isVisible());
        foto("grupo-" + std::to_string(p.ancho));
        // Every one of the eight tabs is in sight, within the folder's width,
        // and names its slot; the two members' tabs their names.
        const QRect franja(f.filas_pestanas->pos(), f.filas_pestanas->size());
        EXPECT_GE(franja.left(), carpeta->x());
        EXPECT_LE(franja.right(), carpeta->geometry().right());
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            QToolButton* t = f.pestana2[i];
            ASSERT_TRUE(t->isVisible());
            EXPECT_TRUE(QRect(QPoint(), f.filas_pestanas->size()).contains(t->geometry()));
            EXPECT_EQ(t->toolTip(), carpeta->tabText(i));
            EXPECT_LE(t->fontMetrics().horizontalAdvance(sin_acceso(t->text())), t->width());
        }
        EXPECT_TRUE(f.pestana2[0]->toolTip().startsWith(" 1-") || f.pestana2[0]->toolTip().startsWith("1-"))
            << f.pestana2[0]->toolTip().toStdString();
        EXPECT_TRUE(f.pestana2[1]->toolTip().contains("Moreno", Qt::CaseInsensitive));
        EXPECT_EQ(f.pestana2[7]->toolTip(), "Empty");
        // A click on a tab shows its member's page.
        EXPECT_EQ(carpeta->currentIndex(), 1);
        f.pestana2[0]->click();
        procesa();
        EXPECT_EQ(carpeta->currentIndex(), 0);
        EXPECT_TRUE(f.pestana2[0]->isChecked());
        EXPECT_FALSE(f.pestana2[1]->isChecked());
        EXPECT_TRUE(f.Label3[0]->isVisible());
        quita_grupo();
        EXPECT_FALSE(f.filas_pestanas->isVisible());
    }
}

// The place panel of a form: its continent, country and city lists, its tabs
// and its time-table grid.
struct PanelForma {
    QComboBox *continentes, *paises, *ciudades;
    QTabWidget* pestanas;
    QTableView* rejilla;
    QPushButton* zonas;
};
template <class W>
PanelForma panel_de(platform::ui::ChildWindow* v) {
    auto* w = dynamic_cast<W*>(v);
    if (!w) return {};
    return {w->DBCombo2, w->DBCombo1, w->list3, w->SSTab1, w->DBGrid2, w->Command9};
}

// The Time Table tab shows the chosen city's time table as soon as the city
// is chosen, in each form with a place panel, before any zone look-up.
TEST_F(FormulariosDatos, TimeTableFillsWhenThePlaceIsChosen) {
    const std::pair<const char*, PanelForma (*)(platform::ui::ChildWindow*)> formas[] = {
        {"client editor", panel_de<data::ui::Data>},
        {"events", panel_de<data::ui::DataEve>},
        {"request: daily chart", panel_de<data::ui::DataPar>},
    };
    for (const auto& [ventana, panel] : formas) {
        SCOPED_TRACE(ventana);
        SetUp();
        platform::ui::ChildWindow* w = abre(ventana_programa(ventana));
        ASSERT_NE(w, nullptr);
        const PanelForma p = panel(w);
        ASSERT_NE(p.rejilla, nullptr);
        ASSERT_TRUE(escoge(p.continentes, "Europe"));
        ASSERT_TRUE(escoge(p.paises, "Switzerland"));
        ASSERT_TRUE(escoge(p.ciudades, "Basel"));
        p.pestanas->setCurrentIndex(1);
        procesa();
        EXPECT_TRUE(p.rejilla->isVisible());
        const int filas = p.rejilla->model()->rowCount();
        EXPECT_GT(filas, 0);
        foto(std::string("horario-") + ventana);
        // The zone list takes the tab's room; the next city gives the grid back.
        p.zonas->click();
        procesa();
        EXPECT_FALSE(p.rejilla->isVisible()) << "with the zone list";
        p.pestanas->setCurrentIndex(0);
        ASSERT_TRUE(escoge(p.paises, "Spain"));
        ASSERT_TRUE(escoge(p.ciudades, "Madrid"));
        p.pestanas->setCurrentIndex(1);
        procesa();
        EXPECT_TRUE(p.rejilla->isVisible());
        EXPECT_GT(p.rejilla->model()->rowCount(), 0);
    }
}

// A zone difference typed short is stored and shown back in the program's
// own form, in the event form after Add and in the request after OK.
TEST_F(FormulariosDatos, TypedZoneDifferenceComesBackInTheZoneForm) {
    struct Caso {
        const char* tecleado;
        const char* mostrado;
    };
    for (const Caso& c : {Caso{"-1", "-01:00"}, Caso{"+5:30", "+05:30"}, Caso{"0", "+00:00"}}) {
        SCOPED_TRACE(c.tecleado);
        {
            SetUp();
            auto* w = dynamic_cast<data::ui::DataEve*>(abre(ventana_programa("events")));
            ASSERT_NE(w, nullptr);
            w->Command1->click();  // New Event
            procesa();
            w->pon_texto(0, std::string("Viaje ") + c.tecleado);
            w->pon_texto(6, "02/05/1999");
            w->mehora->setText("10:00:00");
            w->Combo1->setCurrentText("+00:00");
            w->pon_texto(3, c.tecleado);
            w->pon_texto(4, "40.24.00 N");
            w->pon_texto(5, "003.41.00 W");
            w->Command4->click();  // Add
            procesa();
            EXPECT_EQ(w->cajas[3]->text().toStdString(), c.mostrado) << "the event form's box";
            bool guardado = false;
            for (const data::EventoLeido& e : data::lee_eventos(data::archivo_eventos(programa().raiz), grupo_eventos))
                if (e.nombre.rfind(std::string("Viaje ") + c.tecleado, 0) == 0) {
                    guardado = true;
                    EXPECT_EQ(e.gmt, c.mostrado) << "as stored";
                }
            EXPECT_TRUE(guardado);
        }
        {
            SetUp();
            auto* w = dynamic_cast<data::ui::DataPar*>(abre(ventana_programa("request: daily chart")));
            ASSERT_NE(w, nullptr);
            w->Combo1->setCurrentText("+00:00");
            w->pon_texto(3, c.tecleado);
            ASSERT_TRUE(pulsa(w, "OK"));
            EXPECT_EQ(w->cajas[3]->text().toStdString(), c.mostrado) << "the request's box";
        }
    }
}

// The request's date box shows the date alone; the calendar goes by the
// Gregorian and Julian options (or a letter the user types after the date).
TEST_F(FormulariosDatos, RequestDateBoxHoldsNoCalendarLetter) {
    struct Caso {
        const char* tecleado;
        bool juliano;
        const char* calculada;
    };
    for (const Caso& c : {Caso{"01/03/1990", false, "01/03/1990G"}, Caso{"01/03/1990", true, "01/03/1990J"},
                          Caso{"01/03/1990J", false, "01/03/1990J"}}) {
        SCOPED_TRACE(std::string(c.tecleado) + (c.juliano ? " Julian" : ""));
        SetUp();
        auto* w = dynamic_cast<data::ui::DataPar*>(abre(ventana_programa("request: daily chart")));
        ASSERT_NE(w, nullptr);
        w->Option3[c.juliano ? 1 : 0]->setChecked(true);
        w->pon_texto(10, c.tecleado);
        ASSERT_TRUE(pulsa(w, "OK"));
        const auto& pedida = forecast::ui::carta_h().peticion();
        ASSERT_TRUE(pedida);
        EXPECT_EQ(pedida->fecha, c.calculada);
        EXPECT_EQ(w->cajas[10]->text().toStdString(), "01/03/1990");
        EXPECT_EQ(w->Option3[1]->isChecked(), std::string(c.calculada).back() == 'J');
    }
}

// What DATA ENTRY shows of the chosen client.
struct VistaDatos {
    std::string tabla, resumen, cliente;
    bool operator==(const VistaDatos&) const = default;
};
VistaDatos vista_datos() {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    QListWidgetItem* fila = f.DBList1->currentItem();
    return {f.listtablas->currentText().toStdString(), f.labeldato->text().toStdString(),
            fila && fila->isSelected() ? fila->text().toStdString() : std::string()};
}

// Rename Table given up at either prompt, or refused, leaves DATA ENTRY as it was.
TEST_F(FormulariosDatos, RenameTableGivenUpChangesNothing) {
    struct Caso {
        const char* como;
        std::vector<std::string> respuestas;
    };
    for (const Caso& c : {Caso{"cancel at the first name", {}}, Caso{"cancel at the new name", {"clients"}},
                          Caso{"no such table", {"nosuch", "other"}}}) {
        SCOPED_TRACE(c.como);
        SetUp();
        const VistaDatos antes = vista_datos();
        ASSERT_FALSE(antes.resumen.empty());
        ASSERT_EQ(antes.cliente, cliente_zurich);
        for (const std::string& r : c.respuestas) dialogos().inputs.push_back(r);
        ASSERT_TRUE(elige({"File", "Rename Table"}));
        EXPECT_TRUE(dialogos().inputs.empty());
        EXPECT_EQ(vista_datos(), antes);
        EXPECT_EQ(activa(), &data::ui::frm_datos());
    }
}

// An AAF or Ternivox file imported into the table DATA ENTRY shows: the new
// clients are listed at once, beside the client still chosen.
TEST_F(FormulariosDatos, AnImportIntoTheTableInUseListsItsClientsAtOnce) {
    for (const ImportacionDeUnCliente& c : importaciones_de_un_cliente(platform::folders().temp_folder, "nuevos")) {
        SCOPED_TRACE(c.formato);
        SetUp();
        data::ui::FrmDatos& f = data::ui::frm_datos();
        const int antes = f.DBList1->count();
        text::write_file(c.archivo, c.bytes);
        dialogos().inputs = {"Clients"};
        dialogos().files = {c.archivo};
        dialogos().answers = {platform::Answer::Ok};
        ASSERT_TRUE(elige(c.menu));
        procesa();
        for (const auto& llamada : dialogos().calls)
            EXPECT_EQ(llamada.text.find("Nothing was imported"), std::string::npos) << llamada.text;
        EXPECT_EQ(f.DBList1->count(), antes + 1);
        EXPECT_FALSE(f.DBList1->findItems(QStringLiteral("Roth"), Qt::MatchContains).isEmpty());
        EXPECT_EQ(vista_datos().cliente, cliente_zurich);
        // The clients of the other tests are left as they were.
        platform::Database::open(settings::ajustes_perfil().base_actual)
            .execute("DELETE FROM \"Clients\" WHERE Apellido = 'Roth'");
        f.Form_Activate();
        procesa();
        EXPECT_EQ(f.DBList1->count(), antes);
    }
}

} // namespace
} // namespace vt::program::prueba
