// The client DATA ENTRY highlights is the one Calculation computes and
// Include in the Group Folder includes, whatever wrote the chart subject in
// between: the group calculation (a member), the editor's copy into another
// table, a profile (its client key), an emptied subject.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/calculo.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_tabla.hpp"
#include "data/grupo.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "engine/sujeto.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ui/perfil.hpp"

namespace vt::program::prueba {
namespace {

using SujetoComandos = ProgramaTest;

std::string mayusculas(const std::string& s) { return text::to_upper(s); }

// The highlight moved one row down with the Down key, as a user does.
void abajo() {
    QListWidget* lista = data::ui::frm_datos().DBList1;
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Down);
    procesa();
}

// Calculation, and what it wrote and named; back to DATA ENTRY after.
struct Calculado {
    Registro radix;
    std::string titulo;
    double nro = 0;
};
Calculado calcula() {
    Calculado c;
    if (!elige({"Calculation"})) return c;
    procesa();
    c.radix = registro("datos.tmp");
    c.titulo = titulo(&app::ui::frm_kalculo());
    c.nro = engine::sujeto().nro_natal;
    app::ui::frm_kalculo().kdatos_Click();
    procesa();
    return c;
}

TEST_F(SujetoComandos, AfterAGroupCalculationTheHighlightedClientIsComputedAndIncluded) {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    f.Command2->click();  // Activate Group Analysis
    procesa();
    f.ssCommand1->click();  // Keller
    abajo();
    ASSERT_EQ(f.DBList1->currentItem()->text().toStdString(), cliente_segundo);
    f.ssCommand1->click();  // Moreno
    procesa();
    f.pestana2[0]->click();  // the folder's first tab: Keller
    procesa();
    ASSERT_TRUE(elige({"Calculation"}));
    procesa();
    ASSERT_EQ(activa(), &app::ui::frm_kalculo());
    ASSERT_EQ(registro("datos.tmp").nombre, mayusculas(cliente_zurich));  // the group's chart: member 1
    ASSERT_TRUE(elige({"Data"}));
    procesa();
    ASSERT_EQ(activa(), &f);
    ASSERT_EQ(f.DBList1->currentItem()->text().toStdString(), cliente_segundo);

    // Include in the Group Folder: the client highlighted, not the member.
    f.ssCommand1->click();
    procesa();
    const std::vector<data::MiembroGrupo> miembros = data::miembros_grupo();
    ASSERT_EQ(miembros.size(), 3u);
    EXPECT_EQ(miembros[2].nombre, cliente_segundo);
    EXPECT_EQ(data::carpeta_grupo().nombre[2], cliente_segundo);

    f.Command2->click();  // group analysis off
    procesa();
    ASSERT_TRUE(elige({"Calculation"}));
    procesa();
    EXPECT_EQ(registro("datos.tmp").nombre, cliente_segundo);
    EXPECT_EQ(registro("datosn.tmp").nombre, cliente_segundo);
    EXPECT_NE(titulo(&app::ui::frm_kalculo()).find(cliente_segundo), std::string::npos)
        << titulo(&app::ui::frm_kalculo());
}

// Each writer runs with Moreno highlighted; then Calculation must compute
// her as it did before, and Include in the Group Folder include her.
TEST_F(SujetoComandos, WhateverWroteTheSubjectTheHighlightedClientIsComputedAndIncluded) {
    const std::string perfil = programa().raiz + "OTRO.ts";
    struct Caso {
        const char* que;
        std::function<void()> escribe;
        std::function<void()> prepara = [] {};
    };
    const Caso casos[] = {
        {"the editor's copy into another table",
         [] {
             ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
             data::ui::Data& editor = data::ui::data_editor();
             ASSERT_EQ(activa(), &editor);
             ASSERT_TRUE(escoge(editor.Combo3, "Copias"));
             procesa();
             ASSERT_TRUE(pulsa(&editor, "Close"));
             procesa();
         },
         [] { data::crea_tabla_clientes(settings::ajustes_perfil().base_actual, "Copias"); }},
        {"a profile accepted that names another client",
         [] {
             ASSERT_TRUE(elige({"File", "Define User Profile"}));
             auto* w = dynamic_cast<settings::ui::perfil_u*>(activa());
             ASSERT_NE(w, nullptr);
             QListWidgetItem* otro = nullptr;
             for (int i = 0; i < w->File1()->count(); ++i)
                 if (w->File1()->item(i)->text().toUpper() == QStringLiteral("OTRO.TS")) otro = w->File1()->item(i);
             ASSERT_NE(otro, nullptr);
             w->File1()->setCurrentItem(otro);
             emit w->File1()->itemClicked(otro);
             w->Command12()->click();
             procesa();
         }},
        {"the subject emptied", [] { engine::sujeto() = engine::SujetoCarta{}; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SetUp();
        data::ui::FrmDatos& f = data::ui::frm_datos();
        const std::string perfil_antes = settings::ajustes_perfil().archivo_perfil;
        // A profile that names the Zurich client, highlighted now.
        dialogos().inputs = {"OTRO"};
        ASSERT_TRUE(elige({"File", "Define User Profile"}));
        auto* ventana_perfil = dynamic_cast<settings::ui::perfil_u*>(activa());
        ASSERT_NE(ventana_perfil, nullptr);
        ventana_perfil->Command14()->click();  // Create Profile
        procesa();
        cierra_ventanas();

        c.prepara();
        ASSERT_TRUE(elige_cliente(cliente_segundo));
        const std::string clave = data::clientes().nro_elegido;
        const Calculado antes = calcula();
        ASSERT_EQ(antes.radix.nombre, cliente_segundo);

        c.escribe();
        ASSERT_EQ(f.DBList1->currentItem()->text().toStdString(), cliente_segundo);
        const Calculado despues = calcula();
        EXPECT_EQ(despues.radix.linea, antes.radix.linea);
        EXPECT_EQ(despues.titulo, antes.titulo);
        EXPECT_EQ(despues.nro, text::val(clave));

        c.escribe();
        f.Command2->click();  // group analysis on
        procesa();
        f.ssCommand1->click();
        procesa();
        const std::vector<data::MiembroGrupo> miembros = data::miembros_grupo();
        ASSERT_EQ(miembros.size(), 1u);
        EXPECT_EQ(miembros[0].nombre, cliente_segundo);
        EXPECT_EQ(miembros[0].hora, "21:40:00");  // local time, as stored
        f.Command2->click();
        procesa();

        settings::ajustes_perfil().archivo_perfil = perfil_antes;
        std::error_code ec;
        std::filesystem::remove(perfil, ec);
    }
}

} // namespace
} // namespace vt::program::prueba
