// A client whose name fills the editor's boxes (surname 25 characters, first
// name 21), and one whose first word alone is wider than a header box:
// every window opened for such a client that names its chart in a header
// box shows some of the name, whole, broken at blanks, or cut with "…" after
// a word or inside a word wider than the box (the whole name then in the
// window's caption or the box's tip), each line inside its box and the box
// inside the window, on screens from 1024 x 768 to 1920 x 1080 and at
// scales 1.5 and 2; and the header's place line where the box has room.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include "agepoint/ui/rectificacion.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_guardar.hpp"
#include "data/eventos_entrada.hpp"
#include "data/eventos_lectura.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using CabecerasLargas = ProgramaTest;

const QString kPuntos = QStringLiteral("\u2026");

data::EntradaCliente cliente_largo() {
    return nacido_en_madrid("Fuente y Montalvo de Lara", "Maria Josefa Consuelo");
}

// Its first word is wider than the header boxes of most windows.
data::EntradaCliente cliente_de_palabra_larga() { return nacido_en_madrid("Oberhollenzer-Winterstein", "Mathilde"); }

// A label's lines as shown: its text's line breaks, and its own breaks at
// blanks when it wraps (each line as wide as the box allows).
QStringList lineas_de(const QLabel* l) {
    const QStringList escritas = l->text().split(QChar('\n'));
    if (!l->wordWrap()) return escritas;
    const QFontMetrics fm(l->font());
    const int ancho = l->contentsRect().width();
    QStringList r;
    for (const QString& e : escritas) {
        QString linea;
        for (const QString& p : e.split(QChar(' '), Qt::SkipEmptyParts)) {
            const QString mas = linea.isEmpty() ? p : linea + QChar(' ') + p;
            if (!linea.isEmpty() && fm.horizontalAdvance(mas) > ancho) {
                r << linea;
                linea = p;
            } else {
                linea = mas;
            }
        }
        r << linea;
    }
    return r;
}

// The box's faults: a line wider than its box, lines below it, the box
// outside the window, none of the name shown (only "…"), the name neither
// whole (read across its line breaks) nor cut with "…" after a word or
// inside one wider than the box, and then whole in the caption or the tip.
std::vector<std::string> nombre_en_su_caja(const QLabel* l, const platform::ui::ChildWindow* w, const QString& nombre) {
    std::vector<std::string> f;
    const auto falla = [&](const std::string& que) { f.push_back("\"" + l->text().toStdString() + "\": " + que); };
    const QFontMetrics fm(l->font());
    const QRect dentro = l->contentsRect();
    const QStringList lineas = lineas_de(l);
    for (const QString& linea : lineas)
        if (fm.horizontalAdvance(linea) > dentro.width())
            falla("\"" + linea.toStdString() + "\" is " + std::to_string(fm.horizontalAdvance(linea)) +
                  " px wide in a box of " + std::to_string(dentro.width()));
    const int alto = l->wordWrap() ? l->heightForWidth(l->width()) : fm.size(0, l->text()).height();
    if (alto > dentro.height() + (l->wordWrap() ? l->height() - dentro.height() : 0))
        falla("its lines need " + std::to_string(alto) + " px of height, the box has " + std::to_string(l->height()));
    // No box painted over the label's text: a sibling stacked above it.
    const QRect texto = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                            QSize(std::min(fm.size(0, lineas.join(QChar('\n'))).width(), dentro.width()),
                                                  dentro.height()),
                                            dentro)
                            .translated(l->pos());
    const QObjectList hermanos = l->parentWidget()->children();
    for (qsizetype i = hermanos.indexOf(const_cast<QLabel*>(l)) + 1; i < hermanos.size(); ++i) {
        const auto* o = qobject_cast<const QWidget*>(hermanos[i]);
        if (!o || !o->isVisible() || !o->geometry().intersects(texto)) continue;
        const bool pinta = o->autoFillBackground() || o->styleSheet().contains(QStringLiteral("background")) ||
                           !qobject_cast<const QLabel*>(o);
        if (pinta) falla("covered by " + test::nombre_de(o) + " at " + test::rect_texto(o->geometry()));
    }
    if (!QRect(QPoint(0, 0), w->size()).contains(l->geometry()))
        falla("box " + test::rect_texto(l->geometry()) + " outside the window " + std::to_string(w->width()) + "x" +
              std::to_string(w->height()));
    // Cut: whole in the caption or the tip, and what shows before each "…"
    // ends at a blank of the whole text.
    const QString junto = lineas.join(QChar(' ')).simplified();
    const QString entero = (l->toolTip().isEmpty() ? l->text() : l->toolTip()).simplified();
    if (!junto.contains(nombre.left(4), Qt::CaseInsensitive)) falla("none of the name shows");
    if (!junto.contains(kPuntos)) {
        if (!junto.contains(nombre, Qt::CaseInsensitive)) falla("the name is neither whole nor cut with \u2026");
        return f;
    }
    const QString titulo_w = QString::fromStdString(titulo(w));
    if (!titulo_w.contains(nombre, Qt::CaseInsensitive) && !l->toolTip().contains(nombre, Qt::CaseInsensitive))
        falla("cut, and neither the caption \"" + titulo(w) + "\" nor the tip names it whole");
    const QStringList partes = junto.split(kPuntos);
    for (int i = 0; i + 1 < partes.size(); ++i) {
        const QString parte = partes[i].simplified();
        if (parte.isEmpty()) continue;
        const int en = int(entero.indexOf(parte));
        const int fin = en + int(parte.size());
        if (en < 0) {
            falla("\"" + parte.toStdString() + "\u2026\" is not the text's");
            continue;
        }
        if (fin == entero.size() || entero[fin] == QChar(' ') || entero[fin] == QChar(',')) continue;
        // Inside a word: only one that, with the "…", is wider than the box.
        const int desde = int(entero.lastIndexOf(QChar(' '), fin)) + 1;
        const int hasta = entero.indexOf(QChar(' '), fin) < 0 ? int(entero.size()) : int(entero.indexOf(QChar(' '), fin));
        QString palabra = entero.mid(desde, hasta - desde);
        if (palabra.endsWith(QChar(','))) palabra.chop(1);
        if (fm.horizontalAdvance(palabra + kPuntos) <= dentro.width())
            falla("cut inside a word that fits its box: \"" + parte.toStdString() + "\u2026\"");
    }
    return f;
}

// The window's visible labels that name the chart (the name's first letters).
std::vector<const QLabel*> cabeceras_de(const platform::ui::ChildWindow* w, const QString& nombre) {
    std::vector<const QLabel*> r;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && (l->text() + l->toolTip()).toUpper().contains(nombre.left(6))) r.push_back(l);
    return r;
}

// The headers show their place line "[LT:…]" there: the windows that
// leave room below their header at a scale's logical screen.
struct ConLugar {
    Pantalla pantalla;
    std::set<std::string> ventanas;
};
const ConLugar con_lugar[] = {
    {{1280, 720}, {"technique chart", "horizontal transit chart", "clicks chart", "overlapping chart"}},
    // The transit graph starts right under the header there.
    {{960, 540}, {"technique chart", "clicks chart", "overlapping chart"}},
};

bool lugar_esperado(const Pantalla& p, const std::string& ventana) {
    for (const ConLugar& c : con_lugar)
        if (c.pantalla.ancho == p.ancho && c.pantalla.alto == p.alto && c.ventanas.count(ventana)) return true;
    return false;
}

// Group analysis on anew with the client and the second client, the
// calculation window in front.
bool grupo_con(const std::string& cliente) {
    quita_grupo();
    data::ui::FrmDatos& f = data::ui::frm_datos();
    f.show_window();
    f.Command2->click();
    procesa();
    for (const std::string& c : {cliente, cliente_segundo}) {
        if (!elige_cliente(c)) return false;
        f.ssCommand1->click();
        procesa();
    }
    return data::clientes().analisis_grupo && elige({"Calculation"});
}

// The row's window opened as a user does for the client in the calculation
// window (its openers first); a two-client window for the client and the
// second client of the group.
platform::ui::ChildWindow* abre_para(const VentanaPrograma& v, const std::string& cliente) {
    platform::ui::ChildWindow* desde = nullptr;
    if (v.desde == Desde::Grupo) {
        if (grupo_con(cliente)) desde = &app::ui::frm_kalculo();
    } else if (v.desde == Desde::Calculo) {
        data::ui::frm_datos().Form_Activate();
        procesa();
        if (abre_calculo(cliente)) desde = &app::ui::frm_kalculo();
    } else if (v.desde == Desde::Ventana) {
        desde = abre_para(ventana_programa(v.abridor), cliente);
    }
    return desde ? abre_desde(v, desde) : nullptr;
}

bool de_calculo(const VentanaPrograma& v) {
    if (v.desde == Desde::Calculo || v.desde == Desde::Grupo) return true;
    return v.desde == Desde::Ventana && de_calculo(ventana_programa(v.abridor));
}

// 1024 x 768, 1280 x 800 and 1920 x 1080, and the logical screens scales
// 1.5 and 2 leave of the first and the last.
const Pantalla pantallas_cabecera[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {683, 512},
                                       {512, 384},  {1280, 720}, {960, 540}};

TEST_F(CabecerasLargas, EveryWindowNamesALongNameWholeOrCutCleanlyInsideItsBox) {
    std::vector<std::string> clientes;
    for (data::EntradaCliente e : {cliente_largo(), cliente_de_palabra_larga()}) {
        ASSERT_TRUE(
            data::guarda_cliente(e, data::Guardado::Agregar, settings::ajustes_perfil().base_actual, "Clients").guardado);
        clientes.push_back(e.apellido + ", " + e.nombre);
    }
    ASSERT_EQ(clientes[0].size(), 48u);
    ASSERT_EQ(clientes[1].size(), 35u);
    // The windows that must show the name in a header box.
    const std::set<std::string> nombran = {
        "radix chart", "radix circular age progression", "radix horizontal age progression", "house chart",
        "house circular age progression", "nodal chart", "nodal circular age progression",
        "nodal horizontal age progression", "local chart", "local circular age progression",
        "local horizontal age progression", "energy analysis", "energy radiation", "radix - house", "radix - nodal",
        "house - nodal", "triple presentation", "family's model", "integration chart", "individual clicks chart",
        "radix chart (other techniques)", "draconic chart", "radix-draconic comparison", "circular radix",
        "horizontal radix", "circular nodal", "horizontal nodal", "circular house", "circular transit chart",
        "horizontal transit chart", "aspect grid of the radix chart", "dynamic counting", "dynamic quadrants",
        "aspect grid of the nodal chart", "aspect grid of the family's model", "aspect grid of the comparison",
        "technique chart", "aspect grid of the technique chart", "dynamic counting of the technique chart",
        "composite chart", "chart comparison", "clicks chart", "overlapping chart", "double click chart",
        "bridge chart", "double radix chart", "double nodal chart", "double house chart",
        "double house chart w/click", "double nodal chart w/click",
    };
    // The technique chart of every technique the request offers.
    std::vector<VentanaPrograma> filas;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (v.nombre != "technique chart") {
            filas.push_back(v);
            continue;
        }
        for (const VentanaPrograma& peticion : ventanas_programa())
            if (peticion.nombre.rfind("request: ", 0) == 0) {
                filas.push_back(v);
                filas.back().abridor = peticion.nombre;
            }
    }
    const QRect antes = principal().geometry();
    std::map<std::string, int> vistas;
    for (const std::string& cliente : clientes) {
        const QString nombre = QString::fromStdString(text::to_upper(cliente));
        for (const Pantalla& p : pantallas_cabecera) {
            pon_pantalla(p);
            const std::string pantalla = std::to_string(p.ancho) + "x" + std::to_string(p.alto);
            for (const VentanaPrograma& v : filas) {
                if (!de_calculo(v) || v.nombre.rfind("request: ", 0) == 0 || v.nombre == "events" ||
                    v.nombre == "aspects to radix" || v.nombre.find("atlas") != std::string::npos)
                    continue;
                SCOPED_TRACE(v.nombre + " (" + v.abridor + ") for " + cliente + " at " + pantalla);
                platform::ui::ChildWindow* w = abre_para(v, cliente);
                ASSERT_TRUE(w);
                procesa();
                const std::vector<const QLabel*> l = cabeceras_de(w, nombre);
                if (!l.empty()) ++vistas[v.nombre];

                // The two-client windows of the group name their member whole too.
                for (const QLabel* c : l)
                    for (const std::string& f : nombre_en_su_caja(c, w, nombre)) ADD_FAILURE() << f;
                // Nor does a header run over another text of the window.
                for (const std::string& t : test::textos_cortados(w))
                    for (const QLabel* c : l)
                        if (t.find(c->text().toStdString()) != std::string::npos && t.find(" over ") != std::string::npos)
                            ADD_FAILURE() << t;
                if (lugar_esperado(p, v.nombre)) {
                    EXPECT_FALSE(l.empty());
                    for (const QLabel* c : l)
                        EXPECT_TRUE(c->text().contains(QStringLiteral("[LT:")))
                            << "no place line in \"" << c->text().toStdString() << "\"";
                }
                std::string foto_de = "cabeceras-" + test::archivo_de(v.nombre);
                for (char& c : foto_de)
                    if (c == ' ' || c == '\'') c = '-';
                if (cliente == clientes[1]) foto_de += "-palabra-larga";
                const bool tecnica = v.nombre != "technique chart" || v.abridor == "request: solar arc";
                if (tecnica && ((p.ancho == 1280 && p.alto == 800) || p.ancho == 1920 || p.ancho == 1024 ||
                                lugar_esperado(p, v.nombre)))
                    foto(foto_de + "-" + pantalla);
                cierra_ventanas();
                if (v.desde == Desde::Grupo) quita_grupo();
            }
        }
    }
    pon_pantalla({antes.width(), antes.height()});
    const int veces = int(std::size(pantallas_cabecera) * clientes.size());
    for (const std::string& n : nombran) {
        const int filas_n = int(std::count_if(filas.begin(), filas.end(), [&](const VentanaPrograma& v) { return v.nombre == n; }));
        EXPECT_EQ(vistas[n], veces * filas_n) << n << " does not name the chart in a header box";
    }
}

// DATA ENTRY's summary of the long client and its page in the group folder
// show the name whole, broken at blanks, with every line of the summary in
// its box and nothing over it.
TEST_F(CabecerasLargas, DataEntrySummaryAndGroupMemberShowALongNameWhole) {
    data::EntradaCliente e = cliente_largo();
    ASSERT_TRUE(data::guarda_cliente(e, data::Guardado::Agregar, settings::ajustes_perfil().base_actual, "Clients")
                    .guardado);
    const std::string cliente = e.apellido + ", " + e.nombre;
    const QString nombre = QString::fromStdString(cliente);
    const QRect antes = principal().geometry();
    for (const Pantalla& p : pantallas_cabecera) {
        const std::string pantalla = std::to_string(p.ancho) + "x" + std::to_string(p.alto);
        SCOPED_TRACE(pantalla);
        pon_pantalla(p);
        data::ui::FrmDatos& f = data::ui::frm_datos();
        f.Form_Activate();
        procesa();
        f.Command2->click();
        for (const std::string& c : {cliente, cliente_segundo}) {
            ASSERT_TRUE(elige_cliente(c));
            f.ssCommand1->click();
            procesa();
        }
        f.pestana2[0]->click();
        ASSERT_TRUE(elige_cliente(cliente));
        EXPECT_EQ(f.labeldato->text().count(QChar('\n')), 5) << "six lines";
        for (const std::string& falla : nombre_en_su_caja(f.labeldato, &f, nombre)) ADD_FAILURE() << falla;
        ASSERT_TRUE(f.Label3[0]->isVisible());
        for (const std::string& falla : nombre_en_su_caja(f.Label3[0], &f, nombre)) ADD_FAILURE() << falla;
        const QWidget* pagina = f.Label3[0]->parentWidget();
        EXPECT_TRUE(QRect(QPoint(0, 0), pagina->size()).contains(f.Label3[0]->geometry()))
            << test::rect_texto(f.Label3[0]->geometry()) << " past its page " << pagina->width() << "x"
            << pagina->height();
        if ((p.ancho == 1280 && p.alto == 800) || p.ancho == 1920 || p.ancho == 1024)
            foto("cabeceras-datos-" + pantalla);
        quita_grupo();
    }
    pon_pantalla({antes.width(), antes.height()});
}

// A technique chart's Aspect Grid names the technique's long kind beside
// its header: whole, broken at blanks, or cut at a blank with "…", whole in
// the caption or the tip, on every screen.
TEST_F(CabecerasLargas, TheTechniqueAspectGridShowsItsKindWholeOrCutAtABlank) {
    VentanaPrograma carta = ventana_programa("technique chart");
    carta.abridor = "request: primary directions";
    const QRect antes = principal().geometry();
    for (const Pantalla& p : pantallas_cabecera) {
        SCOPED_TRACE(std::to_string(p.ancho) + "x" + std::to_string(p.alto));
        pon_pantalla(p);
        SetUp();
        platform::ui::ChildWindow* tecnica = abre(carta);
        ASSERT_TRUE(tecnica);
        platform::ui::ChildWindow* w = abre_desde(ventana_programa("aspect grid of the technique chart"), tecnica);
        ASSERT_TRUE(w);
        procesa();
        // The kind the caption names: "Aspect Grid for <kind> Chart of <client>".
        const QString caption = QString::fromStdString(titulo(w));
        const QString clase = caption.section(QStringLiteral(" Chart of "), 0, 0).mid(16);
        ASSERT_TRUE(clase.startsWith(QStringLiteral("Primary Directions"))) << titulo(w);
        const QLabel* tipo = nullptr;
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && (l->toolTip().isEmpty() ? l->text() : l->toolTip()).simplified().startsWith(clase))
                tipo = l;
        std::string vistos;
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible()) vistos += " [" + l->text().toStdString() + "]";
        ASSERT_TRUE(tipo) << "no kind label among" << vistos;
        for (const std::string& f : nombre_en_su_caja(tipo, w, clase)) ADD_FAILURE() << f;
        for (const std::string& t : test::textos_cortados(w))
            if (t.find(tipo->text().toStdString()) != std::string::npos) ADD_FAILURE() << t;
        if (p.ancho == 1024 || (p.ancho == 1280 && p.alto == 800))
            foto("cabeceras-rejilla-direcciones-" + std::to_string(p.ancho));
        cierra_ventanas();
    }
    pon_pantalla({antes.width(), antes.height()});
}

// The rectification window's events grid at 1280 x 800 shows each event's
// date and time whole in its view, a long name giving way (whole in its tip).
TEST_F(CabecerasLargas, TheRectificationGridShowsItsTimeColumnWhole) {
    const QRect antes = principal().geometry();
    pon_pantalla({1280, 800});
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(activa_evento(evento_mudanza));
    data::EntradaEvento largo{"Boda en la Catedral Mayor", "14/06/2003", "18:30:00", "-01:00", "", "40.24.00 N",
                              "003.41.00 W", "MADRID", "ES", "Spain"};
    ASSERT_TRUE(data::guarda_evento(largo, data::archivo_eventos(programa().raiz), grupo_eventos, -1).guardado);
    ASSERT_TRUE(elige({"Forecast", "Age Progression (Huber Method)", "Circular Radix for Rectification"}));
    procesa();
    auto* w = dynamic_cast<agepoint::ui::FrmPedre*>(activa());
    ASSERT_TRUE(w);
    QTableWidget* g = w->Grid1();
    const QFontMetrics fm(g->font());
    bool boda = false;
    for (int fila = 0; fila + 1 < g->rowCount(); ++fila) {
        ASSERT_TRUE(g->item(fila, 1) && g->item(fila, 3)) << fila;
        const QString nombre = g->item(fila, 1)->text(), hora = g->item(fila, 3)->text();
        SCOPED_TRACE(nombre.toStdString());
        if (nombre == QStringLiteral("Boda en la Catedral Mayor")) {
            boda = true;
            EXPECT_EQ(hora.toStdString(), "18:30:00");
            EXPECT_EQ(g->item(fila, 1)->toolTip(), nombre);
        }
        EXPECT_LE(fm.horizontalAdvance(hora) + 6, g->columnWidth(3)) << hora.toStdString();
    }
    EXPECT_TRUE(boda);
    EXPECT_LE(g->columnViewportPosition(3) + g->columnWidth(3), g->viewport()->width())
        << "the time column ends at " << g->columnViewportPosition(3) + g->columnWidth(3) << ", the view at "
        << g->viewport()->width();
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    foto("cabeceras-rectificacion-1280");
    ASSERT_TRUE(elige({"Quit"}));
    if (abre_calculo()) elige({"Forecast", "Events Analysis", "Deactivate"});
    procesa();
    pon_pantalla({antes.width(), antes.height()});
}

} // namespace
} // namespace vt::program::prueba
