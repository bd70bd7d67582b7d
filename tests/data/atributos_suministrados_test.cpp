#include "support/rutas.hpp"
#include "data/clientes_editor.hpp"

#include <algorithm>
#include <gtest/gtest.h>

// The supplied language database carries the editor's attribute words.
TEST(AtributosSuministrados, TheEditorListsThemSorted) {
    const auto lista = vt::data::lista_atributos(::vt::test::supplied_dir() + "/idiomaVT.mdb");
    ASSERT_FALSE(lista.empty());
    EXPECT_NE(std::find(lista.begin(), lista.end(), "Client"), lista.end());
    EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end()));
}
