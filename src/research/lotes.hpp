#pragma once
// The research batches over every client table of a research database
// (the tables the work-table walk takes): the house cusps recomputed in a
// chosen system, and the aspect figures of each record coded into `figu`.
//
// Each table is one transaction (its records rewritten by one statement,
// each record's new values at once), so a batch stopped at any moment
// leaves every record either as it was or fully recomputed. Records the
// batch cannot read are left as they were (the figure batch still codes one
// whose date is unreadable, keeping Fecha and Juliano) and counted; the
// caller tells the user.
// Neither batch rebuilds the work table: the window does that afterwards.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/zodiaco.hpp"
#include "figures/reconoce.hpp"

namespace vt::engine {
enum class SistemaCasas;  // engine/sistema_casas.hpp
}

namespace vt::research {

// After each record: the table, the record's name as the progress box
// shows it, and the records done so far.
using ProgresoLote = std::function<void(const std::string& tabla, const std::string& nombre, long hechos)>;

struct ResultadoLote {
    long hechos = 0;                    // records written
    long no_leidos = 0;                 // records passed over (or coded without their date)
    std::string primer_no_leido;        // "table: name" of the first of them
    std::vector<std::string> fallidas;  // tables that could not be worked, with why
};

// The message that counts the unreadable records and names the first
// (empty when there were none).
std::string mensaje_no_leidos(const ResultadoLote& r);

// --- House cusps -----------------------------------------------------------

// The engine system of a menu entry 0..6 (nullptr for 3 and 4, which the
// house engine lacks).
std::optional<engine::SistemaCasas> sistema_de_entrada(int indice);

// The cusps of one record in `sistema`, with the zodiac of the settings;
// nullopt when its date (with the calendar letter at 11), time, zone or
// place cannot be read.
struct CuspidesRegistro {
    double cuspides[13] = {};
    double tamanos[7] = {};   // houses 1..6
    std::string textos[6];    // C1, C10, C2, C3, C11, C12
};
std::optional<CuspidesRegistro> cuspides_de_registro(const std::string& fecha, const std::string& cale,
                                                     const std::string& hora, const std::string& gmt,
                                                     const std::string& latitud, const std::string& longitud,
                                                     engine::SistemaCasas sistema, engine::Zodiaco zodiaco);
// The eight-character text of a longitude: sign, degrees, minutes, seconds
// (1..60) in two characters each.
std::string texto_cuspide(double longitud);
// Sizes of houses 1..6 from cusps 1..7: the shorter arc between a cusp
// and the next.
void tamanos_casas(const double* cuspides, double* tamanos);
// A body text with its house (characters 9-10) counted from `cuspides`
// (radix numbering); unchanged when it holds no position.
std::string con_casa(const std::string& posicion, const double* cuspides);

// Recomputes every record: SCasas = `nombre_sistema`, the six cusp texts,
// Aux1..Aux6 and the bodies' house numbers.
ResultadoLote recalcula_cuspides(const std::string& base, engine::SistemaCasas sistema,
                                 const std::string& nombre_sistema, const ProgresoLote& progreso = {});

// --- Aspect figures ----------------------------------------------------------

// The aspect-code matrix of points 1..11 at `longitudes` (1-based) with the
// orb tables of the settings: deviations cut to hundredths of a degree,
// orbs of both points, the widened orb of the first (factor_orbe); 0, 45,
// 72, 135 and 144 degrees never enter it. Longitude pairs only: a record
// carries no motions and no latitudes.
void matriz_de_registro(const double* longitudes, figures::MatrizAspectos& m);
// The same for many records with one set of orb tables (the settings when
// it is made): the aspects that can code a cell and their orbs taken once.
class MatrizRegistros {
public:
    MatrizRegistros();
    void operator()(const double* longitudes, figures::MatrizAspectos& m) const;

private:
    struct Aspecto {
        double angulo = 0, codigo = 0;
        double orbe[12] = {};  // of points 1..11 in the aspect's class
        double fuera = 0;      // beyond this deviation no pair takes it
    };
    Aspecto aspectos_[18];
    int n_aspectos_ = 0;
    bool activo_[12] = {};
    double factor_ = 0;
};

// The figures of a record's eleven position texts and its C1 text.
figures::Figuras figuras_de_registro(const std::string (&posiciones)[11], const std::string& c1,
                                     const figures::ModelosFiguras& modelos);
// The same for many records with one set of models and orb tables: the
// special texts, what each model row is and the matrix worked out once.
// Keeps a reference to `modelos`.
class ReconocedorRegistros {
public:
    explicit ReconocedorRegistros(const figures::ModelosFiguras& modelos);
    // Longitudes of points 1..11 (1-based) and cusp 1, each 0 when its text
    // holds none.
    figures::Figuras figuras(const double* longitudes, double cuspide_1) const;

private:
    const figures::ModelosFiguras& modelos_;
    figures::TextosFiguras textos_;
    figures::MarcasModelos marcas_;
    MatrizRegistros matriz_;
};

// The 250-character field of the figures found.
std::string codigo_figu(const figures::Figuras& f);

// The date of Fecha as the batch reads it: a year written with one or two
// digits is one of the 1900s (Fecha rewritten), one written in four digits
// is taken as it stands (05/03/0050 is the year 50); nullopt when it is no
// date.
struct FechaLote {
    std::string fecha;
    double juliano = 0;
};
std::optional<FechaLote> fecha_de_lote(const std::string& fecha);

// Codes every record with `modelos` (loaded afresh by the caller).
ResultadoLote codifica_figuras(const std::string& base, const figures::ModelosFiguras& modelos,
                               const ProgresoLote& progreso = {});

} // namespace vt::research
