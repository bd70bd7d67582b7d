/*
 * Copies, pastes, deletes and edits rows of the time table shown on the place panel. A row number
 * from the screen serves only to find the shown row; the database is then addressed by that row's
 * id in the table p.data3.usa. Paste and delete end by rereading the whole list, while a cell edit
 * refreshes just its own row. Each operation opens the atlas anew and turns a DatabaseError into a
 * text for the user.
 */
#include "data/horario_editor.hpp"

#include "data/lugares_base.hpp"
#include "platform/dialogs.hpp"
#include "platform/errors.hpp"

namespace vt::data {

namespace {

void avisa_horario(const std::string& m) { platform::dialogs().message(m, platform::Buttons::Ok, platform::Icon::Exclamation, ""); }

// Null stands for a closed table or a row number outside the list. The pointer points into
// p.cajas.horario, so it must not be used once relee_horario has refilled that list.
const FilaHoraria* fila_de(const PanelLugar& p, int fila) {
    if (!p.data3.abierto || fila < 0 || fila >= static_cast<int>(p.cajas.horario.size())) return nullptr;
    return &p.cajas.horario[static_cast<std::size_t>(fila)];
}

} // namespace

// This column order is shared: RegistroCopiado::campos and the column numbers of cambia_celda
// count the same way, from 0 for continente to 8 for zona.
std::array<std::string, 9> celdas_horario(const FilaHoraria& f) {
    return {f.continente, f.cod_pais, f.ttnr, std::to_string(f.intervalo), std::to_string(f.anio),
            std::to_string(f.mes), std::to_string(f.dia), f.hora, f.zona};
}

bool copia_registro(PanelLugar& p, int fila, RegistroCopiado& r) {
    // A row number that matches nothing returns before falla exists, so an earlier copy stays
    // ready to paste; only a failed read clears it.
    const FilaHoraria* f = fila_de(p, fila);
    if (!f) return false;
    // A Copy that fails leaves nothing to paste: the row copied before is
    // not the one the user asked for.
    auto falla = [&r](const std::string& por_que) {
        r = RegistroCopiado{};
        avisa_horario("The row was not copied from the time table: " + por_que + ".\r\nNothing is copied to paste.");
        return false;
    };
    try {
        BaseLugares b(p.ruta());
        // The row is read again from the database, so the copy holds what is stored now and a row
        // deleted meanwhile is noticed.
        const auto leida = b.fila_horario(p.data3.usa, f->id);
        if (!leida) return falla("it is no longer in the table");
        for (std::size_t c = 0; c < 9; ++c) r.campos[c] = (*leida)[c].value_or("");
        r.lleno = true;
        return true;
    } catch (const platform::DatabaseError& e) {
        return falla(rechazo_atlas(p.ruta(), e));
    }
}

bool pega_registro(PanelLugar& p, const RegistroCopiado& r) {
    if (!p.data3.abierto) return false;
    if (!r.lleno) {
        avisa_horario("There is no row copied to paste: choose a row and press Copy Record first.");
        return false;
    }
    bool hecho = false;
    try {
        BaseLugares b(p.ruta());
        b.agrega_horario(p.data3.usa, r.campos);
        hecho = true;
    } catch (const platform::DatabaseError& e) {
        avisa_horario("The row was not added to the time table: " + rechazo_atlas(p.ruta(), e) + ".");
    }
    // The list is reread after a failed insert too, so the panel shows what the table really
    // holds.
    p.relee_horario();
    return hecho;
}

bool borra_registro(PanelLugar& p, int fila) {
    const FilaHoraria* f = fila_de(p, fila);
    bool hecho = false;
    if (f) {
        try {
            BaseLugares b(p.ruta());
            b.borra_horario(p.data3.usa, f->id);
            hecho = true;
        } catch (const platform::DatabaseError& e) {
            avisa_horario("The row was not deleted from the time table: " + rechazo_atlas(p.ruta(), e) + ".");
        }
    }
    // This runs even when no row matched or the deletion failed. The id behind f has been used by
    // now, which matters because the reread may invalidate f.
    p.relee_horario();
    return hecho;
}

std::string cambia_celda(PanelLugar& p, int fila, int columna, const std::string& texto) {
    const FilaHoraria* f = fila_de(p, fila);
    if (!f || columna < 0 || columna >= 9) return "There is no row to change.";
    try {
        BaseLugares b(p.ruta());
        b.cambia_horario(p.data3.usa, f->id, columna, texto);
        // The whole row is read back after the write, so the panel shows the values as the
        // database stored them and not as they were typed.
        const auto leida = b.fila_horario(p.data3.usa, f->id);
        if (!leida) return "The row is no longer in the table.";
        FilaHoraria& g = p.cajas.horario[static_cast<std::size_t>(fila)];
        auto t = [&](int c) { return (*leida)[static_cast<std::size_t>(c)].value_or(""); };
        // An empty or non-numeric cell gives 0 here, since atoll reports no error.
        auto n = [&](int c) { return std::atoll(t(c).c_str()); };
        g.continente = t(0);
        g.cod_pais = t(1);
        g.ttnr = t(2);
        g.intervalo = n(3);
        g.anio = n(4);
        g.mes = n(5);
        g.dia = n(6);
        g.hora = t(7);
        g.zona = t(8);
        // An empty text means success; any other result is the message to show.
        return {};
    } catch (const platform::DatabaseError& e) {
        return "The cell was not changed: " + rechazo_atlas(p.ruta(), e) + ".";
    }
}

} // namespace vt::data
