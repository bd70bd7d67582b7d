/*
 * Writes the natal tables line by line on a surface, one pair of code paths serving both a window
 * box and a printed page. A table routine first sets the font and the starting point, then gets
 * its numbers from the engine or from the table helpers, and prints its rows through small writers
 * that leave the line open until the row is closed. The page margin lives in the shared table
 * state, so it has to be set before a page row is begun. The radix data and the speculum run the
 * engine again and overwrite its current results, while harmonics and Arabic parts take their
 * houses from the natal cusps.
 */
#include "tables/tablas_texto.hpp"

#include "engine/casas.hpp"

#include "app/calculo.hpp"
#include "app/registro.hpp"
#include "charts/estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/zonas_casas.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_textos.hpp"
#include "tables/armonicos.hpp"
#include "tables/datos_radix.hpp"
#include "tables/escritura.hpp"
#include "tables/medios.hpp"
#include "tables/pagina_tabla.hpp"
#include "tables/partes_arabes.hpp"
#include "tables/posiciones.hpp"

#include <cmath>

namespace vt::tables {

namespace {

using platform::Surface;

// Ten of these units make the page's left margin: 10 * 25 = 250.
constexpr double unidad_tablas_texto = 25;

// Window form: the box cleared, the text font; page form: the margin.
void empieza(Surface& s, bool papel) {
    // The font is set in both forms, but only the window is cleared. The page keeps its vertical
    // position, so a table continues below whatever is already printed there.
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    if (papel) {
        // The margin is kept in the shared state because margen() reads it again for each later
        // row; a page routine that skipped this step would start its rows at an old margin.
        tablas().x_impresion = 10 * unidad_tablas_texto;
        s.set_current_x(tablas().x_impresion);
    } else {
        s.clear();
    }
}

// The start of a page line at the margin (a window line starts at the edge).
void margen(Surface& s, bool papel) {
    if (papel) s.set_current_x(tablas().x_impresion);
}

// One whole line: print() ends it, whereas rows built from several pieces use print_continue() and
// close with an empty print().
void linea(Surface& s, bool papel, const std::string& t) {
    margen(s, papel);
    s.print(t);
}

// The radix moment and place into the engine: time frame, cusps, bodies.
void calcula_radix() {
    // The date and hour must be filled by momento_universal before calcula_momento takes them. The
    // results land in the shared engine, so values read from it before this call belong to the
    // previous calculation.
    const auto& sj = engine::sujeto();
    std::string fecha, hora;
    app::momento_universal(fecha, hora);
    app::calcula_momento(fecha, hora, sj.lat_cli, sj.lon_cli);
}

// Bodies 17 to 19 have fixed labels, so 18 gives extra[1], " SP". Any other number indexes the
// configured names directly, without a range check, and the caller must keep it within them.
std::string etiqueta_cuerpo(int i) {
    static const char* const extra[] = {" FP", " SP", " Vx"};
    if (i >= 17 && i <= 19) return extra[i - 17];
    return settings::ajustes_textos().nombres_cuerpos[i];
}

} // namespace

// --- Position writers ----------------------------------------------------------

engine::ReglaCasas regla_tablas() { return drawing::regla_casas(drawing::TipoCarta::Radix); }

// The cusps passed in decide the house written with the longitude, so they must belong to the same
// chart as v. The page form leaves three blanks after the glyph, the window one.
void convierte_2(Surface& s, double v, const double* cuspides, bool papel) {
    FormaEscritura f;
    f.tras_glifo = papel ? "   " : " ";
    escribe_posicion(s, posicion_radix(v, cuspides), f);
}

void convierte_2A(Surface& s, double v, bool papel) { s.print_continue(texto_angulo(v, papel)); }

// The row already stands for house `casa`, so the writer's house part is switched off.
void convierte_6(Surface& s, int casa, double v, bool papel) {
    FormaEscritura f;
    f.tras_glifo = papel ? "   " : "    ";
    f.con_casa = false;
    escribe_posicion(s, punto_casa(casa, v), f);
}

// The window form uses smaller letters so that six positions fit on one row; the page form keeps
// the defaults of FormaEscritura.
void convierte_7(Surface& s, double v, const double* cuspides, engine::ReglaCasas regla, bool papel) {
    FormaEscritura f;
    if (!papel) {
        f.tamanio_glifo = 7;
        f.tamanio_texto = 7.5;
    }
    escribe_posicion(s, posicion_armonica(v, cuspides, regla), f);
}

void convierte_5(Surface& s, double v, const double* cuspides, engine::ReglaCasas regla, bool papel) {
    FormaEscritura f;
    f.tras_glifo = " ";
    f.casa_coloreada = !papel;
    f.avance_casa = 10;
    escribe_posicion(s, posicion_parte(v, cuspides, regla), f);
}

// --- Radix data -----------------------------------------------------------------

void datos_texto(Surface& s, bool papel) {
    // `m` is a reference to the engine, so what is read through it after calcula_radix() is the
    // fresh result. The date and hour are fetched here only for the heading; the calculation
    // fetches its own.
    const auto& a = settings::ajustes_orbes();
    const auto& sj = engine::sujeto();
    auto& m = engine::motor();
    empieza(s, papel);
    std::string fecha, hora;
    app::momento_universal(fecha, hora);

    if (papel) {
        s.tab(30);
        s.print("RADIX Data " + m.texto_zodiaco + "  for " + sj.nombre_cli);
        s.print("");
    } else {
        s.print("");
    }
    margen(s, papel);
    s.print_continue((papel ? "Date = " : " Date = ") + fecha);
    s.tab(papel ? 40 : 20);
    s.print("Latitude  = " + sj.lat_cli);
    margen(s, papel);
    s.print_continue((papel ? "GMT  = " : " GMT  = ") + hora);
    s.tab(papel ? 40 : 20);
    s.print((papel ? "Longitude= " : "Longitude = ") + sj.lon_cli);

    calcula_radix();
    // Degrees become hours at 15 to the hour: a ramc of 187.5 is written as 12.5 hours. It has to
    // follow calcula_radix(), which sets ramc.
    linea(s, papel, std::string(papel ? "" : " ") + "Sideral Time= " + app::texto_grados(m.ramc / 15));
    if (!papel) s.print(" " + sj.rotulo_natal);
    s.print("");
    margen(s, papel);
    s.print_continue(engine::nombre_sistema_casas(m.sistema_casas));
    s.tab(20);
    s.print_continue(papel ? "  Invert Point  " : " Invert Point  ");
    s.tab(40);
    s.print(" Low Point  ");

    // The house points of the cusps just computed, for this table alone.
    const double* cuspides = m.cuspides_calculadas;
    // Derived from the cusps just computed, and indexed 1 to 12 as they are, so that each row
    // below shows one house's cusp, inversion point and low point.
    const drawing::ZonasCasas z = drawing::zonas_de_casas(cuspides);
    for (int i = 1; i <= 12; ++i) {
        margen(s, papel);
        convierte_6(s, i, cuspides[i], papel);
        convierte_6(s, i, z.inversion[i], papel);
        convierte_6(s, i, z.bajo[i], papel);
        s.print("");
    }

    s.print("");
    linea(s, papel,
          papel ? "                       LONGITUDE          LATITUDE   RIGHT ASC DECLINATION   DAYLY MOV[MEAN DIR]  ANTISCIO"
                : "             LONGITUDE          LATITUDE   RIGHT ASC DECLINACI\xD3N   DAILY MOV[MEAN DIR]  ANTISCIO");
    s.print("");
    // The configured number of bodies is capped at 60, and a body whose first table entry is 0
    // gets no row.
    for (int i = 1; i <= a.n_cuerpos && i <= 60; ++i) {
        if (a.tabla_cuerpos[i][0] == 0) continue;
        margen(s, papel);
        s.print_continue(etiqueta_cuerpo(i) + "  ");
        convierte_2(s, m.posiciones[i][1], cuspides, papel);
        s.print_continue("  ");
        convierte_2A(s, m.posiciones[i][2], papel);
        s.print_continue("  ");
        // Right ascension and declination count from 0 while the positions count from 1: body 1
        // reads posiciones[1] but ascension_recta[0].
        convierte_2A(s, m.ascension_recta[i - 1], papel);
        s.print_continue("  ");
        convierte_2A(s, m.declinacion[i - 1], papel);
        s.print_continue("  ");
        // Only bodies 1 to 10 show a daily motion. The others get blanks instead, 9 + 12 = 21 on
        // the page and 22 in the window, to carry the line on to the antiscion column.
        if (i <= 10) {
            convierte_2A(s, m.posiciones_natal[i][3], papel);
            s.print_continue(std::string("[") + movimiento_medio(i) + "]  ");
        } else {
            s.print_continue(std::string(papel ? 9 : 10, ' ') + std::string(12, ' '));
        }
        // The antiscion is a longitude like the first column, so it is written by the same writer
        // and housed by the same cusps.
        convierte_2(s, antiscio(m.posiciones_natal[i][1]), cuspides, papel);
        s.print("");
    }
}

// --- Speculum -------------------------------------------------------------------

void speculo(Surface& s, bool papel) {
    const auto& a = settings::ajustes_textos();
    auto& m = engine::motor();
    empieza(s, papel);
    calcula_radix();
    const TablaEspeculo t = tabla_especulo(m.latitud, m.ramc, m.ascension_recta, m.declinacion);
    // Only defined rows are copied back to the engine; for the others its oblique ascension and
    // pole keep whatever they held before.
    for (int i = 1; i <= 12; ++i)
        if (t.filas[i].definida) {
            m.ascension_oblicua[i] = t.filas[i].ascension_oblicua;
            m.altura_polo[i] = t.filas[i].altura_polo;
        }

    s.tab(30);
    s.print("-S P E C U L U M - ");
    s.print("");
    linea(s, papel, "MCRA: " + text::str_double(t.mcra));
    linea(s, papel, "POLE: " + text::str_double(t.latitud));
    linea(s, papel, papel ? "                        RA       DECL         MDO       POLE        OA/OD "
                          : "              RA         DECL         MDO       POLE        OA/OD ");
    s.print("");
    // Columns stand 12 apart from here: 22, 34, 46, 58 and 70 on the page, 12, 24, 36, 48 and 60
    // in the window.
    const int col0 = papel ? 22 : 12;
    for (int i = 1; i <= (papel ? 11 : 12); ++i) {
        const FilaEspeculo& f = t.filas[i];
        margen(s, papel);
        s.print_continue(a.nombres_cuerpos[i]);
        s.tab(col0);
        s.print_continue(numero_tabla(f.col_ar));
        s.tab(col0 + 12);
        s.print_continue(numero_tabla(f.col_declinacion));
        // Right ascension and declination are printed for each row, but the three columns after
        // them only when the row is defined; otherwise they stay blank.
        if (f.definida) {
            s.tab(col0 + 24);
            s.print_continue(numero_tabla(f.col_mdo) + "   ");
            s.tab(col0 + 36);
            s.print_continue(numero_tabla(f.col_polo));
            s.tab(col0 + 48);
            s.print_continue(numero_tabla(f.col_oa));
        }
        s.print("");
    }
}

// --- Harmonics ------------------------------------------------------------------

void armonicas(Surface& s, bool papel) {
    const auto& a = settings::ajustes_orbes();
    const auto& m = engine::motor();
    auto& e = tablas();
    empieza(s, papel);
    if (!papel) s.print("");
    charts::ventanas_carta().rotulo_carta_1 = engine::sujeto().nombre_cli;
    // Fills the shared harmonics table, which the loops below read; it must come before them.
    calcula_armonicos(e.tabla_armonicos);
    if (!papel) s.set_font_size(7.5);
    static const int columnas[] = {2, 24, 46, 68, 90, 112};
    // Three blocks of six harmonics: 1 to 6, 7 to 12 and 13 to 18. In the last one bloque = 2, so
    // the first column is 1 + 12 = 13 and k = 5 gives 18.
    for (int bloque = 0; bloque < 3; ++bloque) {
        if (bloque > 0) s.print("");
        s.set_current_y(s.current_y() - 4);
        s.print(encabezado_armonicos(1 + 6 * bloque, papel));
        for (int b = 1; b <= a.n_cuerpos && b <= 60; ++b) {
            if (a.tabla_cuerpos[b][0] == 0) continue;
            for (int k = 0; k < 6; ++k) {
                // Tab stops are 22 apart; on the page the first one moves from 2 to 3.
                s.tab(k == 0 && papel ? 3 : columnas[k]);
                s.print_continue(a.codigos_cuerpos[b][1]);
                convierte_7(s, e.tabla_armonicos[b][1 + 6 * bloque + k], m.cuspides_natal, regla_tablas(), papel);
            }
            s.print("");
            // Pulls the next row up by 1.5 after print() has moved down a full line, to set the
            // rows closer.
            s.set_current_y(s.current_y() - 1.5);
        }
    }
}

// --- Arabic parts ---------------------------------------------------------------

void partes_arab(Surface& s, bool papel) {
    empieza(s, papel);
    s.print("");
    // Slot 0 is unused: the parts are numbered 1 to 22, as they are printed.
    ParteArabe partes[23];
    partes_natales(partes);
    const double* cuspides = engine::motor().cuspides_natal;
    for (int i = 1; i <= 22; ++i) {
        margen(s, papel);
        s.print_continue(text::str_single(i) + " ");
        s.tab(papel ? 15 : 5);
        s.print_continue(partes[i].nombre);
        s.tab(papel ? 32 : 22);
        convierte_5(s, partes[i].longitud, cuspides, regla_tablas(), papel);
        s.print("");
    }
}

// --- Midpoints ------------------------------------------------------------------

void puntos_medios(Surface& s, bool papel) { puntos_medios(s, papel, medios_natales()); }

void puntos_medios(Surface& s, bool papel, const TablasMedios& t) {
    s.set_font_size(7.5);
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    // empieza() is not called here, so this routine sets the margin itself.
    if (papel) tablas().x_impresion = 10 * unidad_tablas_texto;
    const std::vector<std::string> lineas = lineas_medios(t, papel);
    if (!papel) {
        // On the window the rows stand more than a text line apart, so that
        // no letter touches the next row, in letters that grow with the box
        // as far as it holds them all; the first title clear of its top.
        s.clear();
        constexpr double alto_diseno = 9270.0 / 15;  // the box's design height, pixels
        // Never below 1: a box 618 pixels high or less keeps 7.5 as its upper letter size, and one
        // of 927 gives 1.5, that is 11.25.
        const double crece = std::max(1.0, s.scale_height() / alto_diseno);
        constexpr double interlinea = 0.12;  // of a text line, between one row's letters and the next's
        s.set_font_size(7.5);
        const double arriba = 0.3 * s.text_height();
        // The letter size must be settled before the first row is printed, since the row advance
        // below is measured with it. The height offered leaves out the gap at the top, and the row
        // pitch is 1.12 text lines.
        drawing::ajusta_letra_filas(s, lineas, s.scale_width() - 4, s.scale_height() - arriba - 2, 1 + interlinea, 5,
                                    7.5 * crece);
        s.set_current_y(arriba);
        for (const std::string& l : lineas) {
            linea(s, papel, l);
            // print() has already moved down one text line; this adds the 0.12 that the fit above
            // counted on. Both must use the same value or the rows would no longer match the
            // height they were fitted to.
            s.set_current_y(s.current_y() + interlinea * s.text_height());
        }
        return;
    }
    for (const std::string& l : lineas) {
        // On the page the lines are drawn closer by moving up before each one: 10 for a line
        // beginning with "TABLE ", 4 for an empty one, 4.3 for the rest.
        s.set_current_y(s.current_y() - (l.rfind("TABLE ", 0) == 0 ? 10 : l.empty() ? 4 : 4.3));
        linea(s, papel, l);
    }
}

// The name is that of the client current at the time of the call, so the caption should be asked
// for while that client is still the one in the table.
std::string caption_tabla(const std::string& codigo) {
    const std::string& nombre = engine::sujeto().nombre_cli;
    if (codigo == "DAT") return " RADIX Data " + engine::motor().texto_zodiaco + "  for  " + nombre;
    if (codigo == "SPE") return "Speculum for " + nombre;
    if (codigo == "CAR") return "Harmonics for " + nombre;
    if (codigo == "PAR") return "Arabic Parts for " + nombre;
    if (codigo == "PME") return "Midpoints for " + nombre;
    if (codigo == "LUN") return "Lunation for " + nombre;
    if (codigo == "MLU") return "Moon's Messages for " + nombre;
    return "";
}

} // namespace vt::tables
