// The technique aspect list: the fold at 180, the orb bound, the points
// passed over, the kinds' cusp points and parallels, applying and
// separating, the columns and number forms, and the joined pages.
#include "forecast/entorno.hpp"

#include <gtest/gtest.h>

#include "forecast/aspectos_tecnica.hpp"
#include "forecast/pagina_aspectos.hpp"
#include "platform/folders.hpp"
#include "platform/recording_surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <algorithm>

namespace vt::forecast {
namespace {

class AspectosTecnica : public prueba::Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        const char* const nombres[] = {"", "SUN", "MOO", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP", "PLU",
                                       "TNN", "TNS", "MNN", "MNS", " MC", " AC", " Vx", " FP", " SP"};
        for (int i = 1; i <= 19; ++i) settings::ajustes_textos().nombres_cuerpos[i] = std::string(nombres[i]) + "   ";
        // Cusps far from any angle to each other; every body off but those a case turns on.
        for (int c = 1; c <= 12; ++c) {
            r.cusp[c] = 1;
            t.cusp[c] = 18;
        }
        for (int i = 1; i <= 19; ++i) settings::ajustes_orbes().tabla_cuerpos[i][0] = 0;
        r.pos[1][1] = 50;
        t.pos[1][1] = 13;
        t.pos[2][1] = 77;
    }
    void enciende(int i) { settings::ajustes_orbes().tabla_cuerpos[i][0] = 1; }
    std::vector<std::string> lista(const std::string& tipo = "TRANS", int orbe = 5, bool directa = true) {
        EntradaListaAspectos e;
        e.radix = r;
        e.tecnica = t;
        e.encabezado = "Return";
        e.tipo = tipo;
        e.orbe_minutos = orbe;
        e.directa = directa;
        e.n_cuerpos = settings::ajustes_orbes().n_cuerpos;
        e.tabla_cuerpos = settings::ajustes_orbes().tabla_cuerpos;
        e.nombres = settings::ajustes_textos().nombres_cuerpos;
        escribe_lista_aspectos(platform::folders().temp_folder, directa, lista_aspectos(e));
        return text::read_lines(temp(directa ? "asped.tmp" : "aspec.tmp"));
    }
    // The aspect lines alone (from line 4, without empty lines).
    std::vector<std::string> aspectos(const std::vector<std::string>& l) {
        std::vector<std::string> r;
        for (std::size_t i = 3; i < l.size(); ++i)
            if (!l[i].empty()) r.push_back(l[i]);
        return r;
    }
    TablaAspectos r, t;
};

TEST_F(AspectosTecnica, ListKindOfEachTechniqueByItsText) {
    // The language's texts for the techniques, none equal to another.
    auto& x = settings::ajustes_textos().textos;
    for (int n : {701, 702, 835, 836, 837, 1208, 1209, 1211, 1212, 1213, 1214}) x[n] = "Technique " + std::to_string(n);
    const std::string directa_conversa = "Radix - Direct" + std::string(38, ' ') + "Radix - Converse";
    struct Caso {
        std::string texto;
        const char *tipo, *cabecera;
        bool conversa;
    } casos[] = {
        {x[701], "SOLAR", nullptr, true},          {x[702], "LUNAR", nullptr, true},
        {x[835], "REV. D", "Radix - Return", false}, {x[836], "REV. D", "Radix - Return", false},
        {x[837], "REV. D", "Radix - Return", false}, {x[1211], "SECON", nullptr, true},
        {x[1212], "SECON", nullptr, true},         {x[1213], "SECON", nullptr, true},
        {x[1214], "DIREC", nullptr, true},         {x[1208], "", "Radix - Daily", false},
        {x[1209], "", "Radix - Horary", false},
        // Not a technique's text (another language's, the transits, none).
        {"Sun", "", nullptr, false},               {"Technique 701 ", "", nullptr, false},
        {"", "", nullptr, false},
    };
    for (const Caso& c : casos) {
        const TipoLista l = tipo_lista(data::tecnica_de_texto(c.texto));
        EXPECT_EQ(l.tipo, c.tipo) << c.texto;
        EXPECT_EQ(l.cabecera, c.cabecera ? c.cabecera : directa_conversa) << c.texto;
        EXPECT_EQ(con_conversa(data::tecnica_de_texto(c.texto)), c.conversa) << c.texto;
    }
}

TEST_F(AspectosTecnica, FoldOrbAndTheColumns) {
    enciende(1);
    enciende(2);
    r.pos[2][1] = 123.5;  // radix Moon
    struct Caso {
        double sol;
        const char* angulo;  // "" no line
        double desvio;
    } casos[] = {
        {303.5, " 180 ", 0},      {313.5, "", 0},               // 190 folds to 170: nothing
        {303.5 + 4.0 / 60, " 180 ", 4},                         // past 180 within the orb: not folded
        {303.5 - 5.0 / 60, " 180 ", 5},                         // exactly the orb
        {303.5 - 5.1 / 60, "", 0},
    };
    for (const Caso& c : casos) {
        t.pos[1][1] = c.sol;
        const std::vector<std::string> a = aspectos(lista());
        if (!*c.angulo) {
            EXPECT_TRUE(a.empty()) << c.sol;
            continue;
        }
        ASSERT_EQ(a.size(), 1u) << c.sol;
        EXPECT_EQ(a[0].substr(20, 7), "SUN/MOO");
        EXPECT_EQ(a[0].substr(28, 5), c.angulo);
        EXPECT_EQ(text::val(a[0].substr(38)), c.desvio);
    }
    t.pos[1][1] = 303.5;
    // Columns 1, 11, 21, 29, 34, 39; 123.5 degrees in degrees.minutes.
    const std::string l = aspectos(lista())[0];
    EXPECT_EQ(l.substr(0, 7), " 303.3 ");
    EXPECT_EQ(l.substr(10, 7), " 123.3 ");
    EXPECT_EQ(l.substr(20, 7), "SUN/MOO");
    EXPECT_EQ(l.substr(28, 5), " 180 ");
    EXPECT_EQ(l.substr(33, 3), "Sep");
    EXPECT_EQ(l.substr(38), " 0 ");
}

TEST_F(AspectosTecnica, ApplyingSeparatingAndPointsPassedOver) {
    enciende(1);
    enciende(2);
    r.pos[2][1] = 100;
    t.pos[1][1] = 160 - 2.0 / 60;  // 2' short of a sextile
    t.pos[1][3] = 1;               // closing in
    EXPECT_NE(aspectos(lista())[0].find("Apl"), std::string::npos);
    t.pos[1][3] = -1;
    EXPECT_NE(aspectos(lista())[0].find("Sep"), std::string::npos);
    t.pos[1][3] = 0;  // equal deviations
    EXPECT_NE(aspectos(lista())[0].find("Sep"), std::string::npos);

    // Switched off, and points 12 and 13 even when on.
    settings::ajustes_orbes().tabla_cuerpos[2][0] = 0;
    EXPECT_TRUE(aspectos(lista()).empty());
    enciende(12);
    enciende(13);
    r.pos[12][1] = r.pos[13][1] = 100;
    EXPECT_TRUE(aspectos(lista()).empty());
}

TEST_F(AspectosTecnica, KindsCuspPointsAndParallels) {
    enciende(1);
    enciende(2);
    r.pos[2][1] = 200;
    r.cusp[10] = 200 + 90;  // radix MC squares nothing of the technique but...
    t.pos[2][1] = 290;      // ...the technique Moon conjoins it
    auto cuenta = [](const std::vector<std::string>& l, const char* s) {
        int n = 0;
        for (const std::string& x : l) n += x.find(s) != std::string::npos;
        return n;
    };
    EXPECT_EQ(cuenta(lista("TRANS"), " MC"), 0);
    EXPECT_EQ(cuenta(lista("KEY  "), "MOO/ MC"), 1);  // radix side only
    t.cusp[10] = 200;  // technique MC on the radix Moon
    EXPECT_EQ(cuenta(lista("KEY  "), " MC/MOO"), 0);
    EXPECT_EQ(cuenta(lista(""), " MC/MOO"), 1);

    // Parallels: the returns only, never with the technique Sun.
    r.pos[1][2] = 20;
    t.pos[1][2] = 20;
    t.pos[2][2] = -20;
    for (const char* tipo : {"SOLAR", "LUNAR", "REV. D", "SECON", "DIREC", ""}) {
        const std::vector<std::string> l = lista(tipo);
        const bool con = std::string(tipo) == "SOLAR" || std::string(tipo) == "LUNAR" || std::string(tipo) == "REV. D";
        EXPECT_EQ(cuenta(l, " Cpr"), con ? 1 : 0) << tipo;
        EXPECT_EQ(cuenta(l, "SUN/SUN  Par"), 0) << tipo;
        if (con) {
            EXPECT_TRUE(l.back().empty());
        }
    }
}

TEST_F(AspectosTecnica, FirstLineOrbFormsAndTheJoinedPages) {
    struct Caso {
        int orbe;
        const char* fin;
    } casos[] = {{5, "Orb =  5  Arc Minute"}, {59, "Orb =  59  Arc Minute"}, {60, "Orb =  1  Degrees"}, {90, "Orb =  1.5  Degrees"}};
    for (const Caso& c : casos) EXPECT_EQ(lista("", c.orbe)[0], std::string("ASPECTS  Return ") + c.fin);
    EXPECT_EQ(lista("", 5, false)[0], "");
    EXPECT_EQ(lista()[2], "PROG. POS RADIX POS PROG/RAD ASPECT   ORB ");

    // 39 lines keep the next page off, 40 show it; line 40 is on page 1.
    std::vector<std::string> d(39, "d");
    text::write_lines(temp("asped.tmp"), d);
    std::filesystem::remove(temp("aspec.tmp"));  // a missing list reads as empty
    std::vector<std::string> j = junta_listas(platform::folders().temp_folder, "Radix - Return");
    EXPECT_EQ(j.size(), 39u);
    EXPECT_EQ(j[1], "Radix - Return");
    EXPECT_EQ(j[2], "d" + std::string(45, ' ') + "  " + std::string(37, ' '));
    EXPECT_FALSE(hay_siguiente(j));
    d.push_back("ultima");
    text::write_lines(temp("asped.tmp"), d);
    text::write_lines(temp("aspec.tmp"), std::vector<std::string>(45, "c"));
    j = junta_listas(platform::folders().temp_folder, "x");
    EXPECT_TRUE(hay_siguiente(j));
    EXPECT_EQ(pagina_listado(j, 0).size(), 39u);
    EXPECT_EQ(pagina_listado(j, 1).front().substr(0, 6), "ultima");
    EXPECT_EQ(j.back(), std::string(46, ' ') + "  c");  // the converse list is longer

    // The printed pages: the window's pages, each headed by the client, in a
    // fixed-pitch face, with their number; a later page repeats the headings.
    EXPECT_EQ(paginas_aspectos(j), 2);
    EXPECT_EQ(paginas_aspectos({}), 1);
    EXPECT_EQ(lineas_pagina_aspectos(j, 0), pagina_listado(j, 0));
    const std::vector<std::string> segunda = lineas_pagina_aspectos(j, 1);
    ASSERT_EQ(segunda.size(), 2 + pagina_listado(j, 1).size());
    EXPECT_EQ(segunda[0], j[0]);
    EXPECT_EQ(segunda[1], "x");
    EXPECT_EQ(segunda[2].substr(0, 6), "ultima");
    platform::RecordingSurface hoja(1800, 1200);
    hoja.set_scale(0, 0, 18000, 12000);
    pagina_aspectos(hoja, j, 1, "KELLER, HANS", "Aspects to Radix");
    std::vector<std::string> textos;
    for (const auto& p : hoja.of_kind(platform::Primitive::Kind::Text)) textos.push_back(p.text);
    ASSERT_GE(textos.size(), 3 + segunda.size());
    EXPECT_EQ(textos[0], "Aspects to Radix for KELLER, HANS");
    EXPECT_EQ(textos[1], "Page 2 of 2");
    for (std::size_t i = 0; i < segunda.size(); ++i) EXPECT_EQ(textos[2 + i], segunda[i]) << i;
    for (const auto& p : hoja.of_kind(platform::Primitive::Kind::Text))
        if (p.text == segunda[2]) {
            EXPECT_EQ(p.font.name, "Courier New");
        }
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Prepared with Vantorell " + settings::ajustes_perfil().version_programa),
              textos.end());

    EXPECT_EQ(orbe_escrito("12", 5), 12);
    for (const char* malo : {"0", "-3", "1.5", "", "abc"}) EXPECT_EQ(orbe_escrito(malo, 5), 5) << malo;
}

} // namespace
} // namespace vt::forecast
