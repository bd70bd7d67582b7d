/*
 * Shows Sabian symbols as text labels over the background of a text window. A menu entry arrives
 * at gr37_Sabianos with its mode, the sabianos table routine returns the texts, and muestra
 * decides which labels and point buttons are visible. A click on a point button asks the table
 * again and goes through muestra too. The widgets are made once in the constructor and start
 * hidden.
 */
#include "tables/ui/sabianos.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/ui/image_surface.hpp"
#include "settings/estado_textos.hpp"

#include <QPointer>

namespace vt::tables::ui {

namespace {

// The table texts are Windows-1252, while fromStdString reads UTF-8; without the conversion
// accented letters would come out wrong.
QString q(const std::string& t) { return QString::fromStdString(text::cp1252_to_utf8(t)); }

void en_twips(QWidget* w, double izquierda, double arriba, double ancho, double alto) {
    const double tpp = platform::ui::screen_twips_per_pixel();
    w->setGeometry(int(izquierda / tpp), int(arriba / tpp), int(ancho / tpp), int(alto / tpp));
}

} // namespace

SSabianos::SSabianos() : VentanaTexto(fila_sabianos) {
    // Each row is left, top, width and height in twips. Rows 0 to 2 hold the degree or point
    // texts, rows 3 and 4 the oracle's. At 15 twips per pixel the first is 384 by 134 pixels at
    // (159, 49).
    static const double sitios[5][4] = {{2385, 735, 5760, 2010}, {2475, 3015, 5640, 2055}, {2340, 5280, 5805, 1920},
                                        {2085, 150, 8670, 3705}, {2130, 3960, 8655, 4290}};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(this);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(i < 3 ? 9.75 : 9);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TranslucentBackground);
        en_twips(l, sitios[i][0], sitios[i][1], sitios[i][2], sitios[i][3]);
        l->hide();
        etiquetas_[i] = l;
    }
    for (int k = 0; k < 11; ++k) {
        auto* b = new QRadioButton(this);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        b->setFont(f);
        b->setAutoFillBackground(true);
        QPalette p = b->palette();
        p.setColor(QPalette::Window, QColor(255, 192, 192));
        p.setColor(QPalette::Button, QColor(255, 192, 192));
        b->setPalette(p);
        // Buttons are 360 twips apart, so the last one, k = 10, starts at 840 + 3600 = 4440 twips.
        en_twips(b, 120, 840 + 360 * k, 2000, 375);
        connect(b, &QRadioButton::clicked, this, [this, k] { punto_Click(k); });
        b->hide();
        opciones_[k] = b;
    }
}

void SSabianos::muestra(const TablaSabiana& t) {
    fija_codigo("SAB");
    app::app().tipo_texto = "SAB";
    set_caption(t.titulo);
    for (int i = 0; i < 5; ++i) {
        etiquetas_[i]->setText(q(t.etiquetas[i]));
        // The two groups of labels exclude each other: an oracle shows indices 3 and 4, anything
        // else 0 to 2. Texts are set in all five, so a hidden label holds no text from an earlier
        // call.
        const bool visible = t.oraculo ? i >= 3 : i < 3;
        etiquetas_[i]->setVisible(visible);
        if (visible) etiquetas_[i]->raise();
    }
    const auto& a = settings::ajustes_textos();
    for (int k = 0; k < 11; ++k) {
        // Body names count from 1 and buttons from 0, so button 0 takes name 1.
        if (t.puntos) opciones_[k]->setText(q(a.nombres_cuerpos[k + 1]));
        opciones_[k]->setVisible(t.puntos);
        if (t.puntos) opciones_[k]->raise();
    }
    if (!t.error.empty())
        platform::dialogs().message(t.error, platform::Buttons::Ok, platform::Icon::Exclamation, "Sabian Symbols");
}

// Button 0 stands for point 1, the same shift as in muestra. Mode 2 takes the point, and the
// degree is passed as 0.
void SSabianos::punto_Click(int indice) { muestra(sabianos(2, indice + 1, 0)); }

SSabianos& s_sabianos() {
    static QPointer<SSabianos> w;
    return platform::ui::load_window(w);
}

void gr37_Sabianos(int indice) {
    SSabianos& w = s_sabianos();
    for (int k = 0; k < 11; ++k) w.boton_punto(k)->hide();
    if (indice == 1) {
        const std::string r = platform::dialogs().input("Define Degree of Interest", "", "");
        double g = 0;
        if (!grado_tecleado(r, g)) return;  // empty, cancelled or no number: nothing changes
        // Zero is accepted and 360 refused; the test also lets a fraction such as 359.5 through.
        if (g < 0 || g >= 360) {
            platform::dialogs().message("The degree of interest must be from 0 to 359.", platform::Buttons::Ok,
                                        platform::Icon::Exclamation, "Sabian Symbols");
            return;
        }
        w.show_window();
        w.muestra(sabianos(1, 1, g));
        return;
    }
    w.show_window();
    // Planets therefore opens on point 1, just as if the first point button had been clicked.
    w.muestra(sabianos(indice, 1, 0));
}

void instala_sabianos() {
    // Registers the keys gr37(1) to gr37(3). i is captured by value because the loop has ended by
    // the time an entry is run.
    for (int i = 1; i <= 3; ++i)
        app::ui::instala_ventana("gr37(" + std::to_string(i) + ")", [i] { gr37_Sabianos(i); });
}

} // namespace vt::tables::ui
