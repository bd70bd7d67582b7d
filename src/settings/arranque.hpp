#pragma once
// Program start and stop, in the order the windows need them:
//
//   Main()              constant tables, folders, language texts; then the
//                       window layer shows the cover window
//   arranca_programa()  the cover's Start button: counsellor lines, seeds,
//                       profile and its start rules, temp.mdb, orb file,
//                       fonts, glyph maps, main window
//   Quit                app::sk37_pasos (app/salida.hpp), which uses
//                       borra_archivos_trabajo and cierra_formularios here
//
// Calls into the layers above go through ganchos(). Every step passes over
// a failure of the step before, as the start always did; the only stop is a
// missing font.
#include <optional>
#include <string>

namespace vt::settings {

// Fills the constant start state, fixes the folders under `raiz` (empty:
// the user's Vantorell folder) filled from `suministrados` (empty: the
// installed supplied files) and loads the language texts. False, after
// saying so, when another running program works on that folder: the
// program must end without touching it.
bool Main(const std::string& raiz = {}, const std::string& suministrados = {});

// "R" + the first, third and fourth characters of version_programa.
std::string sufijo_semillas();

// Seed files (program folder) and their live names:
//   cl_bases/clients_<sufijo>.mdb  -> cl_bases/clients.mdb
//   eventos_<sufijo>.mdb           -> eventos.mdb
//   default_<sufijo>.ts            -> default.ts
// Each seed is copied, whole or not at all, where its live file does not
// exist, whatever became of the other seeds (so a first start stopped
// between two copies is finished by the next), and deleted once its live
// file is there: seeds beside working live files came with an update and
// leave them as they are. A client database that exists but cannot be
// opened is reported and left as it is. `base_clientes` false: the client
// database is neither seeded nor copied (an interrupted update's copies
// wait to be restored). A copy that fails keeps its seed for the next start
// and is thrown (FileError) after the other seeds.
void instala_semillas(bool base_clientes = true);

// Creates the database seeds through the database layer where neither the
// live file nor its seed exists (a first start): an empty client database
// with the client table "Clients", and an empty events database.
void crea_semillas(bool base_clientes = true);

// The client database cl_bases/clients.mdb as the start finds it, beside
// the copies an interrupted update left ("clients.mdb.bak<n>", else
// "clients.mdb.nuevo<n>"; only a sound one counts, the newest first):
//   missing, with a copy    says so and offers to restore it
//   damaged, with a copy    names the damage and the copy and offers to put
//                           the copy in its place, keeping the damaged file
//                           as "clients.mdb.damaged<n>"
//   empty (0 bytes), none   a stopped copy left it: removed, so that the
//                           start puts a new database in its place, and told
//   damaged, none           told and left as it is
// Damaged is what Database::damage finds. A restore goes through the file
// swap (platform/file_swap.hpp): stopped at any step it leaves the database
// whole, old or new, and the copy as it was. False when the user declined,
// the restore failed or the damaged file stays: no empty database may then
// be put in its place. True otherwise.
bool restaura_base_clientes();

// What stopped writes left in the program's folders and their sub-folders:
// side files ("*.vt-rebuild", "*.vt-part", with their journals) are removed, and an
// events database an interrupted upgrade of an earlier version took away
// ("eventos.mdb.old<n>", "eventos_access<n>.mdb" beside no eventos.mdb) is
// put back from the newest such original, and told.
void recupera_restos();

// The rules that make a profile just read the settings in force, at start
// and when a profile is loaded: no relocation, the "." database expanded,
// the default ring ratios when one is 0, `zodiaco` from the zodiac caption
// (tropical for an unknown one), KOCH for an empty or unknown house system,
// the "&Good Will" check from factor_orbe 1 or 1.1, the symbol font, and
// the profile's database in use. Returns what was wrong with a house system
// the profile named but the engine does not know (nota_sistema_casas).
std::optional<std::string> aplica_reglas_perfil();
// Why the client database `ruta` a profile names cannot be the one in use
// (not there, a folder, damaged: Database::damage); nullopt when it can,
// and for "." (the supplied one).
std::optional<std::string> falla_base_perfil(const std::string& ruta);
// What is wrong with that house system: empty or unknown.
std::string nota_sistema_casas(const std::string& sistema);

// The start routine. Returns false when the program must end (a required
// font is missing; the message has been shown). Every file that was there
// but could not be read (profile, glyph maps, language database,
// CONFIG.TXT) is named at its end in one message, with what is used
// instead.
bool arranca_programa();

// Notes a damaged file for that message: `que` names the file and what is
// wrong with it, `en_su_lugar` what the program uses instead; each is told
// as a sentence of its own.
void anota_archivo_danado(const std::string& que, const std::string& en_su_lugar);

// The short-date format is the program's own on Linux: nothing of the
// user's system is changed, so both are kept for their place in the start
// and stop sequences and do nothing.
void forza_formato_fecha();
void restaura_formato_fecha();

// Hides and unloads every loaded window (through the window layer's hook).
void cierra_formularios();

// The working-file part of Quit: "*.tmp", "*.d", "TEMP.MDB" and the preview
// pages "tmp_<n>.bmp" of temp_folder (which show clients' data), and orbe.dm.
void borra_archivos_trabajo();

} // namespace vt::settings
