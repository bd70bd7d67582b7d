/*
 * Prompts for a date and leaves its text and three numbers in the shared date state.
 */
#include "engine/fechas_interes.hpp"

#include "engine/fechas_texto.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"

namespace vt::engine {

bool pide_fecha_interes() {
    EstadoFechas& f = fechas();
    f.dia_interes = f.mes_interes = f.anio_interes = 0;
    f.fecha_interes =
        vt::platform::dialogs().input("Date <dd/mm/yyyy>", "Define Date of Interest", f.fecha_hoy);
    if (f.fecha_interes.empty()) return false;
    const bool valida = verifica_fecha(f.fecha_interes, f.fecha_interes);
    // A cancelled check leaves the text empty, which reads as 0, 0, 0 and so overwrites numbers a
    // failed attempt left.
    const FechaNumeros n = lee_fecha(f.fecha_interes);
    f.dia_interes = n.dia;
    f.mes_interes = n.mes;
    f.anio_interes = n.anio;
    return valida;
}

} // namespace vt::engine
