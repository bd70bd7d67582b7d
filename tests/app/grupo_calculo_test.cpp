#include "app/grupo_calculo.hpp"

#include "drawing/nombre_entero.hpp"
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

// grupo1 keeps 25 characters of a member's name and the record is written
// from them; the chart of a member whose whole name the folder holds is
// named whole all the same, a member the folder does not hold by its
// columns.
TEST_F(Grupo, AMemberTheFolderHoldsWholeIsNamedWholeByItsRecord) {
    const std::string entero = "Fuente y Montalvo de Lara, Maria Josefa Consuelo";
    auto m = tres();
    m[0].nombre = entero.substr(0, 25);
    m[1].nombre = "Otro Cliente";
    data::CarpetaGrupo& c = data::carpeta_grupo();
    const data::CarpetaGrupo antes = c;
    c.lleno[0] = c.lleno[1] = true;
    c.nombre[0] = entero;
    c.nombre[1] = "Fuente y Montalvo de Lara, Otra";  // not member 2's
    ASSERT_EQ(3, calcula_grupo(m));
    c = antes;

    const auto lineas = text::read_lines(temp("datos-do.tmp"));
    ASSERT_EQ(3u, lineas.size());
    EXPECT_EQ("FUENTE Y MONTALVO DE LARA          ", lineas[0].substr(0, 35));
    EXPECT_EQ("FUENTE Y MONTALVO DE LARA, MARIA JOSEFA CONSUELO", drawing::nombre_entero(lineas[0]));
    EXPECT_EQ("", drawing::nombre_entero(lineas[1]));
    EXPECT_EQ("", drawing::nombre_entero(lineas[2]));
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
