// The titles and client headers of the double clicks page measured in the
// faces the page is printed with: no two texts print over each other.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include <string>
#include <vector>

#include "clicks/rueda_doble.hpp"
#include "platform/recording_surface.hpp"
#include "platform/ui/fonts.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::clicks {
namespace {

using platform::Primitive;

// A recording surface that measures text as Qt draws it on paper.
class MedidaQt : public platform::RecordingSurface {
public:
    MedidaQt() : RecordingSurface(3300, 2550, 1440.0 / 300) {}
    QFontMetricsF metricas(const platform::Font& f) const {
        QFont q(platform::ui::debian_face(f.name));
        q.setPixelSize(std::max(1, static_cast<int>(f.size * dpi_y() / 72.0 + 0.5)));
        q.setBold(f.bold);
        q.setItalic(f.italic);
        return QFontMetricsF(q);
    }
    // The text's box in scale units.
    struct Caja {
        double x1, y1, x2, y2;
        std::string texto;
    };
    std::vector<Caja> cajas() const {
        std::vector<Caja> r;
        for (const Primitive& p : of_kind(Primitive::Kind::Text)) {
            if (p.text.find_first_not_of(' ') == std::string::npos) continue;
            const QFontMetricsF m = metricas(p.font);
            // Leading and trailing blanks take room but show nothing.
            const std::size_t a = p.text.find_first_not_of(' '), b = p.text.find_last_not_of(' ');
            const double x0 = p.x1 + m.horizontalAdvance(QString::fromLatin1(p.text.substr(0, a))) * sx();
            r.push_back({x0, p.y1,
                         x0 + m.horizontalAdvance(QString::fromLatin1(p.text.substr(a, b - a + 1))) * sx(),
                         p.y1 + m.height() * sy(), p.text});
        }
        return r;
    }

protected:
    double measure_width(std::string_view text, const platform::Font& f) const override {
        return metricas(f).horizontalAdvance(QString::fromLatin1(text.data(), static_cast<int>(text.size())));
    }
    double measure_height(const platform::Font& f) const override { return metricas(f).height(); }

private:
    double sx() const { return scale_width() / pixel_width(); }
    double sy() const { return scale_height() / pixel_height(); }
};

TEST(TitulosPagina, DoubleClicksTitlesClearTheHeaders) {
    settings::ajustes_fuentes().fuente_texto = "Lucida Sans Typewriter";
    settings::ajustes_orbes().factor_orbe = 1;
    const std::string cabecera_1 = "ANNA MARIA BERGER\r12/04/1962   GMT 06:45:00\rN 47.22/E 008.32\r[LT:07:45:00]";
    const std::string cabecera_2 = "LUIS ORTEGA\r29/02/1948   GMT 23:10:00\rN 40.24/W 003.41\r[LT:00:10:00]";
    for (bool superpuesta : {false, true}) {
        MedidaQt s;
        s.set_scale(0, 0, 15840, 12240);  // a landscape letter page in twips
        pr_texto_doble(s, doble_clicks, superpuesta, cabecera_1, cabecera_2, 25);
        const auto cajas = s.cajas();
        ASSERT_GE(cajas.size(), 9u);
        for (std::size_t i = 0; i < cajas.size(); ++i)
            for (std::size_t j = i + 1; j < cajas.size(); ++j) {
                const auto &a = cajas[i], &b = cajas[j];
                const bool cruzan = a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
                EXPECT_FALSE(cruzan) << "\"" << a.texto << "\" over \"" << b.texto << "\"";
            }
    }
}

} // namespace
} // namespace vt::clicks
