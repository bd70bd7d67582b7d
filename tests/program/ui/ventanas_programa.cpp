/*
 * Describes, row by row, how a test reaches each window of the program: which window it opens
 * from, the menu path or button, the answers to type, the caption to expect, how to preview and
 * how to leave. The small builders fill rows for one kind of window each, tabla joins them to
 * their captions, and the finished table is built once and shared. To open a row, abre first opens
 * the row's opener, going back through other rows if need be, then chooses the row's menu or
 * button there. Each window that comes up is remembered under its row's name, which is how
 * abridor_de and vuelta_de later find it without opening anything.
 */
#include "program/ui/ventanas_programa.hpp"

#include "program/ui/programa_prueba.hpp"

#include <QPushButton>

#include <map>
#include <stdexcept>

#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>

#include "app/ui/calculo.hpp"
#include "data/clientes_estado.hpp"
#include "data/ui/clientes_lista.hpp"
#include "research/ui/investiga.hpp"

namespace vt::program::prueba {

namespace {

using V = std::vector<std::string>;

// The paths here are handed to elige as they stand, one string per menu level, so Quit is a single
// top-level entry and a preview is an entry under Print.
const V quit{"Quit"};
// For the chart windows whose Print menu names the orientation; the other windows take the plain
// Preview below.
const V previa_carta{"Print", "Preview - Portrait"};
const V previa{"Print", "Preview"};
// A single typed answer, day first. Its text comes back in a caption that titulos expects, the one
// for fixed star positions (17/12/2026G), so changing it here means changing it there.
const V fecha{"17/12/2026"};
// Two answers, given in this order to one opening; the horizontal windows take these where the
// circular ones take the single date.
const V anio{"2026", "1"};

// The common start of the rows. It sets only the name, the origin and the path that opens the
// window; whatever a builder does not set after this keeps the default of VentanaPrograma.
VentanaPrograma fila(std::string nombre, Desde d, V menu) {
    VentanaPrograma v;
    v.nombre = std::move(nombre);
    v.desde = d;
    v.abre = std::move(menu);
    return v;
}

// A window that is opened by a menu of the calculation window, left by Quit and can be printed.
// The trailing underscore of previa_ keeps the parameter from hiding the constant previa above.
VentanaPrograma calculo(std::string nombre, V menu, V previa_, V respuestas = {}) {
    VentanaPrograma v = fila(std::move(nombre), Desde::Calculo, std::move(menu));
    v.respuestas = std::move(respuestas);
    v.salida = quit;
    v.previa = std::move(previa_);
    v.imprime = true;
    return v;
}

// Same as calculo except for the origin. The opener is still the calculation window, but
// Desde::Grupo makes abre_abridor fill the group folder with two clients before Calculation is
// chosen.
VentanaPrograma grupo(std::string nombre, V menu, V previa_) {
    VentanaPrograma v = calculo(std::move(nombre), std::move(menu), std::move(previa_));
    v.desde = Desde::Grupo;
    return v;
}

// A window opened from another row's window. The opener's name comes first and the new row's own
// name second; both are strings, so swapping them compiles and gives a row with the wrong name.
// The opener must be the nombre of a row in the table, or ventana_programa throws when this one is
// opened.
VentanaPrograma desde(std::string abridor, std::string nombre, V menu, V previa_, V respuestas = {}) {
    VentanaPrograma v = fila(std::move(nombre), Desde::Ventana, std::move(menu));
    v.respuestas = std::move(respuestas);
    v.abridor = std::move(abridor);
    v.salida = quit;
    v.previa = std::move(previa_);
    v.imprime = true;
    return v;
}

// A window left by one of its buttons (the request, event, atlas and setting forms).
VentanaPrograma formulario(std::string nombre, Desde d, V menu, std::string salida, std::string abridor = {}) {
    // Previa and imprime are left alone, so these rows offer no preview path. The abridor counts
    // only with Desde::Ventana; for other origins the switch in abre_abridor never reads it.
    VentanaPrograma v = fila(std::move(nombre), d, std::move(menu));
    v.abridor = std::move(abridor);
    // A way out is held as a list because it may be a menu path. For a button the list has one
    // element, its caption, and salida_boton tells the reader to press front() instead of walking
    // a menu.
    v.salida = {std::move(salida)};
    v.salida_boton = true;
    return v;
}

// The preference windows opened from DATA ENTRY. Their Cancel is a menu entry and not a button,
// which is why salida_boton is not set here as formulario sets it.
VentanaPrograma ajuste(std::string nombre, V menu) {
    VentanaPrograma v = fila(std::move(nombre), Desde::Principal, std::move(menu));
    v.salida = {"Cancel"};
    return v;
}

// The main window's Ephemeris and Research windows.
VentanaPrograma texto(std::string nombre, V menu, V respuestas, V salida, V previa_ = {}) {
    // The preview path is optional while imprime is set regardless: the ephemeris row ends up with
    // imprime true and previa empty. Code that needs a preview path has to look at previa itself.
    VentanaPrograma v = fila(std::move(nombre), Desde::Principal, std::move(menu));
    v.previa = std::move(previa_);
    v.respuestas = std::move(respuestas);
    v.salida = std::move(salida);
    v.imprime = true;
    return v;
}

// The caption each window opens with, for the Zurich client (and the
// second client in the group).
const std::map<std::string, std::string>& titulos() {
    // The keys must match the row names letter for letter, as tabla looks each one up with at().
    // Some captions repeat what the row types in: "5" gives HARMONIC 5, "2" gives HARMONIC 2, "15"
    // the Sabian degree, and 01/12/2026 with 07:00:00 the ephemeris line. Change an answer in
    // tabla and its caption here together.
    static const std::map<std::string, std::string> t = {
        {"radix chart", "RADIX Chart for Keller, Hans"},
        {"radix report", "Radix Report for Keller, Hans"},
        {"radix circular age progression", "RADIX AGE POINT PROGRESSION for Keller, Hans"},
        {"radix horizontal age progression", "HORIZONTAL RADIX AGE PROGRESSION for Keller, Hans"},
        {"radix age progression date", "RADIX AGE PROGRESSION DATE for Keller, Hans"},
        {"pocket chart", "Pocket"},
        {"house chart", "House Chart for Keller, Hans"},
        {"house report", "House Report for Keller, Hans"},
        {"house circular age progression", "AGE POINT PROGRESSION IN HOUSE CHART for Keller, Hans"},
        {"nodal chart", "Nodal Chart for Keller, Hans"},
        {"nodal report", "Nodal Report for Keller, Hans"},
        {"nodal circular age progression", "NODAL AGE POINT PROGRESSION for Keller, Hans"},
        {"nodal horizontal age progression", "HORIZONTAL NODAL AGE POINT PROGRESSION for Keller, Hans"},
        {"nodal age progression date", "NODAL AGE PROGRESSION DATE for Keller, Hans"},
        {"atlas for the local chart", "Atlas"},
        {"local chart", "LOCAL Chart for Keller, Hans - Relocated on NATAL LOCATION"},
        {"local report", "Local Report for Keller, Hans"},
        {"local circular age progression", "LOCAL AGE POINT PROGRESSION for Keller, Hans - Relocated on NATAL LOCATION"},
        {"local horizontal age progression", "HORIZONTAL LOCAL AGE PROGRESSION for Keller, Hans - Relocated on NATAL LOCATION"},
        {"local age progression date", "LOCAL AGE PROGRESSION DATE for Keller, Hans - Relocated on NATAL LOCATION"},
        {"energy analysis", "Energy Analysis for Keller, Hans"},
        {"energy radiation", "Energy Radiation for Keller, Hans"},
        {"radix - house", "Radix Chart and House Chart for Keller, Hans"},
        {"radix - nodal", "Radix Chart and Nodal Chart for Keller, Hans"},
        {"house - nodal", "House Chart and Nodal Chart for Keller, Hans"},
        {"triple presentation", "Radix Chart, Nodal Chart and House Chart for Keller, Hans"},
        {"family's model", "Family's Model for Keller, Hans"},
        {"integration chart", "Integration Chart for Keller, Hans"},
        {"individual clicks chart", "Individual Clicks Chart for Keller, Hans"},
        {"personal rays", "Personal Rays for Keller, Hans"},
        {"radix data", " RADIX Data  TROPIC    for  Keller, Hans"},
        {"radix chart (other techniques)", "RADIX Chart for Keller, Hans"},
        {"speculum", "Speculum for Keller, Hans"},
        {"draconic chart", "Draconic Chart for Keller, Hans"},
        {"radix-draconic comparison", "Radix - Draconic Comparison for Keller, Hans"},
        {"harmonics", "Harmonics for Keller, Hans"},
        {"lunation", "Lunation for Keller, Hans"},
        {"moon's messages", "Moon's Messages for Keller, Hans"},
        {"arabic parts", "Arabic Parts for Keller, Hans"},
        {"midpoints", "Midpoints for Keller, Hans"},
        {"fixed star positions", "Position of Fixed Stars in Longitude and Latitude for 17/12/2026G"},
        {"fixed star aspects", "Fixed Star - Aspects to Radix of Keller, Hans"},
        {"sabian degree", "Sabian Symbol for degree  15"},
        {"sabian planets", "Sabian Symbol for Planets in Chart RADIX of Keller, Hans"},
        {"sabian oracle", "Sabian Oracle for Chart RADIX of Keller, Hans"},
        {"events", "Events"},
        {"request: a day for a year", "Technique: Secondary Directions (Day for a Year)"},
        {"request: solar arc", "Technique: Secondary Directions (Solar Arc)"},
        {"request: naibod arc", "Technique: Secondary Directions (Naibod Arc)"},
        {"request: primary directions", "Technique: Primary Directions"},
        {"request: solar return", "Technique: Sun"},
        {"request: lunar return", "Technique: Moon"},
        {"request: mercury return", "Technique: Mercury"},
        {"request: venus return", "Technique: Venus"},
        {"request: mars return", "Technique: Mars"},
        {"request: daily chart", "Technique: Daily Chart"},
        {"request: horary chart", "Technique: Horary Chart"},
        {"technique chart", "Daily Chart for Keller, Hans"},
        {"aspects to radix", "Aspects to Radix"},
        {"aspect grid of the technique chart", "Aspect Grid for Daily Chart of Keller, Hans"},
        {"dynamic counting of the technique chart", "Dynamic Counting for Daily Chart of Keller, Hans"},
        {"circular radix", "RADIX AGE POINT PROGRESSION for Keller, Hans"},
        {"horizontal radix", "HORIZONTAL RADIX AGE PROGRESSION for Keller, Hans"},
        {"circular nodal", "NODAL AGE POINT PROGRESSION for Keller, Hans"},
        {"horizontal nodal", "HORIZONTAL NODAL AGE POINT PROGRESSION for Keller, Hans"},
        {"circular house", "AGE POINT PROGRESSION IN HOUSE CHART for Keller, Hans"},
        {"circular transit chart", "TRANSITS for Keller, Hans"},
        {"horizontal transit chart", "HORIZONTAL Transits for Keller, Hans"},
        {"composite chart", "Composite Chart for KELLER, HANS and MORENO, LUCIA"},
        {"chart comparison", "Natal Charts Comparison for KELLER, HANS and MORENO, LUCIA"},
        {"clicks chart", "Clicks Chart for KELLER, HANS and MORENO, LUCIA"},
        {"overlapping chart", "Overlapping of Charts for KELLER, HANS and MORENO, LUCIA"},
        {"double click chart", "Double Clicks Chart for KELLER, HANS and MORENO, LUCIA"},
        {"bridge chart", "Bridge Charts for KELLER, HANS and MORENO, LUCIA"},
        {"double radix chart", "Double Radix Chart for KELLER, HANS and MORENO, LUCIA"},
        {"double nodal chart", "Double Nodal Chart for KELLER, HANS and MORENO, LUCIA"},
        {"double house chart", "Double House Chart for KELLER, HANS and MORENO, LUCIA"},
        {"double house chart w/click", "Double House Chart with Clicks for KELLER, HANS and MORENO, LUCIA"},
        {"double nodal chart w/click", "Double Nodal Chart with Clicks for KELLER, HANS and MORENO, LUCIA"},
        {"aspect grid of the radix chart", "Aspect Grid for RADIX Chart of Keller, Hans"},
        {"dynamic counting", "Dynamic Counting for RADIX Chart of Keller, Hans"},
        {"dynamic quadrants", "Dynamic Quadrant for RADIX Chart of Keller, Hans"},
        {"aspect figures of the radix chart", "ASPECT FIGURES for RADIX Chart of Keller, Hans"},
        {"aspect grid of the nodal chart", "Aspect Grid for NODAL Chart of Keller, Hans"},
        {"aspect grid of the family's model", "Aspect Grid for RADIX Chart of Keller, Hans"},
        {"aspect figures of the family's model", "ASPECT FIGURES for RADIX Chart of Keller, Hans"},
        {"aspect grid of the comparison", "Comparative Aspects Grid "},
        {"harmonic chart", "HARMONIC 5 Chart for Keller, Hans"},
        {"harmonic comparison", "Harmonic - Radix Comparison for KELLER, HANS and HARMONIC 2"},
        {"client editor", "Client Data"},
        {"orbs file selection", "ORBS"},
        {"planets, aspects and orbs", "ORBS for  HUBER"},
        {"colors and graphic details", "Colours and Graphic Details"},
        {"home place", "Home Place"},
        {"atlas from the home place", "Atlas"},
        {"counsellor information", "Counsellor Information"},
        {"ephemeris", "Ephemeris at  7: 0: 0  -  Zodiac   TROPIC   - Starting Date 01/12/2026G"},
        {"research", "Research"},
    };
    return t;
}

// The research window's search for the Sun in Cancer, which the Zurich
// client's chart has: Search Engine, the sign page's choice and Add, Search.
bool busca_sol_en_cancer(platform::ui::ChildWindow* w) {
    // A window of another class gives a null pointer and the search is reported as not done,
    // instead of touching controls that are not there.
    auto* r = dynamic_cast<research::ui::Investiga*>(w);
    if (!r || !elige({"Search Engine"})) return false;
    r->SSTab2->setCurrentIndex(0);
    r->Combo[1]->setCurrentIndex(0);  // Sun
    // The signs count from 0 in zodiac order: Aries 0, Taurus 1, Gemini 2, Cancer 3.
    r->Combo[2]->setCurrentIndex(3);  // Cancer
    // The order matters: Add puts the chosen condition into the search and Search runs it. If Add
    // cannot be pressed, && stops there and Search is not tried.
    return pulsa(r->SSTab2, "Add") && pulsa(r->Frame5, "Search");
}

// A new row needs a name no other row has, an entry in titulos and, if it opens from a window, an
// opener that is itself a row. If a button opens it, its name also goes into the first loop after
// the list. Rows may stand in any order, since openers are looked up by name only once the table
// is complete.
std::vector<VentanaPrograma> tabla() {
    std::vector<VentanaPrograma> t = {
        // The calculation window's Huber Method menu.
        calculo("radix chart", {"Huber Method", "Radix Analysis", "Radix Chart"}, previa_carta),
        calculo("radix report", {"Huber Method", "Radix Analysis", "Radix Report"}, previa),
        calculo("radix circular age progression", {"Huber Method", "Radix Analysis", "Radix Circular Age Progression"}, previa, fecha),
        calculo("radix horizontal age progression", {"Huber Method", "Radix Analysis", "Radix Horizontal Age Progression"}, previa, anio),
        calculo("radix age progression date", {"Huber Method", "Radix Analysis", "Radix Age Progression Date"}, previa),
        calculo("pocket chart", {"Huber Method", "Radix Analysis", "Pocket Chart"}, previa),
        calculo("house chart", {"Huber Method", "House Analysis", "House Chart"}, previa_carta),
        calculo("house report", {"Huber Method", "House Analysis", "House Report"}, previa),
        calculo("house circular age progression", {"Huber Method", "House Analysis", "House Circular Age Progression"}, previa, fecha),
        calculo("nodal chart", {"Huber Method", "Nodal Analysis", "Nodal Chart"}, previa_carta),
        calculo("nodal report", {"Huber Method", "Nodal Analysis", "Nodal Report"}, previa),
        calculo("nodal circular age progression", {"Huber Method", "Nodal Analysis", "Nodal Circular Age Progression"}, previa, fecha),
        calculo("nodal horizontal age progression", {"Huber Method", "Nodal Analysis", "Nodal Horizontal Age Progression"}, previa, anio),
        calculo("nodal age progression date", {"Huber Method", "Nodal Analysis", "Nodal Age Progression Date"}, previa),
        formulario("atlas for the local chart", Desde::Calculo, {"Huber Method", "Local Analysis", "Change Location"}, "Cancel"),
        calculo("local chart", {"Huber Method", "Local Analysis", "Local Chart"}, previa_carta),
        calculo("local report", {"Huber Method", "Local Analysis", "Local Report"}, previa),
        calculo("local circular age progression", {"Huber Method", "Local Analysis", "Local Circular Age Progression"}, previa, fecha),
        calculo("local horizontal age progression", {"Huber Method", "Local Analysis", "Local Horizontal Age Progression"}, previa, anio),
        calculo("local age progression date", {"Huber Method", "Local Analysis", "Local Age Progression Date"}, previa),
        calculo("energy analysis", {"Huber Method", "Energy", "Energy Analysis"}, previa),
        calculo("energy radiation", {"Huber Method", "Energy", "Energy Radiation"}, previa),
        calculo("radix - house", {"Huber Method", "Double Presentation", "Radix - House"}, previa),
        calculo("radix - nodal", {"Huber Method", "Double Presentation", "Radix - Nodal"}, previa),
        calculo("house - nodal", {"Huber Method", "Double Presentation", "House - Nodal"}, previa),
        calculo("triple presentation", {"Huber Method", "Triple Presentation"}, previa),
        calculo("family's model", {"Huber Method", "Family's Model"}, previa),
        calculo("integration chart", {"Huber Method", "Integration Chart"}, previa),
        calculo("individual clicks chart", {"Huber Method", "Individual Clicks Chart"}, previa),
        calculo("personal rays", {"Huber Method", "Personal Rays"}, previa),
        // Other Techniques.
        calculo("radix data", {"Other Techniques", "Radix Data"}, previa),
        calculo("radix chart (other techniques)", {"Other Techniques", "Radix Chart"}, previa_carta),
        calculo("speculum", {"Other Techniques", "Speculum"}, previa),
        calculo("draconic chart", {"Other Techniques", "Draconic Chart"}, previa),
        calculo("radix-draconic comparison", {"Other Techniques", "Radix-Draconic Comparison"}, previa),
        calculo("harmonics", {"Other Techniques", "Harmonics"}, previa),
        calculo("lunation", {"Other Techniques", "Lunation"}, previa, fecha),
        calculo("moon's messages", {"Other Techniques", "Moon's Messages"}, previa),
        calculo("arabic parts", {"Other Techniques", "Arabic Parts"}, previa),
        calculo("midpoints", {"Other Techniques", "Midpoints"}, previa),
        calculo("fixed star positions", {"Other Techniques", "Fixed Stars", "Positions"}, previa, fecha),
        calculo("fixed star aspects", {"Other Techniques", "Fixed Stars", "Aspects to Radix"}, previa),
        calculo("sabian degree", {"Other Techniques", "Sabian Symbols", "Degree"}, previa, {"15"}),
        calculo("sabian planets", {"Other Techniques", "Sabian Symbols", "Planets"}, previa),
        calculo("sabian oracle", {"Other Techniques", "Sabian Symbols", "Oracle"}, previa),
        // Forecast: the request and event forms, the age-point and transit windows.
        formulario("events", Desde::Calculo, {"Forecast", "Events Analysis", "Activate"}, "Cancel"),
        formulario("request: a day for a year", Desde::Calculo, {"Forecast", "Secondary Directions", "A Day for a Year"}, "Cancel"),
        formulario("request: solar arc", Desde::Calculo, {"Forecast", "Secondary Directions", "Solar Arc"}, "Cancel"),
        formulario("request: naibod arc", Desde::Calculo, {"Forecast", "Secondary Directions", "Naibod Arc"}, "Cancel"),
        formulario("request: primary directions", Desde::Calculo, {"Forecast", "Primary Directions"}, "Cancel"),
        formulario("request: solar return", Desde::Calculo, {"Forecast", "Returns", "Solar"}, "Cancel"),
        formulario("request: lunar return", Desde::Calculo, {"Forecast", "Returns", "Lunar"}, "Cancel"),
        formulario("request: mercury return", Desde::Calculo, {"Forecast", "Returns", "Mercury"}, "Cancel"),
        formulario("request: venus return", Desde::Calculo, {"Forecast", "Returns", "Venus"}, "Cancel"),
        formulario("request: mars return", Desde::Calculo, {"Forecast", "Returns", "Mars"}, "Cancel"),
        formulario("request: daily chart", Desde::Calculo, {"Forecast", "Daily Chart"}, "Cancel"),
        formulario("request: horary chart", Desde::Calculo, {"Forecast", "Horary Chart"}, "Cancel"),
        formulario("technique chart", Desde::Ventana, {"OK"}, "", "request: daily chart"),
        calculo("circular radix", {"Forecast", "Age Progression (Huber Method)", "Circular Radix"}, previa, fecha),
        calculo("horizontal radix", {"Forecast", "Age Progression (Huber Method)", "Horizontal Radix"}, previa, anio),
        calculo("circular nodal", {"Forecast", "Age Progression (Huber Method)", "Circular Nodal"}, previa, fecha),
        calculo("horizontal nodal", {"Forecast", "Age Progression (Huber Method)", "Horizontal Nodal"}, previa, anio),
        calculo("circular house", {"Forecast", "Age Progression (Huber Method)", "Circular House"}, previa, fecha),
        calculo("circular transit chart", {"Forecast", "Transits", "Circular Transit Chart"}, previa, fecha),
        calculo("horizontal transit chart", {"Forecast", "Transits", "Horizontal Transit Chart"}, previa, anio),
        // Synastry, with two clients in the group folder.
        grupo("composite chart", {"Synastry", "Composite Chart"}, previa),
        grupo("chart comparison", {"Synastry", "Chart Comparison"}, previa),
        grupo("clicks chart", {"Synastry", "Clicks Chart"}, previa),
        grupo("overlapping chart", {"Synastry", "Overlapping Chart"}, previa),
        grupo("double click chart", {"Synastry", "Double Click Chart"}, previa),
        grupo("bridge chart", {"Synastry", "Bridge Chart"}, previa),
        grupo("double radix chart", {"Synastry", "Double Radix Chart"}, previa),
        grupo("double nodal chart", {"Synastry", "Double Nodal Chart"}, previa),
        grupo("double house chart", {"Synastry", "Double House Chart"}, previa),
        grupo("double house chart w/click", {"Synastry", "Double House Chart W/Click"}, previa),
        grupo("double nodal chart w/click", {"Synastry", "Double Nodal Chart W/Click"}, previa),
        // Windows opened from a chart window.
        desde("radix chart", "aspect grid of the radix chart", {"Aspects Grid"}, previa),
        desde("radix chart", "dynamic counting", {"Balance", "Dynamic Counting"}, previa),
        desde("radix chart", "dynamic quadrants", {"Dynamic Quadrants"}, previa),
        desde("radix chart", "aspect figures of the radix chart", {"Aspect Figures"}, previa),
        desde("nodal chart", "aspect grid of the nodal chart", {"Aspect Grid"}, previa),
        desde("family's model", "aspect grid of the family's model", {"Aspects Grid"}, previa),
        desde("family's model", "aspect figures of the family's model", {"Aspect Figures"}, previa),
        desde("radix-draconic comparison", "aspect grid of the comparison", {"Aspects Grid"}, previa),
        desde("harmonics", "harmonic chart", {"Draw Chart"}, previa, {"5"}),
        desde("harmonics", "harmonic comparison", {"Compare Charts"}, previa, {"2"}),
        desde("technique chart", "aspects to radix", {"Forecast", "Aspects", "Show Aspects to Radix"}, previa),
        desde("technique chart", "aspect grid of the technique chart", {"Aspects Grid"}, previa),
        desde("technique chart", "dynamic counting of the technique chart", {"Balance", "Dynamic Counting"}, previa),
        // The main window's windows.
        formulario("client editor", Desde::Principal, {"Data Editor"}, "Close"),
        ajuste("orbs file selection", {"File", "Preferences", "Orbs File Selection"}),
        ajuste("planets, aspects and orbs", {"File", "Preferences", "Planets, Aspects and Orbs"}),
        ajuste("colors and graphic details", {"File", "Preferences", "Colors and Graphic Details"}),
        formulario("home place", Desde::Principal, {"File", "Preferences", "Home"}, "Cancel"),
        formulario("atlas from the home place", Desde::Ventana, {"Atlas"}, "Cancel", "home place"),
        formulario("counsellor information", Desde::Principal, {"File", "Counsellor Information", "Define Counsellor Information"}, "Cancel"),
        texto("ephemeris", {"Ephemeris"}, {"01/12/2026", "07:00:00", "7"}, quit),
        texto("research", {"Research"}, {}, {"Data"}, previa),
    };
    // For these three, abre holds a button caption ("Data Editor", "Atlas", "OK") and not a menu
    // path, so abre_desde must press it in the opener with pulsa. The builders have no parameter
    // for this, so it is set here by name; a renamed row has to be renamed here too.
    for (auto& v : t)
        if (v.nombre == "client editor" || v.nombre == "atlas from the home place" || v.nombre == "technique chart")
            v.abre_boton = true;
    for (auto& v : t) {
        // Opening the research window does not run this search; it is stored for whoever previews
        // the window and has to be called with that window first.
        if (v.nombre == "research") v.prepara_previa = busca_sol_en_cancer;
        // After the pocket chart the window to expect is DATA ENTRY, although the chart was opened
        // from the calculation window; vuelta_de tests this flag before it looks at any opener.
        if (v.nombre == "pocket chart") v.vuelve_a_datos = true;
        // Its menu path is chosen after the technique chart has been left, not on it. The
        // technique chart must still have been opened first, since the aspects are those of its
        // request, and so it stays the abridor.
        if (v.nombre == "aspects to radix") v.abre_tras_salir = true;
        // A row without a caption makes at() throw std::out_of_range while the table is being
        // built, so it shows up in the first test that asks for any window, not only in a test of
        // that row.
        v.titulo = titulos().at(v.nombre);
    }
    // The technique chart is left by Quit; the request before it by its OK.
    for (auto& v : t)
        if (v.nombre == "technique chart") {
            // Replaces the button way out that formulario gave this row. The salida and
            // salida_boton go together: with Quit as the path and the flag still true, abre_desde
            // would look for a button named Quit when it leaves this chart to open the aspects to
            // radix.
            v.salida = quit;
            v.salida_boton = false;
            v.previa = previa_carta;
            v.imprime = true;
        }
    return t;
}

} // namespace

// Built at the first call and kept until the program ends, so references to rows stay good and can
// be held. Nothing that tabla calls may call this function back, as entering a static's
// initialisation again from within itself is undefined behaviour.
const std::vector<VentanaPrograma>& ventanas_programa() {
    static const std::vector<VentanaPrograma> t = tabla();
    return t;
}

// Finds the first row with exactly this name. The row is shared and const: a test that wants a
// variant copies it and edits the copy, as the technique titles test does when it gives "technique
// chart" another request as its abridor.
const VentanaPrograma& ventana_programa(const std::string& nombre) {
    for (const auto& v : ventanas_programa())
        if (v.nombre == nombre) return v;
    // An unknown name is a mistake in the test or in an abridor, so it throws instead of returning
    // null, which the callers take to mean that a window did not open.
    throw std::out_of_range("no window " + nombre + " in the table");
}

// Turns a preview path into the matching printer path by changing the first word of its last
// entry: {"Print", "Preview - Portrait"} becomes {"Print", "Printer - Portrait"}. The argument is
// a copy, so the row keeps its own path. It must not be empty, since back() needs an element; rows
// without a preview have to be skipped by the caller.
std::vector<std::string> entrada_impresora(std::vector<std::string> previa) {
    std::string& e = previa.back();
    e.replace(0, std::string("Preview").size(), "Printer");
    return previa;
}

// Hands out the variable itself, so a test can open the same windows for another client. The
// change lasts for the whole process and has to be put back. The captions in titulos do not follow
// it: they stay those of the Zurich client.
std::string& cliente_de_ventanas() {
    static std::string c = cliente_zurich;
    return c;
}

// Leaves group analysis on with the windows' client included first and cliente_segundo second, the
// order in which the synastry captions name them. If a client cannot be highlighted it returns
// false at once with the analysis still on, so quita_grupo is needed after a failure as well.
bool pon_grupo() {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    // Command2 is a toggle, and clicking it with the analysis already on would turn it off.
    if (!data::clientes().analisis_grupo) f.Command2->click();
    procesa();
    for (const std::string& c : {cliente_de_ventanas(), cliente_segundo}) {
        if (!elige_cliente(c)) return false;
        // Includes the client highlighted at this moment, so each inclusion has to follow its own
        // elige_cliente and be processed before the highlight moves on.
        f.ssCommand1->click();
        procesa();
    }
    return data::clientes().analisis_grupo;
}

// Does nothing when the analysis is off, because the same button would turn it on. Otherwise DATA
// ENTRY is brought up first and is the window left on show.
void quita_grupo() {
    if (!data::clientes().analisis_grupo) return;
    data::ui::frm_datos().show_window();
    data::ui::frm_datos().Command2->click();
    procesa();
}

namespace {
// The last window opened under each row name, written by abre_desde. The pointers are not owned
// and no entry is removed when its window closes, so an entry means "was opened", not "is on
// show"; vuelta_de asks shown() for that.
std::map<std::string, platform::ui::ChildWindow*>& abiertas() {
    static std::map<std::string, platform::ui::ChildWindow*> m;
    return m;
}
} // namespace

// Only finds the opener, where abre_abridor really opens it. For a window opened from another
// window the answer is null until abre_desde has recorded that opener; for the other origins it is
// the form itself, whether on show or not.
platform::ui::ChildWindow* abridor_de(const VentanaPrograma& v) {
    switch (v.desde) {
    case Desde::Principal: return &data::ui::frm_datos();
    case Desde::Calculo:
    case Desde::Grupo: return &app::ui::frm_kalculo();
    case Desde::Ventana: break;
    }
    auto it = abiertas().find(v.abridor);
    return it == abiertas().end() ? nullptr : it->second;
}

// The window that should be in front once v has been left: the nearest opener still on show. For
// the aspect grid of the technique chart that is the technique chart; if it is gone, the daily
// chart request; if that is gone too, the calculation window.
platform::ui::ChildWindow* vuelta_de(const VentanaPrograma& v) {
    if (v.vuelve_a_datos) return &data::ui::frm_datos();
    const VentanaPrograma* f = &v;
    // Ends at the first row not opened from a window, so a chain of abridor names must lead to
    // one; rows that named each other would keep it going for ever.
    while (f->desde == Desde::Ventana) {
        platform::ui::ChildWindow* w = abridor_de(*f);
        if (w && w->shown()) return w;
        f = &ventana_programa(f->abridor);
    }
    return abridor_de(*f);
}

// Brings the opener up from the start and returns null if a step fails. It and abre call each
// other: "aspects to radix" asks for "technique chart", that for "request: daily chart", and that
// one stops the chain by opening the calculation window.
platform::ui::ChildWindow* abre_abridor(const VentanaPrograma& v) {
    switch (v.desde) {
    case Desde::Principal: return &data::ui::frm_datos();
    case Desde::Calculo:
        if (!abre_calculo(cliente_de_ventanas())) return nullptr;
        return &app::ui::frm_kalculo();
    case Desde::Grupo:
        // The folder must be filled before Calculation is chosen, as the synastry windows work on
        // its two clients. Group analysis stays on afterwards; turning it off is left to
        // quita_grupo.
        if (!pon_grupo() || !elige({"Calculation"})) return nullptr;
        return &app::ui::frm_kalculo();
    case Desde::Ventana: break;
    }
    return abre(ventana_programa(v.abridor));
}

// The second half of abre, for a caller that already has the opener in front. It returns the new
// window, or null if the way there could not be followed or no new window came up.
platform::ui::ChildWindow* abre_desde(const VentanaPrograma& v, platform::ui::ChildWindow* desde_w) {
    if (v.abre_tras_salir) {
        // How to leave the opener is read from the opener's row, not from v, whose own salida is
        // the way out of the window about to open.
        const VentanaPrograma& a = ventana_programa(v.abridor);
        if (!(a.salida_boton ? pulsa(desde_w, a.salida.front()) : elige(a.salida))) return nullptr;
    }
    // The answers have to be waiting before the menu is chosen, because the questions are asked
    // while the choice is being carried out.
    for (const std::string& r : v.respuestas) dialogos().inputs.push_back(r);
    bool hecho = v.abre_boton ? pulsa(desde_w, v.abre.front()) : elige(v.abre);
    // Done before the result is tested, so that an answer nobody asked for cannot reach a later
    // question even when the opening failed. It also drops inputs the caller had queued itself.
    dialogos().inputs.clear();
    if (!hecho) return nullptr;
    platform::ui::ChildWindow* w = activa();
    // If the opener is still the active window, the choice opened nothing. The failure is recorded
    // here with the row's name, since a caller only sees the null; a menu or button that could not
    // be chosen returned above without this message.
    if (!w || w == desde_w || !w->shown()) {
        ADD_FAILURE() << "the window " << v.nombre << " did not come up";
        return nullptr;
    }
    // Recorded under the row's name even when v is an edited copy, so opening "technique chart"
    // from another request replaces the earlier entry.
    abiertas()[v.nombre] = w;
    return w;
}

// Opens v with everything it depends on. A null from the opener stops it there, so v's menu is
// never tried on whatever window happens to be in front.
platform::ui::ChildWindow* abre(const VentanaPrograma& v) {
    platform::ui::ChildWindow* desde_w = abre_abridor(v);
    return desde_w ? abre_desde(v, desde_w) : nullptr;
}

} // namespace vt::program::prueba
