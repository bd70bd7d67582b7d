// Files named with letters outside ASCII, through the main window's real
// file boxes as a user answers them: every box opens in its command's
// folder, the path typed comes back to the command byte for byte, the file
// lands where the user chose, and titles and messages show the path as
// typed. Once under an ASCII home with files under "Zürich/" and "Müller",
// and under a home named "jürgen" (processes of their own), where what the
// user named (the database in use, wherever it lies, the orb file, the
// profile) is written at Quit and found at the next starts.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/hogar_propio.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>

#include "app/ui/ventana_principal.hpp"
#include "data/bases_clientes.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/qt_dialogs.hpp"
#include "research/estado.hpp"
#include "research/ui/investiga.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/ui/configura.hpp"
#include "settings/ui/perfil.hpp"
#include "settings/estado_perfil.hpp"
#include "program/ui/ventanas_programa.hpp"

namespace vt::program::prueba {
namespace {

namespace fs = std::filesystem;

// The program's own file boxes and name boxes; its message and other
// input boxes still answer from dialogos().
class ArchivosReales : public platform::Dialogs {
public:
    ArchivosReales() : reales_(&principal()) { platform::set_dialogs(this); }
    ~ArchivosReales() override { platform::set_dialogs(&dialogos()); }
    ArchivosReales(const ArchivosReales&) = delete;
    ArchivosReales& operator=(const ArchivosReales&) = delete;

    platform::Answer message(const std::string& text, platform::Buttons buttons, platform::Icon icon,
                             const std::string& title) override {
        return dialogos().message(text, buttons, icon, title);
    }
    std::string input(const std::string& prompt, const std::string& title, const std::string& proposed) override {
        return dialogos().input(prompt, title, proposed);
    }
    // A name box is the program's own too.
    std::string input_name(const std::string& prompt, const std::string& title, const std::string& proposed) override {
        return reales_.input_name(prompt, title, proposed);
    }
    std::string open_file(const std::string& title, const std::string& folder, const std::string& name) override {
        return reales_.open_file(title, folder, name);
    }
    std::string save_file(const std::string& title, const std::string& folder, const std::string& name,
                          const std::string& extension) override {
        return reales_.save_file(title, folder, name, extension);
    }

private:
    platform::ui::QtDialogs reales_;
};

// What the user saw of a file box.
struct CajaArchivo {
    bool abierta = false;
    std::string carpeta;  // the folder it opened in, as a path
    std::string aviso;    // what it said when it refused the name typed
};

// The next file box: `escrito` typed into its name box (UTF-8, as the user
// types it) and the box accepted; a box that refuses the name is closed.
void responde_archivo(const std::string& escrito, CajaArchivo& caja) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, escrito, &caja] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && caja.abierta) {
            caja.aviso = box->text().toStdString();
            box->reject();
            return;
        }
        auto* d = qobject_cast<QFileDialog*>(modal);
        if (!d || caja.abierta) return;
        caja.abierta = true;
        caja.carpeta = platform::ui::path_of(d->directory().absolutePath()) + "/";
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nombre) nombre->setText(QString::fromStdString(escrito));
        // As the Open or Save button does.
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        if (d->isVisible()) d->reject();
        t->stop();
        t->deleteLater();
    });
    t->start();
}

// The next input box: `escrito` typed into it (UTF-8, as the user types
// it) and OK pressed.
void responde_nombre(const std::string& escrito, bool& abierta) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, escrito, &abierta] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d || abierta) return;
        abierta = true;
        if (auto* campo = d->findChild<QLineEdit*>()) campo->setText(QString::fromStdString(escrito));
        d->accept();
        t->stop();
        t->deleteLater();
    });
    t->start();
}

std::string leido_de(const std::string& archivo) {
    try {
        return text::read_file(archivo);
    } catch (const platform::FileError&) {
        return {};
    }
}

std::vector<std::string> entradas_de(const std::string& carpeta) {
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

bool con_parte(const std::string& carpeta) {
    for (const std::string& n : entradas_de(carpeta))
        if (n.find(".vt-part") != std::string::npos) return true;
    return false;
}

long filas_de(const std::string& base, const std::string& tabla) {
    platform::Database db = platform::Database::open(base, platform::Database::Access::ReadOnly);
    platform::Recordset r = db.query("SELECT count(*) AS n FROM " + db.quoted_table(tabla), {});
    return r.eof() ? -1 : static_cast<long>(r.integer("n"));
}

std::string base_clients() { return platform::folders().databases_folder + "clients.mdb"; }

// DATA ENTRY back on the client database every test starts from.
void vuelve_a_clients() {
    auto& a = settings::ajustes_perfil();
    a.base_actual = base_clients();
    a.tabla_clientes = "Clients";
    data::lista_tablas();
    data::ui::frm_datos().Form_Activate();
    procesa();
}

class RutasPrograma : public ProgramaTest {
protected:
    void TearDown() override {
        platform::set_dialogs(&dialogos());
        vuelve_a_clients();
        std::error_code ec;
        fs::remove_all(zurich(), ec);
    }
    static std::string zurich() { return programa().raiz + "Z\xC3\xBCrich/"; }
    static std::string muller() { return platform::folders().databases_folder + "M\xC3\xBCller.mdb"; }
};

// Open Database, Import and Export AAF and Import Ternivox, each with a
// path holding "ü" typed into its box: the box opens in cl_bases/, the
// command reaches the file, and its messages name the path as typed.
TEST_F(RutasPrograma, EachFileCommandTakesAPathWithLettersOutsideAscii) {
    struct Caso {
        const char* que;
        std::vector<std::string> menu;
        std::vector<std::string> entradas;  // typed answers before the box
        std::string escrito;                // typed into the file box
        std::function<void()> prepara;
        std::function<void()> mira;
    };
    const std::string aaf = zurich() + "m\xC3\xBCller.aaf";
    const std::string exportado = zurich() + "export.aaf";
    const std::string txt = zurich() + "m\xC3\xBCller.txt";
    const auto importado = [](const std::string& tabla, long n) {
        return [tabla, n] {
            EXPECT_EQ(filas_de(settings::ajustes_perfil().base_actual, tabla), n);
            for (const std::string& m : mensajes_dichos()) EXPECT_EQ(m.find("Nothing was imported"), std::string::npos) << m;
        };
    };
    const Caso casos[] = {
        {"Open Database", {"File", "Open Database"}, {}, muller(),
         [&] { fs::copy_file(base_clients(), muller(), fs::copy_options::overwrite_existing); },
         [&] {
             EXPECT_EQ(settings::ajustes_perfil().base_actual, muller());
             EXPECT_EQ(titulo(&data::ui::frm_datos()), "DATA ENTRY  " + muller());
             EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
         }},
        {"Import AAF", {"File", "Import AAF"}, {"zuerich aaf"}, aaf,
         [&] {
             text::write_file(aaf, "#A93:Roth,Ben,M,01.01.2000g,12:00:00,Bern,CH-Switzerland\r\n"
                                   "#B93:*,46N57:00,007E26:00,01he00,0\r\n\r\n");
         },
         importado("zuerich_aaf", 1)},
        {"Export AAF", {"File", "Export AAF"}, {}, exportado, [] {},
         [&] {
             const std::string escrito = leido_de(exportado);
             EXPECT_NE(escrito.find("#A93:Keller,Hans,"), std::string::npos) << escrito.substr(0, 200);
             EXPECT_FALSE(con_parte(zurich()));
         }},
        {"Import Ternivox", {"File", "Import Ternivox"}, {"zuerich txt"}, txt, [&] { text::write_file(txt, ternivox_de_un_cliente()); },
         importado("zuerich_txt", 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SetUp();
        fs::create_directories(zurich());
        c.prepara();
        ArchivosReales reales;
        dialogos().inputs.assign(c.entradas.begin(), c.entradas.end());
        CajaArchivo caja;
        responde_archivo(c.escrito, caja);
        ASSERT_TRUE(elige(c.menu));
        procesa();
        ASSERT_TRUE(caja.abierta);
        EXPECT_EQ(caja.carpeta, platform::folders().databases_folder);
        EXPECT_EQ(caja.aviso, "");
        // The question before the work names the file as the user typed it.
        for (const std::string& m : mensajes_dichos()) {
            if (m.rfind("You ", 0) == 0) {
                EXPECT_TRUE(m.ends_with(" " + text::shown_path(c.escrito))) << m;
            }
        }
        c.mira();
        vuelve_a_clients();
    }
}

// A database name typed with "ü" (Windows-1252, as the input box gives it)
// becomes a file named in the file system's bytes, as the file box would
// show it.
TEST_F(RutasPrograma, NewDatabaseTypedWithLettersOutsideAsciiIsNamedAsTyped) {
    dialogos().inputs = {"M\xFCller neu"};
    ASSERT_TRUE(elige({"File", "New Database"}));
    const std::string nueva = platform::folders().databases_folder + "M\xC3\xBCller neu.mdb";
    EXPECT_EQ(settings::ajustes_perfil().base_actual, nueva);
    EXPECT_TRUE(fs::exists(nueva)) << testing::PrintToString(entradas_de(platform::folders().databases_folder));
    EXPECT_EQ(titulo(&data::ui::frm_datos()), "DATA ENTRY  " + nueva);
}

// A profile and an orb file named with a letter Windows-1252 lacks, typed
// into the program's own name boxes: each window says which letter its
// files cannot keep, and makes no file, least of all one with "?" in its
// name; the profile and the orb file in use stay.
TEST_F(RutasPrograma, ProfileAndOrbNamesWithLettersOutsideWindows1252AreRefusedByName) {
    struct Caso {
        const char* que;
        std::vector<std::string> menu;
        std::function<void(platform::ui::ChildWindow*)> guarda;
    };
    const Caso casos[] = {
        {"profile", {"File", "Define User Profile"},
         [](platform::ui::ChildWindow* w) {
             auto* p = dynamic_cast<settings::ui::perfil_u*>(w);
             ASSERT_NE(p, nullptr);
             p->Command14()->click();
         }},
        {"orb file", {"File", "Preferences", "Planets, Aspects and Orbs"},
         [](platform::ui::ChildWindow* w) {
             auto* o = dynamic_cast<settings::ui::configura*>(w);
             ASSERT_NE(o, nullptr);
             o->gra35()->trigger();
         }},
    };
    const auto entradas = [] { return entradas_de(programa().raiz); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SetUp();
        const std::vector<std::string> antes = entradas();
        const std::string perfil = settings::ajustes_perfil().archivo_perfil;
        const std::string orbes = settings::ajustes_orbes().archivo_orbes;
        ASSERT_TRUE(elige(c.menu));
        platform::ui::ChildWindow* w = activa();
        ArchivosReales reales;
        bool abierta = false;
        responde_nombre("Dvo\xC5\x99\xC3\xA1k", abierta);
        c.guarda(w);
        procesa();
        EXPECT_TRUE(abierta);
        const std::vector<std::string> dichos = mensajes_dichos();
        ASSERT_EQ(dichos.size(), 1u);
        EXPECT_NE(dichos[0].find("U+0159"), std::string::npos) << dichos[0];
        EXPECT_EQ(entradas(), antes);
        EXPECT_EQ(settings::ajustes_perfil().archivo_perfil, perfil);
        EXPECT_EQ(settings::ajustes_orbes().archivo_orbes, orbes);
        cierra_ventanas();
    }
}

// The research's choice of database and the saving of its result, both on
// paths holding "ü": the database chosen is researched and named in the
// title as typed, the result lands in the new database under "Zürich/".
TEST_F(RutasPrograma, ResearchChoosesAndSavesOnPathsWithLettersOutsideAscii) {
    fs::create_directories(zurich());
    fs::copy_file(base_clients(), muller(), fs::copy_options::overwrite_existing);
    ArchivosReales reales;
    dialogos().answers = {platform::Answer::No};  // another database than the one in use
    CajaArchivo elegida;
    responde_archivo(muller(), elegida);
    ASSERT_TRUE(elige({"Research"}));
    procesa();
    ASSERT_TRUE(elegida.abierta);
    EXPECT_EQ(elegida.carpeta, platform::folders().databases_folder);
    auto* r = dynamic_cast<research::ui::Investiga*>(activa());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(research::investigacion().base_investigacion, muller());
    EXPECT_NE(principal().windowTitle().toStdString().find(" - " + muller()), std::string::npos)
        << principal().windowTitle().toStdString();
    EXPECT_EQ(r->Data1->rowCount(), 3);

    ASSERT_TRUE(ventana_programa("research").prepara_previa(r));
    const long hallados = research::investigacion().total_resultado;
    ASSERT_GT(hallados, 0);
    dialogos().calls.clear();
    dialogos().answers = {platform::Answer::No};  // not into the database researched
    dialogos().inputs = {"auswahl"};
    const std::string destino = zurich() + "Auswahl f\xC3\xBCr J\xC3\xBCrgen.mdb";
    CajaArchivo guardada;
    responde_archivo(destino, guardada);
    r->ar34_1->trigger();
    procesa();
    ASSERT_TRUE(guardada.abierta);
    EXPECT_EQ(guardada.carpeta, platform::folders().databases_folder);
    ASSERT_TRUE(fs::exists(destino)) << "in Z\xC3\xBCrich/: " << testing::PrintToString(entradas_de(zurich()));
    EXPECT_EQ(filas_de(destino, "auswahl"), hallados);
    EXPECT_FALSE(con_parte(zurich()));
    ASSERT_TRUE(elige({"Data"}));
}

// The field `i` of a profile's first line (8: the database).
std::string campo_perfil(const std::string& perfil, int i) {
    std::size_t desde = 0;
    for (int k = 0; k < i && desde != std::string::npos; ++k) {
        desde = perfil.find(',', desde);
        if (desde != std::string::npos) ++desde;
    }
    if (desde == std::string::npos) return "(no such field)";
    return perfil.substr(desde, perfil.find_first_of(",\r", desde) - desde);
}

// Started by a test run, it starts itself twice under a home named "jürgen"
// and looks at what those runs left; in each of them the program starts
// under that home and the test drives it: the first start, then the next
// (the home has been started in before).
class RutasHogarJurgen : public ProgramaTest {
protected:
    static void SetUpTestSuite() {}
    void SetUp() override {
        if (!en_hogar_propio()) return;
        siguiente_ = fs::exists(platform::default_root() + "vantorell.lock");
        ProgramaTest::SetUp();
    }
    void primera();
    void siguiente();
    bool siguiente_ = false;
};

// Under /home/jürgen: Save Database As offers cl_bases/ and makes the copy
// there, nothing lands in the folder the program was started from, no side
// file stays; Open Database opens that copy and DATA ENTRY's title names
// the home as it is called. At Quit the profile keeps the database
// cl_bases/Müller.mdb in its Windows-1252 form; the next start opens that
// same database.
TEST_F(RutasHogarJurgen, DatabasesAndTheProfileUnderAHomeNamedJurgen) {
    if (en_hogar_propio()) return siguiente_ ? siguiente() : primera();
    const HogarPropio h("j\xC3\xBCrgen");
    ASSERT_FALSE(h.carpeta.empty());
    const std::string& hogar = h.hogar;
    const std::string inicio = h.carpeta + "/inicio";
    fs::create_directories(inicio);
    const std::string raiz = hogar + "/.local/share/vantorell/";
    for (const char* corrida : {"first start", "next start"}) {
        SCOPED_TRACE(corrida);
        EXPECT_TRUE(aprobada(
            corre_en_hogar(hogar, inicio, "RutasHogarJurgen.DatabasesAndTheProfileUnderAHomeNamedJurgen")));
        EXPECT_EQ(entradas_de(inicio), std::vector<std::string>{}) << "files written where the program was started";
        EXPECT_TRUE(fs::exists(raiz + "cl_bases/copia.mdb"));
        EXPECT_FALSE(con_parte(raiz + "cl_bases/"));
    }
}

// The menu entry, its file box (opening in cl_bases/) answered with the
// path `escrito`; nothing said.
void usa(const std::vector<std::string>& menu, const std::string& escrito) {
    CajaArchivo caja;
    responde_archivo(escrito, caja);
    EXPECT_TRUE(elige(menu));
    procesa();
    EXPECT_TRUE(caja.abierta);
    EXPECT_EQ(caja.carpeta, platform::folders().databases_folder);
    EXPECT_EQ(caja.aviso, "");
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
    dialogos().calls.clear();
}

void RutasHogarJurgen::primera() {
    const std::string bases = platform::folders().databases_folder;
    ASSERT_NE(bases.find("/j\xC3\xBCrgen/.local/share/vantorell/cl_bases/"), std::string::npos) << bases;
    ArchivosReales reales;
    usa({"File", "Save Database As..."}, "copia.mdb");
    EXPECT_EQ(settings::ajustes_perfil().base_actual, bases + "copia.mdb");
    EXPECT_EQ(filas_de(bases + "copia.mdb", "Clients"), 3);
    EXPECT_FALSE(con_parte(bases));
    usa({"File", "Open Database"}, "clients.mdb");  // the one the copy came from
    EXPECT_EQ(settings::ajustes_perfil().base_actual, bases + "clients.mdb");
    usa({"File", "Open Database"}, "copia.mdb");
    EXPECT_EQ(settings::ajustes_perfil().base_actual, bases + "copia.mdb");
    EXPECT_EQ(titulo(&data::ui::frm_datos()), "DATA ENTRY  " + bases + "copia.mdb");
    foto("datos_hogar_jurgen");

    // The database in use at Quit has "ü" in its name as well.
    fs::copy_file(bases + "clients.mdb", bases + "M\xC3\xBCller.mdb");
    usa({"File", "Open Database"}, "M\xC3\xBCller.mdb");
    ASSERT_EQ(settings::ajustes_perfil().base_actual, bases + "M\xC3\xBCller.mdb");
    ASSERT_TRUE(elige({"File", "Quit"}));
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
    const std::string perfil = leido_de(programa().raiz + settings::ajustes_perfil().archivo_perfil);
    EXPECT_EQ(campo_perfil(perfil, 8), text::shown_path(bases) + "M\xFCller.mdb") << perfil.substr(0, 300);
}

// The profile cannot hold the name "Dvořák.mdb": at Quit the user is told
// which database it cannot keep and what the next start opens, and the
// profile names the supplied database, no "?" in its place.
void RutasHogarJurgen::siguiente() {
    const std::string bases = platform::folders().databases_folder;
    EXPECT_EQ(settings::ajustes_perfil().base_actual, bases + "M\xC3\xBCller.mdb");
    EXPECT_EQ(titulo(&data::ui::frm_datos()), "DATA ENTRY  " + bases + "M\xC3\xBCller.mdb");

    const std::string dvorak = bases + "Dvo\xC5\x99\xC3\xA1k.mdb";
    fs::copy_file(bases + "clients.mdb", dvorak);
    {
        ArchivosReales reales;
        CajaArchivo caja;
        responde_archivo(dvorak, caja);
        ASSERT_TRUE(elige({"File", "Open Database"}));
        procesa();
        EXPECT_EQ(caja.carpeta, bases);
    }
    ASSERT_EQ(settings::ajustes_perfil().base_actual, dvorak);
    // A title shows every letter of the path, "ř" too.
    EXPECT_EQ(titulo(&data::ui::frm_datos()), "DATA ENTRY  " + dvorak);
    dialogos().calls.clear();
    ASSERT_TRUE(elige({"File", "Quit"}));
    const std::vector<std::string> dichos = mensajes_dichos();
    ASSERT_EQ(dichos.size(), 1u);
    EXPECT_EQ(dichos[0].rfind("The user profile cannot keep the database " + text::shown_path(dvorak) + ":", 0), 0u)
        << dichos[0];
    EXPECT_NE(dichos[0].find("U+0159"), std::string::npos) << dichos[0];
    EXPECT_NE(dichos[0].find("The next start opens " + text::shown_path(bases) + "clients.mdb"), std::string::npos)
        << dichos[0];
    const std::string perfil = leido_de(programa().raiz + settings::ajustes_perfil().archivo_perfil);
    EXPECT_EQ(campo_perfil(perfil, 8), ".") << perfil.substr(0, 200);
}

// A profile without its database field.
std::string sin_base(std::string perfil) {
    const std::string base = campo_perfil(perfil, 8);
    const std::size_t en = perfil.find("," + base + ",");
    return en == std::string::npos ? perfil : perfil.erase(en + 1, base.size());
}

// Under a home named "jürgen", five starts of the program, each driven in a
// process of its own (VT_PRUEBA_VUELTA says which), with Quit at the end of
// each: the orb file "Müller" and the profile "Jürgen" chosen in their
// windows, and the databases opened from and saved into folders outside
// cl_bases/, come back at every start; a database gone at the next start is
// named and the supplied one listed instead; a new database typed with a
// letter Windows-1252 lacks bears that letter.
class VueltaHogarJurgen : public EnHogarPropio {
protected:
    static std::string akten() { return hogar() + "/Akten/kunden.mdb"; }
    static std::string kopie() { return hogar() + "/O'Brien Akten/kopie d'Anna.mdb"; }
    static std::string bases() { return platform::folders().databases_folder; }
    // The orb file "Müller" in use: named so, and its grids in force (the
    // parent removes orbe.dm between the starts).
    void orbes_en_uso() {
        EXPECT_EQ(settings::ajustes_orbes().archivo_orbes, "M\xFC" "ller");
        const std::string orb = leido_de(programa().raiz + "M\xC3\xBCller.orb");
        EXPECT_FALSE(orb.empty());
        EXPECT_EQ(leido_de(programa().raiz + "orbe.dm"), orb) << "the start found no orb file";
    }
    void datos_en(const std::string& base) {
        EXPECT_EQ(settings::ajustes_perfil().base_actual, base);
        EXPECT_EQ(titulo(&data::ui::frm_datos()), "DATA ENTRY  " + base);
        EXPECT_EQ(data::ui::frm_datos().DBList1->count(), 3) << "the clients of " << base;
    }
    void sale() {
        dialogos().calls.clear();
        ASSERT_TRUE(elige({"File", "Quit"}));
    }
    void primera();
    void segunda();
    void tercera();
    void cuarta();
    void quinta();
};

TEST_F(VueltaHogarJurgen, WhatTheUserNamedComesBackAtTheNextStarts) {
    if (en_hogar_propio()) {
        switch (vuelta()) {
        case 1: return primera();
        case 2: return segunda();
        case 3: return tercera();
        case 4: return cuarta();
        case 5: return quinta();
        default: FAIL() << "no start " << vuelta();
        }
    }
    const HogarPropio h("j\xC3\xBCrgen");
    ASSERT_FALSE(h.carpeta.empty());
    const std::string& hogar = h.hogar;
    const std::string inicio = h.carpeta + "/inicio";
    fs::create_directories(inicio);
    const std::string raiz = hogar + "/.local/share/vantorell/";
    const std::string perfil = raiz + "J\xC3\xBCrgen.ts";
    std::vector<std::string> perfiles;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("start " + std::to_string(n));
        if (n == 3) {
            // A database of the same name in cl_bases/, without clients.
            platform::Database otra = platform::Database::create(raiz + "cl_bases/kunden.mdb");
            otra.create_table({"Fremd", {{"Nombre", platform::FieldType::Text, 25}}, {}});
        }
        if (n == 4) fs::remove(hogar + "/Akten/kunden.mdb");
        EXPECT_TRUE(aprobada(
            corre_en_hogar(hogar, inicio, "VueltaHogarJurgen.WhatTheUserNamedComesBackAtTheNextStarts", n)));
        perfiles.push_back(leido_de(perfil));
        EXPECT_EQ(campo_perfil(perfiles.back(), 6), "M\xFC" "ller") << perfiles.back().substr(0, 200);
        EXPECT_FALSE(fs::exists(raiz + "J\xC3\x9CRGEN.TS")) << "one profile file, whatever case names it";
        std::error_code ec;
        fs::remove(raiz + "orbe.dm", ec);
    }
    // The same bytes at every Quit but the database each start ended on.
    ASSERT_EQ(perfiles.size(), 5u);
    EXPECT_EQ(campo_perfil(perfiles[0], 8), text::shown_path(hogar) + "/O'Brien Akten/kopie d'Anna.mdb");
    EXPECT_EQ(campo_perfil(perfiles[1], 8), text::shown_path(hogar) + "/Akten/kunden.mdb");
    for (int n : {1, 2}) EXPECT_EQ(sin_base(perfiles[n]), sin_base(perfiles[0])) << n;
    EXPECT_EQ(campo_perfil(perfiles[3], 8), ".");
    EXPECT_EQ(leido_de(raiz + "config.txt"), "J\xDCRGEN.TS\r\n");
    // No file anywhere under the home bears "?" for a letter.
    for (const auto& e : fs::recursive_directory_iterator(hogar))
        EXPECT_EQ(e.path().filename().string().find('?'), std::string::npos) << e.path().string();
    EXPECT_TRUE(fs::exists(raiz + "cl_bases/Dvo\xC5\x99\xC3\xA1k.mdb"));
}

// The first start: the orb file saved as "Müller" from the orbs window, the
// profile made as "Jürgen" in the profile window, a database opened from
// ~/Akten/ and saved into "O'Brien Akten/".
void VueltaHogarJurgen::primera() {
    fs::create_directories(hogar() + "/Akten");
    fs::create_directories(hogar() + "/O'Brien Akten");
    fs::copy_file(bases() + "clients.mdb", akten());
    dialogos().inputs = {"M\xFC" "ller"};
    ASSERT_TRUE(elige({"File", "Preferences", "Planets, Aspects and Orbs"}));
    auto* orbes = dynamic_cast<settings::ui::configura*>(activa());
    ASSERT_NE(orbes, nullptr);
    orbes->gra35()->trigger();
    procesa();
    EXPECT_TRUE(fs::exists(programa().raiz + "M\xC3\xBCller.orb"));
    orbes_en_uso();

    dialogos().inputs = {"J\xFC" "rgen"};
    ASSERT_TRUE(elige({"File", "Define User Profile"}));
    auto* perfil = dynamic_cast<settings::ui::perfil_u*>(activa());
    ASSERT_NE(perfil, nullptr);
    perfil->Command14()->click();
    procesa();
    EXPECT_EQ(settings::ajustes_perfil().archivo_perfil, "J\xFC" "rgen.ts");
    perfil->Command13()->click();
    procesa();
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});

    ArchivosReales reales;
    usa({"File", "Open Database"}, akten());
    datos_en(akten());
    usa({"File", "Save Database As..."}, kopie());
    datos_en(kopie());
    sale();
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
}

// The second: the copy in "O'Brien Akten/", the orb file and the profile as
// they were left; then the database of ~/Akten/ opened again.
void VueltaHogarJurgen::segunda() {
    EXPECT_EQ(al_arrancar_, std::vector<std::string>{});
    datos_en(kopie());
    orbes_en_uso();
    EXPECT_EQ(settings::ajustes_perfil().archivo_perfil, "J\xFC" "rgen.ts");
    ArchivosReales reales;
    usa({"File", "Open Database"}, akten());
    sale();
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
}

// The third: ~/Akten/kunden.mdb, not cl_bases/kunden.mdb; the profile
// chosen from the profile window's list loads.
void VueltaHogarJurgen::tercera() {
    EXPECT_EQ(al_arrancar_, std::vector<std::string>{});
    datos_en(akten());
    orbes_en_uso();
    ASSERT_TRUE(elige({"File", "Define User Profile"}));
    auto* perfil = dynamic_cast<settings::ui::perfil_u*>(activa());
    ASSERT_NE(perfil, nullptr);
    const QList<QListWidgetItem*> hallados = perfil->File1()->findItems(QStringLiteral("J\u00FCrgen.ts"), Qt::MatchExactly);
    ASSERT_EQ(hallados.size(), 1);
    emit perfil->File1()->itemClicked(hallados.front());
    perfil->Command12()->click();
    procesa();
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
    EXPECT_EQ(settings::ajustes_perfil().archivo_perfil, "J\xDCRGEN.TS");
    orbes_en_uso();
    datos_en(akten());
    sale();
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
}

// The fourth, ~/Akten/kunden.mdb removed: the start names it and lists the
// supplied database; New Database typed as "Dvořák" in the real name box
// makes the file under that name.
void VueltaHogarJurgen::cuarta() {
    ASSERT_EQ(al_arrancar_.size(), 1u) << testing::PrintToString(al_arrancar_);
    EXPECT_NE(al_arrancar_[0].find(text::shown_path(akten())), std::string::npos) << al_arrancar_[0];
    // One sentence for what is wrong, one for what is done instead.
    EXPECT_NE(al_arrancar_[0].find(" that the user profile names is not there.\r\n  The supplied client database " +
                                   text::shown_path(bases() + "clients.mdb") + " is opened instead."),
              std::string::npos)
        << al_arrancar_[0];
    datos_en(bases() + "clients.mdb");
    EXPECT_EQ(data::ui::frm_datos().listtablas->currentText().toUpper(), QStringLiteral("CLIENTS"));
    orbes_en_uso();

    ArchivosReales reales;
    bool abierta = false;
    responde_nombre("Dvo\xC5\x99\xC3\xA1k", abierta);
    ASSERT_TRUE(elige({"File", "New Database"}));
    procesa();
    EXPECT_TRUE(abierta);
    const std::string dvorak = bases() + "Dvo\xC5\x99\xC3\xA1k.mdb";
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
    EXPECT_EQ(settings::ajustes_perfil().base_actual, dvorak);
    EXPECT_TRUE(fs::exists(dvorak)) << testing::PrintToString(entradas_de(bases()));
    EXPECT_EQ(titulo(&data::ui::frm_datos()), "DATA ENTRY  " + dvorak);
    sale();
    const std::vector<std::string> dichos = mensajes_dichos();
    ASSERT_EQ(dichos.size(), 1u);
    EXPECT_EQ(dichos[0].rfind("The user profile cannot keep the database " + text::shown_path(dvorak), 0), 0u) << dichos[0];
}

// The fifth: the supplied database the profile names, its table listed.
void VueltaHogarJurgen::quinta() {
    EXPECT_EQ(al_arrancar_, std::vector<std::string>{});
    datos_en(bases() + "clients.mdb");
    EXPECT_EQ(data::ui::frm_datos().listtablas->currentText().toUpper(), QStringLiteral("CLIENTS"));
    orbes_en_uso();
    sale();
}

} // namespace
} // namespace vt::program::prueba
