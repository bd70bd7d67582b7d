// The picker kept in step by the File commands: its table box after a new
// table and an import, and its progress panel while the import runs.
// With VT_CAPTURAS naming a folder, pictures of the panel and of the picker
// afterwards are saved there.
#include "data/clientes_entorno.hpp"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPixmap>

#include <cstdlib>

#include "data/bases_clientes.hpp"
#include "data/clientes_formato.hpp"
#include "data/intercambio.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::data::prueba {
namespace {

using ui::FrmDatos;

class IntercambioVentana : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        settings::ajustes_perfil().tabla_clientes = "Clients";
        platform::folders().databases_folder = raiz;
        settings::ajustes_fuentes().fuente_texto = "DejaVu Sans Mono";
    }
    void TearDown() override {
        delete &ui::frm_datos();
        Entorno::TearDown();
    }
    static void captura(QWidget* w, const char* nombre) {
        if (const char* carpeta = std::getenv("VT_CAPTURAS")) w->grab().save(QString(carpeta) + "/" + nombre);
    }
};

TEST_F(IntercambioVentana, ImportShowsItsProgressAndListsTheNewTable) {
    FrmDatos& f = ui::frm_datos();
    f.resize(720, 560);
    f.show_window();
    f.Form_Activate();
    ASSERT_EQ(f.listtablas->currentText(), "Clients");

    std::string archivo;
    const char* nombres[] = {"Keller,Anna", "Roth,Ben", "Meier,Clara"};
    for (const char* n : nombres)
        archivo += std::string("#A93:") + n + ",F,05.03.1950g,14:30:00,Zurich,CH-Switzerland\r\n"
                                                "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n";
    text::write_file(raiz + "in.aaf", archivo);

    // The picker's own panel, looked at while the first record is read.
    std::vector<std::string> lineas_vistas;
    bool visible = false;
    const auto propio = progreso_formato().muestra;
    progreso_formato().muestra = [&](const std::vector<std::string>& lineas) {
        propio(lineas);
        if (lineas.size() == 6 && lineas[4] == "Importing Record  1") {
            visible = f.Picprog->isVisible();
            lineas_vistas = lineas;
            captura(&f, "importacion-progreso.png");
        }
    };
    dialogos.inputs = {"from aaf"};
    dialogos.files = {raiz + "in.aaf"};
    intercambio_aaf_Click(1);
    progreso_formato().muestra = propio;

    EXPECT_TRUE(visible);
    EXPECT_EQ(lineas_vistas[0], "Vantorell is Importing..... Please Wait");
    EXPECT_EQ(lineas_vistas[5], "Ben, Roth");
    EXPECT_FALSE(f.Picprog->isVisible());
    ASSERT_EQ(f.listtablas->count(), 2);
    EXPECT_EQ(f.listtablas->itemText(1).toUpper(), "FROM_AAF");
    // The picker goes to the new table and lists its clients.
    EXPECT_EQ(f.listtablas->currentIndex(), 1);
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "FROM_AAF");
    ASSERT_EQ(f.DBList1->count(), 3);
    EXPECT_EQ(f.DBList1->item(0)->text(), "KELLER, ANNA");
    f.DBList1->setCurrentRow(0);
    f.cliente_Click();
    QApplication::processEvents();
    captura(&f, "selector-tras-importar.png");
}

// The picker's progress panel shows every line whole: the Ternivox import's
// long second line wraps and the panel grows for it, the bar under the text.
TEST_F(IntercambioVentana, TheProgressPanelShowsItsLinesWhole) {
    FrmDatos& f = ui::frm_datos();
    f.resize(720, 560);
    f.show_window();
    const std::vector<std::vector<std::string>> casos = {
        {" Please Wait...", " Importing File in ", " Ternivox Format"},
        {"Vantorell is Importing..... Please Wait", "(Records with Date Before Christ will not be considered)", "",
         "Importing Record  12", "Anna Maria, Keller-Oberholzer"},
        {"Vantorell is Importing..... Please Wait", "(Records with Date Before Christ ", "will not be considered)", "",
         "Importing Record  1", "Ben, Roth"},
    };
    for (const auto& lineas : casos) {
        progreso_formato().muestra(lineas);
        QApplication::processEvents();
        const QLabel* l = f.Picprog_lineas;
        for (const std::string& linea : lineas)
            if (l->fontMetrics().horizontalAdvance(QString::fromStdString(linea)) > l->width()) {
                EXPECT_TRUE(l->wordWrap()) << "cut: " << linea;
            }
        const int alto = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        EXPECT_LE(alto, l->height()) << lineas[1];
        EXPECT_LE(l->geometry().right(), f.Picprog->width());
        EXPECT_GE(f.PB1->y(), l->geometry().bottom()) << lineas[1];
        EXPECT_LE(f.PB1->geometry().bottom(), f.Picprog->height()) << lineas[1];
        EXPECT_LE(f.Picprog->geometry().bottom(), f.height()) << lineas[1];
    }
    progreso_formato().oculta();
}

// Counts the paints a widget receives.
struct CuentaPintadas : QObject {
    int pintadas = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++pintadas;
        return false;
    }
};

// An import gives the panel every record; on a clock of its own that moves
// a millisecond a record, the panel is painted a few times a second, and
// it ends showing the last record's lines and the bar full.
TEST_F(IntercambioVentana, TheImportPanelIsDrawnAFewTimesASecondAndEndsRight) {
    FrmDatos& f = ui::frm_datos();
    f.resize(720, 560);
    f.show_window();
    f.Form_Activate();
    QApplication::processEvents();

    const int registros = 3000;
    std::string archivo;
    for (int i = 0; i < registros; ++i) {
        std::string apellido = "K";
        for (int k = i; k > 0; k /= 26) apellido += static_cast<char>('a' + k % 26);
        archivo += "#A93:" + apellido + ",Anna,F,05.03.1950g,14:30:00,Zurich,CH-Switzerland\r\n"
                   "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n";
    }
    text::write_file(raiz + "muchos.aaf", archivo);

    long long reloj = 0;
    f.reloj_panel = [&] { return reloj; };
    CuentaPintadas cuenta;
    f.Picprog_lineas->installEventFilter(&cuenta);
    ProgresoFormato& pf = progreso_formato();
    const auto muestra = pf.muestra;
    const auto oculta = pf.oculta;
    std::vector<std::string> ultimas;
    int llamadas = 0;
    pf.muestra = [&](const std::vector<std::string>& lineas) {
        muestra(lineas);
        ultimas = lineas;
        ++llamadas;
        ++reloj;
    };
    QString al_final;
    int valor = -1, maximo = -2;
    pf.oculta = [&] {
        oculta();
        al_final = f.Picprog_lineas->text();
        valor = f.PB1->value();
        maximo = f.PB1->maximum();
    };
    dialogos.inputs = {"muchos"};
    dialogos.files = {raiz + "muchos.aaf"};
    intercambio_aaf_Click(1);
    pf.muestra = muestra;
    pf.oculta = oculta;
    f.Picprog_lineas->removeEventFilter(&cuenta);

    ASSERT_EQ(llamadas, registros + 1);
    EXPECT_EQ(filas("MUCHOS"), registros);
    // Three seconds of the panel's clock: twelve intervals, the first lines
    // drawn at once.
    EXPECT_LE(cuenta.pintadas, registros / FrmDatos::intervalo_panel + 2);
    EXPECT_GE(cuenta.pintadas, 3) << "drawn during the import, not only at its start";
    ASSERT_EQ(ultimas.size(), 6u);
    EXPECT_EQ(ultimas[4], "Importing Record  " + std::to_string(registros - 1));
    std::string esperado;
    for (const std::string& l : ultimas) esperado += (esperado.empty() ? "" : "\n") + l;
    EXPECT_EQ(al_final.toStdString(), esperado);
    EXPECT_EQ(valor, maximo);
    EXPECT_EQ(maximo, 1000);
    EXPECT_FALSE(f.Picprog->isVisible());
}

TEST_F(IntercambioVentana, EliminatingTheOnlyTableEmptiesThePicker) {
    FrmDatos& f = ui::frm_datos();
    f.show_window();
    f.Form_Activate();
    dialogos.inputs = {"clients"};
    tabla_Click(1);
    EXPECT_EQ(f.listtablas->count(), 0);
    EXPECT_EQ(f.DBList1->count(), 0);
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "");
}

} // namespace
} // namespace vt::data::prueba
