// The technique chart window works on the request its chart was computed
// for: another request window opened and cancelled since does not change
// what its aspect list lists (it used to list the technique the request
// window was last filled for).
#include "program/ui/programa_prueba.hpp"

#include "app/ui/calculo.hpp"
#include "forecast/ui/carta_tecnica.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using TecnicaPrograma = ProgramaTest;

// Show Aspects to Radix, asked on the calculation window: the direct list's
// lines as written for it.
std::vector<std::string> aspectos_a_radix() {
    const std::string lista = platform::folders().temp_folder + "asped.tmp";
    std::filesystem::remove(lista);
    app::ui::frm_kalculo().show_window();
    procesa();
    EXPECT_TRUE(elige({"Forecast", "Aspects", "Show Aspects to Radix"}));
    procesa();
    EXPECT_EQ(titulo(activa()), "Aspects to Radix");
    if (!std::filesystem::exists(lista)) return {};
    return text::read_lines(lista);
}

TEST_F(TecnicaPrograma, TheAspectListIsOfTheChartOnShowWhateverRequestWasOpenedSince) {
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(elige({"Forecast", "Returns", "Solar"}));
    procesa();
    ASSERT_TRUE(pulsa(activa(), "OK"));
    procesa();
    ASSERT_EQ(activa(), &forecast::ui::carta_h());
    const std::string caption = titulo(activa());
    const std::string para = " Chart for Keller, Hans";
    ASSERT_GT(caption.size(), para.size());
    const std::string retorno = caption.substr(0, caption.size() - para.size());

    const std::vector<std::string> lista = aspectos_a_radix();
    ASSERT_FALSE(lista.empty());
    ASSERT_NE(lista[0].find(retorno), std::string::npos) << lista[0];

    // The lunar return asked for and cancelled.
    app::ui::frm_kalculo().show_window();
    procesa();
    ASSERT_TRUE(elige({"Forecast", "Returns", "Lunar"}));
    procesa();
    ASSERT_EQ(titulo(activa()), "Technique: Moon");
    ASSERT_TRUE(pulsa(activa(), "Cancel"));
    procesa();
    EXPECT_EQ(aspectos_a_radix(), lista);
}

} // namespace
} // namespace vt::program::prueba
