#pragma once
// A client table of many clients, its pages overwritten with garbage as a
// failing disk leaves them, and what the stock sqlite3 program still reads
// of it by key: the rows a reader that shows what it can must show.
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/database.hpp"

namespace vt::prueba {

// `n` clients more in the table "Clients" of the database, in one
// transaction: "Vidal1, Ana1", "Vidal2, Ana2", ...
inline void agrega_clientes(const std::string& ruta, int n) {
    platform::Database db = platform::Database::open(ruta);
    platform::Transaction t(db);
    platform::PreparedStatement s = db.prepare(
        "INSERT INTO \"Clients\" (Nombre, Apellido, Tipo, Fecha, Cale, Gmt, Latitud, Longitud, UR, NOMAP, APNOM) "
        "VALUES (?, ?, 'F', '05/03/1950', 'G', '-01:00', '47.22.00 N', '008.32.00 E', 'x', ?, ?)");
    for (int i = 1; i <= n; ++i) {
        const std::string nombre = "Ana" + std::to_string(i), apellido = "Vidal" + std::to_string(i);
        s.run({nombre, apellido, nombre + " " + apellido, apellido + ", " + nombre});
    }
    t.commit();
}

// The output of the stock sqlite3 program reading `script` on `ruta`
// (errors on the error output, not read); each statement runs whatever
// the ones before it met.
inline std::string sqlite_de_serie(const std::string& ruta, const std::string& script) {
    const std::string archivo = ruta + ".consulta.sql";
    std::ofstream(archivo, std::ios::binary) << script;
    std::string r;
    if (FILE* p = popen(("sqlite3 -readonly '" + ruta + "' < '" + archivo + "' 2>/dev/null").c_str(), "r")) {
        char b[4096];
        for (std::size_t n; (n = fread(b, 1, sizeof b, p)) > 0;) r.append(b, n);
        pclose(p);
    }
    std::remove(archivo.c_str());
    return r;
}

// The numbers the lines of `texto` begin with, up to a "|".
inline std::vector<long long> numeros_de(const std::string& texto) {
    std::vector<long long> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) r.push_back(std::stoll(l.substr(0, l.find('|'))));
    return r;
}

// The table's leaf pages in the order of its keys (the b-tree's paths),
// and its root page, as SQLite's dbstat table gives them.
inline std::vector<long long> hojas_de(const std::string& ruta, const std::string& tabla) {
    return numeros_de(sqlite_de_serie(
        ruta, "SELECT pageno FROM dbstat WHERE name = '" + tabla + "' AND pagetype = 'leaf' ORDER BY path;\n"));
}
inline long long raiz_de(const std::string& ruta, const std::string& tabla) {
    return numeros_de(sqlite_de_serie(ruta, "SELECT rootpage FROM sqlite_master WHERE name = '" + tabla + "';\n")).at(0);
}

// Overwrites the pages (numbered from 1) with random bytes.
inline void sobrescribe_paginas(const std::string& ruta, const std::vector<long long>& paginas) {
    const long long tamano = numeros_de(sqlite_de_serie(ruta, "PRAGMA page_size;\n")).at(0);
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    std::mt19937 g(20261228);
    std::string basura(static_cast<std::size_t>(tamano), '\0');
    for (long long p : paginas) {
        for (char& b : basura) b = static_cast<char>(g());
        f.seekp((p - 1) * tamano);
        f.write(basura.data(), tamano);
    }
}

// The keys 1 to `hasta` whose whole row the stock program reads, one
// "SELECT * ... WHERE rowid = ?" each.
inline std::set<long long> legibles_por_clave(const std::string& ruta, const std::string& tabla, long long hasta) {
    std::string script = ".mode list\n";
    for (long long k = 1; k <= hasta; ++k)
        script += "SELECT rowid, * FROM \"" + tabla + "\" WHERE rowid = " + std::to_string(k) + ";\n";
    const std::vector<long long> r = numeros_de(sqlite_de_serie(ruta, script));
    return {r.begin(), r.end()};
}

} // namespace vt::prueba
