#pragma once
// Another tool's database in WAL mode whose log was never written back
// into it: its "-wal" is what a copy or a restore may leave beside a file
// that is not its own.
#include <sqlite3.h>

#include <string>

namespace vt::prueba {

// Makes the database `ruta` in WAL mode with a table of its own, and keeps
// its "-wal" (holding its schema) on closing. False when it could not.
inline bool base_con_wal(const std::string& ruta) {
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) return sqlite3_close(db), false;
    const bool hecho =
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE Notas (texto); "
                         "INSERT INTO Notas VALUES ('from the other tool')",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK;
    return sqlite3_close(db) == SQLITE_OK && hecho;
}

} // namespace vt::prueba
