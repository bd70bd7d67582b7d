// Every technique chart says the same title on its window and on its
// pages, and every page it prints names its client: each request of the
// calculation window's Forecast menus is confirmed as a user does, and the
// technique chart window's caption is held against the texts its portrait
// and landscape pages draw on the printer.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include "forecast/ui/carta_tecnica.hpp"
#include "platform/ui/printer_surface.hpp"

namespace vt::program::prueba {
namespace {

using TitulosTecnicas = ProgramaTest;

TEST_F(TitulosTecnicas, EveryTechniqueChartsWindowAndPagesSayTheSameTitleAndNameTheClient) {
    const std::string cliente = cliente_zurich;
    const std::string para = " for " + cliente;
    int tecnicas = 0;
    for (const VentanaPrograma& peticion : ventanas_programa()) {
        if (peticion.nombre.rfind("request: ", 0) != 0) continue;
        SCOPED_TRACE(peticion.nombre);
        SetUp();
        VentanaPrograma v = ventana_programa("technique chart");
        v.abridor = peticion.nombre;
        platform::ui::ChildWindow* w = abre(v);
        ASSERT_TRUE(w);
        ASSERT_EQ(w, &forecast::ui::carta_h());
        ++tecnicas;
        const std::string caption = titulo(w);
        ASSERT_GT(caption.size(), para.size());
        ASSERT_EQ(caption.substr(caption.size() - para.size()), para) << caption;
        const std::string titulo_carta = caption.substr(0, caption.size() - para.size());
        EXPECT_EQ(titulo_carta.find("Chart Chart"), std::string::npos) << caption;
        EXPECT_NE(forecast::ui::carta_h().Label10()->text().toStdString().find("KELLER, HANS"), std::string::npos)
            << forecast::ui::carta_h().Label10()->text().toStdString();
        for (const std::string hoja : {"Printer - Portrait", "Printer - Landscape"}) {
            SCOPED_TRACE(hoja);
            auto& papel = platform::ui::printer_surface();
            test::EscuchaDibujo dibujo;
            dialogos().answers = {platform::Answer::Ok};
            ASSERT_TRUE(elige({"Print", hoja}));
            procesa();
            papel.end_doc();
            std::vector<std::string> textos;
            for (const auto& t : dibujo.trazos)
                if (t.superficie == &papel) textos.push_back(t.que);
            EXPECT_TRUE(se_lee(textos, titulo_carta)) << "the page is not titled \"" << titulo_carta << "\"";
            // The header's first line may break beside the wheel.
            std::string todo;
            for (const std::string& t : textos) todo += t + " ";
            EXPECT_NE(todo.find("KELLER, HANS"), std::string::npos) << "the page does not name its client";
        }
        ASSERT_TRUE(elige({"Quit"}));
    }
    EXPECT_EQ(tecnicas, 11);
}

} // namespace
} // namespace vt::program::prueba
