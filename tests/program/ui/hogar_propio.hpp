#pragma once
// A test of test_program_ui run once more in a process of its own under a
// home of its own (see en_hogar_propio()): the home, made in a temporary
// folder that goes with everything in it, and the run, its exit and what it
// printed.
//
//   const HogarPropio h("j\xC3\xBCrgen");
//   ASSERT_FALSE(h.carpeta.empty());
//   EXPECT_TRUE(aprobada(corre_en_hogar(h.hogar, h.carpeta, "Suite.Test")));
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/ui/programa_prueba.hpp"

namespace vt::program::prueba {

// A temporary folder under prefijo_hogar_propio holding the home folder
// `nombre`; both removed, with all in them, when it goes.
struct HogarPropio {
    explicit HogarPropio(const std::string& nombre);
    ~HogarPropio();
    HogarPropio(const HogarPropio&) = delete;
    HogarPropio& operator=(const HogarPropio&) = delete;
    std::string carpeta;  // empty where none could be made
    std::string hogar;    // carpeta + "/" + nombre
};

// The variable telling a run which of its starts it is (0 when not given).
inline constexpr char kVuelta[] = "VT_PRUEBA_VUELTA";

struct Corrida {
    int salida = -1;    // the exit code; -1 when it did not end or was killed
    std::string texto;  // what it printed
};

// The test `prueba` (a gtest filter) whole, in this binary started again
// under the home `hogar` from the folder `inicio`, `vuelta` in kVuelta;
// given two minutes.
Corrida corre_en_hogar(const std::string& hogar, const std::string& inicio, const std::string& prueba,
                       int vuelta = 0);

// The run ended by itself, with exit 0 and its one test passed.
::testing::AssertionResult aprobada(const Corrida& c);

// Base of the tests that start the program again under a home of their
// own: in the test run nothing is started; in the run under the home the
// program starts, what its start said is kept, and (unless a test asks for
// less, a_punto false) the test begins from the state a fresh start gives.
class EnHogarPropio : public ProgramaTest {
protected:
    static void SetUpTestSuite() {}
    void SetUp() override;
    // Which start of the home this run is (kVuelta).
    static int vuelta();
    static std::string hogar();
    bool a_punto = true;
    std::vector<std::string> al_arrancar_;  // what the start said
};

} // namespace vt::program::prueba
