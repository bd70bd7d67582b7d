// The data windows as a user meets them: the client editor's place boxes,
// the event form and the request form, and the table commands of DATA ENTRY.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTabWidget>

#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"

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

} // namespace
} // namespace vt::program::prueba
