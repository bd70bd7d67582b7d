#pragma once
// The program's folders, fixed once at start, and file names matched without
// regard to letter case.
//
// On Linux the program never writes into the folder it was started from. All
// four folders live in the user's Vantorell folder, `$XDG_DATA_HOME/vantorell/`
// (by default `~/.local/share/vantorell/`):
//   program_folder, data_folder   the Vantorell folder itself
//   databases_folder                  its `cl_bases/` sub-folder (client databases)
//   temp_folder                   its private `temp/` sub-folder (working files)
// Each path ends with "/". Paths are native file-system bytes (UTF-8), while
// names read from files, databases or typed input are Windows-1252; the
// helpers at the end say which form each takes.
//
// The same file is written and read under names in different cases
// (`TEMP.MDB`, `temp.mdb`): a lookup finds an existing file in whatever case,
// and a file that does not exist yet is created under the name as given, so
// there is only ever one file per name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.hpp"

namespace vt::platform {

struct Folders {
    std::string program_folder;
    std::string data_folder;
    std::string databases_folder;
    std::string temp_folder;
};

// The folders in force (empty until start_folders ran).
Folders& folders();

// `$XDG_DATA_HOME/vantorell/`, or `$HOME/.local/share/vantorell/` when
// XDG_DATA_HOME is unset or empty.
std::string default_root();

// The installed supplied files: the environment variable VT_SUPPLIED_DIR
// when set, else the folder the build installed them into.
std::string supplied_dir();

// Another running program works on the folder (see start_folders).
struct FolderInUse : FileError {
    using FileError::FileError;
};

// No lock can be had on the folder: its lock file can be neither made nor
// opened, or the file system has no locks. Another program could then work
// on the folder unseen.
struct FolderNotLockable : FileError {
    using FileError::FileError;
};

// One of the program's folders cannot be made: a file in its place, or a
// folder the user cannot write to. The message names it and why.
struct FolderNotMade : FileError {
    using FileError::FileError;
};

// Whether start_folders must take the folder's lock (Locked), or may go on
// where none can be had because the user said so (Unguarded).
enum class Guard { Locked, Unguarded };

// Fixes folders() under `root` (empty: default_root()), creates the folders,
// takes the folder's lock and fills them from `supplied` (empty:
// supplied_dir()), sub-folders included. A supplied file is copied, whole or
// not at all, only when no file of that name exists there in any letter
// case: existing files are never overwritten. A missing supplied folder
// copies nothing. Returns the paths (relative to the root) of the files
// copied. The copies of files over 1 MiB (the atlas) are written, but take
// their names only at finish_supplied_copies(), so that the cover need not
// wait for the disk; nothing may open them before.
//
// Failures, each before folders() is changed unless said otherwise:
//   FolderInUse        another program holds the lock (below)
//   FolderNotLockable  no lock can be had and `guard` is Locked
//   FolderNotMade      a folder, the supplied sub-folders' included, cannot
//                      be made
//   FileError          a supplied file could not be read or copied; the
//                      folders are fixed and the other files copied
//
// The lock: the file "vantorell.lock" of the Vantorell folder, locked by the
// program working on it (its process number written in it where it can be
// written) until it ends, however it ends: the system releases the lock of
// a program that stopped. A lock file that is read-only or another user's
// is locked all the same. A process keeps one lock, that of the folder it
// started on last.
std::vector<std::string> start_folders(const std::string& root = {}, const std::string& supplied = {},
                                       Guard guard = Guard::Locked);

// Puts in place the large copies start_folders left on their way to the
// disk. Throws FileError (those copies not made: the next start makes them)
// when one fails.
void finish_supplied_copies();

// The lock call start_folders takes the lock with: the system's flock
// unless a test put a double of it here.
using LockCall = int (*)(int fd, int operation);
LockCall& lock_call();

// Names and paths. `folder` is always a path (the file system's bytes, as
// folders() holds them). `name` is always a Windows-1252 name, read from
// data (a profile, CONFIG.TXT, an orb file's field) or typed into a name
// box; the look-ups below convert it to path bytes themselves, so a caller
// never converts it first. A path from a file box keeps its bytes and needs
// none of them. Every result is a path.

// A name read from data or typed by the user reduced to a base name: any
// directory part (with "/" or "\") is dropped and blanks around the name are
// trimmed; still Windows-1252. Throws FileError when nothing usable is left
// (empty, ".", "..", a NUL byte).
std::string usable_name(std::string_view name);

// folder + usable_name(name) in path bytes, `folder` ending in "/". Throws
// as usable_name does, and when `folder` is empty (a folder the start did
// not fix: the file would land at the root of the file system).
std::string inside_folder(std::string_view folder, std::string_view name);

// The existing entry of `folder` whose name equals the Windows-1252 base
// name `name` without regard to letter case (Windows-1252 letters included);
// nullopt when there is none or `folder` is empty. An entry is compared in
// its Windows-1252 form, as the lists show it ("?" for a letter it lacks).
std::optional<std::string> find_in_folder(std::string_view folder, std::string_view name);

// The path to read or write the file `name` (Windows-1252) of `folder`
// under: the existing file in whatever case, else inside_folder(folder, name).
std::string file_in_folder(std::string_view folder, std::string_view name);

// Whether two Windows-1252 file names are the same without regard to case.
bool same_file_name(std::string_view a, std::string_view b);

} // namespace vt::platform
