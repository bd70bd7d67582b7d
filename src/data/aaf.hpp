#pragma once
// The AAF exchange file: a writer and a reader over Windows-1252 bytes.
// The field checks the reader runs are injected, so that prompts can be
// scripted.
//
// A record is a head line "#A93:" + surname, first name, type, date with
// its calendar letter ("05.03.1950g"), time, city, country; a coordinates
// line "#B93:" + Julian day ("*" when not given), latitude ("47N22:00"),
// longitude ("008E32:00"), zone ("01hw00": hours, "hw" west / "he" east,
// minutes), hours of daylight saving in force; optional "#CWORD:"
// attributes, "#COM:" comments and "#SUB1_EV:" event lines; an empty line.
// Lines end in CR LF.
//
// Other programs write the same records without the empty line, with LF or
// CR alone, zones as "5hw00" or "0h40e" (hours, "h", minutes, direction)
// and daylight saving in the last field; the reader takes all of them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/lineas_archivo.hpp"

namespace vt::data::aaf {

// One client as the file carries it; the date is "dd/mm/yyyy", the calendar
// letter "G" or "J", the time "hh:mm:ss" (empty: none), the zone "+hh:mm"
// (+ west). The reader gives the zone in force: the file's standard zone
// less its daylight saving.
struct FichaAaf {
    std::string apellido, nombre, tipo, fecha, cale, hora, ciudad, pais;
    std::string latitud, longitud, gmt;
    std::string atributos, comentarios, evento;
};

// The lines of one record. Empty date, time, coordinates, zone or type are
// written as "*" (a field with no value); free texts that would break the
// record are mended and `cambiado` tells: a comma in head fields 1 to 6
// becomes ";" and a line break (CR LF, CR or LF) a blank.
struct Escrito {
    std::string texto;
    bool cambiado = false;
};
Escrito escribe(const FichaAaf& f);

// The checks a read record goes through: each gets the text in the form
// the reader built and the field as the file held it, and leaves the text
// in its checked form, or returns false (the user gave up at the prompt, or
// the record could not hold the text), which refuses the record. `fecha`
// gets "dd/mm/yyyy" + letter and gives the same form back.
struct LeidoAaf;
struct Comprobaciones {
    using Prueba = std::function<bool(std::string& texto, const std::string& escrito)>;
    Prueba fecha, hora, latitud, longitud, gmt;
    // Whether the record can hold both names; asked before the field checks,
    // so that a record refused for them prompts for nothing.
    std::function<bool(const std::string& nombre, const std::string& apellido)> nombres;
    // Called as soon as a head line is split: its line, names and written
    // date are known.
    std::function<void(const LeidoAaf& leido)> cabecera;
};

enum class Rechazo {
    Ninguno,
    AntesDeCristo,  // a "-" in the date
    AnioCorto,      // a year of one or two digits: which century is not said
    Cabecera,       // a head line with fewer than six commas
    Coordenadas,    // no coordinates line, or one with fewer than four fields
    Nombres,        // names the record cannot hold
    Fecha,  // not a date the checks read, or not of the form dd/mm/yyyy and a letter
    Hora,
    Latitud,
    Longitud,
    Zona,  // the user gave up at a check's prompt, or the check refused the text
    HorarioVerano,  // daylight saving other than 0, 1 or 2 hours
};

struct LeidoAaf {
    FichaAaf ficha;
    int linea = 0;  // of the head line
    Rechazo rechazo = Rechazo::Ninguno;
    std::string fecha_escrita;  // the date as the file gives it
    // What the file held where the record was refused (the field, or the
    // coordinates line), or the zone as written.
    std::string escrito;
    // Hours of daylight saving taken off the file's zone.
    int horas_verano = 0;
    // The time was "*": the record has no birth time.
    bool sin_hora = false;
    // The Julian day the coordinates line gives, when it is more than a
    // minute off the date, time and zone (which are kept); empty otherwise.
    std::string juliano_distinto;
};

// True for text that is valid UTF-8 throughout and holds characters beyond
// ASCII: what other programs write when they do not write Windows-1252.
bool es_utf8(std::string_view bytes);

// Reads record after record; refused records come out too, with their
// reason, and the reader goes on after the record. A head line "#A93:"
// always begins a record, with or without an empty line before it, and is
// never read as a coordinates line. Outside a record any other line that
// begins with "#" begins one too, but for a "#COM:" line, a note on the
// file, which is passed over. A file that es_utf8
// (a leading byte-order mark set aside) is read as UTF-8 and turned into
// Windows-1252; any other as Windows-1252. Control characters
// other than the line ends are taken out of the text first (a tab becomes
// a blank), so that a NUL before a line end neither stays in a field nor
// keeps an empty line from closing its record.
class LectorAaf {
public:
    LectorAaf(std::string_view bytes, Comprobaciones comprobaciones);
    bool siguiente(LeidoAaf& leido);
    // How far the records read so far reach into the text, and its length:
    // the progress of a reading.
    std::size_t leido() const { return lineas_.leido(); }
    std::size_t total() const { return lineas_.total(); }
    // How many lines had control characters taken out.
    int lineas_con_control() const { return con_control_; }
    // A UTF-8 file's characters that Windows-1252 cannot hold, read as "?"
    // (named as text::outside_cp1252 names them; empty when none).
    const std::string& sin_forma_windows() const { return sin_forma_; }

private:
    // The next line: one given back first.
    bool toma(std::string_view& linea, int& numero);
    void devuelve(std::string_view linea, int numero) {
        devuelta_ = linea;
        numero_devuelta_ = numero;
        hay_devuelta_ = true;
    }
    // Passes over a refused record's lines up to its end.
    void salta();

    int con_control_ = 0;    // before texto_: both are filled while texto_ is made
    std::string sin_forma_;
    std::string texto_;
    LineasArchivo lineas_;
    Comprobaciones c_;
    std::string_view devuelta_;
    int numero_devuelta_ = 0;
    bool hay_devuelta_ = false;
};

} // namespace vt::data::aaf
