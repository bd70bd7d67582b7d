#pragma once
// Program start and stop, in the order the windows need them:
//
//   Main()              constant tables, folders, language texts; then the
//                       window layer shows the cover window
//   arranca_programa()  the cover's Start button: counsellor lines, seeds,
//                       profile and its start rules, temp.mdb, orb file,
//                       fonts, glyph maps, main window
//   pasos_salida()      the main window's Quit: profile, CONFIG.TXT,
//                       working files, windows; the caller then ends
//
// Calls into the layers above go through ganchos(). Every step passes over
// a failure of the step before, as the start always did; the only stop is a
// missing font.
#include <string>

namespace vt::settings {

// Fills the constant start state, fixes the folders under `raiz` (empty:
// the user's Vantorell folder) filled from `suministrados` (empty: the
// installed supplied files) and loads the language texts.
void Main(const std::string& raiz = {}, const std::string& suministrados = {});

// "R" + the first, third and fourth characters of version_programa.
std::string sufijo_semillas();

// Seed files (program folder) and their live names:
//   cl_bases/clients_<sufijo>.mdb  -> cl_bases/clients.mdb
//   eventos_<sufijo>.mdb           -> eventos.mdb
//   default_<sufijo>.ts            -> default.ts
// When the live client database opens, the seeds are deleted (an update
// brought them). Otherwise each seed is copied only where its live file
// does not exist, then deleted; a client database that exists but cannot
// be opened is reported and left as it is.
void instala_semillas();

// Creates the database seeds through the database layer where neither the
// live file nor its seed exists (a first start): an empty client database
// with the client table "Clients", and an empty events database.
void crea_semillas();

// The start routine. Returns false when the program must end (a required
// font is missing; the message has been shown).
bool arranca_programa();

// The short-date format is the program's own on Linux: nothing of the
// user's system is changed, so both are kept for their place in the start
// and stop sequences and do nothing.
void forza_formato_fecha();
void restaura_formato_fecha();

// Hides and unloads every loaded window (through the window layer's hook).
void cierra_formularios();

// The Quit steps before the program ends: profile, date format,
// config.txt, the client window's database, the working files of ruta_temp
// (*.tmp, *.d, TEMP.MDB, preview pages tmp_<n>.bmp) and orbe.dm, windows.
// Every failure is passed over.
void pasos_salida();
// The working-file part of Quit: "*.tmp", "*.d", "TEMP.MDB" and the preview
// pages "tmp_<n>.bmp" of ruta_temp (which show clients' data), and orbe.dm.
void borra_archivos_trabajo();

} // namespace vt::settings
