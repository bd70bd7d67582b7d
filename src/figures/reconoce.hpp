#pragma once
// The aspect-figure recogniser: the one place that finds the Huber aspect
// figures of a chart. The figures windows and the research batch both call it.
//
// How a caller uses it:
//   1. Fill a MatrizAspectos from the chart's aspect list (lee_aspectos, from
//      salida.d or from records already in memory).
//   2. Have the figure models (modelos.hpp: carga_modelos, or rows of your own).
//   3. Fill an EntradaFiguras with the matrix, the models, the drawn
//      longitudes of points 1..11, cusp 1 and the special figure names
//      (textos_figuras() takes them from the interface texts), and call
//      reconoce_figuras. The result holds the figure lists as texts.
// Everything is a value: nothing here reads or writes shared state, files
// aside, and nothing draws.
//
// Figure texts: a kind letter, a blank, then three-character point fields
// (point 5 is "  5", point 10 " 10"): "C " four-cornered figure (cycle order),
// "T " triangle (ascending), "L " linear figure (a < b), "I " unaspected
// point; a linked chain is "L", a two-character link count (" 3", "10"),
// then two fields per link.
#include "drawing/aspectos_archivos.hpp"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vt::figures {

// Cell (a, b), 0..30 each, holds 0 (no figure aspect) or the figure code of
// the pair: 1 = 30, 2 = 60, 3 = 90, 4 = 120, 5 = 150, 6 = 180 degrees; any
// other angle kept as its value (aspected, but completes no figure).
struct MatrizAspectos {
    double celda[31][31] = {};
    double operator()(int a, int b) const { return celda[a][b]; }
};

// Code of an aspect angle, 0 for the angles that never enter the matrix
// (0, 45, 72, 135, 144 and the latitude markers 888 and 999).
double codigo_aspecto(double angulo);

// Clears the whole matrix, then stores every record's code in (A, B) and
// (B, A); a later record of a pair wins. Points outside 0..30 are skipped.
void lee_aspectos(MatrizAspectos& m, const std::vector<drawing::AspectoLista>& registros);
// The same from an aspect-list file; a missing file leaves the matrix empty.
void lee_aspectos(MatrizAspectos& m, const std::string& ruta_salida);

// One figure model: code (" 3 3 6", twelve characters for four-cornered
// models, six for triangles) and name.
struct Modelo {
    std::string codigo;
    std::string nombre;
};

struct ModelosFiguras {
    std::vector<Modelo> cuadrangulares;  // model-c [, model-cn] [, model-ci]
    std::vector<Modelo> triangulos;      // model-t

    // Lowest row of each code. carga_modelos builds it; after changing the
    // rows call indexa() again (or leave it unbuilt: the recogniser then
    // builds its own on every run).
    using Indice = std::unordered_map<std::string, int>;
    Indice indice_cuadrangulares;
    Indice indice_triangulos;
    // The same for the codes made only of figure codes 0..6, by those
    // digits in base 7 (-1: no model), so that a run builds no code text.
    std::vector<short> denso_cuadrangulares;
    std::vector<short> denso_triangulos;
    size_t filas_indexadas = 0;
    void indexa();
    bool indexado() const;
    static Indice indice(const std::vector<Modelo>& modelos);
};

// The names that carry a rule of their own (interface texts 1075..1079,
// 1088, 1089). An empty text names no figure.
struct TextosFiguras {
    std::string rectangulo;        // 1075: kept only when wide enough
    std::string aprendizaje_1;     // 1076: " (R)" when the middle point lies beyond the mean
    std::string aprendizaje_2;     // 1077: " (D)" then
    std::string aprendizaje_3;     // 1078: as 1076
    std::string dominante;         // 1079: marked by its square corner
    std::string puntiagudo;        // 1088: renamed by the naming test
    std::string redondeado;        // 1089
};

// Texts 1075..1079, 1088, 1089 as the start routine left them.
TextosFiguras textos_figuras();

// Whether a model name is the special text: by default both trimmed,
// letter case ignored. Research passes a comparison that skips the
// two-character code its names begin with.
using ComparaNombre = std::function<bool(const std::string& nombre, const std::string& texto)>;
bool mismo_nombre(const std::string& nombre, const std::string& texto);

// Which special name each model row carries, for one set of texts and one
// comparison: what a run otherwise works out for the rows it meets. A
// caller recognising many charts with the same models works it out once.
struct MarcasModelos {
    std::vector<unsigned char> cuadrangulares;
    std::vector<unsigned char> triangulos;
};
MarcasModelos marca_modelos(const ModelosFiguras& modelos, const TextosFiguras& textos, const ComparaNombre& compara);

struct EntradaFiguras {
    const MatrizAspectos* matriz = nullptr;
    const ModelosFiguras* modelos = nullptr;
    const double* pos_planetas = nullptr;  // drawn longitudes, points 1..11
    double cuspide_1 = 0;
    TextosFiguras textos;
    ComparaNombre compara = mismo_nombre;
    bool con_lineales = true;  // false: four-cornered figures and triangles only
    // marca_modelos(*modelos, textos, compara), or nullptr.
    const MarcasModelos* marcas = nullptr;
};

struct Figura {
    std::string texto;   // "C " / "T " and the point fields
    std::string nombre;  // model name, after the geometric tests and marks
};

struct Figuras {
    std::vector<Figura> cuadrangulares;
    std::vector<Figura> triangulos;
    std::vector<std::string> lineales;
    std::vector<std::string> cadenas_lineales;
    std::vector<std::string> no_aspectados;

    // Figures in boxes: linear figures counted as chains when `enlazadas`.
    int total(bool enlazadas) const;
};

Figuras reconoce_figuras(const EntradaFiguras& e);

// Sorts cells 1..n of `celdas` ascending in place (selection sort; on equal
// values the last one found moves).
void ordena_puntos(double* celdas, int n);

// The three-character field of a point ("  5", " 10").
std::string campo_punto(int punto);
// Point number of field k (0-based) of a figure text, from character 3 on
// (chains: from character 4); 0 when the field is missing or blank.
int punto_de(const std::string& texto, int k, int desde = 3);
// Link count of a chain text (characters 2 and 3).
int enlaces_de(const std::string& cadena);

} // namespace vt::figures
