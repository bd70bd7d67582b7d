// The read-only events reader: order, fields by any case, the table name
// checked against the database, an unreadable file or group.
#include <gtest/gtest.h>

#include "data/eventos_lectura.hpp"
#include "data/eventos_prueba.hpp"
#include "platform/errors.hpp"
#include "platform/textfile.hpp"

#include <cstdlib>
#include <filesystem>

namespace vt::data {
namespace {

// Gives each test a folder of its own, removed with its contents afterwards.
class EventosLectura : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array, not a
        // pointer to a literal.
        char plantilla[] = "/tmp/vt-eventos-XXXXXX";
        carpeta = std::string(mkdtemp(plantilla)) + "/";
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }
    std::string carpeta;
};

TEST_F(EventosLectura, PorJulianoLuegoNroYCamposSinMayusculas) {
    // Rows go in out of order, and boda (3) and viaje (7) share a Julian day, so only Nro can
    // settle which comes first.
    prueba::crea_eventos(carpeta + "Eventos.MDB", "Familia",
                         {{3, "boda", "12/06/1999", 0.5, 2451342.5},
                          {1, "mudanza", "01/02/1985", 0.25, 2446097.5},
                          {7, "viaje", "12/06/1999", 0.75, 2451342.5},
                          {2, "nacimiento hijo", "30/09/1990", 0, 2448164.5}});
    const std::string archivo = archivo_eventos(carpeta);
    // The file is found whatever the case of its name, and the path keeps the spelling on disk.
    EXPECT_EQ(archivo, carpeta + "Eventos.MDB");
    const auto e = lee_eventos(archivo, "FAMILIA");
    ASSERT_EQ(e.size(), 4u);
    const char* orden[4] = {"mudanza", "nacimiento hijo", "boda", "viaje"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i].nombre, orden[i]) << i;
    EXPECT_EQ(e[0].fecha, "01/02/1985");
    // The time is stored as a fraction of a day: 0.25 gives 06:00:00.
    EXPECT_EQ(e[0].hora, "06:00:00");
    EXPECT_EQ(e[1].hora, "00:00:00");
    EXPECT_EQ(e[2].gmt, "+00:00");
    EXPECT_EQ(e[2].latitud, "47.22.00 N");
    EXPECT_EQ(e[3].nro, 7);
    // With no file to find, the default name is returned; the failure comes only on reading.
    EXPECT_EQ(archivo_eventos(carpeta + "nada/"), carpeta + "nada/eventos.mdb");
}

TEST_F(EventosLectura, GrupoOArchivoIlegibles) {
    prueba::crea_eventos(carpeta + "eventos.mdb", "Familia", {{1, "a", "01/01/2000", 0, 2451544.5}});
    // The bytes are compared after the refused names and a good read, to show that neither changes
    // the file.
    const std::string antes = text::read_file(carpeta + "eventos.mdb");
    for (const char* grupo : {"Trabajo", "Familia\"; DROP TABLE Familia; --", ""})
        EXPECT_THROW(lee_eventos(carpeta + "eventos.mdb", grupo), platform::DatabaseError) << grupo;
    EXPECT_EQ(lee_eventos(carpeta + "eventos.mdb", "familia").size(), 1u);
    EXPECT_EQ(text::read_file(carpeta + "eventos.mdb"), antes);
    EXPECT_THROW(lee_eventos(carpeta + "falta.mdb", "Familia"), platform::DatabaseError);
    text::write_file(carpeta + "roto.mdb", "not a database at all");
    EXPECT_THROW(lee_eventos(carpeta + "roto.mdb", "Familia"), platform::DatabaseError);
}

} // namespace
} // namespace vt::data
