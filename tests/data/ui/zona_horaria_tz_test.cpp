// The time-zone look-up against the machine's tz database: on the sample
// atlas, for random local moments after each table's first row, the GMT box
// plus the proposal is the offset QTimeZone gives for the city's zone.
// Moments in a skipped or repeated hour (or at the minute of a change) have
// no single answer and are passed over.
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <QTimeZone>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "data/lugares_base.hpp"
#include "data/zona_horaria.hpp"
#include "engine/tiempo.hpp"

namespace vt::data {
namespace {

const std::string muestra = ::vt::test::supplied_dir() + "/../../atlas-sample/Lugar_MS.mdb";

// The rows read once per table.
class FuenteEnMemoria : public FuenteHoraria {
public:
    explicit FuenteEnMemoria(BaseLugares& b) : b_(b) {}
    std::vector<FilaHoraria> filas(const std::string& codigo, const std::string& ttnr, bool usa) override {
        auto& f = filas_[{codigo, ttnr, usa}];
        if (!f) f = b_.horario(codigo, ttnr, usa);
        return *f;
    }
    std::optional<std::string> gmt_de_zona(const std::string& zona) override { return b_.gmt_de_zona(zona); }

private:
    BaseLugares& b_;
    std::map<std::tuple<std::string, std::string, bool>, std::optional<std::vector<FilaHoraria>>> filas_;
};

// Minutes east of UTC in force at local clock time `local`, when exactly one
// offset gives it and the same offset holds two minutes either side.
std::optional<int> unico(const QTimeZone& tz, const QDateTime& local) {
    std::optional<int> r;
    for (int d : {-120, 0, 120}) {
        const QDateTime l = local.addSecs(d);
        std::set<int> validos;
        for (int h = -30; h <= 30; ++h) {
            const int o = tz.offsetFromUtc(l.addSecs(h * 1800));
            if (tz.offsetFromUtc(l.addSecs(-o)) == o) validos.insert(o);
        }
        if (validos.size() != 1) return std::nullopt;
        const int m = static_cast<int>(std::lround(*validos.begin() / 60.0));
        if (r && *r != m) return std::nullopt;
        r = m;
    }
    return r;
}

TEST(ConsultaHorariaTz, RandomMomentsAgreeWithTheMachinesZones) {
    BaseLugares b(muestra);
    FuenteEnMemoria fuente(b);
    std::mt19937 azar(20240229);
    int comparados = 0;
    for (const char* codigo : {"ES", "GB", "AR", "MX", "IN", "USNY", "USIN", "USKY", "USND", "USMI", "USAK", "USHI", "USAZ"}) {
        // One city per table number and zone of the country.
        std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> ciudades;
        const std::optional<std::string> t = b.tabla_ciudades(codigo);
        ASSERT_TRUE(t) << codigo;
        platform::Recordset rs = b.db().query("SELECT ciudad, longitud, tabla, zona_iana FROM " + *t);
        for (; !rs.eof(); rs.move_next())
            ciudades.try_emplace({rs.text("tabla"), rs.text("zona_iana")}, rs.text("ciudad"), rs.text("longitud"));
        ASSERT_FALSE(ciudades.empty()) << codigo;
        const bool usa = std::string(codigo).rfind("US", 0) == 0;
        for (const auto& [clave, ciudad] : ciudades) {
            const auto& [tabla, iana] = clave;
            SCOPED_TRACE(std::string(codigo) + " " + ciudad.first + " " + iana);
            const QTimeZone tz(QByteArray::fromStdString(iana));
            ASSERT_TRUE(tz.isValid());
            const std::vector<FilaHoraria> filas = fuente.filas(codigo, tabla, usa);
            const auto zona = b.zona_de_tabla(codigo, tabla);
            ASSERT_TRUE(zona);
            const std::string gmt = *b.gmt_de_zona(*zona);
            if (filas.empty()) continue;
            const int desde = static_cast<int>(filas.front().anio) + 1;
            std::uniform_int_distribution<int> anio(desde, std::max(desde, 2090)), mes(1, 12), dia(1, 28), hora(0, 23), minuto(0, 59);
            for (int k = 0; k < 12; ++k) {
                const QDateTime local(QDate(anio(azar), mes(azar), dia(azar)), QTime(hora(azar), minuto(azar)), QTimeZone::utc());
                const std::optional<int> este = unico(tz, local);
                if (!este) continue;
                const ConsultaHoraria q{ciudad.first,
                                        local.date().toString("dd/MM/yyyy").toStdString(),
                                        local.time().toString("hh:mm:ss").toStdString(),
                                        ciudad.second,
                                        gmt,
                                        codigo,
                                        tabla,
                                        gmt};
                const ResultadoHoraria r = consulta_horaria(q, fuente, [](int n) { return "T" + std::to_string(n); });
                ASSERT_TRUE(r.combo);
                EXPECT_EQ(suma_zona(gmt, *r.combo), texto_zona(-*este))
                    << local.toString(Qt::ISODate).toStdString() << " proposal " << *r.combo;
                ++comparados;
            }
        }
    }
    EXPECT_GT(comparados, 0);
    RecordProperty("compared", comparados);
}

} // namespace
} // namespace vt::data
