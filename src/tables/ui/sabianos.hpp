// S_sabianos: the Sabian symbols window
#pragma once
// The Sabian symbols window S_sabianos: centred bold labels over the
// background picture (Label5..Label7 for a degree or a point, Label8 and
// Label9 for the oracle) and the eleven point buttons of the Planets mode.
#include "tables/sabianos.hpp"
#include "tables/ui/ventana_texto.hpp"

#include <QLabel>
#include <QRadioButton>

namespace vt::tables::ui {

class SSabianos : public VentanaTexto {
public:
    SSabianos();
    // A point button: that natal point's symbol.
    void punto_Click(int indice);
    // Shows what a call of the table gave (a message for its failure).
    void muestra(const TablaSabiana& t);

    QLabel* Label(int n) const { return etiquetas_[n - 5]; }  // 5..9
    QRadioButton* boton_punto(int k) const { return opciones_[k]; }

private:
    QLabel* etiquetas_[5];
    QRadioButton* opciones_[11];
};

SSabianos& s_sabianos();

// The calculation window's Degree (1), Planets (2) and Oracle (3) entries.
void gr37_Sabianos(int indice);
void instala_sabianos();

} // namespace vt::tables::ui
