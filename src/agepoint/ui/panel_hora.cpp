/*
 * Builds the controls that shift a birth time or a shown date, and keeps no state of its own: each
 * builder passes clicks to the callbacks it is given, and the moment being shifted belongs to the
 * caller. A time shift starts from a button or from the number pide_minutos returns; the caller
 * then gets new houses from cuspides_nacimiento and shows the moment with rotula_hora. Both panels
 * are created hidden, so their owner has to show them.
 */
#include "agepoint/ui/panel_hora.hpp"

#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/ui/menus.hpp"

#include <QGridLayout>

#include <cmath>
#include <cstdlib>

namespace vt::agepoint::ui {

// `cuspides` needs room for at least 13 doubles: houses go to slots 1 to 12 and slot 0 is left
// untouched.
void cuspides_nacimiento(const MomentoPe& m, double* cuspides) {
    const auto& s = engine::sujeto();
    const auto& motor = engine::motor();
    const engine::Carta c = cuspides_momento({m, s.lat_cli, s.lon_cli, motor.sistema_casas, motor.zodiaco});
    engine::publica_carta(c, 0);
    for (int h = 1; h <= 12; ++h) cuspides[h] = c.cuspides[h];
}

// The first character of the caption decides the width limit: "+1" or "- 1" is held to 34 pixels,
// "&OTHER" may grow to 120. Without focus or auto-default, a click leaves the keyboard focus where
// it was and Enter does not trigger the button.
QPushButton* nuevo_boton(QWidget* padre, const char* nombre, const char* texto, std::function<void()> f) {
    auto* b = new QPushButton(QString::fromLatin1(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(30);
    b->setMaximumWidth(texto[0] == '+' || texto[0] == '-' ? 34 : 120);
    // The button is also the context of the connection, so the stored callback lasts as long as
    // the button; whatever it captures must live that long too.
    QObject::connect(b, &QPushButton::clicked, b, [f = std::move(f)] { f(); });
    return b;
}

RotulosFecha crea_rotulos_fecha(QWidget* padre, const QString& titulo) {
    const RotulosFecha r{new QLabel(padre), new QLabel(titulo, padre), new QLabel(padre)};
    QFont negrita = r.Label5->font();
    negrita.setBold(true);
    for (QLabel* l : {r.fecha, r.Label5, r.Label6}) {
        l->setFont(negrita);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    r.Label5->hide();
    r.Label6->hide();
    return r;
}

QGroupBox* crea_panel_fecha(QWidget* padre, std::function<void(int)> paso, std::function<void()> otro) {
    auto* marco = new QGroupBox(QStringLiteral("Date"), padre);
    auto* fechas = new QGridLayout(marco);
    fechas->setContentsMargins(4, 4, 4, 4);
    fechas->setSpacing(2);
    struct Fila {
        const char* rotulo;
        const char* mas;
        const char* menos;
        int dias;
    } filas[] = {{"DAY", "Command12", "Command11", 1},
                 {"WEEK", "Command1", "Command2", 7},
                 {"MONTH", "Command3", "Command4", 30},
                 {"YEAR", "Command5", "Command6", 365}};
    int r = 0;
    for (const auto& f : filas) {
        fechas->addWidget(new QLabel(QString::fromLatin1(f.rotulo), marco), r, 0);
        // Copied by value because clicks arrive after `filas` has gone; the WEEK row ends up
        // calling paso(7) and paso(-7).
        const int d = f.dias;
        fechas->addWidget(nuevo_boton(marco, f.mas, "+ 1", [paso, d] { paso(d); }), r, 1);
        fechas->addWidget(nuevo_boton(marco, f.menos, "- 1", [paso, d] { paso(-d); }), r, 2);
        ++r;
    }
    fechas->addWidget(nuevo_boton(marco, "Command10", "O&THER", std::move(otro)), r, 0, 1, 3);
    marco->hide();
    return marco;
}

PanelHora crea_panel_hora(QWidget* padre, std::function<void(int)> minuto, std::function<void()> otro) {
    PanelHora p;
    p.marco = new QGroupBox(QStringLiteral("Time"), padre);
    auto* horas = new QGridLayout(p.marco);
    horas->setContentsMargins(4, 4, 4, 4);
    horas->setSpacing(2);
    horas->addWidget(new QLabel(QStringLiteral("MINUTE"), p.marco), 0, 0);
    horas->addWidget(nuevo_boton(p.marco, "Command8", "+1", [minuto] { minuto(1); }), 0, 1);
    horas->addWidget(nuevo_boton(p.marco, "Command9", "-1", [minuto] { minuto(-1); }), 0, 2);
    horas->addWidget(nuevo_boton(p.marco, "Command7", "&OTHER", std::move(otro)), 1, 0, 1, 3);
    p.rotulo = new QLabel(p.marco);
    horas->addWidget(p.rotulo, 2, 0, 1, 3);
    p.marco->hide();
    return p;
}

void rotula_hora(QLabel* l, const MomentoPe& m) {
    const auto n = [](double x) { return text::str_single(x); };
    l->setText(platform::ui::caption_text(n(m.dia) + "/" + n(m.mes) + "/" + n(m.anio) + "\n" + texto_hora_pe(m)));
    if (auto* marco = l->parentWidget()) marco->adjustSize();
}

namespace {

// The whole answer when it is a number (an exponent too, so that "1e300"
// is seen for what it is), else its leading number, else 0.
double minutos_tecleados(const std::string& t) {
    // Blanks around the answer are dropped first: " 12 " gives 12, while "5 min" stops strtod
    // before the end and falls through to the leading number, 5.
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return 0;
    const std::string s = t.substr(a, t.find_last_not_of(' ') - a + 1);
    char* fin = nullptr;
    const double x = std::strtod(s.c_str(), &fin);
    if (fin && *fin == '\0' && fin != s.c_str()) return x;
    return text::val(s);
}

} // namespace

// An empty answer counts as 0 and cannot be told apart from a typed 0; nullopt is kept for a
// number that desplazamiento_valido refuses.
std::optional<double> pide_minutos(const char* titulo) {
    const double n =
        minutos_tecleados(platform::dialogs().input("Define MINUTES <Forward + ; Backward -", titulo, ""));
    if (desplazamiento_valido(n)) return n;
    platform::dialogs().message("A shift of at most 1000000 minutes forward or back, please.", platform::Buttons::Ok,
                                platform::Icon::Exclamation, titulo);
    return std::nullopt;
}

} // namespace vt::agepoint::ui
