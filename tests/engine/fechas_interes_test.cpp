/*
 * Checks the question for a date of interest, with scripted answers in place of a user. An
 * accepted answer fills the numbers and the text in the shared state; without one the call returns
 * false and leaves zeros and an empty text.
 */
#include "engine/fechas_interes.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"

#include <gtest/gtest.h>

using namespace vt::engine;

namespace {
class FechaInteres : public ::testing::Test {
protected:
    void SetUp() override {
        fechas() = EstadoFechas{};
        fechas().fecha_hoy = "16/12/2026";
        // An earlier date, so that zeros after a failed question must have been written by the
        // call.
        fechas().dia_interes = 7, fechas().mes_interes = 7, fechas().anio_interes = 1977;
    }
    void numeros(double d, double m, double y) {
        EXPECT_EQ(fechas().dia_interes, d);
        EXPECT_EQ(fechas().mes_interes, m);
        EXPECT_EQ(fechas().anio_interes, y);
    }
    // Must stay ahead of guard, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    vt::platform::ScriptedDialogs dialogos;
    vt::platform::DialogsGuard guard{dialogos};
};
} // namespace

TEST_F(FechaInteres, TomaLaFechaEscrita) {
    dialogos.inputs = {"5/3/2001"};
    EXPECT_TRUE(pide_fecha_interes());
    numeros(5, 3, 2001);
    EXPECT_EQ(fechas().fecha_interes, "05/03/2001G");
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, "Date <dd/mm/yyyy>");
    EXPECT_EQ(dialogos.calls[0].title, "Define Date of Interest");
    EXPECT_EQ(dialogos.calls[0].proposed, "16/12/2026");

    dialogos.inputs = {"29/2/2000"};
    EXPECT_TRUE(pide_fecha_interes());
    numeros(29, 2, 2000);
    EXPECT_EQ(fechas().dias_mes_anio[2], 29);  // left by the date check
}

TEST_F(FechaInteres, SinRespuestaQuedaLaFechaCero) {
    EXPECT_FALSE(pide_fecha_interes());
    numeros(0, 0, 0);
    EXPECT_EQ(fechas().fecha_interes, "");

    // Invalid, then the repeated question left empty.
    dialogos.inputs = {"31/02/2001", ""};
    EXPECT_FALSE(pide_fecha_interes());
    numeros(0, 0, 0);
    EXPECT_EQ(fechas().fecha_interes, "");
}
