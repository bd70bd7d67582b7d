// Messages and labels that name a file of the Vantorell folder, under a
// home named "jürgen" (a process of its own): the research window's work
// table, the Sabian and fixed-star files missing, the help guide that
// cannot be opened, and the preview's Save box, answered through the
// program's dialogs. Each shows the path as typed.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/hogar_propio.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

#include <filesystem>

#include "app/ui/calculo.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/preview_window.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "research/estado.hpp"
#include "research/ui/investiga.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> mensajes_de_ahora() {
    std::vector<std::string> r;
    for (const auto& c : dialogos().calls)
        if (!c.is_input && !c.is_file) r.push_back(c.text);
    return r;
}

// A file set aside for the test, where there is one, and put back after it.
struct Aparte {
    std::string ruta;
    explicit Aparte(std::string r) : ruta(std::move(r)) {
        std::error_code ec;
        fs::rename(ruta, ruta + ".aparte", ec);
    }
    ~Aparte() {
        std::error_code ec;
        fs::rename(ruta + ".aparte", ruta, ec);
    }
    Aparte(const Aparte&) = delete;
    Aparte& operator=(const Aparte&) = delete;
};

class MensajesHogarJurgen : public ProgramaTest {
protected:
    static void SetUpTestSuite() {}
    void SetUp() override {
        if (en_hogar_propio()) ProgramaTest::SetUp();
    }
    void en_el_hogar();
};

// The test once more, in a process of its own under a home named
// "jürgen": its exit and what it printed.
TEST_F(MensajesHogarJurgen, PathsInMessagesAndLabelsReadAsTyped) {
    if (en_hogar_propio()) return en_el_hogar();
    const HogarPropio h("j\xC3\xBCrgen");
    ASSERT_FALSE(h.carpeta.empty());
    EXPECT_TRUE(aprobada(
        corre_en_hogar(h.hogar, h.carpeta, "MensajesHogarJurgen.PathsInMessagesAndLabelsReadAsTyped")));
}

void MensajesHogarJurgen::en_el_hogar() {
    const std::string carpeta = platform::folders().program_folder;
    ASSERT_NE(carpeta.find("/j\xC3\xBCrgen/"), std::string::npos) << carpeta;
    // As typed: Windows-1252 "ü", as every message is written.
    const std::string dicha = text::shown_path(carpeta);
    ASSERT_NE(dicha.find("/j\xFCrgen/"), std::string::npos);

    // Help > Topics without a viewer.
    dialogos().calls.clear();
    ASSERT_TRUE(elige({"Help", "Topics Help of Vantorell"}));
    procesa();
    EXPECT_EQ(mensajes_de_ahora(),
              std::vector<std::string>{"The help guide could not be opened:\r\n" + dicha + "help/index.html"});

    // The research window's work table, named beside its grid.
    dialogos().calls.clear();
    ASSERT_TRUE(elige({"Research"}));  // the database in use
    procesa();
    auto* r = dynamic_cast<research::ui::Investiga*>(activa());
    ASSERT_NE(r, nullptr);
    const std::string base = settings::ajustes_perfil().base_actual;
    ASSERT_NE(base.find("/j\xC3\xBCrgen/"), std::string::npos) << base;
    EXPECT_EQ(r->Label2->text().toStdString(), base + " - " + research::investigacion().tabla_trabajo);
    EXPECT_EQ(research::investigacion().tabla_trabajo, "TBTEM");
    cierra_ventanas();
    SetUp();

    // The Sabian symbols file missing.
    ASSERT_TRUE(abre_calculo());
    {
        Aparte sabia(carpeta + "sabia.txt");
        dialogos().calls.clear();
        ASSERT_TRUE(elige({"Other Techniques", "Sabian Symbols", "Planets"}));
        procesa();
        EXPECT_EQ(mensajes_de_ahora(),
                  std::vector<std::string>{"The Sabian symbols file sabia.txt was not found in " + dicha});
    }

    // The fixed-star catalogue missing: the window says so where the stars would be.
    app::ui::frm_kalculo().show_window();
    procesa();
    {
        Aparte estrellas(carpeta + "estrella.txt");
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(elige({"Other Techniques", "Fixed Stars", "Aspects to Radix"}));
        procesa();
        const std::string esperado = "The fixed star catalogue " + dicha + "estrella.txt cannot be read.";
        std::vector<std::string> dichos;
        for (const auto& t : dibujo.trazos)
            if (t.que.find("catalogue") != std::string::npos) dichos.push_back(t.que);
        EXPECT_TRUE(dibujo.dibujado(esperado)) << ::testing::PrintToString(dichos);
    }
    cierra_ventanas();
    SetUp();

    // The preview's Save box: it opens in the Vantorell folder, takes the
    // path typed, asks before replacing with the path as typed, and a side
    // file a save stopped midway left there goes with it.
    const VentanaPrograma& v = ventana_programa("radix chart");
    ASSERT_TRUE(abre(v));
    ASSERT_TRUE(elige(v.previa));
    ASSERT_TRUE(platform::ui::preview_window().shown());
    const std::string destino = carpeta + "Seite f\xC3\xBCr J\xC3\xBCrgen.bmp";
    text::write_file(destino, "an older page");
    text::write_file(carpeta + "vorher.bmp.vt-part", "half a page");
    text::write_file(carpeta + "vorher.bmp.vt-part.txt", "the user's own");
    dialogos().calls.clear();
    dialogos().files = {destino};
    dialogos().answers = {platform::Answer::Yes};
    // A box of its own would wait for a user: it is closed and counted.
    bool caja_propia = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            caja_propia = true;
            d->reject();
        }
    });
    vigia.start(20);
    ASSERT_TRUE(elige({"Save Image as BMP"}));
    procesa();
    vigia.stop();
    EXPECT_FALSE(caja_propia) << "the Save box did not go through the program's dialogs";
    const auto& llamadas = dialogos().calls;
    ASSERT_EQ(llamadas.size(), 2u);
    EXPECT_TRUE(llamadas[0].is_file);
    EXPECT_EQ(llamadas[0].title, "Name of the BMP File to Save");
    EXPECT_EQ(llamadas[0].text, carpeta);  // the folder it opened in
    EXPECT_EQ(llamadas[1].text, text::shown_path(destino) + "\r\nalready exists. Replace it?");
    EXPECT_NE(llamadas[1].text.find("/j\xFCrgen/"), std::string::npos);
    EXPECT_NE(llamadas[1].text.find("/Seite f\xFCr J\xFCrgen.bmp\r\n"), std::string::npos);
    EXPECT_EQ(text::read_file(destino).substr(0, 2), "BM");
    EXPECT_FALSE(fs::exists(carpeta + "vorher.bmp.vt-part"));
    EXPECT_EQ(text::read_file(carpeta + "vorher.bmp.vt-part.txt"), "the user's own");
    EXPECT_TRUE(elige({"Go Back"}));
}

} // namespace
} // namespace vt::program::prueba
