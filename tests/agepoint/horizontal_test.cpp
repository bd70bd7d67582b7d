// The horizontal age-point graph: the daily age point and its orb window
// around the circle, the display list of both variants on the window and on
// the page (geometry, time axis, house count and curve, signs, marks and
// their run flags), and the page titles replayed on the recording surface.
#include "drawing/carta_comun.hpp"

#include "agepoint/horizontal.hpp"
#include "drawing/lista_dibujo.hpp"
#include "settings/estado_colores.hpp"

#include <cmath>

namespace vt::agepoint {
namespace {

using drawing::Primitiva;
using T = Primitiva::Tipo;

class Horizontal : public drawing::prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        for (int h = 1; h <= 12; ++h) cuspides[h] = 30.0 * (h - 1) + 10;
        for (int i = 1; i <= 11; ++i) puntos[i] = 31.0 * i + 2;
        for (auto& fila : aspectos)
            for (double& v : fila) v = 0;
        // Conjunction (row 1) and square (row 4) on.
        aspectos[1][0] = 1, aspectos[1][1] = 0, aspectos[1][2] = 2;
        aspectos[4][0] = 1, aspectos[4][1] = 90, aspectos[4][2] = 3;
        for (int k = 1; k <= 16; ++k) paleta[k] = 1000 + k;
    }
    EntradaHorizontal entrada(int inicio, int fin, Fecha nacimiento, double W = 640, double H = 480) const {
        EntradaHorizontal e;
        e.W = W;
        e.H = H;
        e.fx = W / 640;
        e.fy = H / 480;
        e.anio_inicio = inicio;
        e.anio_fin = fin;
        e.nacimiento = nacimiento;
        e.puntos = puntos;
        e.cuspides = cuspides;
        e.nodo = 45.5;
        e.tablas = {aspectos, 15, nullptr, paleta};
        e.colores = colores_ajustes();
        e.fuente = "Letter Gothic";
        return e;
    }
    static std::vector<Primitiva> de(const GraficaPe& g, T t) {
        std::vector<Primitiva> v;
        for (const auto& p : g.lista.p)
            if (p.tipo == t) v.push_back(p);
        return v;
    }
    double cuspides[13] = {};
    double puntos[12] = {};
    double aspectos[19][4] = {};
    long paleta[61] = {};
    MarcasEnCurso marcas;
};

TEST_F(Horizontal, DailyAgePointAndItsWindowGoAroundTheCircle) {
    // Day 0 at cusp 1 or the node; a cycle later the same; 78 years at cusp 2.
    EXPECT_DOUBLE_EQ(pe_natal_dia(cuspides, 0, 165).punto, cuspides[1]);
    EXPECT_NEAR(pe_natal_dia(cuspides, 26298, 165).punto, cuspides[1], 1e-9);
    EXPECT_NEAR(pe_natal_dia(cuspides, 26298 + 2191.5, 165).punto, cuspides[2], 1e-9);
    EXPECT_DOUBLE_EQ(pe_nodal_dia(45.5, 0, 165).punto, 45.5);

    // House 12 spans 0 Aries: the day whose step crosses 360 keeps a window
    // of its usual width, and a body just past 0 is in orb of a point just
    // below 360.
    double c[13];
    for (int h = 1; h <= 12; ++h) c[h] = 30.0 * (h - 1) + 20;  // cusp 12 at 350
    const double cruce = 11 * 2191.5 + 2191.5 / 3;             // the AP at 360
    for (double d : {cruce - 0.5, cruce, cruce + 0.5}) {
        const VentanaPe v = pe_natal_dia(c, d, 165);
        const double ancho = pliega(v.alto - v.bajo);
        EXPECT_NEAR(ancho, 1.63 * 165 * 30 / 2191.5, 1e-6) << d;
        EXPECT_TRUE(en_orbe_pe(0.5, v, false)) << d;
        EXPECT_TRUE(en_orbe_pe(359.5, v, false)) << d;
        EXPECT_FALSE(en_orbe_pe(180, v, false)) << d;
    }
    // The nodal point through 0 Aries, backwards.
    const VentanaPe n = pe_nodal_dia(0.2, 20, 165);
    EXPECT_GT(n.punto, 359);
    EXPECT_TRUE(en_orbe_pe(0.1, n, false));
    EXPECT_TRUE(en_orbe_pe(358.5, n, false));

    // Limits included; rows 1 and 15 reach 1.5 times each side.
    const VentanaPe v = pe_natal_dia(cuspides, 5000, 165);
    EXPECT_TRUE(en_orbe_pe(v.alto, v, false));
    EXPECT_TRUE(en_orbe_pe(v.bajo, v, false));
    EXPECT_FALSE(en_orbe_pe(v.alto + 1e-6, v, false));
    const double lejos_alto = v.punto + 1.4 * (v.alto - v.punto), lejos_bajo = v.punto + 1.4 * (v.bajo - v.punto);
    EXPECT_TRUE(en_orbe_pe(lejos_alto, v, true));
    EXPECT_TRUE(en_orbe_pe(lejos_bajo, v, true));
    EXPECT_FALSE(en_orbe_pe(lejos_alto, v, false));
    EXPECT_FALSE(en_orbe_pe(v.punto + 1.6 * (v.alto - v.punto), v, true));
}

TEST_F(Horizontal, IntensityCurveAndGoldenSectionPoints) {
    EXPECT_DOUBLE_EQ(intensidad_casa(0), 9.8671);
    double minimo = 99, donde = 0;
    for (double u = 0; u <= 6; u += 0.001)
        if (intensidad_casa(u) < minimo) minimo = intensidad_casa(u), donde = u;
    EXPECT_NEAR(minimo, 3.03, 0.01);
    EXPECT_NEAR(donde, 3.72, 0.01);
    EXPECT_NEAR(dia_punto_bajo / 2191.5, 0.618034, 1e-6);
    EXPECT_NEAR(dia_punto_inversion / 2191.5, 0.381966, 1e-6);
}

TEST_F(Horizontal, TimeAxisOfOneAndOfThirtyYears) {
    struct Caso {
        int inicio, fin;
        double dias, paso;
        size_t meses, anios;
    } casos[] = {{2023, 2023, 364, 0.91, 12, 2}, {2022, 2024, 1095, 1095 / 400.0, 37, 4},
                 {2021, 2024, 1460, 3.65, 0, 5}, {1995, 2024, 10957, 27.3925, 0, 31}};
    for (const auto& c : casos) {
        const GraficaPe g = construye_horizontal(entrada(c.inicio, c.fin, {16, 3, 1960}),
                                                 fila_radix_ventana, marcas);
        EXPECT_DOUBLE_EQ(g.dias_periodo, c.dias) << c.inicio;
        EXPECT_NEAR(g.paso_muestra, c.paso, 1e-9) << c.inicio;
        EXPECT_EQ(g.n_muestras, 401) << c.inicio;
        size_t meses = 0, anios = 0;
        for (const auto& p : de(g, T::texto)) {
            meses += std::fabs(p.y1 - (g.y_base + 5)) < 1e-9;
            anios += std::fabs(p.y1 - (g.y_base + 14)) < 1e-9;
        }
        EXPECT_EQ(meses, c.meses) << c.inicio;
        EXPECT_EQ(anios, c.anios) << c.inicio;
    }
}

TEST_F(Horizontal, LowAndInvertPointsDrawAGroupOfLinesInShortPeriods) {
    // Born 1 July 2019: the Low Point of house 1 (day 1354) falls in 2023.
    const GraficaPe g = construye_horizontal(entrada(2023, 2023, {1, 7, 2019}), fila_radix_ventana, marcas);
    const long fuego = settings::ajustes_colores().color_fuego;
    int bajos = 0;
    for (const auto& p : de(g, T::linea))
        if (p.color == fuego && p.y1 == g.y_base && p.y2 < g.y_cero) ++bajos;
    EXPECT_GE(bajos, 53);
    EXPECT_LE(bajos, 56);
    // Thirty years: a line or none per point.
    const GraficaPe t = construye_horizontal(entrada(1995, 2024, {1, 7, 1990}), fila_radix_ventana, marcas);
    int lineas = 0;
    for (const auto& p : de(t, T::linea))
        if (p.color == fuego && p.y1 == t.y_base && p.y2 < t.y_cero) ++lineas;
    EXPECT_LE(lineas, 2 * 6);
}

TEST_F(Horizontal, BirthOnTheFirstDayOrInsideThePeriod) {
    const auto& a = settings::ajustes_colores();
    // On 1 January of the first year: neither start number nor birth line.
    GraficaPe g = construye_horizontal(entrada(1990, 1990, {1, 1, 1990}), fila_radix_ventana, marcas);
    EXPECT_EQ(g.casa_inicio, 1);
    for (const auto& p : de(g, T::linea)) EXPECT_NE(p.color, std::optional<long>(a.color_agua));
    for (const auto& p : de(g, T::texto)) EXPECT_NE(p.y1, g.y_tope - 70) << p.texto;

    // Born 16 March 1990 inside the period: the birth line with " 1" at the
    // birth, house 0 before it and no curve there; the curve from the birth.
    g = construye_horizontal(entrada(1990, 1991, {16, 3, 1990}), fila_radix_ventana, marcas);
    EXPECT_EQ(g.casa_inicio, 0);
    const double xb = g.x_izquierda + g.escala_dias * 74;
    bool linea_nacimiento = false;
    for (const auto& p : de(g, T::linea))
        if (p.color == a.color_agua && p.pluma == 7) linea_nacimiento = std::fabs(p.x1 - xb) < 1e-9;
    EXPECT_TRUE(linea_nacimiento);
    int antes = 0, despues = 0;
    for (const auto& p : de(g, T::punto))
        if (!p.color && p.pluma == 1 && p.y1 < g.y_cero) (p.x1 < xb ? antes : despues)++;
    EXPECT_EQ(antes, 0);
    EXPECT_GT(despues, 250);
    // Just after the birth the curve starts at the cusp's intensity.
    double primera = 1e9, y = 0;
    for (const auto& p : de(g, T::punto))
        if (!p.color && p.pluma == 1 && p.y1 < g.y_cero && p.x1 < primera) primera = p.x1, y = p.y1;
    EXPECT_NEAR(y, g.y_cero - 5 * intensidad_casa(0), 0.2);
}

TEST_F(Horizontal, SignEntriesOfBothVariants) {
    // Cusp 12 at 320, cusp 1 at 10: Pisces (330) enters at 336 of house space.
    double c[13];
    c[1] = 10;
    for (int h = 2; h <= 11; ++h) c[h] = 10 + 28.0 * (h - 1);
    c[12] = 320;
    double e[13];
    entradas_signos(VarianteHorizontal::radix, c, 0, e);
    EXPECT_NEAR(e[12], 336, 1e-9);
    EXPECT_NEAR(e[1], 330 + 40 * 30.0 / 50, 1e-9);  // Aries, 40 degrees into house 12

    // Node at 45.5 (Taurus): Aries is entered at 15.5 degrees (and a second),
    // the node's own sign last, at 345.5.
    entradas_signos(VarianteHorizontal::nodal, c, 45.5, e);
    EXPECT_NEAR(e[1], 15.5 + 1 / 3600.0, 1e-9);
    EXPECT_NEAR(e[2], 345.5 + 1 / 3600.0, 1e-9);
    EXPECT_NEAR(e[12], 45.5 + 1 / 3600.0, 1e-9);

    int s[13];
    ordena_signos(12, e, s);
    for (int i = 1; i < 12; ++i) EXPECT_LT(e[i], e[i + 1]);
    EXPECT_EQ(s[1], 1);
    EXPECT_EQ(s[12], 2);
    // Sign at a position; the start counts an equal entry as greater.
    EXPECT_EQ(signo_en(e, s, 0, false), 2);   // before the first entry: the node's sign
    EXPECT_EQ(signo_en(e, s, 20, false), 1);
    EXPECT_EQ(signo_en(e, s, e[2], false), 12);  // Pisces entered at 45.5
    EXPECT_EQ(signo_en(e, s, e[2], true), 1);
    EXPECT_EQ(signo_en(e, s, e[3], true), 12);
    EXPECT_EQ(signo_en(e, s, 359, false), 2);

    // Equal values: of the smallest so far the later one is taken.
    double v[4] = {0, 5, 5, 1};
    int o[4];
    ordena_signos(3, v, o);
    EXPECT_EQ(o[1], 3);
    EXPECT_EQ(o[2], 1);
    EXPECT_EQ(o[3], 2);
}

TEST_F(Horizontal, PageGeometryOnThePreviewCanvas) {
    for (const FilaHorizontal* f : {&fila_radix_papel, &fila_nodal_papel}) {
        EntradaHorizontal e = entrada(2023, 2023, {16, 3, 1960}, 18000, 12000);
        EXPECT_DOUBLE_EQ(e.fx, 28.125);
        EXPECT_DOUBLE_EQ(e.fy, 25);
        const GraficaPe g = construye_horizontal(e, *f, marcas);
        EXPECT_DOUBLE_EQ(g.x_izquierda, 360);
        EXPECT_DOUBLE_EQ(g.x_derecha, 17100);
        EXPECT_DOUBLE_EQ(g.y_base, 10800);
        EXPECT_DOUBLE_EQ(g.y_tope, 3240);
        EXPECT_DOUBLE_EQ(g.y_cero, 2490);
        EXPECT_NEAR(330 * g.escala_grados, 7560, 1e-9);
        EXPECT_EQ(g.n_muestras, 501);
        std::vector<Primitiva> filas;
        for (const auto& p : de(g, T::glifo))
            if (p.codigo >= 32 && p.codigo <= 42 && p.x1 > g.x_derecha) filas.push_back(p);
        ASSERT_EQ(filas.size(), 11u);
        const bool radix = f->variante == VarianteHorizontal::radix;
        EXPECT_DOUBLE_EQ(filas[0].x1, radix ? 17521.875 : 17381.25);
        EXPECT_DOUBLE_EQ(filas[0].y1, 10546.25);
        EXPECT_DOUBLE_EQ(filas[10].y1, 3258.75);
        EXPECT_EQ(filas[0].codigo, 42);
    }
}

TEST_F(Horizontal, AspectMarksAndTheirRunsOnWindowAndPage) {
    // The Sun conjunct the age point on 1 January of the first year, at 10 +
    // age; the square from Mars.
    const EntradaHorizontal base = entrada(2023, 2023, {1, 1, 2020});
    const double ap = pe_natal_dia(cuspides, 1095, 165).punto;
    puntos[1] = ap;
    puntos[5] = ap + 90;
    GraficaPe w = construye_horizontal(base, fila_radix_ventana, marcas);
    const double y_sol = w.y_base + 20 - 30 * w.escala_grados * 11;
    int puntos_sol = 0, glifos_sol = 0, exactos = 0;
    for (const auto& p : w.lista.p) {
        if (p.tipo == T::punto && p.color == paleta[2] && p.y1 == y_sol - 1) ++puntos_sol;
        if (p.tipo == T::glifo && p.codigo == 17 && p.y1 == y_sol + 7) ++glifos_sol;
        if (p.tipo == T::punto && p.color == 0L && p.pluma == 10) ++exactos;
    }
    EXPECT_GT(puntos_sol, 10);
    EXPECT_EQ(glifos_sol, 1);  // one run, one glyph
    EXPECT_GE(exactos, 2);     // the conjunction and the square, near the start

    // The page drawn after the window starts with its flags cleared: the run
    // at the left edge gets its glyph again.
    GraficaPe p = construye_horizontal(entrada(2023, 2023, {1, 1, 2020}, 18000, 12000), fila_radix_papel, marcas);
    int glifos_izquierda = 0;
    for (const auto& q : de(p, T::glifo))
        if (q.x1 == p.x_izquierda && (q.codigo == 17 || q.codigo == 19)) ++glifos_izquierda;
    EXPECT_EQ(glifos_izquierda, 2);
    // Page marks: pen 8 dots at yB + 8 u above the row; exactness 125 higher.
    const double y_pagina = p.y_base + 200 - 30 * p.escala_grados * 11;
    bool punto8 = false, negro = false;
    for (const auto& q : de(p, T::punto)) {
        punto8 |= q.pluma == 8 && q.y1 == y_pagina;
        negro |= q.pluma == 10 && q.y1 == y_pagina - 125;
    }
    EXPECT_TRUE(punto8);
    EXPECT_TRUE(negro);
}

TEST_F(Horizontal, ColourNumberZeroIsThePalettesFirstEntry) {
    // Colour numbers index the whole palette, entry 0 included; a number
    // the palette does not hold draws black.
    const double ap = pe_natal_dia(cuspides, 1095, 165).punto;
    puntos[1] = ap;
    paleta[0] = 777;
    paleta[40] = 4040;
    struct Caso { double numero; long color; };
    for (const Caso c : {Caso{0, 777}, Caso{2, 1002}, Caso{40, 4040}, Caso{61, 0}, Caso{-1, 0}}) {
        aspectos[1][2] = c.numero;
        marcas = {};
        const GraficaPe w = construye_horizontal(entrada(2023, 2023, {1, 1, 2020}), fila_radix_ventana, marcas);
        const double y_sol = w.y_base + 20 - 30 * w.escala_grados * 11;
        int con_color = 0, otros = 0;
        for (const auto& p : de(w, T::punto)) {
            if (p.y1 != y_sol - 1 || p.pluma == 10) continue;
            (p.color == c.color ? con_color : otros) += 1;
        }
        EXPECT_GT(con_color, 10) << "colour number " << c.numero;
        EXPECT_EQ(otros, 0) << "colour number " << c.numero;
    }
}

TEST_F(Horizontal, OrbCaptionsAndNodalAgePointMarks) {
    EntradaHorizontal e = entrada(2023, 2023, {1, 1, 2020});
    e.orbe_dias = 30;
    EXPECT_EQ(construye_horizontal(e, fila_radix_ventana, marcas).rotulo_orbe, "A.P. Orb (Days):  30");
    // Nodal: cusp 1 is the node; the Ascendant at the nodal AP of the start.
    double nodal[13];
    nodal[1] = 45.5;
    for (int k = 1; k < 12; ++k) nodal[k + 1] = nodal[k] - 30 < 0 ? nodal[k] - 30 + 360 : nodal[k] - 30;
    e.cuspides = nodal;
    puntos[11] = pe_nodal_dia(45.5, 1095, 165).punto;
    const GraficaPe g = construye_horizontal(e, fila_nodal_ventana, marcas);
    EXPECT_EQ(g.rotulo_orbe, "AP Orb (Days):  30");
    const double y = g.y_base + 20 - 30 * g.escala_grados;
    int marcas_asc = 0;
    for (const auto& p : de(g, T::punto)) marcas_asc += p.color == paleta[2] && p.y1 == y - 2;
    EXPECT_GT(marcas_asc, 0);
    EXPECT_LT(marcas_asc, 60);  // an orb of 30 days, samples 0.91 apart
}

TEST_F(Horizontal, TitlesOfBothVariantsOnTheRecordingSurface) {
    auto escribe = [](VarianteHorizontal v, const TitulosHorizontal& t) {
        drawing::ListaDibujo l;
        titulos_horizontal(l, v, t);
        platform::RecordingSurface s(1200, 800);
        s.set_scale(0, 0, 18000, 12000);
        drawing::reproduce(l, s, drawing::Destino::previa);
        return s.of_kind(platform::Primitive::Kind::Text);
    };
    TitulosHorizontal t;
    t.tipo_carta = "LOCAL";
    t.encabezado = "ANA PRUEBA\r16/3/1990\rZURICH\r[LT]";
    t.lugar = "BERN";
    t.anio_inicio = 2024;
    t.anio_fin = 2025;
    auto textos = escribe(VarianteHorizontal::radix, t);
    auto busca = [&](const std::string& inicio) -> const platform::Primitive* {
        for (const auto& p : textos)
            if (p.text.rfind(inicio, 0) == 0) return &p;
        return nullptr;
    };
    ASSERT_TRUE(busca("Relocated on BERN"));
    EXPECT_DOUBLE_EQ(busca("Relocated on")->x1, 9000);
    EXPECT_DOUBLE_EQ(busca("Relocated on")->y1, 500);
    ASSERT_TRUE(busca("Period  2024 to  2025"));
    ASSERT_TRUE(busca("Age Point Orb (Days) :  165 "));
    EXPECT_DOUBLE_EQ(busca("Age Point Orb")->y1, 1150);
    EXPECT_TRUE(busca("Age Point LOCAL"));

    // Event and rectification: the orb moves two lines down; the time from
    // the panel's hour and minutes.
    const std::string evento = "BODA EN LA IGLESIA DE SAN JUAN";
    MomentoPe m;
    m.hora = 0;
    m.minuto = 0;
    t.evento = &evento;
    t.rectificacion = &m;
    textos = escribe(VarianteHorizontal::radix, t);
    ASSERT_TRUE(busca("Event BODA EN LA IGLESIA D"));
    EXPECT_EQ(busca("Event")->text, "Event BODA EN LA IGLESIA D");
    EXPECT_DOUBLE_EQ(busca("Event")->y1, 1150);
    ASSERT_TRUE(busca("Rectification for GMT :  0: 0"));
    EXPECT_GT(busca("Age Point Orb")->y1, busca("Rectification")->y1);

    textos = escribe(VarianteHorizontal::nodal, t);
    ASSERT_TRUE(busca("Nodal Age Point"));
    EXPECT_DOUBLE_EQ(busca("Nodal Age Point")->x1, 4000);
    ASSERT_TRUE(busca(" 2024 to  2025"));
    ASSERT_TRUE(busca("AP Orb (Days) :  165 "));
    EXPECT_FALSE(busca("Relocated"));
}

// The chart's name is printed whole: too long for its block, it breaks at
// blanks, each line ending short of the titles on its right, and the header's
// other lines follow below it. Beside the radix title the name rises, its
// last line level with the title, so the header keeps its depth above the
// house curve.
TEST_F(Horizontal, TheHeadersNameIsWholeInsideItsBlock) {
    const std::string nombre = "NAIBOD ARC(27/12/2026G)-D FERREYRA MONTENEGRO, MARIA LUCIA";
    TitulosHorizontal t;
    t.tipo_carta = "LOCAL";
    t.encabezado = nombre + "\r16/3/1990\rZURICH\r[LT]";
    t.lugar = "BERN";
    struct Caso {
        VarianteHorizontal v;
        double x, fin;  // the header's x; the next title's
        bool ultima;    // y is the name's last line's (else its first's)
        double y;
    };
    for (const Caso& k : {Caso{VarianteHorizontal::radix, 5000, 9000, true, 500},
                          Caso{VarianteHorizontal::nodal, 250, 4000, false, 250}}) {
        SCOPED_TRACE(k.x);
        drawing::ListaDibujo l;
        titulos_horizontal(l, k.v, t);
        platform::RecordingSurface s(1200, 800);
        s.set_scale(0, 0, 18000, 12000);
        drawing::reproduce(l, s, drawing::Destino::previa);
        std::vector<platform::Primitive> bloque;
        for (const auto& p : s.of_kind(platform::Primitive::Kind::Text))
            if (p.x1 == k.x) bloque.push_back(p);
        ASSERT_GE(bloque.size(), 4u);
        std::string junto;
        std::size_t i = 0;
        for (; i < bloque.size() && junto.size() < nombre.size(); ++i) {
            s.set_font_size(bloque[i].font.size);
            EXPECT_LT(k.x + s.text_width(bloque[i].text), k.fin) << bloque[i].text;
            junto += (i ? " " : "") + bloque[i].text;
        }
        EXPECT_EQ(junto, nombre);
        EXPECT_GE(i, 2u) << "the name does not break";
        ASSERT_LT(i, bloque.size());
        EXPECT_DOUBLE_EQ(bloque[k.ultima ? i - 1 : 0].y1, k.y);
        EXPECT_GT(bloque[0].y1, 0);
        EXPECT_EQ(bloque[i].text, "16/3/1990");
        EXPECT_GT(bloque[i].y1, bloque[i - 1].y1);
    }
}

} // namespace
} // namespace vt::agepoint
