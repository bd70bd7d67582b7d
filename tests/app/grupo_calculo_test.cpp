#include "app/grupo_calculo.hpp"

#include "entorno.hpp"

namespace vt::app::prueba {

namespace {

class Grupo : public Entorno {
protected:
    std::vector<data::MiembroGrupo> tres() {
        data::MiembroGrupo a{"Garcia Ana", "15/06/1975", "G", "23:30:00", "*", "*", "+02:00",
                             " 40.24.00 N", "003.41.00 W", "[A]"};
        data::MiembroGrupo b = a, c = a;
        b.nombre = "Lopez Juan";
        b.fecha = "01/01/1980";
        b.local = "[B]";
        c.nombre = "  Smith Ann ";
        c.ciudad = "York";
        c.local = "[C]";
        return {a, b, c};
    }
};

} // namespace

TEST_F(Grupo, MemberEntry) {
    EXPECT_EQ(" 3-SMITH ANN", entrada_miembro(3, "  Smith Ann "));
}

TEST_F(Grupo, EveryMemberIsRecordedInTableOrder) {
    EXPECT_EQ(3, calcula_grupo(tres()));
    const auto lineas = text::read_lines(temp("datos-do.tmp"));
    ASSERT_EQ(3u, lineas.size());
    EXPECT_EQ("[A]", lineas[0].substr(874));
    EXPECT_EQ("[B]", lineas[1].substr(874));
    EXPECT_EQ("SMITH ANN", lineas[2].substr(2, 9));
    EXPECT_EQ(3, app().miembros_grupo);
}

// What an earlier group or chart pair left in the file is not kept.
TEST_F(Grupo, TheGroupFileHoldsThisComputationsMembersOnly) {
    text::write_lines(temp("datos-do.tmp"), {"OLD 1", "OLD 2"});
    EXPECT_EQ(3, calcula_grupo(tres()));
    const auto lineas = text::read_lines(temp("datos-do.tmp"));
    ASSERT_EQ(3u, lineas.size());
    EXPECT_EQ("[A]", lineas[0].substr(874));
}

TEST_F(Grupo, ChoosingAMemberLoadsItIntoTheChartSubject) {
    auto m = tres();
    ASSERT_TRUE(elige_miembro(m, " 1-GARCIA ANA", true));
    EXPECT_EQ("GARCIA ANA", engine::sujeto().nombre_cli);
    EXPECT_EQ("15/06/1975G", engine::sujeto().fecha_cli);
    EXPECT_EQ("", engine::sujeto().ciudad_cli);  // "*" read as empty
    ASSERT_TRUE(elige_miembro(m, " 1-GARCIA ANA", false));
    EXPECT_EQ("*", engine::sujeto().ciudad_cli);
    EXPECT_FALSE(elige_miembro(m, " 9-NOBODY", true));
}

TEST_F(Grupo, OkNeedsBothClients) {
    EXPECT_FALSE(acepta_clientes(" 3-SMITH ANN", ""));
    EXPECT_FALSE(acepta_clientes("", " 1-GARCIA ANA"));
    EXPECT_EQ("1", app().cliente_1);
    ASSERT_TRUE(acepta_clientes(" 3-SMITH ANN", " 1-GARCIA ANA"));
    EXPECT_EQ(" 3", app().cliente_1);
    EXPECT_EQ(" 1", app().cliente_2);
}

} // namespace vt::app::prueba
