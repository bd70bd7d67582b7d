// The research window driven through its controls, inside the main window.
// With VT_CAPTURAS naming a folder, pictures of both tabs are saved there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QAbstractButton>
#include <QMessageBox>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <QThread>

#include <cstdlib>

#include "app/estado.hpp"
#include "app/ui/mdibase.hpp"
#include "app/ui/ventanas.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_tabla.hpp"
#include "data/ui/frm_datos.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/qt_dialogs.hpp"
#include "research/estado.hpp"
#include "research/trabajo.hpp"
#include "research/ui/investiga.hpp"
#include "settings/estado.hpp"
#include "settings/idioma.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::research {
namespace {

using platform::Answer;
using platform::Database;
using ui::Investiga;

class VentanaInvestiga : public vt::prueba::CarpetaTemporal {
protected:
    VentanaInvestiga() : CarpetaTemporal("investiga") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        investigacion() = EstadoInvestigacion{};
        settings::EstadoAjustes& a = settings::ajustes();
        for (int n = 0; n <= 1800; ++n) a.textos[n] = "T" + std::to_string(n);
        a.version_programa = "6.97E";
        a.ruta_bases = raiz;
        a.ruta_datos = VT_SUPPLIED_DIR;
        a.codigo_idioma = "EN";
        a.fuente_texto = "DejaVu Sans Mono";
        a.ancho_pantalla = 1400 * 15;
        app::app().alto_ventana = 760 * 15;
        platform::folders().ruta_temp = a.ruta_temp;
        platform::folders().ruta_programa = raiz;
        platform::impresion() = platform::EstadoImpresion{};
        platform::ui::install_print_targets();
        base = raiz + "clients.mdb";
        Database::create(base).close();
        a.base_actual = base;
        a.tabla_clientes = "Clients";
        tabla("Clients", 10, "A");
        tabla("Others", 15, "B");
        if (!app::ui::mdibase()) new app::ui::MDIBASE();
        principal = app::ui::mdibase();
        principal->termina = [] {};
        principal->resize(1400, 800);
        principal->show();
    }
    void TearDown() override {
        delete &ui::investiga();
        delete &data::ui::frm_datos();
        CarpetaTemporal::TearDown();
    }
    void tabla(const std::string& nombre, int filas, const std::string& prefijo) {
        data::crea_tabla_clientes(base, nombre);
        Database db = Database::open(base);
        platform::Recordset r = db.open_table(nombre);
        for (int i = 0; i < filas; ++i) {
            r.add_new();
            r.set("Nombre", prefijo + std::to_string(10 + i));
            r.set("Apellido", i % 2 ? "*" : "Keller");
            r.set("Fecha", "05/03/1950");
            r.set("Hora", "14:30:00");
            r.set("Gmt", "-01:00");
            r.set("Latitud", "47.22.00 N");
            r.set("Longitud", "008.32.00 E");
            r.set("Ciudad", "Zurich");
            r.set("SO", "1214301009 ");
            r.set("UR", " 310152002R");
            r.set("C1", " 7102030");
            r.set("Juliano", 2433345.5 + (filas - i));
            r.update();
        }
    }
    static void captura(QWidget* w, const char* nombre) {
        if (const char* carpeta = std::getenv("VT_CAPTURAS")) w->grab().save(QString(carpeta) + "/" + nombre);
    }
    Investiga& abierta() {
        dialogos.answers = {Answer::Yes};
        Investiga& v = ui::investiga();
        v.show_window();
        QApplication::processEvents();
        return v;
    }

    std::string base;
    app::ui::MDIBASE* principal = nullptr;
};

TEST_F(VentanaInvestiga, OpeningMergesAndShowsTheWorkTable) {
    Investiga& v = abierta();
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls[0].text, "T891 " + base + "\rT902");
    EXPECT_EQ(principal->windowTitle().toStdString(), "6.97E- " + base + "  -  T1063 " + base);
    EXPECT_TRUE(v.SSTab1->isVisible());
    EXPECT_EQ(v.Label20->text().toStdString(), "T1015  25");
    EXPECT_EQ(v.Label2->text().toStdString(), base + " - TBTEM");
    EXPECT_EQ(investigacion().total_trabajo, 25);
    EXPECT_TRUE(v.bu36->isVisible());
    EXPECT_FALSE(v.ap35->isVisible());
    // Columns: 4 uncaptioned, 14..31 hidden, NOMAP on shown.
    EXPECT_EQ(v.Data1->headerData(4, Qt::Horizontal).toString(), "");
    EXPECT_EQ(v.Data1->headerData(0, Qt::Horizontal).toString(), "T303");
    for (int c = 14; c <= 31; ++c) EXPECT_TRUE(v.DBG1->isColumnHidden(c)) << c;
    EXPECT_FALSE(v.DBG1->isColumnHidden(32));
    EXPECT_EQ(v.Data1->headerData(32, Qt::Horizontal).toString(), "NOMAP");
    // The pane follows its grid: stored texts, "*" as stored.
    v.DBG1->selectRow(1);
    QApplication::processEvents();
    EXPECT_EQ(v.Text3[0]->text().toStdString(), v.Data1->text(1, 0));
    EXPECT_EQ(v.Text3[6]->text().toStdString(), "*");
    EXPECT_EQ(v.Label1[22]->text().toStdString(), "1");
    EXPECT_EQ(v.Label1[23]->text().toStdString(), "10");
    EXPECT_FALSE(v.Text3[0]->isEnabled());

    // A second Open gives 25 again.
    dialogos.answers = {Answer::Yes};
    v.ar34_Click(0);
    EXPECT_EQ(v.Label20->text().toStdString(), "T1015  25");
}

TEST_F(VentanaInvestiga, CancelLeavesAndAMissingFileIsTold) {
    dialogos.answers = {Answer::Cancel};
    Investiga& v = ui::investiga();
    v.show_window();
    QApplication::processEvents();
    EXPECT_TRUE(investigacion().base_investigacion.empty());
    EXPECT_EQ(principal->windowTitle().toStdString(), "");
    EXPECT_FALSE(v.shown());
    EXPECT_TRUE(data::ui::frm_datos().shown());

    dialogos.calls.clear();
    dialogos.answers = {Answer::Yes};
    v.show_window();
    QApplication::processEvents();
    ASSERT_TRUE(v.SSTab1->isVisible());
    dialogos.calls.clear();
    dialogos.answers = {Answer::No};
    dialogos.files = {raiz + "missing.mdb"};
    v.ar34_Click(0);
    EXPECT_EQ(investigacion().base_investigacion, base);
    ASSERT_EQ(dialogos.calls.size(), 3u);
    EXPECT_EQ(dialogos.calls[2].text, raiz + "missing.mdb cannot be researched: the file does not exist");
    EXPECT_TRUE(v.SSTab1->isVisible());
}

TEST_F(VentanaInvestiga, ResultGridOrdersAndShowsItsPane) {
    Investiga& v = abierta();
    EstadoInvestigacion& e = investigacion();
    e.condicion_busqueda = "(\"Apellido\" = ?)";
    e.valores_busqueda = {platform::Value("keller")};
    e.texto_criterios = "(T304 = Keller";
    v.enlaza_resultado(false);
    e.total_resultado = v.Data2->rowCount();
    EXPECT_EQ(e.total_resultado, 13);
    v.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(v.DBG2->isVisible());
    EXPECT_FALSE(v.DBG2->isColumnHidden(32));
    v.Option1[2]->click();
    for (int c = 14; c < v.Data2->columnCount(); ++c) EXPECT_TRUE(v.DBG2->isColumnHidden(c)) << c;
    const int j = 42;
    double anterior = 0;
    for (int r = 0; r < v.Data2->rowCount(); ++r) {
        const double x = std::stod(v.Data2->text(r, j));
        EXPECT_GE(x, anterior);
        anterior = x;
    }
    EXPECT_EQ(e.total_resultado, 13);
    // Each pane follows only its own grid.
    const std::string antes = v.Text3[0]->text().toStdString();
    v.DBG2->selectRow(3);
    QApplication::processEvents();
    EXPECT_EQ(v.Text3[33]->text().toStdString(), v.Data2->text(3, 0));
    EXPECT_EQ(v.Text3[0]->text().toStdString(), antes);
}

TEST_F(VentanaInvestiga, ListsAfterRepeatedActivations) {
    Investiga& v = abierta();
    for (int i = 0; i < 2; ++i) {
        dialogos.answers = {Answer::Yes};
        v.Form_Activate();
    }
    EXPECT_EQ(v.Combo[1]->count(), 11);
    EXPECT_EQ(v.Combo[11]->count(), 9);
    EXPECT_EQ(v.Combo[11]->itemText(0).toStdString(), "T835");
    EXPECT_EQ(v.Combo[9]->itemText(1).toStdString(), "15 Deg");
    EXPECT_EQ(v.Combo[13]->itemText(10).toStdString(), "T1052");
    EXPECT_EQ(v.Combo[20]->count(), 2);
    EXPECT_EQ(v.Combo[22]->count(), 4);
    EXPECT_GT(investigacion().n_modelos_cuadrangulares(), 0);
    EXPECT_EQ(investigacion().modelos.cuadrangulares[0].nombre.substr(0, 3), "01 ");
}

TEST_F(VentanaInvestiga, PrintingIsOneDocumentAndPreviewPagesKeepTheirButtons) {
    Investiga& v = abierta();
    EstadoInvestigacion& e = investigacion();
    e.condicion_busqueda = "(\"Nombre\" <> ?)";
    e.valores_busqueda = {platform::Value("")};
    e.texto_criterios = "(all";
    v.enlaza_resultado(false);
    e.total_resultado = v.Data2->rowCount();
    ASSERT_EQ(e.total_resultado, 25);
    platform::impresion().pagina_previa = 1;
    dialogos.calls.clear();
    v.vp36_Click(0);
    EXPECT_EQ(platform::impresion().pagina_previa, 1);
    const std::string pagina = platform::archivo_pagina(settings::ajustes().ruta_temp, platform::impresion().nro_imagen);
    EXPECT_TRUE(std::filesystem::exists(pagina));
    dialogos.answers = {Answer::Ok};
    v.ap37_Click(0);
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text.substr(0, 6), "T450 \r");
    EXPECT_EQ(platform::impresion().pagina_previa, 1);
}

// With real message boxes: the Open question is asked once per showing, not
// again when its box gives the activation back.
TEST_F(VentanaInvestiga, TheOpenQuestionComesOncePerActivation) {
    platform::ui::QtDialogs reales;
    platform::DialogsGuard guarda_real(reales);
    int preguntas = 0;
    QTimer responde;
    responde.setInterval(50);
    QObject::connect(&responde, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
                ++preguntas;
                if (QAbstractButton* si = caja->button(QMessageBox::Yes)) si->click();
                else caja->accept();
            }
    });
    responde.start();
    Investiga& v = ui::investiga();
    v.show_window();
    for (int i = 0; i < 40; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
    responde.stop();
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(v.SSTab1->isVisible());
}

// Pictures of both tabs and of a preview page, in the supplied wording.
TEST_F(VentanaInvestiga, PicturesInTheSuppliedWording) {
    const char* carpeta = std::getenv("VT_CAPTURAS");
    if (!carpeta) GTEST_SKIP() << "VT_CAPTURAS not set";
    settings::carga_textos(std::string(VT_SUPPLIED_DIR) + "/idiomaVT.mdb");
    Investiga& v = abierta();
    v.DBG1->selectRow(2);
    QApplication::processEvents();
    captura(principal, "investiga-base.png");
    v.Frame5->show();
    v.Frame5->raise();
    v.SSTab2->setCurrentIndex(8);
    v.llena_valores(4);
    v.Combo[28]->setEditText("Kel");
    v.agrega_de_pagina(8);
    v.Combo[7]->setEditText("Zurich");
    v.agrega_de_pagina(5);
    QApplication::processEvents();
    captura(principal, "investiga-busqueda.png");
    v.SSCommand14_Click();
    QApplication::processEvents();
    captura(principal, "investiga-busqueda-resultado.png");
    EstadoInvestigacion& e = investigacion();
    e.condicion_busqueda = "(\"Apellido\" = ?)";
    e.valores_busqueda = {platform::Value("keller")};
    e.texto_criterios = "(" + settings::ajustes().textos[304] + " = Keller";
    v.enlaza_resultado(false);
    e.total_resultado = v.Data2->rowCount();
    v.SSTab1->setCurrentIndex(1);
    v.DBG2->selectRow(1);
    QApplication::processEvents();
    captura(principal, "investiga-resultado.png");
    tabla("Many", 60, "C");
    dialogos.answers = {Answer::Yes};
    v.ar34_Click(0);
    e.condicion_busqueda = "(\"Nombre\" <> ?)";
    e.valores_busqueda = {platform::Value("")};
    v.enlaza_resultado(false);
    e.total_resultado = v.Data2->rowCount();
    platform::impresion().pagina_previa = 1;
    v.vp36_Click(0);
    QImage(QString::fromStdString(platform::archivo_pagina(settings::ajustes().ruta_temp, platform::impresion().nro_imagen)))
        .save(QString(carpeta) + "/investiga-previa.png");
    dialogos.answers = {Answer::Ok};
    v.ap37_Click(0);
    const std::string pdf = settings::ajustes().ruta_temp + "vantorell.pdf";
    if (std::filesystem::exists(pdf))
        std::filesystem::copy_file(pdf, std::string(carpeta) + "/investiga-lista.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST_F(VentanaInvestiga, SearchFromTheTextPages) {
    Investiga& v = abierta();
    v.llena_valores(4);
    ASSERT_EQ(v.Combo[28]->count(), 2);  // "*" and Keller, once each
    v.llena_valores(4);
    EXPECT_EQ(v.Combo[28]->count(), 2);
    v.Combo[28]->setEditText("kel");
    v.agrega_de_pagina(8);
    v.Combo[7]->setEditText("zurich");
    v.agrega_de_pagina(5);
    ASSERT_EQ(v.List1->count(), 2);
    EXPECT_EQ(v.List1->item(0)->text().toStdString(), "(T304 = kel");
    EXPECT_EQ(v.List1->item(1)->text().toStdString(), "And T355 = zurich");
    v.SSCommand14_Click();
    EXPECT_EQ(v.Label18->text().toStdString(), "T1069  13");
    EXPECT_EQ(investigacion().total_resultado, 13);
    EXPECT_EQ(v.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(v.ap35->isVisible());
    EXPECT_FALSE(v.Frame5->isVisible());
    EXPECT_EQ(v.Label3->text().toStdString(), "(T304 = kel\nAnd T355 = zurich)");
    // Removing the first line: the next one begins with "(".
    v.List1->setCurrentRow(0);
    v.Command8_Click();
    ASSERT_EQ(v.List1->count(), 1);
    EXPECT_EQ(v.List1->item(0)->text().toStdString(), "(T355 = zurich");
    EXPECT_TRUE(investigacion().condicion_busqueda.empty());
    v.SSCommand14_Click();
    EXPECT_EQ(investigacion().total_resultado, 25);
}

} // namespace
} // namespace vt::research
