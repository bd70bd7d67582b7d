#pragma once
// The three saves of the record editor: Add (a new record in the picker's
// table), Modify (the highlighted client's record, changed in place) and
// Store in table (a new record in another table), as one procedure.
//
// Order: every check first, each answered by its message and the focus on
// its box, with the date, zone and coordinates normalised by the field
// validators; then sizes that the table would refuse; then one transaction
// that writes the record with its chart cache. A refusal of the database
// rolls the record back and is told; the entry stays as the user typed it.
// Only a committed save changes the chart subject.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::data {

enum class Guardado { Agregar, Modificar, Copiar };

// The box the focus goes to after a refused save.
enum class Campo { Ninguno, Apellido, Nombre, Fecha, Hora, Gmt, Latitud, Longitud, Ciudad, Pais, Atributo,
                   Comentarios, Tabla };

// What the editor shows when a save is clicked. Texts as typed.
struct EntradaCliente {
    std::string apellido;     // cajas[0]
    std::string nombre;       // cajas[1]
    std::string fecha;        // cajas[2]
    std::string hora;         // mehora
    bool juliano = false;     // Option3(1)
    int tipo = 0;             // Option1: 0 male, 1 female, 2 other
    std::string gmt;          // cajas[5], standard zone difference
    std::string extra;        // Combo1 as shown when the save was clicked
    std::string latitud;      // cajas[6]
    std::string longitud;     // cajas[7]
    std::string ciudad;       // cajas[3]
    std::string pais_codigo;  // Text1
    std::string pais_nombre;  // DBCombo1
    std::string atributo;     // Combo5
    bool atributo_elegido = true;  // Combo5 has a selected entry
    std::string comentarios;  // cajas[8]
    // The free texts in UTF-8 as the editor's boxes hold them, when the
    // caller has them: a save stores these, so a character Windows-1252
    // cannot hold (the "?" of the fields above) is kept in the database.
    struct Textos8 {
        std::string apellido, nombre, ciudad, comentarios;
    };
    std::optional<Textos8> utf8;
};

struct ResultadoGuardado {
    bool guardado = false;
    Campo foco = Campo::Ninguno;
    std::string nro;    // key of the written record
    std::string clave;  // its list key (NOMAP or APNOM by campo_orden)
};

// Runs one save into `tabla` of the database at `ruta`; `nro` is the key of
// the record to modify (Modificar only; empty when no client is
// highlighted). Normalised texts are written back into `e` as the editor
// shows them. Messages go through platform::dialogs().
ResultadoGuardado guarda_cliente(EntradaCliente& e, Guardado operacion, const std::string& ruta,
                                 const std::string& tabla, const std::string& nro = {});

// Tells in one message which characters of these UTF-8 texts Windows-1252
// cannot hold: the database keeps them, the chart files and pages show "?"
// for them. Each character is told once a run; texts it holds say nothing.
void avisa_fuera_de_1252(const std::vector<std::string>& textos8);

// The time box written as "hh:mm:ss": hours, minutes and seconds between
// colons ("9:35" gives 09:35:00), by position when there is no colon.
// Empty when a piece is negative or above two digits.
std::string hora_escrita(const std::string& hora);

// A time the saves accept: at least four characters, the first two at most
// 23 and the last two at most 59, hours, minutes and seconds of the day
// (none of them negative).
bool hora_plausible(const std::string& hora);

// Whether a given name and a surname leave room for both list keys
// (NOMAP and APNOM, 50 characters each): together at most 48 characters.
bool nombres_caben(std::string_view nombre, std::string_view apellido);

// A date "dd/mm/yyyy" (at the time, midnight when none) whose Julian day
// lies in the span the saves accept; outside it they refuse with text 377.
bool fecha_en_rango(const std::string& fecha, const std::string& hora = {});

// `Juliano` of a record as the editor stores it: the Julian day of the
// local date "dd/mm/yyyy" at the local time.
double juliano_registro(const std::string& fecha, const std::string& hora);

} // namespace vt::data
