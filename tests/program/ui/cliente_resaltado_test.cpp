// The client highlighted in DATA ENTRY is the chart subject, also when the
// highlight moves while the client editor holds a change for another client:
// after Discard the client moved to is the one the summary shows, Include in
// the Group Folder puts in the folder and Calculation computes; after Cancel
// the highlight stays on the client kept, with the change.
#include "program/ui/programa_prueba.hpp"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "data/clientes_estado.hpp"
#include "data/clientes_guardar.hpp"
#include "data/grupo.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "engine/sujeto.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

using ClienteResaltado = ProgramaTest;

// The ways a user moves the highlight one row down, from the Zurich client
// to the Madrid one.
enum class Mueve { Pulsa, Arrastra, Tecla };

void mouse(QWidget* v, QEvent::Type tipo, QPoint donde, Qt::MouseButton boton, Qt::MouseButtons botones) {
    QMouseEvent e(tipo, donde, v->mapToGlobal(donde), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(v, &e);
}

void mueve_abajo(QListWidget* lista, Mueve como) {
    QWidget* v = lista->viewport();
    const QPoint desde = lista->visualItemRect(lista->currentItem()).center();
    const QPoint hasta = lista->visualItemRect(lista->item(lista->currentRow() + 1)).center();
    // The question the press or the drag raises takes the release: the list
    // never sees it.
    switch (como) {
    case Mueve::Pulsa: mouse(v, QEvent::MouseButtonPress, hasta, Qt::LeftButton, Qt::LeftButton); break;
    case Mueve::Arrastra:
        mouse(v, QEvent::MouseButtonPress, desde, Qt::LeftButton, Qt::LeftButton);
        mouse(v, QEvent::MouseMove, hasta, Qt::NoButton, Qt::LeftButton);
        break;
    case Mueve::Tecla: QTest::keyClick(lista, Qt::Key_Down); break;
    }
    procesa();
}

bool pregunto_por_el_cambio() {
    for (const platform::ScriptedDialogs::Call& c : dialogos().calls)
        if (c.buttons == platform::Buttons::SaveDiscardCancel) return true;
    return false;
}

TEST_F(ClienteResaltado, AfterDiscardTheClientMovedToIsCalculatedAndIncluded) {
    const std::pair<Mueve, const char*> maneras[] = {
        {Mueve::Pulsa, "a press on the row"}, {Mueve::Arrastra, "a drag onto the row"}, {Mueve::Tecla, "the Down key"}};
    for (const auto& [como, nombre] : maneras) {
        SCOPED_TRACE(nombre);
        SetUp();
        data::ui::FrmDatos& f = data::ui::frm_datos();
        QListWidget* lista = f.DBList1;
        ASSERT_EQ(lista->currentItem()->text().toStdString(), cliente_zurich);
        ASSERT_EQ(lista->item(lista->currentRow() + 1)->text().toStdString(), cliente_segundo);
        // The Zurich client in the group folder, then a change typed for it.
        f.Command2->click();
        f.ssCommand1->click();
        f.Command8->click();
        procesa();
        data::ui::Data& editor = data::ui::data_editor();
        ASSERT_FALSE(editor.isHidden());
        editor.comentarios->setFocus();
        QTest::keyClicks(editor.comentarios, "a change");
        ASSERT_TRUE(editor.cambios_sin_guardar());
        lista->setFocus();

        // Cancel: the highlight, the summary and the change stay with the Zurich client.
        dialogos().answers = {platform::Answer::Cancel};
        mueve_abajo(lista, como);
        EXPECT_TRUE(pregunto_por_el_cambio());
        EXPECT_EQ(lista->currentItem()->text().toStdString(), cliente_zurich);
        EXPECT_TRUE(lista->currentItem()->isSelected());
        EXPECT_TRUE(f.labeldato->text().startsWith(QString::fromStdString(cliente_zurich)));
        EXPECT_TRUE(editor.cambios_sin_guardar());

        // Discard: the Madrid client is highlighted and is the subject.
        dialogos().calls.clear();
        dialogos().answers = {platform::Answer::No};
        mueve_abajo(lista, como);
        EXPECT_TRUE(pregunto_por_el_cambio());
        ASSERT_EQ(lista->currentItem()->text().toStdString(), cliente_segundo);
        EXPECT_TRUE(f.labeldato->text().startsWith(QString::fromStdString(cliente_segundo)))
            << f.labeldato->text().toStdString();

        f.ssCommand1->click();
        procesa();
        const std::vector<data::MiembroGrupo> miembros = data::miembros_grupo();
        ASSERT_EQ(miembros.size(), 2u);
        EXPECT_EQ(miembros[0].nombre, cliente_zurich);
        EXPECT_EQ(miembros[1].nombre, cliente_segundo);
        EXPECT_EQ(data::carpeta_grupo().nombre[1], cliente_segundo);
        EXPECT_FALSE(data::carpeta_grupo().lleno[2]);

        f.Command2->click();  // the group analysis off: Calculation takes the subject
        procesa();
        ASSERT_TRUE(elige({"Calculation"}));
        EXPECT_EQ(registro("datos.tmp").nombre, cliente_segundo);
    }
}

// Coming back to DATA ENTRY highlights the subject again in its own table
// only: in another table the client with the subject's key is someone else.
TEST_F(ClienteResaltado, AnotherTablesClientWithTheSubjectsKeyIsNotHighlighted) {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    const std::string clave = data::clientes().nro_elegido;
    ASSERT_FALSE(clave.empty());
    dialogos().inputs = {"Otros"};
    ASSERT_TRUE(elige({"File", "New Table"}));
    ASSERT_EQ(f.listtablas->currentText().toUpper(), QStringLiteral("OTROS"));  // the table made is shown
    ASSERT_TRUE(escoge(f.listtablas, "Clients"));
    const std::string& base = settings::ajustes_perfil().base_actual;
    // Clients in the new table until one has the Zurich client's key.
    std::string nro;
    for (int i = 0; i < 50 && nro != clave; ++i) {
        data::EntradaCliente e = nacido_en_madrid("Otro", "Cliente " + std::to_string(i));
        nro = data::guarda_cliente(e, data::Guardado::Agregar, base, "Otros").nro;
    }
    ASSERT_EQ(nro, clave);
    f.Form_Activate();
    ASSERT_TRUE(elige_cliente(cliente_zurich));  // the stores made their client the subject
    ASSERT_TRUE(escoge(f.listtablas, "Otros"));
    procesa();

    f.Form_Activate();  // as when a window in front of it closes
    procesa();
    EXPECT_EQ(data::clientes().clave_elegida, "") << "highlighted in the other table";
    EXPECT_EQ(engine::sujeto().nombre_cli, cliente_zurich);
    EXPECT_TRUE(f.labeldato->text().startsWith(QString::fromStdString(cliente_zurich)));

    ASSERT_TRUE(escoge(f.listtablas, "Clients"));
    f.Form_Activate();
    procesa();
    EXPECT_EQ(data::clientes().clave_elegida, cliente_zurich);
}

} // namespace
} // namespace vt::program::prueba
