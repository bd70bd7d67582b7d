#pragma once
// The Time panel both age-point windows carry: "MINUTE" with "+1" and
// "-1", "&OTHER" for a typed number of minutes, and Label9 with the shifted
// universal birth moment; and the buttons of the panels.
#include "agepoint/hora_pe.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>

namespace vt::agepoint::ui {

// The cusps 1..12 of a moment at the chart subject's birth place, in the
// house system and zodiac in force, into `cuspides`; the moment's frame and
// cusps are published to the engine, where the windows read them.
void cuspides_nacimiento(const MomentoPe& m, double* cuspides);

QPushButton* nuevo_boton(QWidget* padre, const char* nombre, const char* texto, std::function<void()> f);

struct PanelHora {
    QGroupBox* marco = nullptr;  // Frame3
    QLabel* rotulo = nullptr;    // Label9
};
// Buttons Command8 (+1), Command9 (-1) and Command7 (&OTHER).
PanelHora crea_panel_hora(QWidget* padre, std::function<void(int)> minuto, std::function<void()> otro);

// The Date panel (Frame2, hidden) of the dated windows: DAY, WEEK, MONTH
// and YEAR rows with "+ 1" and "- 1" (1, 7, 30 and 365 days, passed signed
// to `paso`) and "O&THER" (Command10) for a typed date.
QGroupBox* crea_panel_fecha(QWidget* padre, std::function<void(int)> paso, std::function<void()> otro);

// The dated windows' bold captions over the wheel, let clicks through: the
// date shown (`fecha`), and the caption `titulo` with its date below
// (Label5, Label6, both hidden until a date is defined).
struct RotulosFecha {
    QLabel* fecha;
    QLabel* Label5;
    QLabel* Label6;
};
RotulosFecha crea_rotulos_fecha(QWidget* padre, const QString& titulo);

// Label9: day/month/year, a line break, hour:minutes cut to tenths, each
// number with the leading blank of the number-to-text form.
void rotula_hora(QLabel* l, const MomentoPe& m);

// The typed minutes of "&OTHER", asked in a box of that title: the number
// of the answer (0 when none); nullopt, after a message, for a shift that is
// refused.
std::optional<double> pide_minutos(const char* titulo = "Change Time");

} // namespace vt::agepoint::ui
